/*
 * Builds a character card: a portrait with nine equipment cells and an animated figure, above a
 * board with values and battle power. The card shows the player's role, one of the player's
 * mercenaries, another player's role or another player's mercenary. The two initComponent()
 * functions choose among these: they store the data source first, then build frame, cells,
 * information and figure, because each stage uses what the earlier ones stored. Cards of the
 * player's own side get a value grid whose labels start empty, and update() fills them and follows
 * the live data. Cards of other players are static, so update() leaves them as built.
 */
#include "ui/role/xpRolePanel.h"

#include "MERCENARY.h"
#include "engine/base/Dictionary.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Equipment.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAppAni.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpBattlePowerFontNode.h"
#include "ui/base/xpOperLog.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/guild/KGuildData.h"
#include "ui/klib/KNetPlayerInfo.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/role/xpBeiBao.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpRoleGengDuoShuXing.h"
#include "ui/yongbing/xpYongBingDes.h"
#include "ui/yongbing/xpYongBingDisplayNode.h"

// The index becomes a cell's tag and the entry its slot: the first cell has tag 0 but belongs to
// slot 7.
const int xpRolePanel::kSlotOrder[kCellCount] = {7, 3, 2, 1, 6, 5, 4, 0, 8};

namespace {
const char* const kDecorationBelow = "ui/renwushuxing/n_renwushuxing03.png";
const char* const kDecorationAbove = "ui/renwushuxing/n_renwushuxing04.png";
const char* const kOrnament = "ui/n_gongyong/n_jiemian14.png";
const char* const kPowerPlate = "ui/renwushuxing/nui_shuxing5.png";
const char* const kExpBack = "ui/renwushuxing/nui_shuxing3.png";
const char* const kExpFill = "ui/renwushuxing/nui_shuxing4.png";
const char* const kMoreImage = "ui/renwushuxing/nui_shuxing1.png";
const char* const kButtonImage = "ui/renwushuxing/nui_shuxing2.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kMoreFont = "ui/n_fnt_font/anniu6.fnt";
const char* const kOtherFont = "ui/n_fnt_font/fubiaoti3.fnt";
const engine::Color3 kGridColour(51, 12, 6);
const engine::Color3 kNameColour(255, 238, 146);
const int kGridSize = 18;
const int kNameSize = 20;
const int kFigureZ = 1000;

// The centre of each slot's cell in the portrait frame, before the (3, -1) shift.
engine::Point cellPlace(int slot) {
    // Slots 1, 2, 3, 7 run down the left column and 0, 4, 5, 6 down the right, 79 or 80 apart. The
    // remaining slot, 8, falls to the default and stands between the columns in the bottom row.
    switch (slot) {
        case 1:
            return engine::Point(41, 299);
        case 2:
            return engine::Point(41, 220);
        case 3:
            return engine::Point(41, 141);
        case 7:
            return engine::Point(41, 61);
        case 0:
            return engine::Point(293, 299);
        case 4:
            return engine::Point(293, 220);
        case 5:
            return engine::Point(293, 141);
        case 6:
            return engine::Point(293, 61);
        default:
            return engine::Point(167, 61);
    }
}

engine::TtfLabel* gridLabel(engine::Node* parent, const std::string& text, const engine::Point& anchor,
                            const engine::Point& at, int tag = -1) {
    engine::TtfLabel* label =
        KTOVRA::addLabel(parent, text, qorUtil::getFontNameChinese(), kGridSize, kGridColour, anchor, at);
    // Captions keep the default -1; a label whose text is changed or looked up later needs a tag
    // of its own, because getBoardLabel() finds it by that.
    if (label != nullptr) label->setTag(tag);
    return label;
}

void setLabelText(engine::Node* node, const std::string& text) {
    // The board carries both kinds of label, hence the two casts. A null node fails both and
    // nothing happens, so callers may pass the result of a failed lookup. Equal text is not set
    // again, which spares a label from being rebuilt for nothing.
    if (auto* label = dynamic_cast<engine::TtfLabel*>(node)) {
        if (text != label->getString()) label->setString(text.c_str());
    } else if (auto* caption = dynamic_cast<engine::BitmapFontLabel*>(node)) {
        if (text != caption->getString()) caption->setString(text.c_str());
    }
}

std::string levelText(int level) {
    return qorUtil::intTostring(level) + qorUtil::atu_rtStr("级");
}
}  // namespace

// ---- builders --------------------------------------------------------------------------

template <typename Build>
xpRolePanel* xpRolePanel::make(const Build& build) {
    auto* card = new xpRolePanel();
    if (!card->init()) {
        delete card;
        return nullptr;
    }
    // The builder runs on a card that is initialised but not yet autoreleased. It reports nothing
    // back: a picture that cannot be made leaves a card without that piece, not a null card.
    build(card);
    card->autorelease();
    return card;
}

