// The guild model every guild screen and the chat window's guild page share:
// the guild list page (or a search result), one guild's details, the member
// list of the role's guild loaded page by page and the guild's offer-reward
// tasks, plus two records of the role's own guild and membership that outlive
// the shared object. It registers for nothing: each holder hands it the
// COMMUNITY messages it receives before looking at them itself. It also sends
// the newer screens' COMMUNITY requests and owns the find-guild dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Object.h"

class AbstractData;
class COMMUNITY_CreateCommunityOk;
class COMMUNITY_EnterCommunityOk;
class COMMUNITY_GetCommunityInfoOk;
class COMMUNITY_RewardStateChange;
class COMMUNITY_SendApprovingMemberList;
class COMMUNITY_SendCommunityList;
class COMMUNITY_SendCommunityMemberList;
class COMMUNITY_SendCommunityRewardActionList;
class COMMUNITY_SendCommunityRewardList;

class KGuildData : public engine::Object {
  public:
    // One row of the guild list (32/2).
    struct GuildItemData {
        int id = -1;
        std::string name;
        int level = 0;
        int rank = 0;
        std::string presidentName;
        int money = 0;
        int memberCount = 0;
        int totalMember = 0;  // the member limit
        bool isAcceptMember = false;
    };
    // A guild's details: of one guild from 32/7, of the role's guild from 32/9.
    struct GuildInfo {
        int id = 0;
        std::string name;
        int level = 0;
        int presidentId = 0;
        std::string presidentName;
        int memberCount = 0;
        int totalMember = 0;
        int money = 0;  // the guild funds
        int taskLevel = 0;
        int experience = 0;
        int nextExperience = 0;
        std::string declaration;
        std::string notice;
        bool isCanApply = false;
    };
    // One member: of the member list (32/11), or the role's own record (32/9).
    struct MemberItemData {
        int playerId = -1;
        std::string playerName;
        int position = -1;  // 0 to 4 (getPositionName); -1 until a 32/9 tells it
        int contribution = 0;
        bool isOnline = false;
        int rank = 0;
        int level = 0;
        std::string onlineState;
        int vip = 0;
        signed char job = 0;
        int battlePower = 0;
    };
    // One offer-reward task (32/62, changed by 32/64).
    struct OfferReward {
        int taskId = -1;
        std::string taskName;
        int vitality = 0;
        signed char state = 0;
        int reward = 0;
        signed char action = 0;
        int activateToken = 0;
        int propToken = 0;
        std::string rewardItems;  // a JSON text
    };

    // The shared object with one more reference for the caller; made empty on
    // first use (autoreleased and retained, so the caller's reference is the
    // only one once the frame ends).
    static KGuildData* retainData();
    // The caller's reference goes; the last one clears the shared pointer first.
    virtual void release();
    // Clears the shared pointer when it still names this object.
    ~KGuildData() override;

    // True when a handler of the sub type took the message; any main type but
    // 32, an unhandled sub type and a null message give false. Holders ignore it.
    bool netProtocolCallback(AbstractData* message);
    // True registers netProtocolCallback for main type 32 at priority 0; false
    // drops every handler of this object.
    void setNetProtocolCallback(bool on);

    // Page and page count from the reply; the list made anew, one row per index
    // that every array holds.
    bool gCOMMUNITY_SendCommunityList(COMMUNITY_SendCommunityList* message);
    bool gCOMMUNITY_GetCommunityInfoOk(COMMUNITY_GetCommunityInfoOk* message);
    // Fills the role's guild info and member record (which outlive the shared
    // object, so the guild hall, no holder, fills them too).
    static bool gCOMMUNITY_EnterCommunityOk(COMMUNITY_EnterCommunityOk* message);
    // The page count; the members appended (a page given twice is there twice).
    bool gCOMMUNITY_SendCommunityMemberList(COMMUNITY_SendCommunityMemberList* message);
    // The role's guild id.
    bool gCOMMUNITY_CreateCommunityOk(COMMUNITY_CreateCommunityOk* message);
    bool gCOMMUNITY_SendCommunityRewardList(COMMUNITY_SendCommunityRewardList* message);
    // The first task of the id takes the new values; an unknown id changes nothing.
    bool gCOMMUNITY_RewardStateChange(COMMUNITY_RewardStateChange* message);
    // Nothing is kept of these two (approvals are the guild hall's).
    bool gCOMMUNITY_SendCommunityRewardActionList(COMMUNITY_SendCommunityRewardActionList* message);
    bool gCOMMUNITY_SendApprovingMemberList(COMMUNITY_SendApprovingMemberList* message);

