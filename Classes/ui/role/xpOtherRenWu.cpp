/*
 * Builds a panel from one player's record and shows the details of whichever cell is touched. init
 * lays captions and cells downward on a rows node, with m_fX and m_fY as the shared pen, and sizes
 * the background last, because its height follows from where the pen stops. A touch passes through
 * the three cell menus to a click handler, which finds the cell's item and has a chaKan method
 * fill the one card and place it. The record stays retained from construction to destruction, and
 * init refuses to run without it.
 */
#include "ui/role/xpOtherRenWu.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KNetPlayerInfo.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpOtherRenWuShuXing.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

constexpr float kFontSize = 18;
const engine::Color3 kCaptionColour(232, 230, 211);
const engine::Color3 kNameColour(255, 217, 64);
constexpr float kRowLeft = 12;
constexpr float kCellGap = 5;
constexpr float kLineGap = 5;
constexpr int kCellsPerLine = 4;
// The 60 is the 45 above the rows in kRowsInset plus 15 beneath them: with m_fY at -300 the
// background is 360 high, the rows start at 315 and the pen ends at 15.
constexpr float kHeightBase = 60;
const engine::Point kRowsInset(15, 45);
constexpr float kNameDrop = 21;
constexpr float kCardRise = 10;

// The menus are not added as children, so the panel takes its own reference here and gives it back
// in the destructor. The argument must not be null.
template <typename T>
T* held(T* made) {
    made->retain();
    return made;
}

}  // namespace

xpOtherRenWu* xpOtherRenWu::create() {
    engine::log("xpOtherRenWu: opened without a player's record; nothing to show");
    return nullptr;
}

