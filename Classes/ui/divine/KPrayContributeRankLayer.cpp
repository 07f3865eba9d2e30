/*
 * Lays out a ranking table from the top down and fills it from the prayer data. init places each
 * part by the one above it: the header tile, the list under it, then the holder of the player's
 * own row. onEnter asks for the ranking and the player's state, and the replies, sub types 15 and
 * 4, make onRankMessage rebuild the list or the own row. Both kinds of row come from
 * createUiRankItem, and header and cells share columnMiddle, so one width table keeps the columns
 * in line.
 */
#include "ui/divine/KPrayContributeRankLayer.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "AbstractData.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiListBox.h"
#include "ui/base/xpMarkNode.h"
#include "ui/divine/KPrayNavigation.h"
#include "ui/klib/KTOVRA.h"

namespace {

constexpr const char* kTileImage = "ui/pvp/ui_pvp11_598x52.png";
// The widths add up to 850, which leaves 10 of the 860 wide tile free at the right. A change here
// moves headers, separators and cells together, and the sum has to stay within kTileWidth.
const int kFieldWidths[KPrayContributeRankLayer::kColumns] = {80, 50, 180, 80, 180, 140, 140};
const char* const kHeaders[KPrayContributeRankLayer::kColumns] = {"排行", "＝", "昵称", "等级", "公会", "战力",
                                                                  "周贡献度"};

// The middle of each column, left to right.
float columnMiddle(int index) {
    // For index 2 the widths 80 and 50 put the left edge at 130, and half of 180 brings the middle
    // to 220.
    float x = 0;
    for (int i = 0; i < index; ++i) x += static_cast<float>(KPrayContributeRankLayer::getRankTileFieldWidth(i));
    return x + static_cast<float>(KPrayContributeRankLayer::getRankTileFieldWidth(index)) / 2;
}

qorScale2Sprite* stretched(const char* file) {
    qorScale2Sprite* bar = qorScale2Sprite::create(file, qorScale2Sprite::kHorizontal);
    if (bar != nullptr) bar->setLength(KPrayContributeRankLayer::kTileWidth);
    return bar;
}

std::string number(int value) {
    return std::to_string(value);
}

}  // namespace

KPrayContributeRankLayer* KPrayContributeRankLayer::create() {
    return qorNewInitedLayer<KPrayContributeRankLayer>();
}

KPrayContributeRankLayer::KPrayContributeRankLayer() : KPrayRankScreen(kName, engine::Color3(0, 0, 0)) {}

int KPrayContributeRankLayer::getRankTileFieldWidth(int index) {
    // The check keeps a wrong index from reading past the table; such a column simply has no
    // width.
    return index >= 0 && index < kColumns ? kFieldWidths[index] : 0;
}

bool KPrayContributeRankLayer::init() {
    if (!KPrayRankScreen::init()) return false;
    m_pBox = qorUtil::createMessageBoxBg(static_cast<int>(kWidth), static_cast<int>(kHeight));
    if (m_pBox == nullptr) return false;
    m_pBox->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(m_pBox);
    // Filled in by addExitAndBack; the title takes its height from this button, so the buttons
    // have to be made first.
    engine::MenuItemSprite* exit = nullptr;
    if (!praynav::addExitAndBack(m_pBox, engine::ObjectCallback(this, &KPrayRankScreen::onClickExitButton),
                                  engine::ObjectCallback(this, &KPrayRankScreen::onClickBackButton), &exit)) {
        return false;
    }
    engine::BitmapFontLabel* title =
        engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("贡献度排名"), "ui/fnt_font/dbt.fnt");
    if (title == nullptr) return false;
    title->setPosition(engine::Point(kWidth / 2, exit->getPosition().y));
    m_pBox->addChild(title);

    engine::Node* tile = createUiRankTile();
    if (tile == nullptr) return false;
    tile->setAnchorPoint(engine::Point(0.5f, 1));
    // With the anchor at the top middle, this is the tile's upper edge: 620 - 76 - 16 = 528.
    tile->setPosition(engine::Point(kWidth / 2, kHeight - 76 - 16));
    m_pBox->addChild(tile);
    const float tileLeft = kWidth / 2 - kTileWidth / 2;
    // Measured from the tile really made, so a header image of another height shifts the list and
    // the own row with it. With a tile 52 high the bottom is 476, the list starts at 476 - 4 - 360
    // = 112 and the own row hangs from 108.
    const float tileBottom = tile->getPosition().y - tile->getContentSize().height;

    m_pList = qorUiListBox::create();
    if (m_pList == nullptr) return false;
    m_pList->setContentSize(engine::Size(kTileWidth, kListHeight));
    m_pList->setAnchorPoint(engine::Point(0, 0));
    m_pList->setPosition(engine::Point(tileLeft, tileBottom - 4 - kListHeight));
    m_pList->setClipPosition(engine::Point(0, 0));
    // The clip area equals the list's own size, so 360 / 60 = 6 rows show at a time and the others
    // stay cut off until scrolled in.
    m_pList->setClipContentSize(engine::Size(kTileWidth, kListHeight));
    m_pList->setTag(kTagList);
    m_pBox->addChild(m_pList);

    // An empty holder that outlives the row inside it: initUiRoleInfo finds it by its tag and
    // swaps only its children.
    engine::Node* own = engine::Node::create();
    own->setTag(kTagRoleInfo);
    const float ownY = m_pList->getPosition().y - 4;
    own->setPosition(engine::Point(tileLeft + kTileWidth / 2, ownY));
    m_pBox->addChild(own);

    // The help button is optional. When it cannot be made the layer goes on without it, unlike the
    // parts above, whose failure ends init.
    if (xpMarkNode* help = KTOVRA::createHelpButton("贡献排名")) {
        help->setAnchorPoint(engine::Point(1, 0.5f));
        help->setPosition(engine::Point(kWidth - 32, (ownY - 56 - 10) / 2 + 10));
        m_pBox->addChild(help);
    }
    // Called last because the holder must already be in the box to be found by tag. The row shows
    // what the data holds now and is rebuilt when the player's state arrives.
    initUiRoleInfo();
    return true;
}

