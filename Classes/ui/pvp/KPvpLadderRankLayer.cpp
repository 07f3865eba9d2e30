/*
 * Shows a ranking split into groups, loads its rows page by page as the list is scrolled, and
 * finds players by name. update asks for the next page and books its range in m_tPages; the answer
 * comes in through netProtocolCallback and is matched to a booked range by its first row's rank. A
 * search waits in m_vSearches until its answer or failure arrives; the latest answer then switches
 * the group, and the found row is located once pages of that group have come. Groups count from 0
 * here and from 1 in the messages.
 */
#include "ui/pvp/KPvpLadderRankLayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "AbstractData.h"
#include "LADDER.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/ui/EditBox.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/divine/KRequest.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/kCommon.h"
#include "ui/pvp/KPvpRankRecord.h"

namespace {

// The position is the group's index, and the messages carry that index plus 1, so the order of the
// names matters.
const char* const kGroupNames[KPvpLadderRankLayer::kGroups] = {"勇气之路", "荣誉之路", "正义之路"};
// Widths and titles go by column: rank, change, name, level, guild, power. A new column needs an
// entry in both arrays and a cell in createRankListItem.
const int kTitleWidths[] = {50, 40, 150, 66, 120, 142};
const char* const kTitles[] = {"排名", "", "名称", "等级", "公会", "战力"};

std::vector<int> titleWidths() {
    return std::vector<int>(std::begin(kTitleWidths), std::end(kTitleWidths));
}

std::string decimal(int value) {
    // Room enough for every 32-bit value: -2147483648 takes 11 characters and the closing zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// "金币   1500": a GBK word and an amount as display text.
std::string money(const char* gbkWord, int amount) {
    return qorUtil::atu_rtStr(gbkWord) + "   " + CQCommonClass::decimalToString(amount);
}

// The network layer's failure of a search: an error answer, one not sent, or none in time.
bool isSearchFailure(AbstractData* message) {
    // The error carries the types of the request that failed, so it is compared with the search's
    // own sub-type, 15, and not with that of its answer, 16.
    if (message->getMainType() != qorErrProtocol::kMainType) return false;
    auto* error = dynamic_cast<qorErrProtocol*>(message);
    return error != nullptr && error->getErrMainType() == KPvpLadderRankLayer::kMainLadder &&
           error->getErrSubType() == 15;
}

}  // namespace

KPvpLadderRankLayer* KPvpLadderRankLayer::create() {
    return qorNewInitedLayer<KPvpLadderRankLayer>();
}

KPvpLadderRankLayer::KPvpLadderRankLayer() {
    m_tFontSetting.setFontType(qorUtil::getFontNameChinese());
    m_tFontSetting.setFontSize(18);
    m_tFontSetting.setFontColor(engine::Color3(51, 12, 6));
}

KPvpLadderRankLayer::~KPvpLadderRankLayer() {
    // Covers a screen that goes while still registered; the connection would otherwise keep
    // calling a deleted object.
    if (m_bRegistered) qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

bool KPvpLadderRankLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    KRankFrame::Style style;
    style.gbkTitle = "排行榜";
    style.backButton = true;
    KRankFrame::Handlers handlers;
    handlers.exit = engine::ObjectCallback(this, &KPvpLadderRankLayer::onClickExitButton);
    handlers.back = engine::ObjectCallback(this, &KPvpLadderRankLayer::onClickBackButton);
    handlers.pay = engine::ObjectCallback(this, &KPvpLadderRankLayer::onClickPayButton);
    handlers.find = engine::ObjectCallback(this, &KPvpLadderRankLayer::onClickFindPlayerButton);
    // build fills m_tParts, which the init and update calls below write into, so it has to come
    // first.
    if (!KRankFrame::build(this, m_tFontSetting, style, handlers, m_tParts)) return false;
    initUiGroupList();
    initUiRankTitle();
    initUiMyRank();
    updateUiInfo();
    return true;
}

void KPvpLadderRankLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    // Registered before the search goes out, so that its answer finds a handler.
    setNetProtocolCallback(true);
    const std::string name = TOVRA::Role::shareRole()->m_strName.getStlString();
    if (m_tParts.searchBox != nullptr) m_tParts.searchBox->setText(name.c_str());
    // The screen opens by searching for the role's own name. The answer supplies the own rank and
    // group and selects that group, which gives update something to load.
    m_vSearches.push_back({name, sLADDER_RequestLadderRankingByName(name.c_str())});
}

