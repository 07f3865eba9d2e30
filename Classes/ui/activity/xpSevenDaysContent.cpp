/*
 * Fills the day panel from one server reply and turns touches on it into requests. initTaskContent
 * empties the holder and the virtual menu, then lays out texts, prize cells and the claim button.
 * The cells are tied to the pane's virtual menu, which is how touchEnded finds the touched prize
 * and asks for its tip. The claim button goes another way: it sits in an engine menu of its own
 * and carries the day's id as its tag, which onClickDownItem sends back.
 */
#include "ui/activity/xpSevenDaysContent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "REWARD.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "gameunit/GameItem.h"
#include "platform/WUtil.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/xpSevenDays.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpBeiBaoGeDes.h"

namespace {

const engine::Color3 kPaleGold(255, 232, 152);
const engine::Color3 kGreen(0, 255, 0);
const engine::Color3 kWhite(255, 255, 255);
const engine::Color3 kNameGold(251, 203, 120);

// Holds the server's int to the range of a short: 40000 becomes 32767, where a bare cast would
// wrap to -25536.
short countOf(int count) {
    return static_cast<short>(std::clamp(count, -32768, 32767));
}

// A prize item as the cells show it: the catalogue id doubles as its make id.
TOVRA::GameItem* prizeItem(int itemId, int iconId, int count) {
    TOVRA::GameItem* item = TOVRA::GameItem::create();
    item->m_nItemId = itemId;
    item->m_nMakeId = itemId;
    item->m_nIconId = iconId;
    item->setCount(countOf(count));
    return item;
}

}  // namespace

// initPane runs only after init succeeds, so a panel that fails is deleted with its menu still
// null, which the pane's destructor allows for.
xpSevenDaysContent* xpSevenDaysContent::create() {
    xpSevenDaysContent* panel = new xpSevenDaysContent();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->initPane(kWidth, kHeight);
    panel->autorelease();
    return panel;
}

void xpSevenDaysContent::addLines(const std::string& text, int wrapWidth, const engine::Color3& colour,
                                  float x, float& y) {
    std::vector<std::string> pieces;
    // The server's text: its lines are as many as it holds, so it is cut to the one bound first.
    WUtil::stringSplit(qorServerText::cut(text), '&', pieces);
    for (const std::string& piece : pieces) {
        qorHyperTextLayer* line =
            qorHyperTextLayer::create(piece.c_str(), wrapWidth, qorUtil::getFontNameChinese(), 16, false);
        line->setTextColor(colour);
        line->setPosition(x, y);
        m_pHolder->addChild(line);
        y = std::floor(y - (line->getContentSize().height + 5));
    }
}