void KPrayContributeRankLayer::onEnter() {
    KPrayRankScreen::onEnter();
    // Sent after the base class has entered, so that the handler is in place before a reply can
    // come.
    m_pData->sTEMPLEPRAY_RequestRanking();
    m_pData->sTEMPLEPRAY_RequestPlayerPray();
}

bool KPrayContributeRankLayer::onRankMessage(AbstractData* message) {
    switch (message->getSubType()) {
        case 4: initUiRoleInfo(); return true;
        case 15: initUiRankList(); return true;
        default: return false;
    }
}

engine::Node* KPrayContributeRankLayer::getRoleInfoNode() const {
    // Null before init has made the box, which initUiRoleInfo takes as nothing to do.
    return m_pBox != nullptr ? m_pBox->getChildByTag(kTagRoleInfo) : nullptr;
}

engine::Node* KPrayContributeRankLayer::createUiRankTile() {
    qorScale2Sprite* tile = stretched(kTileImage);
    if (tile == nullptr) return nullptr;
    const float height = tile->getContentSize().height;
    float boundary = 0;
    for (int i = 0; i < kColumns; ++i) {
        if (engine::BitmapFontLabel* header =
                engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(kHeaders[i]), "ui/fnt_font/phwz.fnt")) {
            header->setPosition(engine::Point(columnMiddle(i), height / 2));
            tile->addChild(header, 1);
        }
        // The running right edge of the columns so far: 80 after the first, 130 after the second.
        // It advances even when a header could not be made, so the later separators keep their
        // places.
        boundary += static_cast<float>(getRankTileFieldWidth(i));
        // No separator follows the last column: seven columns get six.
        if (i + 1 == kColumns) break;
        if (engine::Sprite* separator = engine::Sprite::create("ui/pvp/ui_pvp11_00.png")) {
            separator->setPosition(engine::Point(boundary, height / 2));
            tile->addChild(separator, 1);
        }
    }
    return tile;
}