void KPvpLadderRankLayer::onExit() {
    setNetProtocolCallback(false);
    qorUiScreenLayer::onExit();
}

void KPvpLadderRankLayer::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Taken off first in either case, so switching on twice does not leave the handler registered
    // twice.
    net->unRegisterHandleSegment(this);
    m_bRegistered = on;
    if (!on) return;
    for (int type : {kMainLadder, kMainArena}) {
        net->registerHandleSegment(handlesegment_selector(&KPvpLadderRankLayer::netProtocolCallback), this,
                                   type, 0);
    }
}

void KPvpLadderRankLayer::sLADDER_RequestLadderRanking(int group, int start, int count) {
    if (auto* request = KRequest::make<LADDER_RequestLadderRanking>(kMainLadder, 7)) {
        // Group 2 from 20 for 10 rows goes out as group id 3, begin 20, count 10: only the group
        // is shifted.
        request->setGroupId(static_cast<signed char>(group + 1));
        request->setBegin(start);
        request->setCount(count);
        qorNetConnect::sharedNetConnect()->sendRequest(request);
    }
}

qorRequestSerial KPvpLadderRankLayer::sLADDER_RequestLadderRankingByName(const char* name) {
    qorRequestSerial out;
    if (auto* request = KRequest::make<LADDER_RequestLadderRankingByName>(kMainLadder, 15)) {
        request->setName(name != nullptr ? name : "");
        // Asks for the watch on overdue replies, so that a search without an answer comes back as
        // a failure and its entry can be taken out of m_vSearches.
        request->setIsCheckReturnOverTime(true);
        out.send(request);
    }
    return out;
}

// Finds the search that the message answers and removes it together with all older ones. With A, B
// and C out, the answer to B removes A and B and is not the latest; the answer to C then is. An
// answer to A arriving after that matches nothing. When false is returned, name and latest are
// left as they were.
bool KPvpLadderRankLayer::takeSearch(const AbstractData* message, std::string* name, bool* latest) {
    for (size_t i = 0; i < m_vSearches.size(); ++i) {
        if (!m_vSearches[i].out.isAnsweredBy(message)) continue;
        *name = m_vSearches[i].name;
        // The name is copied before this erase destroys its entry, and latest is read after it,
        // when an empty list means that nothing newer is out.
        m_vSearches.erase(m_vSearches.begin(), m_vSearches.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        *latest = m_vSearches.empty();
        return true;
    }
    return false;
}

void KPvpLadderRankLayer::update(float dt) {
    (void)dt;
    // A negative group means that none is selected yet, so there is nothing to page.
    if (m_tParts.rankList != nullptr && m_nSelectedGroup >= 0) {
        int first = -1;
        int last = -1;
        m_tParts.rankList->getVisibleItemRange(first, last);
        const KRankPages::Range range = m_tPages.next(last, KRankFrame::kPageRows, 6);
        if (range.count > 0) {
            sLADDER_RequestLadderRanking(m_nSelectedGroup, range.start, KRankFrame::kPageRows);
            // Books the same count that was sent, even if range.count is smaller. A page whose
            // first row lies in no booked range is turned away by gLADDER_ResponseLadderRanking.
            m_tPages.asked(KRankPages::Range{range.start, KRankFrame::kPageRows});
        }
    }
    updateUiInfo();
}

// ---- messages --------------------------------------------------------------------------------

bool KPvpLadderRankLayer::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    // A failed search is told only when it is one of this screen's searches out.
    if (isSearchFailure(message)) {
        std::string name;
        bool latest = false;
        // The entry is taken out here, so the same failure is not told twice. An older search's
        // failure is told as well, since latest is not looked at.
        if (!takeSearch(message, &name, &latest)) return false;
    }
    if (KTOVRA::isRequestFailed(message, kMainLadder, 15)) {
        NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("查找的玩家未进入排行榜!"), 1);
        return false;
    }
    if (message->getMainType() == kMainLadder) {
        switch (message->getSubType()) {
            case 11:
                return gLADDER_NotifyQuitLadder(message);
            case 16:
                return gLADDER_ResponseLadderRankingByName(message);
            case 8:
                return gLADDER_ResponseLadderRanking(message);
            default:
                return false;
        }
    }
    // The arena's quit notice closes this screen too; later handlers still see it.
    if (message->getMainType() == kMainArena && message->getSubType() == 15) onClickExitButton(nullptr);
    return false;
}

