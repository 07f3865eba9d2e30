/*
 * Holds the guild screens' shared data and turns COMMUNITY messages into it. Requests go out
 * through GuildRequest::send or xpGuildYiShiTing; replies enter at netProtocolCallback, which
 * picks a handler by sub type, and the handler copies the message's parallel arrays into rows. One
 * reference-counted instance serves all holders and goes with the last of them, while the role's
 * own guild and member figures are function statics that outlive it. Changes of the role's guild
 * or position are announced by a notification, posted after the data is written.
 */
#include "ui/guild/KGuildData.h"

#include <algorithm>
#include <cstring>

#include "COMMUNITY.h"
#include "engine/platform/Notifications.h"
#include "gameunit/Role.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/guild/GuildRequest.h"
#include "ui/guild/xpGuildYiShiTing.h"
#include "ui/klib/KInputDlg.h"

// Not a counted reference: it only finds the living instance, and release and the destructor set
// it back to null.
KGuildData* KGuildData::mData = nullptr;

namespace {

const char* const kFindGuildLayout = "ui/guild/inputDlgForFindGuild.ui.json";

const char* const kPositionNames[] = {"会长", "副会长", "长老", "精英", "普通会员"};
const char* const kOfferRewardTaskKinds[] = {"狩猎", "除魔", "巡逻", "采集", "侦查", "修筑"};

// The details the guild-info (32/7) and enter-guild (32/9) replies both carry.
template <typename Reply>
void fillGuildFigures(KGuildData::GuildInfo& info, const Reply& reply) {
    info.id = reply.getCommunityId();
    info.name = reply.getCommunityName();
    info.presidentName = reply.getPresidentName();
    info.memberCount = reply.getMemberCount();
    info.totalMember = reply.getTotalMember();
    info.level = reply.getLevel();
    info.money = reply.getMoney();
    info.taskLevel = reply.getTaskLevel();
    info.experience = reply.getExperience();
    info.declaration = reply.getDeclaration();
}

}  // namespace

KGuildData::KGuildData() {
    // The clear methods also set the page numbers to 1, so a screen can read them before the first
    // reply has come.
    clearGuildList();
    clearMemberList();
    m_nSelectedRewardTaskId = -1;
    m_bSearching = false;
}

KGuildData::~KGuildData() {
    // A holder that let go in the frame it took the data leaves the pool the
    // last reference: the pointer must not outlive the object.
    if (mData == this) mData = nullptr;
    // For an object that goes while still registered: the connection would otherwise go on calling
    // a dead target.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

KGuildData* KGuildData::retainData() {
    if (mData == nullptr) {
        // The new object's first reference goes to the pool and the retain below adds the
        // caller's. Once the pool is emptied only the callers' references are left, so each call
        // needs one release.
        mData = new KGuildData();
        mData->autorelease();
    }
    mData->retain();
    return mData;
}

void KGuildData::release() {
    // The pointer is cleared before the base release, which may delete the object. A retainData
    // call made during that destruction then builds a new instance instead of reviving the dying
    // one.
    if (isSingleReference() && mData == this) mData = nullptr;
    engine::Object::release();
}

// ---- dispatch ----

bool KGuildData::netProtocolCallback(AbstractData* message) {
    if (message == nullptr || message->getMainType() != GuildRequest::kMainCommunity) return false;
    switch (message->getSubType()) {
        // Here and in the cases below, a message whose class does not fit its sub type casts to
        // null; the handler then returns false and changes nothing.
        case 2: return gCOMMUNITY_SendCommunityList(dynamic_cast<COMMUNITY_SendCommunityList*>(message));
        case 7: return gCOMMUNITY_GetCommunityInfoOk(dynamic_cast<COMMUNITY_GetCommunityInfoOk*>(message));
        case 9: return gCOMMUNITY_EnterCommunityOk(dynamic_cast<COMMUNITY_EnterCommunityOk*>(message));
        case 11:
            return gCOMMUNITY_SendCommunityMemberList(dynamic_cast<COMMUNITY_SendCommunityMemberList*>(message));
        case 32: return gCOMMUNITY_CreateCommunityOk(dynamic_cast<COMMUNITY_CreateCommunityOk*>(message));
        case 62:
            return gCOMMUNITY_SendCommunityRewardList(dynamic_cast<COMMUNITY_SendCommunityRewardList*>(message));
        case 64: return gCOMMUNITY_RewardStateChange(dynamic_cast<COMMUNITY_RewardStateChange*>(message));
        case 66:
            return gCOMMUNITY_SendCommunityRewardActionList(
                dynamic_cast<COMMUNITY_SendCommunityRewardActionList*>(message));
        default: return false;
    }
}

// Lets the data listen by itself. Without it the data sees only the messages that a screen passes
// on, as the creation dialog does.
void KGuildData::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (on) {
        net->registerHandleSegment(handlesegment_selector(&KGuildData::netProtocolCallback), this,
                                   GuildRequest::kMainCommunity, 0);
    } else {
        net->unRegisterHandleSegment(this);
    }
}

