/*
 * Cuts one texture rectangle into two sprites and sends them off in opposite directions. create
 * calls initCompent, which makes and retains both halves, gives them their actions and adds them
 * as children. The upper half's sequence ends the whole node through onActionEnd.
 */
#include "qor/speAction/qorSpriteSplitRows.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorUtil.h"

using TOVRA::assignRetained;

namespace {
const float kPause = 1.0f;
const float kSlide = 2.0f;
}  // namespace

qorSpriteSplitRows* qorSpriteSplitRows::create(engine::Texture* texture, const engine::Rect& rect) {
    qorSpriteSplitRows* node = new qorSpriteSplitRows();
    if (!node->init() || !node->initCompent(texture, rect)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

qorSpriteSplitRows::~qorSpriteSplitRows() {
    assignRetained(m_pUpSprite, static_cast<engine::Sprite*>(nullptr));
    assignRetained(m_pDownSprite, static_cast<engine::Sprite*>(nullptr));
}

bool qorSpriteSplitRows::initCompent(engine::Texture* texture, const engine::Rect& rect) {
    if (texture == nullptr) return false;
    // A rectangle at y 10 with height 40 gives 10 to 30 for the upper half and 30 to 50 for the
    // lower.
    const float half = rect.size.height / 2;
    engine::Sprite* up = engine::Sprite::createWithTexture(
        texture, engine::Rect(rect.origin.x, rect.origin.y, rect.size.width, half));
    engine::Sprite* down = engine::Sprite::createWithTexture(
        texture, engine::Rect(rect.origin.x, rect.origin.y + half, rect.size.width, half));
    if (up == nullptr || down == nullptr) return false;
    assignRetained(m_pUpSprite, up);
    assignRetained(m_pDownSprite, down);
    // The upper half's bottom edge and the lower half's top edge both sit on the node's y = 0, so
    // they join.
    up->setAnchorPoint(engine::Point(0.5f, 0));
    down->setAnchorPoint(engine::Point(0.5f, 1));
    // With a 960 wide window and a 200 wide rectangle this is 680: a half that starts centred on
    // the screen ends with its near edge at 580, past the screen edge at 480.
    const float away = qorUtil::getWinSize().width / 2 + rect.size.width;
    up->runAction(engine::Sequence::create(
        engine::Delay::create(kPause),
        engine::EaseExponentialOut::create(engine::MoveBy::create(kSlide, engine::Point(-away, 0))),
        engine::Call::create(this, &qorSpeAction::onActionEnd)));
    // No callback here: both sequences last 3 seconds, and a second one would call onActionEnd
    // twice.
    down->runAction(engine::Sequence::create(
        engine::Delay::create(kPause),
        engine::EaseExponentialOut::create(engine::MoveBy::create(kSlide, engine::Point(away, 0)))));
    addChild(up);
    addChild(down);
    return true;
}

void qorSpriteSplitRows::setColor(const engine::Color3& color) {
    qorSpeAction::setColor(color);
    if (m_pUpSprite != nullptr) m_pUpSprite->setColor(color);
    if (m_pDownSprite != nullptr) m_pDownSprite->setColor(color);
}