bool KPvpLadderRankLayer::gLADDER_NotifyQuitLadder(AbstractData* message) {
    (void)message;
    // Leaves by the way of the exit button, so the main scene is made visible again too.
    onClickExitButton(nullptr);
    return true;
}

bool KPvpLadderRankLayer::gLADDER_ResponseLadderRanking(AbstractData* message) {
    auto* page = dynamic_cast<LADDER_ResponseLadderRanking*>(message);
    if (page == nullptr || m_tParts.rankList == nullptr) return false;
    // Drops a page for a group that the player has left meanwhile: id 2 means index 1, which does
    // not match a selected index of 2.
    if (page->getGroupId() - 1 != m_nSelectedGroup) return false;
    // A page answers the range out that holds its first row's rank; its rows go where their
    // ranks fall inside that range, and the rows it does not cover stay.
    const DynArray<DynArray<signed char> >& rows = page->getGroupLadders();
    const int ownId = TOVRA::Role::shareRole()->getRoleId();
    KRankPages::Range answered;
    bool taken = false;
    bool whole = true;
    // The highest index placed so far. If a short page starts at 20 and its rows reach 26, the
    // group ends at 27; if no row was placed, -1 + 1 loses against the start and the group ends at
    // 20.
    int64_t last = -1;
    for (int i = 0; i < rows.length(); ++i) {
        KPvpRankRecord record;
        // A row that does not decode whole ends the page, as one that cannot be built does.
        if (!record.initWithData(rows[i])) {
            engine::log("KPvpLadderRankLayer: row %d of the page of group %d is cut short", i,
                        m_nSelectedGroup);
            whole = false;
            break;
        }
        // The place comes from the row's rank and not from i, so a page with gaps still puts its
        // rows where they belong.
        const int index = KRankFrame::rankIndex(record.getRanking());
        if (!taken) {
            // Only the first row claims a range, and a refused page leaves here before any row has
            // been built or placed.
            if (index < 0 || !m_tPages.takeHolding(index, answered)) {
                engine::log("KPvpLadderRankLayer: a page of group %d from rank %d was not asked for",
                            m_nSelectedGroup, record.getRanking());
                return false;
            }
            taken = true;
        }
        // Rows outside the claimed range are skipped without ending the page.
        if (index < 0 || !answered.contains(index)) continue;
        record.setIndex(index);
        // The own rank is refreshed whenever the player's row passes by in a page, without a
        // search.
        if (record.getPlayerId() == ownId) {
            m_nOwnRank = record.getRanking();
            m_nOwnGroup = m_nSelectedGroup;
            initUiMyRank();
        }
        engine::MenuItem* row = createRankListItem(record.getRanking(), record.getTrend(), record.getName(),
                                                   decimal(record.getNumberA()), decimal(record.getNumberC()),
                                                   record.getTextB(), decimal(record.getNumberD()));
        if (row == nullptr) {
            // No end of the group is drawn from a page that broke off, but the rows placed before
            // the break are still shown below.
            whole = false;
            break;
        }
        // The tag carries the player's id to onClickRankListItem.
        row->setTag(record.getPlayerId());
        if (m_tPages.put(answered, index, row)) last = std::max<int64_t>(last, index);
    }
    // No claimed range means an empty page or one that broke at its first row. whole is tested
    // first, so a broken page does not use up the oldest range as an empty one would.
    if (!taken) {
        // An empty page answers the oldest range out: the group ends where that range starts.
        if (!whole || !m_tPages.takeOldest(answered)) return false;
        m_tPages.endAt(answered.start);
    } else if (whole && rows.length() < KRankFrame::kPageRows) {
        // A short page: the group ends after its last row.
        m_tPages.endAt(std::max<int64_t>(answered.start, last + 1));
    }
    // The list is filled and aligned before locateFindRank looks for the found row in it.
    m_tPages.show(m_tParts.rankList);
    m_tParts.rankList->alignItemWithPadding(2, 0);
    if (!whole) return false;
    locateFindRank();
    return true;
}