xpRolePanel* xpRolePanel::createRole(qorUiVirtualMenu* cellMenu, qorUiVirtualMenu* buttonMenu) {
    // A null mercenary is what makes this the role's own card; the later stages choose their
    // source by it.
    return make([&](xpRolePanel* card) { card->initComponent(nullptr, cellMenu, buttonMenu, 0); });
}

xpRolePanel* xpRolePanel::createYongBing(xpYongBingDes* mercenary, qorUiVirtualMenu* cellMenu,
                                         qorUiVirtualMenu* buttonMenu, unsigned char flag) {
    return make([&](xpRolePanel* card) { card->initComponent(mercenary, cellMenu, buttonMenu, flag); });
}

xpRolePanel* xpRolePanel::createRole(qorUiVirtualMenu* cellMenu, KNetPlayerInfo* player,
                                     xpYongBingDes* mercenary) {
    // The overload with a player record leads to the static card; a mercenary given beside it
    // takes the place of the player's own figures.
    return make([&](xpRolePanel* card) { card->initComponent(cellMenu, player, mercenary); });
}

xpRolePanel::~xpRolePanel() {
    // A dismiss question still queued must not answer a card that is gone.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    if (m_pEquipments != nullptr) m_pEquipments->release();
    // Only a record taken through setPlayer() is released; one given by the builder belongs to the
    // caller.
    if (m_bOwnsPlayer && m_pPlayer != nullptr) m_pPlayer->release();
}

void xpRolePanel::setEquipmentsDictionnary(engine::Dictionary* cells) {
    if (cells == m_pEquipments) return;
    // The new dictionary is retained before the old one goes. The card needs this reference
    // because the dictionary, unlike the cells in it, is not part of the node tree.
    if (cells != nullptr) cells->retain();
    if (m_pEquipments != nullptr) m_pEquipments->release();
    m_pEquipments = cells;
}

void xpRolePanel::setPlayer(KNetPlayerInfo* player) {
    // Passing the builder's own record again stops here, so the card still does not own it.
    // Passing another record B retains B and leaves the builder's alone; passing null after that
    // releases B.
    if (player == m_pPlayer) return;
    if (player != nullptr) player->retain();
    // The builder's record was never retained here: only a record this setter took is let go.
    if (m_bOwnsPlayer && m_pPlayer != nullptr) m_pPlayer->release();
    m_pPlayer = player;
    m_bOwnsPlayer = player != nullptr;
}

void xpRolePanel::initComponent(xpYongBingDes* mercenary, qorUiVirtualMenu* cellMenu,
                                qorUiVirtualMenu* buttonMenu, unsigned char flag) {
    m_pCellMenu = cellMenu;
    m_pBtnMenu = buttonMenu;
    setEquipmentsDictionnary(engine::Dictionary::create());
    // Stored before anything is built: the experience bar, the marker and the figure all look at
    // the mercenary to choose their source.
    if (mercenary != nullptr) {
        setMerId(mercenary->id);
        setYongBing(mercenary);
    }
    buildFrame(false);
    // The cells must exist before the information stage, which puts the equipment into them.
    buildCells();
    if (mercenary != nullptr) {
        setYongBingInfo(flag);
    } else {
        setRoleInfo();
    }
    buildFigure();
}

void xpRolePanel::initComponent(qorUiVirtualMenu* cellMenu, KNetPlayerInfo* player,
                                xpYongBingDes* mercenary) {
    // Set before buildFigure(), which reads it to take name, level and animation from the player
    // record and not from the shared role.
    m_bStatic = true;
    // Assigned directly, without a retain, so the caller has to keep the record alive for as long
    // as the card uses it.
    m_pPlayer = player;
    m_pCellMenu = cellMenu;
    setEquipmentsDictionnary(engine::Dictionary::create());
    if (mercenary != nullptr) {
        setMerId(mercenary->id);
        setYongBing(mercenary);
    }
    buildFrame(mercenary != nullptr);
    buildCells();
    if (mercenary != nullptr) {
        setNetYongBingInfo();
    } else {
        setNetRoleInfo();
    }
    buildFigure();
}

