/*
 * Runs the ranking screen, from the group tabs down to the paged list of rows. Entering it asks
 * for the main types, which become tabs; choosing a tab asks for its sub types, which fill the
 * left list. Resetting m_tPages then makes update() request the rows page by page, and each answer
 * is placed through the same m_tPages record. The selected main and sub ids tie the steps
 * together: they go out with the requests, and row and search answers that carry other ids are
 * dropped. A name search leaves an index that is scrolled to once its row is loaded.
 */
#include "ui/pvp/KRankLayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "AbstractData.h"
#include "OPERATION.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/ui/EditBox.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/divine/KRequest.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/kCommon.h"

// Static, so a caller can set it before the layer exists. Empty means that closing the screen
// shows the main scene again; otherwise the named layer is pushed. The exit button clears it.
std::string KRankLayer::mParentLayerName;
// The tab and sub type to open first, -1 for none. Each is used once, by the title message that
// brings its list, and then set back to -1.
int KRankLayer::mDstMainVal = -1;
int KRankLayer::mDstSubVal = -1;

namespace {

// Column widths in order. Row texts start at the third column, so the five texts of
// createRankListItem get 110, 66, 90, 122 and 90; a further text needs a further width here.
const int kTitleWidths[] = {50, 40, 110, 66, 90, 122, 90};
constexpr const char* kTabNormal = "ui/renwushuxing/n_renwushuxing06.png";
constexpr const char* kTabSelected = "ui/renwushuxing/n_renwushuxing07.png";

std::vector<int> titleWidths() {
    return std::vector<int>(std::begin(kTitleWidths), std::end(kTitleWidths));
}

// Ids travel as signed char, so the held id is narrowed the same way before comparing. An id of
// 200 goes out as -56, and an echoed -56 would not equal 200 as an int.
bool sameId(signed char wire, int id) {
    return wire == static_cast<signed char>(id);
}

}  // namespace

void KRankLayer::setDstVal(int main, int sub) {
    mDstMainVal = main;
    mDstSubVal = sub;
}

KRankLayer* KRankLayer::create() {
    return qorNewInitedLayer<KRankLayer>();
}

KRankLayer::KRankLayer() {
    // The font must be ready before init(), which hands it to KRankFrame::build; rows and the
    // own-rank line use it later too.
    m_tFontSetting.setFontType(qorUtil::getFontNameChinese());
    m_tFontSetting.setFontSize(18);
    m_tFontSetting.setFontColor(engine::Color3(51, 12, 6));
}

KRankLayer::~KRankLayer() {
    // Covers destruction while still registered; after onExit() the flag is false and nothing is
    // unregistered twice.
    if (m_bRegistered) qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

bool KRankLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    // With gbkTitle left null this is the tab window, whose anchor initUiMainTab() looks up. No
    // row handler is set here, because createRankListItem passes its own with each row.
    KRankFrame::Style style;
    style.moneyIcons = true;
    KRankFrame::Handlers handlers;
    handlers.exit = engine::ObjectCallback(this, &KRankLayer::onClickExitButton);
    handlers.pay = engine::ObjectCallback(this, &KRankLayer::onClickPayButton);
    handlers.find = engine::ObjectCallback(this, &KRankLayer::onClickFindPlayerButton);
    if (!KRankFrame::build(this, m_tFontSetting, style, handlers, m_tParts)) return false;
    updateUiInfo();
    return true;
}

void KRankLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    // Registered before the first request goes out, so that its answer finds a handler.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&KRankLayer::netProtocolCallback), this, kMainType, 0);
    m_bRegistered = true;
    const std::string name = TOVRA::Role::shareRole()->m_strName.getStlString();
    if (m_tParts.searchBox != nullptr) m_tParts.searchBox->setText(name.c_str());
    // Main -1 asks for the list of main types; no rows are wanted yet, hence start and count 0.
    sOPERATION_GetRankList(-1, -1, 0, 0);
}

void KRankLayer::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    m_bRegistered = false;
    qorUiScreenLayer::onExit();
}

// Serves three purposes by its arguments: main and sub -1 for the main types, a main id with sub
// -1 for its sub types, and both ids with a positive count for rows. When no request object can be
// made, nothing is sent.
void KRankLayer::sOPERATION_GetRankList(int main, int sub, int start, int count) {
    if (auto* request = KRequest::make<OPERATION_GetRankList>(kMainType, 75)) {
        request->setMainValue(static_cast<signed char>(main));
        request->setSubValue(static_cast<signed char>(sub));
        request->setStart(start);
        request->setCount(count);
        KRequest::sendWaiting(request);
    }
}