// ---- replies ----

bool KGuildData::gCOMMUNITY_SendCommunityList(COMMUNITY_SendCommunityList* message) {
    if (message == nullptr) return false;
    m_nGuildListPage = message->getPageNumber();
    m_nGuildListPageCount = message->getTotalNumber();
    // A page replaces the one before it. The null check comes earlier, so a message that cannot be
    // read leaves the old page in place.
    m_guildList.clear();
    const DynArray<int>& ids = message->getCommunityId();
    const DynArray<std::string>& names = message->getCommunityName();
    const DynArray<int>& levels = message->getLevel();
    const DynArray<std::string>& presidents = message->getPresidentName();
    const DynArray<int>& memberCounts = message->getMemberCount();
    const DynArray<int>& totals = message->getTotalMember();
    const DynArray<unsigned char>& accepting = message->getIsAcceptMember();
    const DynArray<int>& money = message->getMoney();
    const DynArray<int>& ranks = message->getRank();
    // The loop indexes all nine arrays with the same i, so it must stop at the shortest: eight
    // arrays of 10 and one of 9 give 9 rows and a log line.
    const int rows = GuildRequest::rowCount(
        "32/2", {ids.length(), names.length(), levels.length(), presidents.length(), memberCounts.length(),
                 totals.length(), accepting.length(), money.length(), ranks.length()});
    m_guildList.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        GuildItemData row;
        row.id = ids[i];
        row.name = names[i];
        row.level = levels[i];
        row.rank = ranks[i];
        row.presidentName = presidents[i];
        row.money = money[i];
        row.memberCount = memberCounts[i];
        row.totalMember = totals[i];
        // Only the value 1 means yes; 0 and other values read as no.
        row.isAcceptMember = accepting[i] == 1;
        m_guildList.push_back(row);
    }
    return true;
}

bool KGuildData::gCOMMUNITY_GetCommunityInfoOk(COMMUNITY_GetCommunityInfoOk* message) {
    if (message == nullptr) return false;
    // This is the guild being looked at, kept apart from the role's own, which the enter reply
    // fills. The next-level experience and the notice are not set here and keep their values.
    GuildInfo& info = m_guildInfo;
    fillGuildFigures(info, *message);
    info.presidentId = message->getPresidentId();
    info.isCanApply = message->getIsCanApply() == 1;
    return true;
}

bool KGuildData::gCOMMUNITY_EnterCommunityOk(COMMUNITY_EnterCommunityOk* message) {
    if (message == nullptr) return false;
    GuildInfo& info = getRoleGuildInfo();
    fillGuildFigures(info, *message);
    info.nextExperience = message->getNextExperience();
    info.notice = message->getNotice();
    MemberItemData& member = getRoleMemberItemData();
    member.contribution = message->getContribute();
    // Last on purpose: a changed position posts the notification, and its listeners should find
    // the guild figures and the contribution already in place.
    setRolePosition(message->getPosition());
    return true;
}

