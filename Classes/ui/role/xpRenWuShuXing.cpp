/*
 * Shows the role's values as labels on a table picture and keeps them current. kTableValues drives
 * both the building of the labels and their refresh, with roleValue fetching the numbers and the
 * tag linking an entry to its label. create() runs initComponent, which makes the menu, the card
 * and the table and then fills the table; from onEnter to onExit, update rewrites what has
 * changed. Touches go to a virtual menu shared with the card, and the entry selected there leads
 * to the item popup.
 */
#include "ui/role/xpRenWuShuXing.h"

#include <string>

#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpOperLog.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpItemChaKan.h"
#include "ui/role/xpRolePanel.h"

namespace {

constexpr float kFontSize = 18;
const engine::Color3 kPlain(232, 230, 211);
const engine::Color3 kBuffed(0, 255, 0);
const engine::Point kCardPlace(15, 17);
const engine::Point kTablePlace(368, 17);
const engine::Point kExpBarPlace(104, 26);
constexpr float kExpLabelY = 34;
constexpr float kExpLabelShift = 25;
constexpr int kPopupTag = 500;

// The role's fields by attribute id.
struct RoleField {
    int attribute;
    int32_t TOVRA::Role::*field;
};
// Every attribute and range end used in kTableValues needs a row here, otherwise roleValue returns
// 0 and the table shows that as if it were the role's value.
const RoleField kRoleFields[] = {
    {30, &TOVRA::Role::m_nMaxHp},        {16, &TOVRA::Role::m_nMinPhyAttack},
    {17, &TOVRA::Role::m_nMaxPhyAttack}, {18, &TOVRA::Role::m_nMinMagAttack},
    {19, &TOVRA::Role::m_nMaxMagAttack}, {20, &TOVRA::Role::m_nArmor},
    {21, &TOVRA::Role::m_nResistance},   {29, &TOVRA::Role::m_nSpeed},
    {24, &TOVRA::Role::m_nHit},          {26, &TOVRA::Role::m_nCrit},
    {37, &TOVRA::Role::m_nCritDamage},   {22, &TOVRA::Role::m_nAttr22},
    {34, &TOVRA::Role::m_nAttr34},       {27, &TOVRA::Role::m_nToughness},
    {25, &TOVRA::Role::m_nDodge},        {28, &TOVRA::Role::m_nResist},
    {23, &TOVRA::Role::m_nAttr23},       {41, &TOVRA::Role::m_nAttr41},
};

std::string experienceText() {
    const TOVRA::Role* role = TOVRA::Role::shareRole();
    return qorUtil::intTostring(role->m_nExp) + qorUtil::atu_rtStr("／") +
           qorUtil::intTostring(role->m_nMaxExp);
}

}  // namespace

// Two columns of three, then two columns of five.
const xpRenWuShuXing::TableValue xpRenWuShuXing::kTableValues[kTableValueCount] = {
    {16, 155, 449, 30, 0, nullptr}, {17, 155, 414, 16, 17, nullptr}, {18, 155, 379, 18, 19, nullptr},
    {19, 415, 449, 20, 0, nullptr}, {20, 415, 414, 21, 0, nullptr},  {21, 415, 379, 29, 0, nullptr},
    {32, 155, 295, 24, 0, nullptr}, {33, 155, 260, 26, 0, nullptr},  {34, 155, 225, 37, 0, "％"},
    {35, 155, 190, 22, 0, nullptr}, {36, 155, 155, 34, 0, nullptr},  {37, 415, 295, 27, 0, nullptr},
    {38, 415, 260, 25, 0, nullptr}, {39, 415, 225, 28, 0, nullptr},  {40, 415, 190, 23, 0, nullptr},
    {41, 415, 155, 41, 0, nullptr},
};