void xpRolePanel::buildFrame(bool otherMercenary) {
    m_pBoard = engine::Sprite::create(otherMercenary ? kOtherMercenaryBoardImage : kBoardImage);
    // A blank sprite with a fixed size stands in for a missing picture. The later stages use the
    // board and the portrait without a null test and take their layout from the size, so neither
    // may stay null.
    if (m_pBoard == nullptr) {
        m_pBoard = engine::Sprite::create();
        m_pBoard->setContentSize(engine::Size(336, 200));
    }
    m_pPortrait = engine::Sprite::create(kPortraitImage);
    if (m_pPortrait == nullptr) {
        m_pPortrait = engine::Sprite::create();
        m_pPortrait->setContentSize(engine::Size(336, 345));
    }
    const engine::Size board = m_pBoard->getContentSize();
    // The width follows the board picture, while the height is fixed whatever the pictures
    // measure.
    setContentSize(engine::Size(board.width, kHeight));
    const float middle = board.width / 2;
    const engine::Point bottomCentre(0.5f, 0);
    KTOVRA::placeSprite(this, kDecorationBelow, bottomCentre, engine::Point(middle, 200));
    KTOVRA::placeSprite(this, kDecorationAbove, bottomCentre, engine::Point(middle, 276));
    m_pPortrait->setAnchorPoint(bottomCentre);
    m_pPortrait->setPosition(middle, 190);
    addChild(m_pPortrait);
    m_pBoard->setAnchorPoint(bottomCentre);
    m_pBoard->setPosition(middle, 0);
    addChild(m_pBoard);
    KTOVRA::placeSprite(m_pBoard, kOrnament, bottomCentre, engine::Point(52, board.height - 15));
    KTOVRA::placeSprite(m_pBoard, kOrnament, bottomCentre, engine::Point(302, board.height - 15));
}

void xpRolePanel::buildCells() {
    for (int i = 0; i < kCellCount; ++i) {
        const int slot = kSlotOrder[i];
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create(kCellImage);
        // A cell that fails is left out of the dictionary as well; getCell() then gives null for
        // its slot and fillCells() passes over the item.
        if (cell == nullptr) continue;
        const engine::Point at = cellPlace(slot);
        cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
        cell->setPosition(at.x + 3, at.y - 1);
        cell->setTag(i);
        cell->setqorUiVirtualMenu(m_pCellMenu);
        cell->setType(2);
        // Keyed by slot, not by the tag set above, because items carry their slot number and
        // fillCells() looks the cell up by it.
        m_pEquipments->setObject(cell, slot);
        cell->setScale(0.9f);
        m_pPortrait->addChild(cell);
        // Each cell starts empty. fillCells() touches only cells that have an item, so the others
        // keep this look.
        cell->setGeZiToNone(true);
    }
}

void xpRolePanel::fillCells(engine::Dictionary* equipment) {
    // No equipment at all is allowed: the cells stay empty as built.
    if (equipment == nullptr) return;
    for (const engine::Dictionary::Element& entry : *equipment) {
        auto* item = dynamic_cast<TOVRA::GameItem*>(entry.object);
        if (item == nullptr) continue;
        // Slots 0 to 8 have a cell; an item of any other slot is not shown.
        xpBeiBaoGeDes* cell = getCell(item->m_cSlot);
        if (cell != nullptr) cell->setGeZiToOwn(item, false);
    }
}

xpBeiBaoGeDes* xpRolePanel::getCell(int slot) const {
    // The range is tested before the lookup, so an item in slot 9 or -1 gets null and is not an
    // error.
    if (m_pEquipments == nullptr || slot < 0 || slot >= kCellCount) return nullptr;
    return dynamic_cast<xpBeiBaoGeDes*>(m_pEquipments->objectForKey(slot));
}

engine::Node* xpRolePanel::getBoardLabel(int tag) const {
    // Null also when no child has the tag, for instance because the label could not be made;
    // setLabelText() accepts that.
    return m_pBoard != nullptr ? m_pBoard->getChildByTag(tag) : nullptr;
}