bool KGuildData::gCOMMUNITY_SendCommunityMemberList(COMMUNITY_SendCommunityMemberList* message) {
    if (message == nullptr) return false;
    // The rows below are appended, unlike the guild list's: pages of 20 and 20 leave 40 members.
    // Nothing looks for duplicates, so clearMemberList has to run before the first page is asked
    // for again.
    m_nMemberPageCount = message->getTotalNumber();
    const DynArray<std::string>& names = message->getPlayerName();
    const DynArray<int>& positions = message->getPosition();
    const DynArray<int>& contributions = message->getPlayerContribution();
    const DynArray<unsigned char>& online = message->getOnLine();
    const DynArray<int>& ranks = message->getRank();
    const DynArray<int>& ids = message->getPlayerId();
    const DynArray<int>& levels = message->getLevel();
    const DynArray<std::string>& states = message->getOnLineState();
    const DynArray<int>& vips = message->getVip();
    const DynArray<signed char>& jobs = message->getJob();
    const DynArray<int>& powers = message->getBattlePower();
    const int rows = GuildRequest::rowCount(
        "32/11",
        {ids.length(), names.length(), positions.length(), contributions.length(), online.length(),
         ranks.length(), levels.length(), states.length(), vips.length(), jobs.length(), powers.length()});
    m_memberList.reserve(m_memberList.size() + static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        MemberItemData member;
        member.playerId = ids[i];
        member.playerName = names[i];
        member.position = positions[i];
        member.contribution = contributions[i];
        member.isOnline = online[i] == 1;
        member.rank = ranks[i];
        member.level = levels[i];
        member.onlineState = states[i];
        member.vip = vips[i];
        member.job = jobs[i];
        member.battlePower = powers[i];
        m_memberList.push_back(member);
    }
    // Runs after the rows are stored, because it may post the notification and listeners may read
    // the member list.
    takeRolePosition(message);
    return true;
}

void KGuildData::takeRolePosition(const COMMUNITY_SendCommunityMemberList* message) {
    if (message == nullptr) return;
    const DynArray<int>& ids = message->getPlayerId();
    const DynArray<int>& positions = message->getPosition();
    // Counts only the two arrays it reads. With 10 ids, 10 positions and 9 names the list takes 9
    // rows, yet the tenth id is still compared here.
    const int rows = std::min(ids.length(), positions.length());
    const int own = TOVRA::Role::shareRole()->getRoleId();
    for (int i = 0; i < rows; ++i) {
        // The first row with the role's id decides. On a page without the role the loop runs out
        // and the known position stays.
        if (ids[i] == own) {
            setRolePosition(positions[i]);
            return;
        }
    }
}

bool KGuildData::gCOMMUNITY_CreateCommunityOk(COMMUNITY_CreateCommunityOk* message) {
    if (message == nullptr) return false;
    // Moves the role into the new guild, which empties the old guild and member figures and tells
    // the listeners.
    setRoleGuild(message->getCommunityId());
    return true;
}

bool KGuildData::gCOMMUNITY_SendCommunityRewardList(COMMUNITY_SendCommunityRewardList* message) {
    if (message == nullptr) return false;
    // Pointers got from getOfferReward point into this vector and must not be used after this
    // line.
    m_offerRewards.clear();
    const DynArray<int>& ids = message->getTaskId();
    const DynArray<std::string>& names = message->getTaskName();
    const DynArray<int>& vitality = message->getVitality();
    const DynArray<signed char>& states = message->getState();
    const DynArray<signed char>& actions = message->getAction();
    const DynArray<int>& rewards = message->getReward();
    const DynArray<int>& activateTokens = message->getActivateToken();
    const DynArray<int>& propTokens = message->getPropToken();
    const DynArray<std::string>& items = message->getRewardItems();
    const int rows = GuildRequest::rowCount(
        "32/62", {ids.length(), names.length(), vitality.length(), states.length(), actions.length(),
                  rewards.length(), activateTokens.length(), propTokens.length(), items.length()});
    m_offerRewards.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        OfferReward task;
        task.taskId = ids[i];
        task.taskName = names[i];
        task.vitality = vitality[i];
        task.state = states[i];
        task.action = actions[i];
        task.reward = rewards[i];
        task.activateToken = activateTokens[i];
        task.propToken = propTokens[i];
        task.rewardItems = items[i];
        m_offerRewards.push_back(task);
    }
    return true;
}

bool KGuildData::gCOMMUNITY_RewardStateChange(COMMUNITY_RewardStateChange* message) {
    if (message == nullptr) return false;
    // Updates the task in place. The name, activation token and reward items are not part of the
    // change and stay; an id not in the list is ignored, but the message still counts as handled.
    if (OfferReward* task = getOfferReward(message->getTaskId())) {
        task->vitality = message->getVitality();
        task->state = message->getState();
        task->action = message->getAction();
        task->reward = message->getReward();
        task->propToken = message->getPropToken();
    }
    return true;
}

bool KGuildData::gCOMMUNITY_SendCommunityRewardActionList(COMMUNITY_SendCommunityRewardActionList* message) {
    // Stores nothing: the answer only tells whether the message was of the expected class.
    return message != nullptr;
}