bool KPvpLadderRankLayer::gLADDER_ResponseLadderRankingByName(AbstractData* message) {
    auto* found = dynamic_cast<LADDER_ResponseLadderRankingByName*>(message);
    // Only the answer to the latest search moves the screen; an earlier one still tells the
    // role's own rank.
    std::string searched;
    bool latest = false;
    // The class is tested before takeSearch, so a message of another class does not remove a
    // search.
    if (found == nullptr || !takeSearch(message, &searched, &latest)) return false;
    const int group = found->getGroupId() - 1;
    if (group < 0 || group >= kGroups) return false;
    const DynArray<DynArray<signed char> >& ranking = found->getRanking();
    // No row means that the player is not ranked. The former target is cleared, so that later
    // pages do not lead back to it.
    if (ranking.length() == 0) {
        if (!latest) return true;
        m_nFindIndex = -1;
        m_nFindGroup = 0;
        KTOVRA::popupNotify((searched + qorUtil::atu_rtStr("未能进入排行榜!")).c_str());
        initUiMyRank();
        return true;
    }
    KPvpRankRecord record;
    if (!record.initWithData(ranking[0])) {
        engine::log("KPvpLadderRankLayer: the found row is cut short");
        return false;
    }
    // Compared by id, so any search that finds the player, not just the one from onEnter, corrects
    // the own line.
    if (record.getPlayerId() == TOVRA::Role::shareRole()->getRoleId()) {
        m_nOwnRank = record.getRanking();
        m_nOwnGroup = group;
        initUiMyRank();
    }
    if (!latest) return true;
    // Only the target is noted here. selectGroup empties the list, update asks for pages, and the
    // row is located once a whole page has been shown.
    m_nFindGroup = group;
    m_nFindIndex = KRankFrame::rankIndex(record.getRanking());
    selectGroup(group);
    return true;
}

// ---- building ---------------------------------------------------------------------------------

void KPvpLadderRankLayer::initUiGroupList() {
    std::vector<KRankFrame::SideEntry> entries;
    // The entry carries the group's index, which onClickGroupListItem gets back from the item's
    // tag.
    for (int g = 0; g < kGroups; ++g) entries.push_back({g, qorUtil::atu_rtStr(kGroupNames[g])});
    KRankFrame::fillSideList(m_tParts.sideList, entries, m_nSelectedGroup,
                             engine::ObjectCallback(this, &KPvpLadderRankLayer::onClickGroupListItem));
}

void KPvpLadderRankLayer::initUiRankTitle() {
    std::vector<std::string> titles;
    for (const char* title : kTitles) titles.push_back(qorUtil::atu_rtStr(title));
    KRankFrame::fillTitleRow(m_tParts.titleRow, titles, titleWidths());
}

int KPvpLadderRankLayer::getRankTitleWidth(int column) {
    // Column 3 gives 66; column 6 or a negative one gives 0.
    return column >= 0 && column < static_cast<int>(std::size(kTitleWidths)) ? kTitleWidths[column] : 0;
}

engine::MenuItem* KPvpLadderRankLayer::createRankListItem(int rank, int change, const std::string& name,
                                                          const std::string& level, const std::string& power,
                                                          const std::string& guild,
                                                          const std::string& extra) {
    (void)extra;
    // The parameters bring power before guild, but the cells must follow kTitles, so the two
    // change places here.
    return KRankFrame::createRow(rank, change, {name, level, guild, power}, titleWidths(), m_tFontSetting,
                                 engine::ObjectCallback(this, &KPvpLadderRankLayer::onClickRankListItem));
}