void KRankLayer::sOPERATION_GetPlayerRank(int main, int sub, const char* name) {
    if (auto* request = KRequest::make<OPERATION_GetPlayerRank>(kMainType, 78)) {
        request->setMainValue(static_cast<signed char>(main));
        request->setSubValue(static_cast<signed char>(sub));
        request->setName(name != nullptr ? name : "");
        KRequest::sendWaiting(request);
    }
}

void KRankLayer::update(float dt) {
    (void)dt;
    // Either id is -1 until its list has arrived, and no rows are requested before both are known.
    // The click handlers only reset m_tPages; the requests for rows in view start here.
    if (m_tParts.rankList != nullptr && m_nSelectedMain >= 0 && m_nSelectedSub >= 0) {
        int first = -1;
        int last = -1;
        m_tParts.rankList->getVisibleItemRange(first, last);
        askRows(m_tPages.next(last, KRankFrame::kPageRows, 6));
    }
    updateUiInfo();
}

void KRankLayer::askRows(const KRankPages::Range& range) {
    // A count of 0 means there is nothing to fetch, so neither a request nor a record of one is
    // made.
    if (range.count <= 0) return;
    sOPERATION_GetRankList(m_nSelectedMain, m_nSelectedSub, range.start, range.count);
    // Records the range as requested. Without this, takeStarting() would not recognise the answer
    // and its rows would be dropped.
    m_tPages.asked(range);
}

// ---- messages --------------------------------------------------------------------------------

bool KRankLayer::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    // A request of this main type that could not be sent: the tabs take touches again.
    if (KTOVRA::isProtocolError(message)) setTabTouch(true);
    // Stays below the error test, so tabs are already released when a message with another main
    // type is turned away here.
    if (message->getMainType() != kMainType) return false;
    switch (message->getSubType()) {
        case 77:
            return gOPERATION_SendRankTitle(message);
        case 79:
            return gOPERATION_SendPlayerRank(message);
        case 76:
            return gOPERATION_SendRankList(message);
        default:
            return false;
    }
}

// One message type serves two stages, told apart by whether m_vMainTypes is still empty: the first
// answer builds the tabs, later ones fill the sub types of the selected tab.
bool KRankLayer::gOPERATION_SendRankTitle(AbstractData* message) {
    auto* titles = dynamic_cast<OPERATION_SendRankTitle*>(message);
    if (titles == nullptr) return false;
    if (m_vMainTypes.empty()) {
        const DynArray<std::string>& names = titles->getMainTitle();
        const DynArray<int>& ids = titles->getMainValue();
        // Names and ids are parallel arrays; a mismatch is refused before any member changes.
        if (names.length() != ids.length()) return false;
        for (int i = 0; i < ids.length(); ++i) m_vMainTypes.push_back(MainType{ids[i], names[i]});
        if (m_vMainTypes.empty()) return false;
        m_nSelectedMain = m_vMainTypes[0].id;
        initUiMainTab();
        // A tab the server does not list falls back to the first.
        int index = 0;
        if (mDstMainVal >= 0) index = std::max(0, getMainTypeIndex(mDstMainVal));
        // Cleared so that it applies once. mDstSubVal stays set, because the sub types it refers
        // to only come with a later message.
        mDstMainVal = -1;
        if (m_pTabBar != nullptr) m_pTabBar->setSelected(index);
        return false;
    }
    const DynArray<std::string>& names = titles->getSubTitle();
    const DynArray<int>& ids = titles->getSubValue();
    if (names.length() != ids.length()) return false;
    m_vSubTypes.clear();
    // Holds update() back from asking for rows with an id from the old list; it stays -1 if the
    // new list is empty.
    m_nSelectedSub = -1;
    for (int j = 0; j < ids.length(); ++j) {
        SubType sub;
        sub.id = ids[j];
        sub.name = names[j];
        m_vSubTypes.push_back(sub);
    }
    if (m_vSubTypes.empty()) return false;
    // A sub type the main type does not have falls back to the first.
    m_nSelectedSub = m_vSubTypes[0].id;
    if (mDstSubVal >= 0 && getSubTypeIndex(mDstSubVal) >= 0) m_nSelectedSub = mDstSubVal;
    mDstSubVal = -1;
    initUiSubList();
    setTabTouch(true);
    if (m_nSelectedMain >= 0 && m_nSelectedSub >= 0) {
        // Forgets the previous pages, so the next update() asks for rows of the newly selected sub
        // type.
        m_tPages.reset();
        return true;
    }
    return false;
}

