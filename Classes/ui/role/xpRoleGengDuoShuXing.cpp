/*
 * Fills and slides a popup listing ten attributes of the role or of a mercenary. A rebuild empties
 * the node, adds the frame as its child and lays the values out down one running y. The slide
 * changes only position, opacity and the shown flag, so content and visibility are independent.
 * Touch handling reads the same flag, and a touch outside the frame starts the same slide that
 * opens the popup.
 */
#include "ui/role/xpRoleGengDuoShuXing.h"

#include <string>

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Spawn.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {
const engine::Size kFrameSize(271, 228);
const engine::Color3 kTitleColour(255, 153, 0);
const engine::Color3 kLineColour(251, 203, 120);
const float kLeft = 15;
const float kColumn = 142;
const float kRowGap = 8;

struct Line {
    const char* label;
    int value;
};

// Two to a row from (15, y) down; y is left at the last row.
void placeLines(engine::Node* frame, const Line* lines, int count, float& y) {
    float x = kLeft;
    for (int i = 0; i < count; ++i) {
        const std::string text = qorUtil::atu_rtStr(lines[i].label) + qorUtil::intTostring(lines[i].value);
        engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), 18);
        if (label == nullptr) continue;
        label->setColor(kLineColour);
        label->setAnchorPoint(engine::Point(0, 0));
        // An even entry after the first opens a new row: with four lines only i = 2 moves y, so y
        // ends at the second row, not below it.
        if (i % 2 == 0 && i != 0) {
            x = kLeft;
            y -= label->getContentSize().height + kRowGap;
        }
        label->setPosition(x, y);
        frame->addChild(label);
        x += kColumn;
    }
}
}  // namespace

xpRoleGengDuoShuXing* xpRoleGengDuoShuXing::create() {
    auto* popup = new xpRoleGengDuoShuXing();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setTouchEnabled(true, false);
    popup->autorelease();
    return popup;
}

void xpRoleGengDuoShuXing::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

bool xpRoleGengDuoShuXing::touchBegan(engine::Touch* touch) {
    if (!m_bShown) return false;
    if (m_pFrame != nullptr && touch != nullptr) {
        // boundingBox() is in the space of the frame's parent, which is this popup, so the touch
        // is converted to the popup's own space.
        const engine::Point at = convertTouchToNodeSpace(touch);
        // The flag turns over at once, so the next touch passes through although the popup is
        // still sliding back.
        if (!m_pFrame->boundingBox().containsPoint(at)) setAction();
    }
    return true;
}

void xpRoleGengDuoShuXing::initCommon(xpYongBingDes* mercenary) {
    removeAllChildrenWithCleanup(true);
    // The removal above dropped the old frame; clearing the pointer before the early return keeps
    // touchBegan() off a dead node.
    m_pFrame = nullptr;
    // Opacity is passed down here and again at the frame, so that a fade run on the popup reaches
    // the labels.
    setCascadeOpacityEnabled(true);

    engine::NineSliceSprite* frame = qorUtil::create9Sprite(kFrameImage);
    if (frame == nullptr) return;
    frame->setContentSize(kFrameSize);
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(0, 0);
    frame->setCascadeOpacityEnabled(true);
    addChild(frame);
    m_pFrame = frame;
    setContentSize(kFrameSize);

    const float width = kFrameSize.width;
    const float height = kFrameSize.height;
    engine::TtfLabel* title =
        engine::TtfLabel::create(qorUtil::atu_rtBuf("更多属性"), qorUtil::getFontNameChinese(), 20);
    if (title != nullptr) {
        title->setColor(kTitleColour);
        title->setAnchorPoint(engine::Point(0.5f, 1));
        title->setPosition(width / 2, height - 9);
        frame->addChild(title);
    }

    TOVRA::Role* role = TOVRA::Role::shareRole();
    // The values are copied at each rebuild; an open popup does not follow later changes.
    const Line base[] = {
        {"力量 ", mercenary != nullptr ? mercenary->strength : role->m_nStrength},
        {"体质 ", mercenary != nullptr ? mercenary->constitution : role->m_nConstitution},
        {"智慧 ", mercenary != nullptr ? mercenary->wisdom : role->m_nWisdom},
        {"敏捷 ", mercenary != nullptr ? mercenary->agility : role->m_nAgility},
    };
    // "抵抗" is the resist value (attribute 28), not the resistance beside armour.
    const Line combat[] = {
        {"命中 ", mercenary != nullptr ? mercenary->hit : role->m_nHit},
        {"躲闪 ", mercenary != nullptr ? mercenary->dodge : role->m_nDodge},
        {"暴击 ", mercenary != nullptr ? mercenary->crit : role->m_nCrit},
        {"韧性 ", mercenary != nullptr ? mercenary->toughness : role->m_nToughness},
        {"暴伤 ", mercenary != nullptr ? mercenary->critDamage : role->m_nCritDamage},
        {"抵抗 ", mercenary != nullptr ? mercenary->resist : role->m_nResist},
    };
    float y = height - 65;
    placeLines(frame, base, 4, y);
    y -= 15;
    if (engine::Sprite* separator = engine::Sprite::create(kSeparatorImage)) {
        separator->setAnchorPoint(engine::Point(0.5f, 1));
        separator->setPosition(width / 2, y);
        frame->addChild(separator);
        y -= separator->getContentSize().height;
    }
    // Labels hang on their bottom edge, so this drop must hold the height of the next row as well
    // as the gap.
    y -= 25;
    placeLines(frame, combat, 6, y);
}

void xpRoleGengDuoShuXing::setAction() {
    // Only x slides; y is read back, so the height at which the popup was placed is kept.
    const float y = getPosition().y;
    engine::FiniteTimeAction* move = engine::EaseExponentialOut::create(
        engine::MoveTo::create(kSlideSeconds, engine::Point(m_bShown ? kHiddenX : kShownX, y)));
    engine::FiniteTimeAction* fade =
        m_bShown ? static_cast<engine::FiniteTimeAction*>(engine::FadeOut::create(kFadeSeconds))
                 : static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(kFadeSeconds));
    runAction(engine::Spawn::create(move, fade));
    // Turned over last, since both actions above choose by the old state. From here the flag names
    // where the slide is going, which finishSlide() relies on.
    m_bShown = !m_bShown;
}

void xpRoleGengDuoShuXing::finishSlide() {
    // Stopped first, or a running slide would overwrite the end position on its next step.
    stopAllActions();
    setPosition(m_bShown ? kShownX : kHiddenX, getPosition().y);
    setOpacity(m_bShown ? 255 : 0);
}
