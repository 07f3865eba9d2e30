/*
 * Draws one calendar cell as child nodes, a number with the stamp above it. setDate rebuilds the
 * cell from nothing and takes the stamp away too, so checkInState has to follow it.
 */
#include "ui/activity/xpDateItemDesc.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/label/BitmapFontLabel.h"
#include "engine/sprite/Sprite.h"

xpDateItemDesc* xpDateItemDesc::create(int id) {
    auto* cell = new xpDateItemDesc();
    cell->setContentSize(engine::Size(kWidth, kHeight));
    cell->setId(id);
    cell->autorelease();
    return cell;
}

void xpDateItemDesc::setDate(int date) {
    removeAllChildrenWithCleanup(true);
    m_pDateLabel = nullptr;
    m_pStamp = nullptr;
    m_nDate = date;
    // Widened before the sign is dropped, because the magnitude of the lowest int does not fit an
    // int. A date of -30 shows as 30 in the other-month font.
    const std::string text = std::to_string(std::llabs(static_cast<long long>(date)));
    engine::BitmapFontLabel* label =
        engine::BitmapFontLabel::create(text.c_str(), date < 0 ? kOtherMonthFont : kDateFont);
    if (label == nullptr) return;
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(kWidth / 2, kHeight / 2);
    addChild(label);
    m_pDateLabel = label;
}

void xpDateItemDesc::checkInState(unsigned char state) {
    m_cCheckInState = state;
    // Zero adds nothing and leaves a stamp that is already there.
    if (state != 0) addCheckInSprite();
}

void xpDateItemDesc::addCheckInSprite() {
    if (m_pStamp != nullptr) return;
    engine::Sprite* stamp = engine::Sprite::create(kStampImage);
    if (stamp == nullptr) return;
    stamp->setTag(kStampTag);
    stamp->setPosition(kWidth / 2, kHeight / 2);
    addChild(stamp, 1);
    m_pStamp = stamp;
}