bool KGuildData::gCOMMUNITY_SendApprovingMemberList(COMMUNITY_SendApprovingMemberList* message) {
    return message != nullptr;
}

// ---- requests ----

int KGuildData::sCOMMUNITY_CreateCommunity(const std::string& name, const std::string& declaration) {
    // The captures by reference are fine because send calls the lambda before it returns and does
    // not keep it.
    return GuildRequest::send<COMMUNITY_CreateCommunity>(3, true, [&](COMMUNITY_CreateCommunity& request) {
        request.setCommunityName(name);
        request.setDeclaration(declaration);
    });
}

int KGuildData::sCOMMUNITY_SearchCommunity(const char* text) {
    // Gives the same -1 that GuildRequest::send uses for a request that was not sent.
    if (text == nullptr) return -1;
    // The id field of this request is text, so what the player typed goes in as it is, without
    // conversion to a number.
    return GuildRequest::send<COMMUNITY_SearchCommunity>(
        5, true, [&](COMMUNITY_SearchCommunity& request) { request.setCommunityId(text); });
}

int KGuildData::sCOMMUNITY_GetCommunityInfo(int communityId) {
    return GuildRequest::send<COMMUNITY_GetCommunityInfo>(
        6, true, [&](COMMUNITY_GetCommunityInfo& request) { request.setCommunityId(communityId); });
}

int KGuildData::sCOMMUNITY_EnterCommunity(int communityId) {
    return xpGuildYiShiTing::rCOMMUNITY_EnterCommunity(communityId);
}

int KGuildData::sCOMMUNITY_ApproveMember(int communityId, int playerId, bool approve) {
    // The request takes a number for the decision: 1 approves, 0 refuses.
    return xpGuildYiShiTing::rCOMMUNITY_ApproveMember(communityId, playerId, approve ? 1 : 0);
}

int KGuildData::sCOMMUNITY_ApplyJoinCommunity(int communityId) {
    return GuildRequest::send<COMMUNITY_ApplyJoinCommunity>(
        30, true, [&](COMMUNITY_ApplyJoinCommunity& request) { request.setCommunityId(communityId); });
}

int KGuildData::sCOMMUNITY_CheckRight() {
    return GuildRequest::send<COMMUNITY_CheckRight>(39, true);
}

int KGuildData::sCOMMUNITY_GetCommunityListNew(int page) {
    return GuildRequest::send<COMMUNITY_GetCommunityListNew>(
        55, true, [&](COMMUNITY_GetCommunityListNew& request) { request.setPageNumber(page); });
}

int KGuildData::sCOMMUNITY_GetCommunityMemberListNew(int communityId, int page) {
    return xpGuildYiShiTing::rCOMMUNITY_GetCommunityMemberListNew(communityId, page);
}

int KGuildData::sCOMMUNITY_GetCommunityRewardList() {
    return GuildRequest::send<COMMUNITY_GetCommunityRewardList>(61, true);
}

int KGuildData::sCOMMUNITY_UseCommunityRewardProp(int taskId) {
    // Sent with the reply time-out check off, like 67 and 68 below, while the award request (69)
    // has it on.
    return GuildRequest::send<COMMUNITY_UseCommunityRewardProp>(
        63, false, [&](COMMUNITY_UseCommunityRewardProp& request) { request.setTaskId(taskId); });
}

int KGuildData::sCOMMUNITY_ActivateCommunityReward(int taskId) {
    return GuildRequest::send<COMMUNITY_ActivateCommunityReward>(
        67, false, [&](COMMUNITY_ActivateCommunityReward& request) { request.setTaskId(taskId); });
}

int KGuildData::sCOMMUNITY_JoinCommunityReward(int taskId) {
    return GuildRequest::send<COMMUNITY_JoinCommunityReward>(
        68, false, [&](COMMUNITY_JoinCommunityReward& request) { request.setTaskId(taskId); });
}

int KGuildData::sCOMMUNITY_AwardCommunityReward(int taskId) {
    return GuildRequest::send<COMMUNITY_AwardCommunityReward>(
        69, true, [&](COMMUNITY_AwardCommunityReward& request) { request.setTaskId(taskId); });
}

void KGuildData::sCOMMUNITY_GetCommunityRewardActionList() {}

// ---- queries ----