void xpRolePanel::buildFigure() {
    std::string name;
    int level = 0;
    engine::Node* figure = nullptr;
    int nameZ = 0;
    const engine::Point at(m_pPortrait->getContentSize().width / 2, 112);
    // A mercenary brings its own display node, while a role is animated from a path: by job for
    // another player, from the shared role for the player. Each branch fills name and level too,
    // and what it cannot fill stays empty or 0.
    if (m_pYongBing != nullptr) {
        name = m_pYongBing->name;
        level = m_pYongBing->level;
        if (xpYongBingDisplayNode* node = m_pYongBing->getYongBingNode()) {
            node->setAnchorPoint(engine::Point(0.5f, 0));
            figure = node;
            // The name block becomes a child of this node, so it needs a high z to be drawn over
            // the node's other children.
            nameZ = kFigureZ;
        }
    } else {
        std::string path;
        if (m_bStatic) {
            if (m_pPlayer != nullptr) {
                name = m_pPlayer->m_strName;
                level = m_pPlayer->m_nLevel;
                path = qorAppAni::getRoleAni(m_pPlayer->m_nJob);
            }
        } else {
            TOVRA::Role* role = TOVRA::Role::shareRole();
            name = role->m_strName.getStlString();
            level = role->getLevel();
            path = role->getIwcoFullPath();
        }
        // An empty path, as on a static card without a player record, is not tried; the figure
        // then stays null and is replaced below.
        if (TOVRA::AnimatePlayer* player = path.empty() ? nullptr : TOVRA::AnimatePlayer::create(path)) {
            player->setLoop(1);
            player->setAnimateIndex(0);
            figure = player;
        }
    }
    // Without a figure the name block still stands where the figure would.
    if (figure == nullptr) figure = engine::Node::create();
    figure->setPosition(at);
    m_pPortrait->addChild(figure);
    m_pFigure = figure;

    engine::Layer* block = engine::Layer::create();
    // The block has no size and is not placed by its corner, so the two labels centre on its
    // origin, 200 above the foot of the figure.
    block->setPlacedByCorner(false);
    block->setAnchorPoint(engine::Point(0, 0));
    block->setContentSize(engine::Size(0, 0));
    block->setPosition(0, 200);
    figure->addChild(block, nameZ);
    m_pNameLabel = KTOVRA::addLabel(block, name, qorUtil::getFontNameChinese(), kNameSize, kNameColour,
                                    engine::Point(0.5f, 0.5f), engine::Point(0, 0));
    m_pLevelLabel = KTOVRA::addLabel(block, levelText(level), qorUtil::getFontNameChinese(), kNameSize,
                                     kNameColour, engine::Point(0.5f, 0.5f), engine::Point(0, 0));
    // The label's height is known only once it has been made. At a height of 24 the level stands
    // at -27, leaving 3 between it and the name's line.
    if (m_pLevelLabel != nullptr) m_pLevelLabel->setPosition(0, -m_pLevelLabel->getContentSize().height - 3);
}

// ---- the kinds of card ----------------------------------------------------------------------

namespace {

// The name of the role's guild once the game has entered it (its details fill the role's guild
// record), "-" for a role without a guild or one whose guild the game has not entered yet.
std::string roleGuildName() {
    const int guild = TOVRA::Role::shareRole()->m_nGuildId;
    const KGuildData::GuildInfo& record = KGuildData::getRoleGuildInfo();
    // Comparing the ids keeps a record that belongs to another guild off the card: a role in guild
    // 12 with a record of guild 7 shows "-".
    return guild > 0 && record.id == guild && !record.name.empty() ? record.name : std::string("-");
}

}  // namespace

void xpRolePanel::setRoleInfo() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // The equipment is put in once, here; update() follows the values, power and experience but
    // does not fill the cells again.
    fillCells(role->m_pEquipments);
    initBattlePowerFont(role->getSelfPower());
    // The grid's value labels are made empty. The first update() writes them, since no values have
    // been shown until then.
    buildOwnGrid();
    buildTopLine(qorUtil::atu_rtStr("公会: ") + roleGuildName());
    buildExpBar();
    buildButtons(false);
}

void xpRolePanel::setYongBingInfo(unsigned char flag) {
    (void)flag;
    fillCells(m_pYongBing->getEquipments());
    initBattlePowerFont(m_pYongBing->power);
    buildOwnGrid();
    buildTopLine(qorUtil::atu_rtStr("技能: ") + m_pYongBing->getSpecialName());
    // Comes after the cells and before the figure; the marker's high z in the portrait, not the
    // order, keeps it on top.
    buildInBattleMarker();
    buildExpBar();
    buildButtons(true);
}