engine::MenuItem* KPrayContributeRankLayer::createUiRankItem(const KPrayData::ContributeRankRecord& record, bool own) {
    char normalFile[48];
    char selectedFile[48];
    // The own row uses image 04 in both states, so pressing it does not change its look; the other
    // rows go from 03 to 02.
    std::snprintf(normalFile, sizeof normalFile, "ui/pvp/ui_pvp11_0%d_598x52.png", own ? 4 : 3);
    std::snprintf(selectedFile, sizeof selectedFile, "ui/pvp/ui_pvp11_0%d_598x52.png", own ? 4 : 2);
    qorScale2Sprite* normal = stretched(normalFile);
    qorScale2Sprite* selected = stretched(selectedFile);
    if (normal == nullptr || selected == nullptr) return nullptr;
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        normal, selected, nullptr, engine::ObjectCallback(this, &KPrayRankScreen::onClickRankItem));
    // The item takes the fixed row height instead of the bar's own, to match the cells, which are
    // centred on kRowHeight / 2 = 30.
    item->setContentSize(engine::Size(kTileWidth, kRowHeight));
    normal->setPosition(engine::Point(0, 4));
    selected->setPosition(engine::Point(0, 4));

    // Positive when the player has climbed, as a smaller number is a better place: from 8 to 3
    // gives 5. Widened before the subtraction so that extreme values from the server cannot
    // overflow an int.
    const long long trend = static_cast<long long>(record.lastWeekRanking) - record.weekRanking;
    // The order must follow kHeaders and kFieldWidths. The second cell stays empty because the
    // loop draws an arrow there, and a rank of 0 or less shows as "--".
    const std::string cells[kColumns] = {
        record.weekRanking > 0 ? number(record.weekRanking) + "." : "--",
        "",
        record.name,
        number(record.level),
        record.guildName,
        number(record.power),
        number(record.weekContribution),
    };
    for (int i = 0; i < kColumns; ++i) {
        const engine::Point middle(columnMiddle(i), kRowHeight / 2);
        if (i == 1) {
            char file[40];
            // A climb from 8 to 3 picks picture 02, a fall from 3 to 8 picks 01, and an unchanged
            // rank picks 03.
            std::snprintf(file, sizeof file, "ui/yongbing/ui_yb08_0%d.png", trend > 0 ? 2 : trend < 0 ? 1 : 3);
            if (engine::Sprite* arrow = engine::Sprite::create(file)) {
                arrow->setPosition(middle);
                item->addChild(arrow, 1);
            }
            continue;
        }
        engine::TtfLabel* cell =
            engine::TtfLabel::create(qorServerText::cutName(cells[i]).c_str(), m_tFontSetting.getFontType(),
                                     m_tFontSetting.getFontSize());
        // A label that cannot be made leaves its own cell blank; the rest of the row is still
        // built.
        if (cell == nullptr) continue;
        cell->setColor(m_tFontSetting.getFontColor());
        cell->setPosition(middle);
        item->addChild(cell, 1);
    }
    return item;
}

KPrayData::ContributeRankRecord KPrayContributeRankLayer::ownRecord() const {
    const TOVRA::Role* role = TOVRA::Role::shareRole();
    const KPrayData::Data* data = m_pData->getData();
    KPrayData::ContributeRankRecord record;
    record.roleId = role->getRoleId();
    record.name = role->m_strName.getStlString();
    record.level = role->getLevel();
    record.guildName = role->m_strGuildName.getStlString();
    record.power = role->m_nPower;
    // Both ranks come from the prayer data and not from the ranking list, so the own row does not
    // depend on the player being among the rows sent.
    record.weekRanking = data->weekRanking;
    record.lastWeekRanking = data->lastWeekRanking;
    long long sum = 0;
    // Added up in 64 bits and then clamped to the int range: 2000000000 + 1000000000 would wrap in
    // an int, but here ends as 2147483647.
    for (int value : data->weekContribution) sum += value;
    record.weekContribution = static_cast<int>(sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : sum);
    return record;
}

void KPrayContributeRankLayer::initUiRoleInfo() {
    engine::Node* own = getRoleInfoNode();
    if (own == nullptr) return;
    // init and every player reply come through here; without the clearing, the new row would lie
    // on top of the old one.
    own->removeAllChildrenWithCleanup(true);
    engine::MenuItem* row = createUiRankItem(ownRecord(), true);
    if (row == nullptr) return;
    row->setAnchorPoint(engine::Point(0.5f, 1));
    // A menu of its own, so the row answers a tap as the list's rows do.
    engine::Menu* menu = engine::Menu::create();
    // At the holder's origin, so the row, anchored at its top middle, hangs straight down from the
    // holder's position.
    menu->setPosition(engine::Point(0, 0));
    menu->addChild(row);
    own->addChild(menu);
}

void KPrayContributeRankLayer::initUiRankList() {
    // The list is rebuilt whole from the data. Rows keep the order of the records, and one that
    // cannot be made is skipped.
    m_pList->removeAllChildrenWithCleanup(true);
    for (const KPrayData::ContributeRankRecord& record : m_pData->getContributeRankRecords()) {
        if (engine::MenuItem* row = createUiRankItem(record, false)) m_pList->addItem(row);
    }
    m_pList->alignItemsVerticallyWithPadding(0, true);
}