xpOtherRenWu* xpOtherRenWu::create(KNetPlayerInfo* player) {
    if (player == nullptr) {
        engine::log("xpOtherRenWu: no player's record; nothing to show");
        return nullptr;
    }
    xpOtherRenWu* panel = new xpOtherRenWu(player);
    // The constructor has already retained the record, so init can read it. When init fails, the
    // delete runs the destructor, which gives back whatever was taken up to then.
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

xpOtherRenWu::xpOtherRenWu(KNetPlayerInfo* player) : qorUiScreenLayer(false) {
    setPlayer(player);
}

// Also runs after an init that stopped half way, hence the null tests. The card is held only as a
// child, so it is taken off while the panel's child list still exists.
xpOtherRenWu::~xpOtherRenWu() {
    if (m_pCard != nullptr) m_pCard->removeFromParentAndCleanup(true);
    if (m_pEquipMenu != nullptr) m_pEquipMenu->release();
    if (m_pSkillMenu != nullptr) m_pSkillMenu->release();
    if (m_pMerMenu != nullptr) m_pMerMenu->release();
    if (m_pPlayer != nullptr) m_pPlayer->release();
}

void xpOtherRenWu::setPlayer(KNetPlayerInfo* player) {
    if (player == m_pPlayer) return;
    // Retaining first keeps the new record alive even if the old one held the last reference to
    // it.
    if (player != nullptr) player->retain();
    if (m_pPlayer != nullptr) m_pPlayer->release();
    m_pPlayer = player;
}

bool xpOtherRenWu::init() {
    if (!qorUiScreenLayer::init() || m_pPlayer == nullptr) return false;
    setTouchEnabled(true, true);
    // The chaKan methods and placeCard use m_pCard without a test, so a panel without a card must
    // not leave init as a success.
    m_pCard = xpOtherRenWuShuXing::create();
    if (m_pCard == nullptr) return false;
    addChild(m_pCard);
    m_pEquipMenu = held(qorUiVirtualMenu::create());
    m_pSkillMenu = held(qorUiVirtualMenu::create());
    m_pMerMenu = held(qorUiVirtualMenu::create());

    m_pBackground = qorUtil::create9Sprite(kBackgroundImage);
    if (m_pBackground == nullptr) return false;
    m_pRows = engine::Node::create();
    m_pRows->setAnchorPoint(engine::Point(0, 1));
    // y grows upward: the pen starts at the top of the rows and turns negative as lines are added.
    m_fY = 0;
    const KNetPlayerInfo* player = m_pPlayer;
    addCaption(qorUtil::atu_rtStr("等级:") + qorUtil::intTostring(player->m_nLevel));
    addCaption(qorUtil::atu_rtStr("战力:") + qorUtil::intTostring(player->m_nPower));
    // The record names no guild: the line shows none, as the player's card does.
    addCaption(qorUtil::atu_rtStr("公会:") + "-");

    addCaption(qorUtil::atu_rtStr("装备:"));
    m_fX = kRowLeft;
    // Slots 0 to 3 fill the first line and 4 to 6 the second. A slot in which the record has no
    // piece keeps its empty cell, so the others hold their places.
    for (int slot = 0; slot < kShownSlots; ++slot) {
        xpBeiBaoGeDes* cell = addCell(slot, m_pEquipMenu);
        if (cell == nullptr) continue;
        cell->setGeZiToNone(true);
        auto* piece = dynamic_cast<TOVRA::Equipment*>(player->m_dictEquipment->objectForKey(slot));
        if (piece != nullptr) cell->setGeZiToOwn(piece, false);
        if (slot == kCellsPerLine - 1 || slot == kShownSlots - 1) nextLine();
    }

    addCaption(qorUtil::atu_rtStr("技能:"));
    m_fX = kRowLeft;
    const int skills = static_cast<int>(player->m_vecSkills.size());
    for (int j = 0; j < skills; ++j) {
        xpBeiBaoGeDes* cell = addCell(j, m_pSkillMenu);
        if (cell == nullptr) continue;
        // A fresh GameItem carries the icon and, in m_nMakeId, the index that
        // onClickDown_Item_Skill later hands to chaKanSkill.
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        item->m_nIconId = player->m_vecSkills[static_cast<size_t>(j)].iconId;
        item->m_nMakeId = j;
        cell->setGeZiToOwn(item, false);
    }
    // All skills share one line. With none the pen stays put; moving it would leave a gap as high
    // as an equipment cell.
    if (skills > 0) nextLine();

    addCaption(qorUtil::atu_rtStr("佣兵:"));
    m_fX = kRowLeft;
    const int mercenaries = static_cast<int>(player->m_arrMercenaries->count());
    for (int k = 0; k < mercenaries; ++k) {
        xpBeiBaoGeDes* cell = addCell(k, m_pMerMenu);
        if (cell == nullptr) continue;
        cell->setGeZiToNone(true);
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        item->m_nIconId = findBattleYongBing(player->m_arrMercenaries, k)->iconId;
        // The index is looked up again when the cell is touched, so the order of m_arrMercenaries
        // must not change while the panel is up.
        item->m_nMakeId = k;
        cell->setGeZiToOwn(item, false);
        // Four on the first line; all the others on the second.
        if (k == kCellsPerLine - 1 || k == mercenaries - 1) nextLine();
    }

    // m_fY is negative, so subtracting it adds the depth of the rows. The rows and the name hang
    // from the top edge and need this height first.
    const float height = kHeightBase - m_fY;
    m_pBackground->setContentSize(engine::Size(kWidth, height));
    m_pRows->setPosition(kRowsInset.x, height - kRowsInset.y);
    m_pBackground->addChild(m_pRows);
    if (engine::TtfLabel* name =
            engine::TtfLabel::create(qorServerText::cutName(player->m_strName.c_str()).c_str(), qorUtil::getFontNameChinese(), kFontSize)) {
        name->setColor(kNameColour);
        name->setPosition(kWidth / 2, height - kNameDrop);
        m_pBackground->addChild(name);
    }
    addChild(m_pBackground);
    const engine::Size win = qorUtil::getWinSize();
    setPosition(win.width / 2, win.height / 2);
    return true;
}

// Puts the text's top left corner at the pen and moves the pen down by the label's height plus 5:
// a label 20 high takes m_fY from 0 to -25. If no label can be made, the pen stays.
void xpOtherRenWu::addCaption(const std::string& text) {
    engine::TtfLabel* label =
        engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), kFontSize);
    if (label == nullptr) return;
    label->setColor(kCaptionColour);
    label->setAnchorPoint(engine::Point(0, 1));
    label->setPosition(0, m_fY);
    m_pRows->addChild(label);
    m_fY -= label->getContentSize().height + kLineGap;
}

xpBeiBaoGeDes* xpOtherRenWu::addCell(int tag, qorUiVirtualMenu* menu) {
    xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create(kCellImage);
    if (cell == nullptr) return nullptr;
    cell->setAnchorPoint(engine::Point(0, 1));
    cell->setPosition(m_fX, m_fY);
    cell->setTag(tag);
    cell->setqorUiVirtualMenu(menu);
    cell->setScale(kCellScale);
    m_pRows->addChild(cell);
    const engine::Size size = cell->getContentSize();
    // The content size leaves the scale out, so it is multiplied in: a cell 80 wide takes 80 * 0.7
    // + 5 = 61, which puts four cells at x 12, 73, 134 and 195.
    m_fX += size.width * kCellScale + kCellGap;
    m_fCellHeight = size.height * kCellScale;
    return cell;
}

// Steps down by the height of the last cell added, so a row needs an addCell before it.
void xpOtherRenWu::nextLine() {
    m_fX = kRowLeft;
    m_fY -= m_fCellHeight + kLineGap;
}

// ---- the card -------------------------------------------------------------------------

void xpOtherRenWu::placeCard() {
    // Card and background are children of the same panel, so their positions share one space. With
    // a background of 292 by 360 centred on (0, 0), the card's origin goes to (146, -170): the
    // right edge, 10 above the bottom.
    const engine::Point at = m_pBackground->getPosition();
    const engine::Size size = m_pBackground->getContentSize();
    m_pCard->setPosition(at.x + size.width / 2, at.y - size.height / 2 + kCardRise);
}