void xpRolePanel::setNetRoleInfo() {
    // Without a record the card still gets its power plate, showing 0, and returns before anything
    // below reads the player.
    if (m_pPlayer == nullptr) {
        initBattlePowerFont(0);
        return;
    }
    fillCells(m_pPlayer->m_dictEquipment);
    initBattlePowerFont(m_pPlayer->m_nPower);
    const char* const captions[] = {"力量", "体质", "智慧", "敏捷"};
    float x = 32;
    float y = 159;
    for (int j = 0; j < 4; ++j) {
        // The second column starts 100 after the first value. With a caption 40 wide, the caption
        // stands at 32, its value at 32 + 40 + 20 = 92 and the next caption at 192.
        if (j == 1 || j == 3) x += 100;
        if (j == 2) {
            x = 32;
            y -= 28;
        }
        engine::BitmapFontLabel* caption =
            engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(captions[j]), kOtherFont);
        // A caption that fails skips its value label too. The loop that writes the values then
        // finds no label under that tag and does nothing.
        if (caption == nullptr) continue;
        caption->setAnchorPoint(engine::Point(0, 0));
        caption->setPosition(x, y);
        m_pBoard->addChild(caption);
        x += caption->getContentSize().width + 20;
        engine::BitmapFontLabel* value = engine::BitmapFontLabel::create("", kOtherFont);
        if (value == nullptr) continue;
        value->setAnchorPoint(engine::Point(0, 0));
        value->setPosition(x, y);
        m_pBoard->addChild(value, 0, kFirstValueTag + j);
    }
    // The record lists strength, agility, wisdom and constitution (entries 14 to 17);
    // the grid reads strength, constitution, wisdom, agility.
    const int* values = m_pPlayer->m_arrAttributes;
    const int shown[] = {values[14], values[17], values[16], values[15]};
    for (int j = 0; j < 4; ++j)
        setLabelText(getBoardLabel(kFirstValueTag + j), qorUtil::intTostring(shown[j]));
    gridLabel(m_pBoard, qorUtil::atu_rtStr("职业: ") + m_pPlayer->getJob(), engine::Point(0, 1),
              engine::Point(32, y - 8), kTopLineTag);
    // After the loop y is 131, so the line above has its top edge at 123 and the next one, after
    // this step, at 95.
    y -= 28;
    gridLabel(m_pBoard, qorUtil::atu_rtStr("公会: -"), engine::Point(0, 1), engine::Point(32, y - 8),
              kSecondLineTag);
}

void xpRolePanel::setNetYongBingInfo() {
    fillCells(m_pYongBing->getEquipments());
    initBattlePowerFont(m_pYongBing->power);
    // These two lines stand where the four values of a player's card would be. This kind of card
    // has no grid, experience bar or buttons, so update() has nothing to refresh on it.
    gridLabel(m_pBoard, qorUtil::atu_rtStr("职业: ") + m_pYongBing->getJob(), engine::Point(0, 1),
              engine::Point(32, 179), kTopLineTag);
    gridLabel(m_pBoard, qorUtil::atu_rtStr("绝技: ") + m_pYongBing->getSpecialName(), engine::Point(0, 1),
              engine::Point(32, 179 - 27), kSecondLineTag);
    buildInBattleMarker();
}

void xpRolePanel::buildOwnGrid() {
    const char* const captions[] = {"职业", "生命", "物攻", "法强", "护甲", "抗性"};
    const float height = m_pBoard->getContentSize().height;
    float x = 32;
    // The first row lies 26 below the top line, which itself stands 44 under the board's edge. On
    // a board 200 high the rows are at 130, 103 and 76.
    float y = height - 44 - 26;
    for (int j = 0; j < 6; ++j) {
        if (j % 2 == 0 && j != 0) {
            x = 32;
            y -= 27;
        }
        engine::TtfLabel* caption =
            gridLabel(m_pBoard, qorUtil::atu_rtStr(captions[j]), engine::Point(0, 0), engine::Point(x, y));
        // x runs along the row: a caption 36 wide puts its value at 32 + 36 + 10 = 78 and the next
        // caption at 208. A new row sets x back to 32.
        if (caption != nullptr) x += caption->getContentSize().width + 10;
        // The tag is the only link to update(): its list of texts must keep the order of the
        // captions above, or values appear under the wrong names.
        gridLabel(m_pBoard, "", engine::Point(0, 0), engine::Point(x, y), kFirstValueTag + j);
        x += 130;
    }
}

void xpRolePanel::buildTopLine(const std::string& text) {
    // Tagged so that the text can be found again later; its y leaves the 26 that buildOwnGrid()
    // counts on.
    gridLabel(m_pBoard, text, engine::Point(0, 0), engine::Point(32, m_pBoard->getContentSize().height - 44),
              kTopLineTag);
}

void xpRolePanel::buildExpBar() {
    qorScale2Sprite* back = qorScale2Sprite::create(kExpBack, qorScale2Sprite::kHorizontal);
    // Without the back there is nothing to hold the fill, so the bar is left out; update() tests
    // the fill before it sets a length.
    if (back == nullptr) return;
    back->setLength(kExpLength);
    back->setAnchorPoint(engine::Point(0.5f, 0));
    back->setPosition(m_pBoard->getContentSize().width / 2, 60);
    m_pBoard->addChild(back);
    m_pExpFill = qorScale2Sprite::create(kExpFill, qorScale2Sprite::kHorizontal);
    if (m_pExpFill == nullptr) return;
    int current = 0;
    int next = 0;
    // The same choice of source as in update(), so the bar does not jump on the first frame.
    if (m_pYongBing != nullptr) {
        current = m_pYongBing->exp;
        next = m_pYongBing->nextExp;
    } else {
        current = TOVRA::Role::shareRole()->m_nExp;
        next = TOVRA::Role::shareRole()->m_nMaxExp;
    }
    m_pExpFill->setLength(experienceLength(current, next));
    // Fixed at its left edge, so a greater length grows to the right only.
    m_pExpFill->setAnchorPoint(engine::Point(0, 0.5f));
    m_pExpFill->setPosition(2, back->getContentSize().height / 2 + 0.5f);
    back->addChild(m_pExpFill);
}

