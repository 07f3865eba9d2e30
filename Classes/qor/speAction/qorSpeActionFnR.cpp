/*
 * Grows a flash sprite, then ends the node, and keeps a static flag for the time such a node
 * exists. The constructor raises the flag, so it is set even before the node enters a scene, and
 * the destructor lowers it. The first onEnter starts the growth, whose last step leads to
 * onActionEnd.
 */
#include "qor/speAction/qorSpeActionFnR.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"

using TOVRA::assignRetained;

bool qorSpeActionFnR::s_bIsShowing = false;

namespace {
const char* const kFlashImage = "battle/battleEnterEff.png";
const float kGrowTime = 0.8f;
const float kGrowScale = 8.0f;
}  // namespace

qorSpeActionFnR* qorSpeActionFnR::create() {
    return qorNewInitedLayer<qorSpeActionFnR>();
}

qorSpeActionFnR::qorSpeActionFnR() {
    s_bIsShowing = true;
}

qorSpeActionFnR::~qorSpeActionFnR() {
    assignRetained(m_pTarget, static_cast<engine::Object*>(nullptr));
    s_bIsShowing = false;
}

void qorSpeActionFnR::initWithFunc(engine::Object* target, SEL_SpeActionFunc callback) {
    assignRetained(m_pTarget, target);
    m_pFunc = callback;
}

void qorSpeActionFnR::onEnter() {
    qorSpeAction::onEnter();
    const engine::Size win = qorUtil::getWinSize();
    setPosition(win.width / 2, win.height / 2);
    if (m_bStarted) return;  // entering again keeps the running flash
    m_bStarted = true;
    // Names the base method, but the call is virtual and so reaches the override below, which runs
    // this class's own callback first.
    engine::FiniteTimeAction* end = engine::Call::create(this, &qorSpeAction::onActionEnd);
    engine::Sprite* flash = engine::Sprite::create(kFlashImage);
    if (flash == nullptr) {
        runAction(engine::Sequence::create(engine::Delay::create(kGrowTime), end));
        return;
    }
    flash->setScale(0);
    flash->runAction(engine::Sequence::create(engine::ScaleTo::create(kGrowTime, kGrowScale), end));
    addChild(flash);
}

void qorSpeActionFnR::onActionEnd() {
    if (m_pTarget != nullptr && m_pFunc != nullptr) {
        engine::Object* target = m_pTarget;
        // Held across the call, since the callback may make this node drop its reference, for
        // example through initWithFunc.
        target->retain();
        (target->*m_pFunc)();
        target->release();
    }
    qorSpeAction::onActionEnd();
}
