/*
 * Wraps the caller's callback in an action and plays it as part of one sequence: delay, animation,
 * callback, end. Both init methods only differ in the kind of callback they build before handing
 * it to play. The sequence runs on the player, a child, while its last step ends this node and
 * takes the player along.
 */
#include "qor/speAction/qorSpeActionAniPlay.h"

#include "engine/actions/Call.h"
#include "engine/actions/CallObject.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"

namespace {
// Seconds per frame: 8 frames played twice take 8 * 0.075 * 2 = 1.2 s.
const float kFrameDelay = 0.075f;
}

qorSpeActionAniPlay* qorSpeActionAniPlay::create() {
    return qorNewInitedLayer<qorSpeActionAniPlay>();
}

void qorSpeActionAniPlay::initWithAni(const char* file, int animationIndex, int times, float delay,
                                      engine::Object* target, SEL_SpeActionFunc callback) {
    // Stays null when the target or the function is missing; the sequence then goes from the
    // animation straight to the end.
    engine::FiniteTimeAction* call = nullptr;
    if (target != nullptr && callback != nullptr) call = engine::Call::create(target, callback);
    play(file, animationIndex, times, delay, call);
}

TOVRA::AnimatePlayer* qorSpeActionAniPlay::initWithAniByObj(const char* file, int animationIndex, int times,
                                                            float delay, engine::Object* target,
                                                            SEL_SpeActionObjFunc callback,
                                                            engine::Object* object) {
    engine::FiniteTimeAction* call = nullptr;
    if (target != nullptr && callback != nullptr) call = engine::CallObject::create(target, callback, object);
    return play(file, animationIndex, times, delay, call);
}

// The callback must come before onActionEnd, which removes this node together with the player that
// runs the sequence.
TOVRA::AnimatePlayer* qorSpeActionAniPlay::play(const char* file, int animationIndex, int times, float delay,
                                                engine::FiniteTimeAction* callback) {
    TOVRA::AnimatePlayer* player = TOVRA::AnimatePlayer::create(file != nullptr ? file : "");
    if (player == nullptr) return nullptr;
    engine::FiniteTimeAction* animation = dynamic_cast<engine::FiniteTimeAction*>(
        player->createRepeatTimesAction(animationIndex, times, kFrameDelay));
    // Null members are skipped.
    player->runAction(engine::Sequence::create(engine::Delay::create(delay), animation, callback,
                                               engine::Call::create(this, &qorSpeAction::onActionEnd)));
    addChild(player);
    const engine::Size win = qorUtil::getWinSize();
    setPosition(win.width / 2, win.height / 2);
    return player;
}