void KGuildData::clearGuildList() {
    m_guildList.clear();
    m_nGuildListPage = 1;
    m_nGuildListPageCount = 1;
}

// Needed before a fresh run through the pages, since member replies add to what is already here.
void KGuildData::clearMemberList() {
    m_memberList.clear();
    m_nMemberPageCount = 1;
}

// Made on the first call and kept to the end of the process, so the figures survive when the last
// holder releases the data. setRoleGuild overwrites the object in place, so references to it stay
// valid.
KGuildData::GuildInfo& KGuildData::getRoleGuildInfo() {
    static GuildInfo s_info;
    return s_info;
}

KGuildData::MemberItemData& KGuildData::getRoleMemberItemData() {
    static MemberItemData s_member;
    return s_member;
}

// Going from guild 12 to 12 returns early and keeps the figures; 12 to 15 resets them and
// notifies. An id below 1 means no guild and always resets and notifies, even from 0 to 0.
void KGuildData::setRoleGuild(int guildId) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    const bool changed = role->m_nGuildId != guildId;
    role->m_nGuildId = guildId;
    if (guildId < 1) role->m_strGuildName = String();
    if (!changed && guildId >= 1) return;
    // Both resets come before the notification, so no listener sees the old guild's figures under
    // the new id. The reset also puts the position back to its default, without a notice of its
    // own.
    getRoleMemberItemData() = MemberItemData();
    getRoleGuildInfo() = GuildInfo();
    engine::Notifications::getInstance().postNotification(kRoleGuildChanged);
}

void KGuildData::setRolePosition(int position) {
    MemberItemData& member = getRoleMemberItemData();
    // Position values arrive with enter replies and member pages; without this test each repeat
    // would notify the listeners again for nothing.
    if (member.position == position) return;
    member.position = position;
    engine::Notifications::getInstance().postNotification(kRoleGuildChanged);
}

const char* KGuildData::getPositionName(int position) {
    // Position 0 gives the first name and 4 the last; -1 and 5 give null, which a caller has to
    // expect.
    if (position < 0 || position >= static_cast<int>(sizeof(kPositionNames) / sizeof(kPositionNames[0]))) {
        return nullptr;
    }
    return kPositionNames[position];
}

KGuildData::OfferReward* KGuildData::getOfferReward(int taskId) {
    // The pointer leads into the vector, so it is good only until the next reward list arrives;
    // use it at once and do not keep it.
    for (OfferReward& task : m_offerRewards) {
        if (task.taskId == taskId) return &task;
    }
    return nullptr;
}

int KGuildData::getOfferRewardTaskIndex(const char* gbkName) {
    if (gbkName == nullptr) return -1;
    const int kinds = static_cast<int>(sizeof(kOfferRewardTaskKinds) / sizeof(kOfferRewardTaskKinds[0]));
    for (int i = 0; i < kinds; ++i) {
        // Compares bytes, so the name must be in the encoding of the table, not converted for
        // display. The first kind gives 0 and the last 5; an unknown name gives -1, as null does.
        if (std::strcmp(gbkName, kOfferRewardTaskKinds[i]) == 0) return i;
    }
    return -1;
}

// ---- find-guild dialog ----

int KGuildData::popupInputDlgForFindGuild() {
    KInputDlg* dialog = KInputDlg::create();
    if (dialog == nullptr) return -1;
    // The dialog calls onEndInputGuildName on this object with the typed text, possibly long after
    // this method has returned.
    dialog->setParam(kFindGuildLayout, this, &KGuildData::onEndInputGuildName);
    engine::Node* shared = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (shared == nullptr) return -1;
    // The dialog answers into this object: it holds it until it goes.
    dialog->setUserObject(this);
    // Centres the dialog on the shared layer: a layer of 960 by 640 gives (480, 320).
    const engine::Size& size = shared->getContentSize();
    dialog->setPosition(size.width / 2, size.height / 2);
    shared->addChild(dialog);
    return 0;
}

void KGuildData::onEndInputGuildName(std::string text) {
    // An empty text brings up a notice and sends nothing, so the search flag below stays as it
    // was.
    if (text.empty()) {
        NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("请输入公会名称！"), 1);
        return;
    }
    // The pointer stays valid for the call, because text is this method's own copy and the request
    // is filled before the call returns.
    sCOMMUNITY_SearchCommunity(text.c_str());
    m_bSearching = true;
}