    // Requests: sendRequest's answer as a number, -1 with nothing sent when
    // the message cannot be made or the text is null.
    int sCOMMUNITY_CreateCommunity(const std::string& name, const std::string& declaration);
    // The text goes as typed (the field carries the name, not a number).
    int sCOMMUNITY_SearchCommunity(const char* text);
    int sCOMMUNITY_GetCommunityInfo(int communityId);
    int sCOMMUNITY_EnterCommunity(int communityId);
    int sCOMMUNITY_ApproveMember(int communityId, int playerId, bool approve);
    int sCOMMUNITY_ApplyJoinCommunity(int communityId);
    int sCOMMUNITY_CheckRight();
    int sCOMMUNITY_GetCommunityListNew(int page);
    int sCOMMUNITY_GetCommunityMemberListNew(int communityId, int page);
    int sCOMMUNITY_GetCommunityRewardList();
    // These three do not wait for their reply.
    int sCOMMUNITY_UseCommunityRewardProp(int taskId);
    int sCOMMUNITY_ActivateCommunityReward(int taskId);
    int sCOMMUNITY_JoinCommunityReward(int taskId);
    int sCOMMUNITY_AwardCommunityReward(int taskId);
    // Sends nothing: the offer-reward page calls it, the server needs no ask.
    void sCOMMUNITY_GetCommunityRewardActionList();

    // The list emptied, page 1 of 1.
    void clearGuildList();
    void clearMemberList();
    // The role's own records, kept for the whole run; callers change them in place.
    static GuildInfo& getRoleGuildInfo();
    static MemberItemData& getRoleMemberItemData();
    // What the guild screens hear when the role's guild or position changes.
    static constexpr const char* kRoleGuildChanged = "guild_role_changed";
    // The role joins, leaves (an id below 1) or changes its guild: the role's
    // guild id is set and, for another guild, its own records start afresh
    // (position unknown) at once.
    static void setRoleGuild(int guildId);
    // The role's position in its guild as the server tells it.
    static void setRolePosition(int position);
    // The position of the role's own row in a member list, when it has one (a demotion shows there).
    static void takeRolePosition(const COMMUNITY_SendCommunityMemberList* message);
    // The GBK name of positions 0 to 4, null for any other.
    static const char* getPositionName(int position);
    // The first task of the id, null when there is none.
    OfferReward* getOfferReward(int taskId);
    // The index of the GBK task kind (0 to 5) matched byte for byte, -1 for any other text.
    static int getOfferRewardTaskIndex(const char* gbkName);

    // The find-guild dialog on the shared layer; -1 when the dialog or the layer is missing.
    int popupInputDlgForFindGuild();
    // The dialog's answer: an empty text is refused with a notice, any other
    // is searched for and marks the search.
    void onEndInputGuildName(std::string text);

    static KGuildData* mData;

    std::vector<GuildItemData> m_guildList;
    int m_nGuildListPage = 1;
    int m_nGuildListPageCount = 1;
    bool m_bSearching = false;  // a search was sent and its list not shown yet
    GuildInfo m_guildInfo;
    std::vector<MemberItemData> m_memberList;
    int m_nMemberPageCount = 1;
    std::vector<OfferReward> m_offerRewards;
    int m_nSelectedRewardTaskId = -1;

  private:
    KGuildData();
};