bool KRankLayer::gOPERATION_SendRankList(AbstractData* message) {
    auto* page = dynamic_cast<OPERATION_SendRankList*>(message);
    if (page == nullptr || m_tParts.rankList == nullptr) return false;
    // A page requested before the user changed tab or sub type may still arrive; it is dropped
    // here before it can touch m_tPages or the list.
    if (!sameId(page->getMainValue(), m_nSelectedMain) || !sameId(page->getSubValue(), m_nSelectedSub))
        return false;
    // Only the answer to a page asked for, once; its rows go where they fall.
    const int start = page->getStart();
    KRankPages::Range answered;
    if (!m_tPages.takeStarting(start, answered)) {
        engine::log("KRankLayer: a page from row %d was not asked for", start);
        return false;
    }
    // Column titles are taken from the first page only and kept with the sub type; a page starting
    // at row 20 leaves them as they are.
    if (start == 0) {
        const int sub = getSubTypeIndex(m_nSelectedSub);
        if (sub < 0) return false;
        m_vSubTypes[static_cast<size_t>(sub)].titles.clear();
        const DynArray<std::string>& titles = page->getRankTitle();
        for (int c = 0; c < titles.length(); ++c)
            m_vSubTypes[static_cast<size_t>(sub)].titles.push_back(titles[c]);
        initUiRankTitle();
    }
    const DynArray<signed char>& tendency = page->getRankTendency();
    const DynArray<int>& ids = page->getPlayerId();
    const DynArray<std::string>& names = page->getName();
    const DynArray<std::string>& levels = page->getLevel();
    const DynArray<std::string>& powers = page->getPlayerBattlePower();
    const DynArray<std::string>& guilds = page->getGuildName();
    const DynArray<std::string>& infos = page->getInfo();
    // The server sends the per-row arrays parallel; a shorter one ends the page there.
    const int rows = std::min({ids.length(), tendency.length(), names.length(), levels.length(),
                               powers.length(), guilds.length(), infos.length(), answered.count});
    // If 20 rows were asked for from row 40 and 20 ids come with 18 names, rows is 18: this is
    // logged, and endAt(58) below closes the list. Rows beyond answered.count are cut off as well.
    if (rows < ids.length()) {
        engine::log("KRankLayer: a page of %d players carries rows for %d", ids.length(), rows);
    }
    bool built = true;
    for (int j = 0; j < rows; ++j) {
        // Counted in 64 bits so that a large start cannot overflow. Start 40 with j 3 gives index
        // 43 and rank 44; index 2147483647 would give rank 2147483648, which is capped to the
        // largest int.
        const int64_t index = int64_t(start) + j;
        const int rank = static_cast<int>(std::min<int64_t>(index + 1, INT32_MAX));
        engine::MenuItem* row =
            createRankListItem(rank, tendency[j], names[j], levels[j], powers[j], guilds[j], infos[j]);
        // Rows made so far are still shown, but built stays false so that endAt() is skipped: a
        // row that could not be created does not mean the ranking ends there.
        if (row == nullptr) {
            built = false;
            break;
        }
        // The bare player id, without a type byte; onClickRankListItem reads it back to open the
        // player menu.
        row->setTag(ids[j]);
        m_tPages.put(answered, index, row);
    }
    // Fewer rows than asked for: the list ends after them.
    if (built && rows < answered.count) m_tPages.endAt(int64_t(start) + rows);
    m_tPages.show(m_tParts.rankList);
    m_tParts.rankList->alignItemWithPadding(2, 0);
    if (!built) return false;
    // A search may have been waiting for rows of this page, so it is tried again now that they are
    // in the list.
    locateFindRank();
    initUiMyRank(page->getPlayerRank());
    return true;
}

bool KRankLayer::gOPERATION_SendPlayerRank(AbstractData* message) {
    auto* found = dynamic_cast<OPERATION_SendPlayerRank*>(message);
    if (found == nullptr) return false;
    if (!sameId(found->getMainValue(), m_nSelectedMain) || !sameId(found->getSubValue(), m_nSelectedSub))
        return false;
    // Used as a list index counted from 0, and kept in the member because the row may not be
    // loaded yet.
    m_nFindIndex = found->getRank();
    if (m_tParts.rankList == nullptr) return false;
    // With 40 rows loaded, index 12 is scrolled to at once. Index 45 asks for rows up to a total
    // of 52, which is indices through 51, six past the found one; the scroll then happens when the
    // page arrives. The sum is 64-bit because the index may be near the int limit.
    if (m_nFindIndex < m_tParts.rankList->getItemCount()) {
        locateFindRank();
    } else if (m_nSelectedMain >= 0 && m_nSelectedSub >= 0) {
        // The rows still missing up to six past the found one; nothing when they are all
        // asked for already (their pages are on their way).
        askRows(m_tPages.through(int64_t(m_nFindIndex) + 7));
    }
    return true;
}