void xpRolePanel::buildInBattleMarker() {
    // The battle state is read once, while the card is built; update() does not look at it again.
    if (m_pYongBing == nullptr || !m_pYongBing->getBattle()) return;
    m_pInBattle = KTOVRA::placeSprite(m_pPortrait, kInBattleImage, engine::Point(0.5f, 0),
                                      engine::Point(245, 135), kFigureZ);
}

engine::MenuItem* xpRolePanel::button(const char* caption, void (xpRolePanel::*handler)(engine::Object*)) {
    // The handler is a member of this card, bound to it as the target. The result may be null, and
    // buildButtons() tests it each time.
    return CQCommonClass::createMenuItemForButton(kButtonImage, kButtonImage, nullptr,
                                                  qorUtil::atu_rtBuf(caption), kButtonFont,
                                                  engine::ObjectCallback(this, handler), true, 1, 1);
}

void xpRolePanel::registerButton(engine::MenuItem* item) {
    // A card without a button menu (the role screen's) shows its buttons and nothing presses them.
    if (item != nullptr && m_pBtnMenu != nullptr) m_pBtnMenu->addItem(item);
}

void xpRolePanel::buildButtons(bool mercenary) {
    const engine::Size board = m_pBoard->getContentSize();
    if (mercenary) {
        m_pDismissButton = button("放弃", &xpRolePanel::onClickDownFangQi);
        if (m_pDismissButton != nullptr) {
            m_pDismissButton->setAnchorPoint(engine::Point(0, 0));
            // The pair stands around the middle with 20 between: on a board 336 wide a button of
            // 100 spans 58 to 158, and the training button starts at 178.
            m_pDismissButton->setPosition(board.width / 2 - m_pDismissButton->getContentSize().width - 10,
                                          15);
            m_pBoard->addChild(m_pDismissButton);
            registerButton(m_pDismissButton);
        }
    }
    m_pTrainingButton = button("培养", &xpRolePanel::onClickDownPeiYang);
    m_pBagButton = button("背包", &xpRolePanel::onClickDownBeiBao);
    // Training and bag share one place, because setMenuItemState() shows just one of them at a
    // time. Beside a dismiss button they go to its right, otherwise to the centre.
    for (engine::MenuItem* item : {m_pTrainingButton, m_pBagButton}) {
        if (item == nullptr) continue;
        if (mercenary) {
            item->setAnchorPoint(engine::Point(0, 0));
            item->setPosition(board.width / 2 + 10, 15);
        } else {
            item->setAnchorPoint(engine::Point(0.5f, 0));
            item->setPosition(board.width / 2, 15);
        }
        registerButton(item);
        m_pBoard->addChild(item);
    }
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // The button is locked only while the guide is running and has not opened this menu; the tip
    // then tells the player why.
    if (m_pTrainingButton != nullptr && !guide->isCloseGuide() && !guide->getMenuItemState(kTrainingMenu)) {
        m_pTrainingButton->setEnabled(false);
        KTOVRA::TouchTipsArea::addTips(m_pTrainingButton, guide->getMenuItemTisp(kTrainingMenu));
    }
    if (m_pBagButton != nullptr) {
        // Matches the state with the bag not slid away, in which training is the visible one.
        // Disabled as well as hidden, as setMenuItemState() does with the button it takes away.
        m_pBagButton->setVisible(false);
        m_pBagButton->setEnabled(false);
    }
    m_pMoreButton = CQCommonClass::createMenuItemForButton(
        kMoreImage, kMoreImage, nullptr, "", kMoreFont,
        engine::ObjectCallback(this, &xpRolePanel::onClickDownGengDuoShuXing), true, 1, 1);
    if (m_pMoreButton != nullptr) {
        registerButton(m_pMoreButton);
        m_pMoreButton->setAnchorPoint(engine::Point(1, 1));
        // Anchored at its top right corner, so it stays 10 inside the board's corner whatever its
        // size.
        m_pMoreButton->setPosition(board.width - 10, board.height - 10);
        m_pBoard->addChild(m_pMoreButton);
    }
}