// The menu entry leads back to its cell, and the cell to the piece init put there. An empty slot
// has no piece, so the card stays as it was.
void xpOtherRenWu::onClickDown_Item_Equip(engine::Object* sender) {
    auto* entry = dynamic_cast<engine::Node*>(sender);
    xpBeiBaoGeDes* cell = entry != nullptr ? xpBeiBaoGeDes::getGeZiOf(entry) : nullptr;
    if (cell == nullptr) return;
    if (auto* piece = dynamic_cast<TOVRA::Equipment*>(cell->getGameItem())) chaKanItem(piece);
}

void xpOtherRenWu::onClickDown_Item_Skill(engine::Object* sender) {
    auto* entry = dynamic_cast<engine::Node*>(sender);
    xpBeiBaoGeDes* cell = entry != nullptr ? xpBeiBaoGeDes::getGeZiOf(entry) : nullptr;
    if (cell != nullptr && cell->getGameItem() != nullptr) chaKanSkill(cell->getGameItem()->m_nMakeId);
}

void xpOtherRenWu::onClickDown_Item_Mer(engine::Object* sender) {
    auto* entry = dynamic_cast<engine::Node*>(sender);
    xpBeiBaoGeDes* cell = entry != nullptr ? xpBeiBaoGeDes::getGeZiOf(entry) : nullptr;
    if (cell != nullptr && cell->getGameItem() != nullptr) chaKanMer(cell->getGameItem()->m_nMakeId);
}

void xpOtherRenWu::chaKanItem(TOVRA::Equipment* equipment) {
    if (equipment == nullptr) return;
    m_pCard->initEquip(equipment);
    placeCard();
}

void xpOtherRenWu::chaKanSkill(int index) {
    if (index < 0 || index >= static_cast<int>(m_pPlayer->m_vecSkills.size())) return;
    m_pCard->initSkill(m_pPlayer->m_vecSkills[static_cast<size_t>(index)]);
    placeCard();
}

void xpOtherRenWu::chaKanMer(int index) {
    xpYongBingDes* mercenary = findBattleYongBing(m_pPlayer->m_arrMercenaries, index);
    if (mercenary == nullptr) return;
    m_pCard->initMer(mercenary);
    placeCard();
}

xpYongBingDes* xpOtherRenWu::findBattleYongBing(engine::Array* mercenaries, int n) {
    // The sign is tested before the cast to unsigned, which would turn -1 into a huge index.
    if (mercenaries == nullptr || n < 0 || n >= static_cast<int>(mercenaries->count())) return nullptr;
    return dynamic_cast<xpYongBingDes*>(mercenaries->objectAtIndex(static_cast<unsigned int>(n)));
}

void xpOtherRenWu::onClose(engine::Object* sender) {
    (void)sender;
    removeFromParentAndCleanup(true);
}

void xpOtherRenWu::onClickDown_shuXing(engine::Object* sender) {
    (void)sender;
    // Only these page handlers change the card's visibility; filling and placing it do not.
    m_pCard->setVisible(true);
}

void xpOtherRenWu::onClickDown_yongBing1(engine::Object* sender) {
    (void)sender;
    m_pCard->setVisible(false);
}

void xpOtherRenWu::onClickDown_yongBing2(engine::Object* sender) {
    (void)sender;
    m_pCard->setVisible(false);
}

// ---- touches -------------------------------------------------------------------------------

bool xpOtherRenWu::touchBegan(engine::Touch* touch) {
    const engine::Point at = convertTouchToNodeSpace(touch);
    m_bBeganInside = m_pBackground->boundingBox().containsPoint(at);
    const struct {
        qorUiVirtualMenu* menu;
        void (xpOtherRenWu::*handler)(engine::Object*);
    } rows[] = {
        {m_pEquipMenu, &xpOtherRenWu::onClickDown_Item_Equip},
        {m_pSkillMenu, &xpOtherRenWu::onClickDown_Item_Skill},
        {m_pMerMenu, &xpOtherRenWu::onClickDown_Item_Mer},
    };
    for (const auto& row : rows) {
        row.menu->touchBegan(touch);
        if (engine::MenuItem* selected = row.menu->getSelectedItem()) (this->*row.handler)(selected);
    }
    // Claiming touches that began outside too is what lets touchEnded see them and close the
    // panel.
    return true;
}

void xpOtherRenWu::touchEnded(engine::Touch* touch) {
    const engine::Point at = convertTouchToNodeSpace(touch);
    // Both ends must lie outside, so a drag into or out of the panel leaves it open. onClose may
    // free the panel, so no member may be used after it.
    if (!m_pBackground->boundingBox().containsPoint(at) && !m_bBeganInside) onClose(nullptr);
}