// The numbers come through valueOf, so the same layout can serve a fighter other than the role.
// With attribute 16 at 120 and 17 at 150, the entry tagged 17 reads "120-150"; the entry tagged 34
// adds its percent sign after the number.
std::string xpRenWuShuXing::tableText(const TableValue& value, const std::function<int(int)>& valueOf) {
    std::string text = qorUtil::intTostring(valueOf(value.attribute));
    if (value.rangeEnd != 0) text += "-" + qorUtil::intTostring(valueOf(value.rangeEnd));
    if (value.suffix != nullptr) text += qorUtil::atu_rtStr(value.suffix);
    return text;
}

int xpRenWuShuXing::roleValue(int attribute) {
    const TOVRA::Role* role = TOVRA::Role::shareRole();
    for (const RoleField& entry : kRoleFields) {
        if (entry.attribute == attribute) return role->*entry.field;
    }
    return 0;
}

xpRenWuShuXing* xpRenWuShuXing::create() {
    xpRenWuShuXing* tab = new xpRenWuShuXing();
    if (!tab->init()) {
        delete tab;
        return nullptr;
    }
    tab->setTouchEnabled(true, false);
    tab->initComponent();
    tab->autorelease();
    return tab;
}

xpRenWuShuXing::~xpRenWuShuXing() {
    // Gives back the reference taken in initComponent; the menu is not added as a child, so the
    // node tree does not hold it.
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
}

void xpRenWuShuXing::initComponent() {
    // The menu doubles as the mark that the tab is built, so a second call does nothing.
    if (m_pVirtualMenu != nullptr) return;
    m_pVirtualMenu = qorUiVirtualMenu::create();
    m_pVirtualMenu->retain();
    // The card's buttons stay unregistered: this tab hands touches to its one menu, the cells'.
    m_pCard = xpRolePanel::createRole(m_pVirtualMenu, nullptr);
    if (m_pCard != nullptr) {
        m_pCard->setPosition(kCardPlace);
        addChild(m_pCard);
    }
    m_pTable = engine::Sprite::create(kTableImage);
    // An empty sprite replaces a missing picture because the labels, the bar and their placement
    // all use the table without a null check.
    if (m_pTable == nullptr) m_pTable = engine::Sprite::create();
    m_pTable->setAnchorPoint(engine::Point(0, 0));
    m_pTable->setPosition(kTablePlace);
    addChild(m_pTable);
    initPlayerDataDisplay();
}

// Can be called again: each old label is removed by its tag before the new one is added, while the
// bar and its label are made only if they do not exist yet. This is the only place where colours
// are chosen, so a buff that starts or ends later shows in green or plain only after another call.
void xpRenWuShuXing::initPlayerDataDisplay() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    for (const TableValue& value : kTableValues) {
        if (engine::Node* old = m_pTable->getChildByTag(value.tag)) old->removeFromParentAndCleanup(true);
        engine::TtfLabel* label = engine::TtfLabel::create(tableText(value, &roleValue).c_str(),
                                                           qorUtil::getFontNameChinese(), kFontSize);
        if (label == nullptr) continue;
        // Only the entry's first attribute is asked about. The range tagged 17 turns green for a
        // buff on attribute 16, not for one on 17 alone.
        label->setColor(TOVRA::Role::getHasBuff(value.attribute, role->m_pBuffs) ? kBuffed : kPlain);
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(value.x, value.y);
        m_pTable->addChild(label, 0, value.tag);
    }
    if (m_pExpBar == nullptr) {
        m_pExpBar = qorScale2Sprite::create(kExpImage, 0);
        if (m_pExpBar != nullptr) {
            m_pExpBar->setAnchorPoint(engine::Point(0, 0));
            m_pExpBar->setPosition(kExpBarPlace);
            m_pTable->addChild(m_pExpBar);
        }
    }
    if (m_pExpLabel == nullptr) {
        m_pExpLabel = engine::BitmapFontLabel::create("", kExpFont);
        if (m_pExpLabel != nullptr) {
            m_pExpLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_pExpLabel->setPosition(m_pTable->getContentSize().width / 2 + kExpLabelShift, kExpLabelY);
            m_pTable->addChild(m_pExpLabel);
        }
    }
    // The bar starts at length 0 and its label empty; this call gives both their first contents.
    updatePlayerData();
}