// ---- battle power and experience -----------------------------------------------------------

void xpRolePanel::initBattlePowerFont(int power) {
    const engine::Size board = m_pBoard->getContentSize();
    m_pPowerPlate = KTOVRA::placeSprite(m_pBoard, kPowerPlate, engine::Point(0.5f, 0),
                                        engine::Point(board.width / 2, board.height + 82));
    m_pPowerNumber = xpBattlePowerFontNode::create(0, kPowerFont);
    // The plate stays without a number and m_nShowPower is not set here; updateBattlePowerFont()
    // then does nothing when called.
    if (m_pPowerNumber == nullptr) return;
    // Without a plate the number goes straight on the board. The plate's size counts as 0 then,
    // which puts the number at (0, -9) there.
    engine::Node* holder = m_pPowerPlate != nullptr ? static_cast<engine::Node*>(m_pPowerPlate) : m_pBoard;
    const engine::Size plate =
        m_pPowerPlate != nullptr ? m_pPowerPlate->getContentSize() : engine::Size(0, 0);
    m_pPowerNumber->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pPowerNumber->setPosition(plate.width / 2, plate.height / 2 - 9);
    holder->addChild(m_pPowerNumber);
    m_pPowerNumber->setNum(power);
    // Remembered so that the first update() sets the number again only if the power has changed
    // since.
    m_nShowPower = power;
}

void xpRolePanel::updateBattlePowerFont(int power) {
    if (m_pPowerNumber != nullptr) m_pPowerNumber->setNum(power);
}

float xpRolePanel::experienceLength(int current, int next) {
    // A negative value on either side gives an empty bar.
    if (current < 0 || next < 0) return 0;
    // More experience than the level needs gives a full bar, never one that is too long.
    if (current > next) return kExpLength;
    // The added 1 keeps the divisor from being 0: 0 of 0 gives an empty bar, 50 of 99 exactly
    // half, and 100 of 100 a little less than full. Working in double avoids integer division and
    // an overflow when next is the greatest int.
    return static_cast<float>(kExpLength * static_cast<double>(current) / (static_cast<double>(next) + 1));
}

int xpRolePanel::currentPower() const {
    // The mercenary's stored power or the role's computed one: the choice the information stage
    // made when the card was built.
    return m_pYongBing != nullptr ? m_pYongBing->power : TOVRA::Role::shareRole()->getSelfPower();
}

// ---- per frame -----------------------------------------------------------------------------

void xpRolePanel::onEnter() {
    engine::Layer::onEnter();
    // Paired with onExit(), so a card off the stage does no work per frame and catches up on its
    // first update() after returning.
    scheduleUpdate();
}

void xpRolePanel::onExit() {
    engine::Layer::onExit();
    unscheduleUpdate();
}

void xpRolePanel::visit() {
    engine::Layer::visit();
}

void xpRolePanel::update(float dt) {
    (void)dt;
    // Besides saving work, this keeps the player's own values off another player's card: below, a
    // card without a mercenary reads the shared role.
    if (m_bStatic) return;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // A snapshot compared as a whole, so texts are built only when something changed. The order is
    // level, job, then the five numbers of the grid; the job is here only for the comparison, and
    // its name is fetched further down.
    const std::array<int, 7> shown = {
        m_pYongBing != nullptr ? m_pYongBing->level : role->getLevel(),
        m_pYongBing != nullptr ? m_pYongBing->job : role->m_nJob,
        m_pYongBing != nullptr ? m_pYongBing->hp : role->m_nMaxHp,
        m_pYongBing != nullptr ? m_pYongBing->minAttack : role->m_nMinPhyAttack,
        m_pYongBing != nullptr ? m_pYongBing->minMagic : role->m_nMinMagAttack,
        m_pYongBing != nullptr ? m_pYongBing->armour : role->m_nArmor,
        m_pYongBing != nullptr ? m_pYongBing->resistance : role->m_nResistance,
    };
    // The flag is needed for the first pass: without it, live values that happened to equal the
    // array's starting contents would leave the labels empty.
    if (!m_bValuesShown || shown != m_aShownValues) {
        m_aShownValues = shown;
        m_bValuesShown = true;
        // The level belongs to the name block on the figure, not to the board, so it is reached by
        // its pointer and not by a tag.
        if (m_pLevelLabel != nullptr) setLabelText(m_pLevelLabel, levelText(shown[0]));
        // In the order of the captions in buildOwnGrid(): entry 0 is the job's name and entries 1
        // to 5 are shown[2] to shown[6].
        const std::string values[] = {
            m_pYongBing != nullptr ? m_pYongBing->getJob() : role->getJob(),
            qorUtil::intTostring(shown[2]),
            qorUtil::intTostring(shown[3]),
            qorUtil::intTostring(shown[4]),
            qorUtil::intTostring(shown[5]),
            qorUtil::intTostring(shown[6]),
        };
        for (int j = 0; j < 6; ++j) {
            if (engine::Node* label = getBoardLabel(kFirstValueTag + j)) setLabelText(label, values[j]);
        }
    }
    const int power = currentPower();
    // Kept apart from the values above, because equipment or skills could change the power while
    // the seven values stay the same.
    if (power != m_nShowPower) {
        m_nShowPower = power;
        updateBattlePowerFont(power);
    }
    if (m_pExpFill != nullptr) {
        // Set in each frame without a comparison; the length comes from the live experience, so a
        // gain shows in the next frame.
        m_pExpFill->setLength(m_pYongBing != nullptr
                                  ? experienceLength(m_pYongBing->exp, m_pYongBing->nextExp)
                                  : experienceLength(role->m_nExp, role->m_nMaxExp));
    }
    // The bag's state lies in shared data, so each live card on the stage follows a press made on
    // any of them.
    setMenuItemState(xpShareData::shareXpShareData()->getBeiBaoState());
}