int KRankLayer::getMainTypeIndex(int id) const {
    for (size_t i = 0; i < m_vMainTypes.size(); ++i) {
        if (m_vMainTypes[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// Gives a position in the list, not an id, or -1 when the id is not listed; callers must test for
// that before indexing m_vSubTypes.
int KRankLayer::getSubTypeIndex(int id) const {
    for (size_t i = 0; i < m_vSubTypes.size(); ++i) {
        if (m_vSubTypes[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// ---- building ---------------------------------------------------------------------------------

void KRankLayer::setTabTouch(bool on) {
    if (m_pTabBar != nullptr) m_pTabBar->setTouchEnabled(on);
}

void KRankLayer::initUiMainTab() {
    engine::Node* anchor = KUi::findNodeByTag(this, KRankFrame::tag(KRankFrame::kTypeTabAnchor), false);
    // Without the anchor m_pTabBar is not created, which is why its other users check it for null.
    if (anchor == nullptr) return;
    anchor->removeAllChildrenWithCleanup(true);
    m_pTabBar = CQTabControl::create();
    m_pTabBar->setPosition(engine::Point(0, 0));
    anchor->addChild(m_pTabBar);
    for (const MainType& main : m_vMainTypes) {
        engine::MenuItemSprite* tab = CQCommonClass::createMenuItemByFnt(
            kTabNormal, kTabSelected, main.name.c_str(), "ui/n_fnt_font/zhubiaoti.fnt",
            engine::ObjectCallback(this, &KRankLayer::onClickTabItem), nullptr);
        if (tab == nullptr) continue;
        // onClickTabItem takes this tag as the selected main id, so it must be the id and not the
        // position.
        tab->setTag(main.id);
        m_pTabBar->addChild(tab);
    }
    const engine::Size tab = KTOVRA::getImageSize(kTabSelected);
    // Each tab counts as its image width plus the gap of 4 used for aligning below: three tabs 100
    // wide give 312. Both 4s have to change together.
    m_pTabBar->setContentSize(
        engine::Size((tab.width + 4) * static_cast<float>(m_vMainTypes.size()), tab.height));
    m_pTabBar->autoAlignItemsHorizontallyWithPadding(4);
}

// m_nSelectedSub must be chosen before this runs, since it decides which button shows the selected
// overlay.
void KRankLayer::initUiSubList() {
    std::vector<KRankFrame::SideEntry> entries;
    for (const SubType& sub : m_vSubTypes) entries.push_back({sub.id, sub.name});
    KRankFrame::fillSideList(m_tParts.sideList, entries, m_nSelectedSub,
                             engine::ObjectCallback(this, &KRankLayer::onClickSubListItem));
}

void KRankLayer::initUiRankTitle() {
    if (m_tParts.titleRow == nullptr) return;
    const int sub = getSubTypeIndex(m_nSelectedSub);
    if (sub < 0) {
        m_tParts.titleRow->removeAllChildrenWithCleanup(true);
        return;
    }
    KRankFrame::fillTitleRow(m_tParts.titleRow, m_vSubTypes[static_cast<size_t>(sub)].titles, titleWidths());
}

// Columns count from 0, so column 2 gives 110; anything outside the table gives 0.
int KRankLayer::getRankTitleWidth(int column) {
    return column >= 0 && column < static_cast<int>(std::size(kTitleWidths)) ? kTitleWidths[column] : 0;
}

engine::MenuItem* KRankLayer::createRankListItem(int rank, int change, const std::string& name,
                                                 const std::string& level, const std::string& power,
                                                 const std::string& guild, const std::string& info) {
    // The order of the texts is the order of the columns, and the first must stay the name,
    // because rowName() later reads it from the label tagged as such.
    return KRankFrame::createRow(rank, change, {name, level, power, guild, info}, titleWidths(),
                                 m_tFontSetting,
                                 engine::ObjectCallback(this, &KRankLayer::onClickRankListItem));
}

// In no-player mode there is nobody to search for, so the search bar and its button are hidden and
// the own-rank strip is emptied. Otherwise all three come back, as the mode can change with each
// tab.
void KRankLayer::initUiMyRank(const std::string& text) {
    const bool players = m_nNoPlayerMode == 0;
    if (m_tParts.searchBar != nullptr) m_tParts.searchBar->setVisible(players);
    if (m_tParts.findButton != nullptr) m_tParts.findButton->setVisible(players);
    if (players) {
        KRankFrame::setOwnLine(m_tParts.ownStrip, text, m_tFontSetting);
    } else if (m_tParts.ownStrip != nullptr) {
        m_tParts.ownStrip->removeAllChildrenWithCleanup(true);
    }
}

void KRankLayer::updateUiInfo() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // Called on every update(), so the label is rewritten only when the amount differs from the
    // one shown. The amount is remembered only if there is a label to show it.
    if (role->m_nGold != m_nShownGold && m_tParts.gold != nullptr) {
        m_nShownGold = role->m_nGold;
        m_tParts.gold->setString(CQCommonClass::decimalToString(m_nShownGold));
    }
    if (role->m_nDiamond != m_nShownDiamonds && m_tParts.diamond != nullptr) {
        m_nShownDiamonds = role->m_nDiamond;
        m_tParts.diamond->setString(CQCommonClass::decimalToString(m_nShownDiamonds));
    }
}

void KRankLayer::setRankListItemHighlight(int index) {
    if (m_tParts.rankList != nullptr) KRankFrame::setHighlight(this, index);
}

void KRankLayer::locateFindRank() {
    // m_nFindIndex goes in by reference and becomes -1 once the row is shown, so later pages do
    // not scroll the list again.
    KRankFrame::locate(this, m_tParts.rankList, m_nFindIndex);
}

// ---- touches ----------------------------------------------------------------------------------

void KRankLayer::onClickTabItem(engine::Object* sender) {
    auto* tab = dynamic_cast<engine::Node*>(sender);
    if (tab == nullptr || tab->getTag() < 0) return;
    m_nSelectedMain = tab->getTag();
    m_nNoPlayerMode = m_nSelectedMain == kNoPlayerMain ? 1 : 0;
    sOPERATION_GetRankList(m_nSelectedMain, -1, 0, 0);
    // The sub type answer is not compared with the selected main id, so only one such request
    // should be under way. The tabs stay off until that answer or a protocol error turns them on.
    setTabTouch(false);
}

void KRankLayer::onClickSubListItem(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    // Keeps the low 24 bits and drops the type byte: 33554437, which is type 2 with index 5, gives
    // 5.
    const int sub = item->getTag() & 0xFFFFFF;
    const int position = getSubTypeIndex(sub);
    if (position < 0) return;
    // The overlay goes by position in the list, while m_nSelectedSub holds the id; the two need
    // not be equal.
    KRankFrame::showSelectedAt(this, position);
    m_nSelectedSub = sub;
    m_tPages.reset();
}

void KRankLayer::onClickRankListItem(engine::Object* sender) {
    if (m_nNoPlayerMode != 0) return;
    auto* row = dynamic_cast<engine::Node*>(sender);
    if (row == nullptr || row->getTag() < 0 || m_tParts.rankList == nullptr) return;
    engine::Point at = m_tParts.rankList->getLastTouchWorldPoint();
    kCommon::createPlayerInfoMenu(row->getTag(), KRankFrame::rowName(row), &at);
}

void KRankLayer::onClickFindPlayerButton(engine::Object* sender) {
    (void)sender;
    const std::string text = m_tParts.searchBox != nullptr ? m_tParts.searchBox->getText() : "";
    // An empty name is answered with a notice on the spot and no request is sent.
    if (text.empty()) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("请输入玩家名称!"));
        return;
    }
    sOPERATION_GetPlayerRank(m_nSelectedMain, m_nSelectedSub, text.c_str());
}

void KRankLayer::onClickExitButton(engine::Object* sender) {
    (void)sender;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // After the layer is popped, only the local manager and static members are used, so the rest
    // does not depend on this object still existing.
    manager->popLayer(kName, true);
    if (mParentLayerName.empty()) {
        manager->setLayerVisable("CQMainSceneLayer", true);
    } else {
        manager->pushLayer(mParentLayerName, 0, true);
    }
    mParentLayerName.clear();
    // Drops a target that was not used up, so it cannot steer the next opening of the screen.
    mDstMainVal = -1;
    mDstSubVal = -1;
}

void KRankLayer::onClickPayButton(engine::Object* sender) {
    (void)sender;
    qorGameMgr::sharedGameMgr()->pushLayer("xpVipChongZhi", 0, false);
}