// Runs every frame while the tab is on the stage, so a label is set only when its text differs,
// which avoids rendering unchanged text again. Labels that could not be made are skipped.
void xpRenWuShuXing::updatePlayerData() {
    for (const TableValue& value : kTableValues) {
        if (engine::TtfLabel* label = getValueLabel(value.tag)) {
            const std::string text = tableText(value, &roleValue);
            if (text != label->getString()) label->setString(text.c_str());
        }
    }
    const TOVRA::Role* role = TOVRA::Role::shareRole();
    if (m_pExpBar != nullptr) m_pExpBar->setLength(experienceLength(role->m_nExp, role->m_nMaxExp));
    if (m_pExpLabel != nullptr) {
        const std::string text = experienceText();
        if (text != m_pExpLabel->getString()) m_pExpLabel->setString(text.c_str());
    }
}

float xpRenWuShuXing::experienceLength(int current, int next) {
    // Also keeps a next-level value of 0 away from the division below.
    if (next <= 0 || current < 0) return 0;
    if (current >= next) return kExpLength;
    // 50 of 200 gives 383 * 50 / 200 = 95.75. The product is formed in double because a float
    // cannot hold large experience values exactly.
    return static_cast<float>(kExpLength * static_cast<double>(current) / static_cast<double>(next));
}

engine::TtfLabel* xpRenWuShuXing::getValueLabel(int tag) const {
    return m_pTable != nullptr ? dynamic_cast<engine::TtfLabel*>(m_pTable->getChildByTag(tag)) : nullptr;
}

xpItemChaKan* xpRenWuShuXing::getItemPopup() const {
    return dynamic_cast<xpItemChaKan*>(getChildByTag(kPopupTag));
}

void xpRenWuShuXing::onClickDown_Item(engine::Object* sender) {
    auto* entry = dynamic_cast<engine::Node*>(sender);
    xpBeiBaoGeDes* cell = entry != nullptr ? xpBeiBaoGeDes::getGeZiOf(entry) : nullptr;
    // An empty cell stops here, before the report, so only touches on a worn item are logged.
    if (cell == nullptr || cell->getGameItem() == nullptr) return;
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 1, 1, 1);
    chaKanItem(cell->getGameItem());
}

void xpRenWuShuXing::chaKanItem(TOVRA::GameItem* item) {
    if (item == nullptr) return;
    xpItemChaKan* popup = xpItemChaKan::create();
    if (popup == nullptr) return;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    popup->setItemInfo(item, role->m_nJob, role->getLevel(), -1, false);
    const engine::Size win = qorUtil::getWinSize();
    popup->setPosition(win.width / 2, win.height / 2);
    // As a child of this tab, the popup leaves the stage with it when the role screen switches
    // tabs, and comes back with it if it is still open.
    addChild(popup, kPopupZ, kPopupTag);
}

void xpRenWuShuXing::update(float dt) {
    (void)dt;
    updatePlayerData();
}

void xpRenWuShuXing::onEnter() {
    qorUiTouchLayer::onEnter();
    // Tied to the stage rather than to creation: the role screen keeps this tab alive while
    // another is shown, and a hidden tab should not refresh itself every frame.
    scheduleUpdate();
}

void xpRenWuShuXing::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

// The menu has to see the touch first, because the selected item read next is the result of that
// call. The popup therefore opens on the press, not on the release. Returning true makes the moves
// and the release of this touch arrive here too, to be passed on to the menu.
bool xpRenWuShuXing::touchBegan(engine::Touch* touch) {
    m_pVirtualMenu->touchBegan(touch);
    if (engine::MenuItem* selected = m_pVirtualMenu->getSelectedItem()) onClickDown_Item(selected);
    return true;
}

void xpRenWuShuXing::touchMoved(engine::Touch* touch) {
    m_pVirtualMenu->touchMoved(touch);
}

void xpRenWuShuXing::touchEnded(engine::Touch* touch) {
    m_pVirtualMenu->touchEnded(touch);
}