void xpRolePanel::setMenuItemState(unsigned char bagSlid) {
    // Called every frame: a button is changed only where it differs (a change of its enabled
    // state also changes its picture's shader).
    const auto show = [](engine::MenuItem* item, bool visible, bool enabled) {
        if (item == nullptr) return;
        if (item->isVisible() != visible) item->setVisible(visible);
        if (item->isEnabled() != enabled) item->setEnabled(enabled);
    };
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // Asked anew each time, so the training button unlocks in the next frame once the guide is
    // closed or opens the menu.
    const bool enabled = guide->isCloseGuide() || guide->getMenuItemState(kTrainingMenu);
    if (bagSlid != 0) {
        // The outgoing button is hidden first. The two share one place, so they should not be
        // visible and enabled together.
        show(m_pTrainingButton, false, false);
        show(m_pBagButton, true, true);
    } else {
        show(m_pBagButton, false, false);
        show(m_pTrainingButton, true, enabled);
    }
}

// ---- buttons -------------------------------------------------------------------------------

void xpRolePanel::onClickDownPeiYang(engine::Object* sender) {
    (void)sender;
    // If no bag screen is open the cast gives null and nothing moves, but the state below is still
    // set.
    if (auto* bag = dynamic_cast<xpBeiBao*>(qorGameMgr::sharedGameMgr()->getLayer("xpBeiBao")))
        bag->moveAction(false);
    // The buttons are not touched here: the next update() reads the 1 and puts the bag button in
    // place of training.
    xpShareData::shareXpShareData()->setBeiBaoState(1);
}

void xpRolePanel::onClickDownBeiBao(engine::Object* sender) {
    (void)sender;
    if (auto* bag = dynamic_cast<xpBeiBao*>(qorGameMgr::sharedGameMgr()->getLayer("xpBeiBao")))
        bag->moveAction(true);
    // The reverse of the training press: 0 makes the next update() bring the training button back.
    xpShareData::shareXpShareData()->setBeiBaoState(0);
}

void xpRolePanel::onClickDownGengDuoShuXing(engine::Object* sender) {
    (void)sender;
    // One popup serves all cards, so it may still hold the content of another one and is filled
    // anew for each press.
    xpRoleGengDuoShuXing* popup = xpShareData::shareXpShareData()->getGengDuoShuXingNode();
    if (popup == nullptr) return;
    // Filled before the slide starts, so the fade shows this card's values. On the role's card the
    // mercenary is null, which the popup takes to mean the role.
    popup->initCommon(m_pYongBing);
    popup->setAction();
}

void xpRolePanel::onClickDownFangQi(engine::Object* sender) {
    (void)sender;
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 5, 1, 1);
    // This only asks; the dismissal waits for onConfirm(). The answer can come much later, which
    // is why the destructor withdraws the card as listener.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("是否放弃该佣兵"), 3, this,
                                                       notifymsg_selector(&xpRolePanel::onConfirm));
}

void xpRolePanel::onConfirm(int answer) {
    // Only the answer 2 goes on. A negative id means there is no mercenary to dismiss, or that the
    // request has already been sent.
    if (answer != 2 || m_nMerId < 0) return;
    auto* request = new MERCENARY_MercenaryDismiss();
    request->setMerId(m_nMerId);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
    // Forgets the id once the request is out, so a second confirmation from the same card sends
    // nothing.
    setMerId(-1);
}