void xpSevenDaysContent::initTaskContent(REWARD_SendSevenDayList* day, int /*currentDay*/) {
    // Without details the panel keeps what it shows, as nothing has been cleared yet.
    if (day == nullptr) return;
    // The cells of the last day go with it.
    m_pVirtualMenu->removeAllItem(false);
    m_pHolder->removeAllChildrenWithCleanup(true);
    // The button was under the children just removed, so the pointer must not outlive them; it
    // stays null if no new button can be made below.
    m_pClaimButton = nullptr;
    const char* font = qorUtil::getFontNameChinese();

    KTOVRA::addLabel(m_pHolder, qorServerText::cut(day->getBeginTimeDesc()), font, 16, kPaleGold, engine::Point(0, 0),
                     engine::Point(35, 301));
    KTOVRA::addLabel(m_pHolder, qorServerText::cut(day->getPrizeTimeDesc()), font, 16, kPaleGold, engine::Point(0, 0),
                     engine::Point(35, 280));

    float y = 240;
    addLines(day->getFirstConditionDesc(), 170, kGreen, 33, y);
    const DynArray<int> first = day->getFirstPrize();
    const DynArray<int> firstIcons = day->getFirstPrizeIcon();
    const DynArray<int> firstCounts = day->getFirstPrizeCount();
    const DynArray<std::string> firstNames = day->getFirstPrizeName();
    // The arrays may differ in length: with 3 ids, 3 icons, 2 counts and 3 names, 2 cells are
    // shown, so no index runs past the shortest.
    const int firstShown = std::max(
        0, std::min({first.length(), firstIcons.length(), firstCounts.length(), firstNames.length()}));
    // One under the other, so that each shows.
    float top = y - 5;
    for (int i = 0; i < firstShown; ++i) {
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create(kCellImage);
        if (cell == nullptr) continue;
        cell->setqorUiVirtualMenu(m_pVirtualMenu);
        cell->setGeZiToOwn(prizeItem(first[i], firstIcons[i], firstCounts[i]), false);
        cell->setAnchorPoint(engine::Point(0, 1));
        cell->setPosition(43, top);
        cell->setScale(kPrizeScale);
        m_pHolder->addChild(cell);
        const engine::Size size = cell->getContentSize();
        // The label is the cell's child: it is placed by the cell's unscaled size and shrinks with
        // it, so font size 23 shows at about 16.
        KTOVRA::addLabel(cell, firstNames[i], font, 23, kNameGold, engine::Point(0, 0.5f),
                         engine::Point(size.width + 5, size.height / 2));
        top = std::floor(top - (size.height * kPrizeScale + 5));
    }

    // The second block starts at a fixed height, however far down the first one reached.
    y = 95;
    addLines(day->getAllConditionDesc(), 180, kGreen, 33, y);
    const DynArray<int> all = day->getAllPrize();
    const DynArray<int> allIcons = day->getAllPrizeIcon();
    const DynArray<int> allCounts = day->getAllPrizeCount();
    const int allShown = std::max(0, std::min({all.length(), allIcons.length(), allCounts.length()}));
    float dx = 0;
    for (int i = 0; i < allShown; ++i) {
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create(kCellImage);
        if (cell == nullptr) continue;
        cell->setqorUiVirtualMenu(m_pVirtualMenu);
        cell->setGeZiToOwn(prizeItem(all[i], allIcons[i], allCounts[i]), false);
        cell->setAnchorPoint(engine::Point(0, 1));
        cell->setScale(kPrizeScale);
        cell->setPosition(43 + dx, y);
        m_pHolder->addChild(cell);
        // The step uses the unscaled width: a cell 80 wide moves the next by 90 though it is drawn
        // 56 wide, leaving a gap of 34.
        dx += cell->getContentSize().width + 10;
    }

    float rankY = 239;
    addLines(day->getRankDesc(), 180, kPaleGold, 259, rankY);
    // addLines has moved rankY below the first column; the second must start level with it.
    rankY = 239;
    addLines(day->getRankDesc2(), 180, kPaleGold, 379, rankY);
    KTOVRA::addLabel(m_pHolder, qorServerText::cut(day->getRankSelfDesc()), font, 16, kWhite, engine::Point(0.5f, 0),
                     engine::Point(330, 95));

    m_pClaimButton = CQCommonClass::createMenuItemForButton(
        kClaimImage, kClaimImage, nullptr, static_cast<const char*>(nullptr),
        engine::ObjectCallback(this, &xpSevenDaysContent::onClickDownItem), true, 0);
    if (m_pClaimButton != nullptr) {
        m_pClaimButton->setAnchorPoint(engine::Point(0, 0));
        m_pClaimButton->setPosition(0, 0);
        m_pClaimButton->setTag(day->getId());
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(m_pClaimButton);
        menu->setAnchorPoint(engine::Point(0, 0));
        menu->setPosition(220, 3);
        m_pHolder->addChild(menu);
    }
}

void xpSevenDaysContent::onClickDownItem(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    xpSevenDays::rREWARD_GetPrize(button->getTag());
    qorAudio::sharedEngine()->playEffect(kClaimSound, false);
}

void xpSevenDaysContent::touchRewardItem(int itemId) {
    // The same request object serves each touched prize, so its fields are set anew before it is
    // sent.
    m_tItemTip.setItemId(itemId);
    m_tItemTip.setItemType(1);
    m_tItemTip.request();
}

bool xpSevenDaysContent::touchBegan(engine::Touch* touch) {
    m_pVirtualMenu->touchBegan(touch);
    return true;
}

void xpSevenDaysContent::touchEnded(engine::Touch* touch) {
    // The selection is read before the menu learns of the touch's end, so the tip follows what was
    // selected until then. A cell without a game item asks for nothing.
    if (engine::MenuItem* item = m_pVirtualMenu->getSelectedItem()) {
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::getGeZiOf(item);
        if (cell != nullptr && cell->getGameItem() != nullptr)
            touchRewardItem(cell->getGameItem()->getItemId());
    }
    m_pVirtualMenu->touchEnded(touch);
}
