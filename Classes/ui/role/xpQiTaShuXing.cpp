/*
 * Builds a framed popup, an outer box holding an inner box and a title, and lets a released touch
 * outside the outer box remove it. create() delivers the empty frame only; initShuXing then adds
 * the four lines to the inner box, so it needs an init that has succeeded. touchBegan claims each
 * touch it is handed, which is what brings the matching release to touchEnded, where the choice to
 * close is made.
 */
#include "ui/role/xpQiTaShuXing.h"

#include <cstdio>

#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"

namespace {
const char* const kOuterImage = "ui/kuang/ui_kuang01.png";
const char* const kInnerImage = "ui/kuang/ui_kuang04.png";
const char* const kTitleFont = "ui/fnt_font/zan.fnt";
}  // namespace

xpQiTaShuXing* xpQiTaShuXing::create() {
    auto* popup = new xpQiTaShuXing();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool xpQiTaShuXing::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, false);
    m_pOuter = qorUtil::create9Sprite(kOuterImage);
    // An empty nine-slice sprite stands in for a missing image, so the box still has a size for
    // touchEnded to test against.
    if (m_pOuter == nullptr) {
        m_pOuter = engine::NineSliceSprite::create();
    }
    m_pOuter->setContentSize(engine::Size(kOuterWidth, kOuterHeight));
    m_pOuter->setAnchorPoint(engine::Point(0, 0));
    m_pOuter->setPosition(0, 0);
    addChild(m_pOuter);
    m_pInner = qorUtil::create9Sprite(kInnerImage);
    if (m_pInner == nullptr) m_pInner = engine::NineSliceSprite::create();
    m_pInner->setContentSize(engine::Size(kInnerSide, kInnerSide));
    m_pInner->setAnchorPoint(engine::Point(0, 0));
    // The inner box leaves 275 - 11 - 211 = 53 units free above it, and the title hangs in that
    // strip.
    m_pInner->setPosition(10, 11);
    m_pOuter->addChild(m_pInner);
    if (engine::BitmapFontLabel* title =
            engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("更多属性"), kTitleFont)) {
        title->setAnchorPoint(engine::Point(0.5f, 1));
        title->setPosition(kOuterWidth / 2 - 3, kOuterHeight - 18);
        m_pOuter->addChild(title);
    }
    return true;
}

// Lines are added and earlier ones are not removed, so call this once per popup.
void xpQiTaShuXing::initShuXing(int physical, int magic, int regeneration, int reflection) {
    const char* const formats[] = {"物穿: %d", "法穿: %d", "回血: %d", "反伤: %d"};
    const int values[] = {physical, magic, regeneration, reflection};
    // The first line's top edge is at 211 - 29 = 182; each label then lowers it by its own height
    // plus 6, so a label 24 high puts the next one at 152. A label that cannot be made leaves no
    // gap.
    float top = kInnerSide - 29;
    for (int i = 0; i < 4; ++i) {
        char text[64];
        std::snprintf(text, sizeof(text), qorUtil::atu_rtBuf(formats[i]), values[i]);
        engine::TtfLabel* line = engine::TtfLabel::create(text, qorUtil::getFontNameChinese(), 20);
        if (line == nullptr) continue;
        line->setColor(engine::Color3(0, 0, 0));
        line->setAnchorPoint(engine::Point(0, 1));
        line->setPosition(16, top);
        m_pInner->addChild(line);
        top -= line->getContentSize().height + 6;
    }
}

void xpQiTaShuXing::onReturn() {
    // Removal can drop the last reference to the popup, so no member may be used after this call.
    removeFromParentAndCleanup(true);
}

void xpQiTaShuXing::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

bool xpQiTaShuXing::touchBegan(engine::Touch* touch) {
    (void)touch;
    return true;
}

void xpQiTaShuXing::touchEnded(engine::Touch* touch) {
    if (touch == nullptr || m_pOuter == nullptr) return;
    // The box's bounds are in this layer's coordinates, hence the conversion of the touch. A
    // release at (240, 100) lies beyond the width of 234 and closes the popup, one at (100, 100)
    // does not; where the touch began plays no part.
    if (!m_pOuter->boundingBox().containsPoint(convertTouchToNodeSpace(touch))) onReturn();
}
