/*
 * Builds one reward row and fills it from the prize stream. create makes the bare row, load reads
 * the days and then the items, and checkFulfill and setReceive put the status and the mark on top.
 * The status compares against the days that load stores, so it is set after load.
 */
#include "ui/activity/xpDateRewardDesc.h"

#include <algorithm>
#include <string>

#include "DataInputStream.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/role/xpBeiBaoGeDes.h"

namespace {

const engine::Color3 kRed(255, 42, 42);
const engine::Color3 kGreen(2, 242, 2);

}  // namespace

xpDateRewardDesc* xpDateRewardDesc::create(qorUiVirtualMenu* menu) {
    auto* row = new xpDateRewardDesc();
    row->m_pMenu = menu;
    // The row keeps its own reference, since load hands this menu to the item cells later; the
    // destructor gives it back.
    if (menu != nullptr) menu->retain();
    row->initRewardData();
    row->autorelease();
    return row;
}

xpDateRewardDesc::~xpDateRewardDesc() {
    if (m_pMenu != nullptr) m_pMenu->release();
}

void xpDateRewardDesc::initRewardData() {
    engine::NineSliceSprite* back = qorUtil::create9Sprite(kBackImage);
    if (back != nullptr) {
        back->setPreferredSize(engine::Size(kWidth, kHeight));
        back->setAnchorPoint(engine::Point(0, 0));
        back->setPosition(0, 0);
        addChild(back, -1);
        m_pBackground = back;
    }
    setContentSize(engine::Size(kWidth, kHeight));
}

// Meant to run once per row, as it adds its labels without removing earlier ones. load calls it
// itself.
void xpDateRewardDesc::initDays(int days) {
    m_nDays = days;
    setTag(days);
    const std::string caption =
        qorUtil::atu_rtStr("【签到") + std::to_string(days) + qorUtil::atu_rtStr("天】");
    if (engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(caption.c_str(), kDaysFont)) {
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(25, kHeight / 2 + 2);
        addChild(label);
    }
    m_pStatusLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 18);
    m_pStatusLabel->setAnchorPoint(engine::Point(0, 1));
    m_pStatusLabel->setPosition(50, kHeight / 2 - 2);
    addChild(m_pStatusLabel);
}

// The stream holds the days, a byte with the item count, then three ints per item: item id, icon
// id and amount. Rows follow one another in the stream, so each read must match this order
// exactly.
bool xpDateRewardDesc::load(DataInputStream* in) {
    if (in == nullptr) return false;
    const int days = in->readInt();
    if (in->isOverRead()) return false;
    initDays(days);
    const int count = in->readByte();
    if (in->isOverRead()) return false;
    float x = 170;
    for (int i = 0; i < count; ++i) {
        const int itemId = in->readInt();
        const int iconId = in->readInt();
        const int amount = in->readInt();
        // Tested before the values are used, so an item cut off by the end of the data gets no
        // cell while the earlier ones stay.
        if (in->isOverRead()) return false;
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        item->m_nItemId = itemId;
        item->m_nMakeId = itemId;
        item->m_nIconId = iconId;
        // The count is a short, so an amount of 40000 is held at 32767 instead of wrapping to a
        // negative number.
        item->setCount(static_cast<short>(std::clamp(amount, -32768, 32767)));
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create(kCellImage);
        // The item's three ints are already read here, so skipping it keeps the stream in step and
        // leaves no gap in the row.
        if (cell == nullptr) continue;
        cell->setqorUiVirtualMenu(m_pMenu);
        cell->setGeZiToOwn(item, false);
        cell->setAnchorPoint(engine::Point(0, 0.5f));
        cell->setPosition(x, kHeight / 2);
        addChild(cell);
        x += cell->getContentSize().width + 8;
        ++m_nItems;
    }
    return true;
}

void xpDateRewardDesc::checkFulfill(int count) {
    // The label does not exist until initDays has run; before that the call does nothing.
    if (m_pStatusLabel == nullptr) return;
    // Reaching the exact day is enough: a 7-day row is green at a count of 7 and red at 6.
    const bool reached = m_nDays <= count;
    m_pStatusLabel->setString(qorUtil::atu_rtStr(reached ? "可领取" : "不可领取").c_str());
    m_pStatusLabel->setFontFillColor(reached ? kGreen : kRed);
}

void xpDateRewardDesc::setReceive(bool receive) {
    m_bReceive = receive;
    if (!receive || m_pReceivedMark != nullptr) return;
    engine::Sprite* mark = engine::Sprite::create(kReceivedImage);
    if (mark == nullptr) return;
    mark->setAnchorPoint(engine::Point(0, 0.5f));
    mark->setPosition(-15, kHeight / 2);
    addChild(mark, 2);
    m_pReceivedMark = mark;
}