void KPvpLadderRankLayer::initUiMyRank() {
    std::string text;
    // The group is tested before the rank, because the rank counts only within its own group: with
    // rank 37 in group 1, selecting group 0 shows the first text and group 1 shows 37. The line
    // has to be set again after a change of either group or of the rank.
    if (m_nSelectedGroup != m_nOwnGroup) {
        text = qorUtil::atu_rtStr("我的排名: 不属于该组别");
    } else if (m_nOwnRank < 0) {
        text = qorUtil::atu_rtStr("我的排名: 未进入排行榜");
    } else {
        text = qorUtil::atu_rtStr("我的排名: ") + decimal(m_nOwnRank);
    }
    KRankFrame::setOwnLine(m_tParts.ownStrip, text, m_tFontSetting);
}

void KPvpLadderRankLayer::updateUiInfo() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // Called on every update, so a label is written only when its amount has changed. Without a
    // label the amount is not noted as shown.
    if (role->m_nGold != m_nShownGold && m_tParts.gold != nullptr) {
        m_nShownGold = role->m_nGold;
        m_tParts.gold->setString(money("金币", m_nShownGold).c_str());
    }
    if (role->m_nDiamond != m_nShownDiamonds && m_tParts.diamond != nullptr) {
        m_nShownDiamonds = role->m_nDiamond;
        m_tParts.diamond->setString(money("钻石", m_nShownDiamonds).c_str());
    }
}

void KPvpLadderRankLayer::setRankListItemHighlight(int index) {
    if (m_tParts.rankList != nullptr) KRankFrame::setHighlight(this, index);
}

void KPvpLadderRankLayer::locateFindRank() {
    KRankFrame::locate(this, m_tParts.rankList, m_nFindIndex);
}

// ---- touches ----------------------------------------------------------------------------------

void KPvpLadderRankLayer::selectGroup(int group) {
    KRankFrame::showSelectedAt(this, group);
    // Set before initUiMyRank, which compares it with the own group. The reset drops the old
    // group's rows and booked ranges, and show then brings the list in line. Selecting the group
    // already shown loads it anew.
    m_nSelectedGroup = group;
    m_tPages.reset();
    m_tPages.show(m_tParts.rankList);
    initUiMyRank();
}

void KPvpLadderRankLayer::onClickGroupListItem(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    // The low 24 bits hold the group's index: a tag of (1 << 24) + 2 gives 2.
    selectGroup(item->getTag() & 0xFFFFFF);
}

void KPvpLadderRankLayer::onClickRankListItem(engine::Object* sender) {
    auto* row = dynamic_cast<engine::Node*>(sender);
    // Tags are player ids, so a row with a negative one opens no menu.
    if (row == nullptr || row->getTag() < 0 || m_tParts.rankList == nullptr) return;
    engine::Point at = m_tParts.rankList->getLastTouchWorldPoint();
    kCommon::createPlayerInfoMenu(row->getTag(), KRankFrame::rowName(row), &at);
}

void KPvpLadderRankLayer::onClickFindPlayerButton(engine::Object* sender) {
    (void)sender;
    // A copy, because the search keeps its text for the notice that the player is not ranked,
    // while the box may be edited before the answer comes.
    const std::string text = m_tParts.searchBox != nullptr ? m_tParts.searchBox->getText() : "";
    if (text.empty()) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("请输入玩家名称!"));
        return;
    }
    // Earlier searches stay in the list. If their answers come first they no longer move the
    // screen, but can still tell the own rank.
    m_vSearches.push_back({text, sLADDER_RequestLadderRankingByName(text.c_str())});
}

// Also called with null by the quit notices, so the sender must not be used.
void KPvpLadderRankLayer::onClickExitButton(engine::Object* sender) {
    (void)sender;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->popLayer(kName, true);
    manager->setLayerVisable("CQMainSceneLayer", true);
}

void KPvpLadderRankLayer::onClickBackButton(engine::Object* sender) {
    (void)sender;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->popLayer(kName, true);
    // No ladder challenge screen is registered, so this opens nothing.
    manager->pushLayer("KPvpLadderChallengeLayer", 0, true);
}

void KPvpLadderRankLayer::onClickPayButton(engine::Object* sender) {
    (void)sender;
    qorGameMgr::sharedGameMgr()->pushLayer("xpVipChongZhi", 0, false);
}
