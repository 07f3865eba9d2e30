// The small builders of xpCommon: the cool-down fee, the flying notice, the
// count badge and the battle-ring animation.
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/clampToInt32.h"
#include "gameunit/xpCommon.h"
#include "platform/WUtil.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeFlySprite.h"
#include "qor/sptMap/AnimatePlayer.h"

namespace {

const char* const kBadgeImage = "ui/main/n_gongneng45.png";
const float kBadgeFontSize = 18;
const float kBadgeLabelRise = 3;

// Both tables are read with the same index in createBattleCyleAni, so the ring and the mark of one
// state must stand at the same place in each.
const char* const kRingFiles[3] = {"animate/zhanquan01/zhanquan01.ani", "animate/zhanquan02/zhanquan02.ani",
                                   "animate/zhanquan03/zhanquan03.ani"};
const char* const kMarkFiles[3] = {"animate/zhanwei01/zhanwei01.ani", "animate/zhanwei02/zhanwei02.ani",
                                   "animate/zhanwei03/zhanwei03.ani"};

}  // namespace

// Whole units are charged first, then one more for a started rest. With remaining 125, unit 60 and
// fee 3, 125 / 60 gives 2 units or 6, and the rest of 5 adds 3, so the price is 9. At exactly 120
// it stays 6.
int xpCommon::getClearFee(int remaining, int unit, int feePerUnit) {
    if (unit <= 0) {
        engine::log("cool-down: a clear unit of %d gives no price", unit);
        return kNoClearFee;
    }
    const int64_t time = remaining > 0 ? remaining : 0;
    const int64_t price = feePerUnit > 0 ? feePerUnit : 0;
    // In 64 bits: no product of server values can overflow.
    int64_t fee = time / unit * price;
    if (time % unit != 0) fee += price;
    // The sum can be far above the int range, so it is narrowed here at the end and not on the
    // way.
    return TOVRA::clampToInt32(fee);
}

void xpCommon::addMutilDisplayNode(engine::Node* node, engine::Object* target, SEL_SpeActionFunc selector) {
    if (node == nullptr) return;
    qorSpeFlySprite* fly = qorSpeFlySprite::create();
    if (fly == nullptr) return;
    fly->initWithNode(node, engine::Point(0, 0));
    const engine::Size window = qorUtil::getWinSize();
    fly->setPosition(window.width / 2, window.height / 2);
    // The handler needs both a target and a selector; with either one null the node still flies,
    // but nothing is called at the end.
    if (target != nullptr && selector != nullptr) fly->setQorSpeActionAniPlayHandler(target, selector);
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (root != nullptr) root->addChild(fly);
}

engine::Node* xpCommon::createItemMarkNumNode(int count) {
    // A plain node is returned instead of null, so a caller can add the result in the same way for
    // a count of 0.
    if (count < 1) return engine::Node::create();
    // 9 gives "9", and from 10 on the text is "n", so it is one character long.
    const std::string text = count > 9 ? "n" : std::to_string(count);
    engine::Sprite* badge = engine::Sprite::create(kBadgeImage);
    if (badge == nullptr) return engine::Node::create();
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), kBadgeFontSize);
    if (label != nullptr) {
        label->setColor(engine::Color3(255, 255, 255));
        const engine::Size size = badge->getContentSize();
        // The position is in the badge's own coordinates, as the label becomes its child: a badge
        // 30 high puts the label at 18.
        label->setPosition(size.width / 2, size.height / 2 + kBadgeLabelRise);
        badge->addChild(label);
    }
    return badge;
}

TOVRA::AnimatePlayer* xpCommon::createBattleCyleAni(int state, bool ringStyle) {
    // State 5 takes the second file, state 0 the third, and any other value stays with the first.
    int index = 0;
    if (state == 5) {
        index = 1;
    } else if (state == 0) {
        index = 2;
    }
    const char* path = WUtil::GetAllFilePath(ringStyle ? kRingFiles[index] : kMarkFiles[index]);
    // Null comes back for an unresolved path as well as for a player that could not be created, so
    // callers must test the result.
    if (path == nullptr) return nullptr;
    TOVRA::AnimatePlayer* player = TOVRA::AnimatePlayer::create(path);
    if (player == nullptr) return nullptr;
    player->setLoop(true);
    player->setAnimateIndex(0);
    return player;
}
