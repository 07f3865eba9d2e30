// Every COMMUNITY request of the guild model and of the two halls' senders as
// the game server receives it: its type, its fields and whether the client
// waits for its reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "COMMUNITY.h"
#include "GuildFixture.h"
#include "ui/guild/xpGuildMaoXian.h"
#include "ui/guild/xpGuildYiShiTing.h"

namespace guildtest {
namespace {

// Calls the request senders through lambdas and inspects what the fixture's server receives, so a
// request is judged by its sent form and not by the client's own state. Two tests walk tables of
// senders: one compares subtype, fields and reply wait, the other sweeps the role's position and
// compares who may send. Two shorter tests cover the stored donation amount and calls that must
// send nothing. The role's position lives in shared guild data and has to be set before a sender
// is called. Received messages are taken off the server as the tests go, so whatever is left at
// the end counts as unexpected.
class GuildRequestsTest : public GuildFixture {};

// The rows run one after another on the same connection, and each takes its own message before the
// next one sends. Rows that share a subtype, such as "enter" and "hall enter" with 8, therefore
// can't be mistaken for one another, and their different ids (13 and 31) confirm it.
TEST_F(GuildRequestsTest, EachSenderSendsItsMessageWithItsFieldsAndReplyWait) {
    KGuildData* data = KGuildData::retainData();
    struct Case {
        const char* name;
        std::function<int()> send;
        // Only the subtype differs between rows; the main type is 32 for all of them. The largest
        // subtype here is 72, so the later cast to signed char loses nothing.
        int sub;
        bool waits;
        // Left null for requests where only the type and the wait are compared.
        std::function<void(const peer::GameTestMessage&)> check;
        int position = 0;  // the role's, which holds the request's right
    };
    // Rows that leave out the last value get position 0. Only "quit" sets it, to 1, because
    // position 0 may not leave the guild. The model's lambdas capture the local pointer by
    // reference, so they may run only while this function still holds the data.
    const Case cases[] = {
        // The guild model's requests.
        {"create", [&] { return data->sCOMMUNITY_CreateCommunity(u8"青龙", u8"欢迎"); }, 3, true,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<COMMUNITY_CreateCommunity>()->getCommunityName(), u8"青龙");
             EXPECT_EQ(m.as<COMMUNITY_CreateCommunity>()->getDeclaration(), u8"欢迎");
         }},
        {"search", [&] { return data->sCOMMUNITY_SearchCommunity(u8" 青 "); }, 5, true,
         [](const peer::GameTestMessage& m) {
             // The spaces around the text must survive: the search text goes out untrimmed, in the
             // message's community id field.
             EXPECT_EQ(m.as<COMMUNITY_SearchCommunity>()->getCommunityId(), u8" 青 ");
         }},
        {"details", [&] { return data->sCOMMUNITY_GetCommunityInfo(12); }, 6, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<COMMUNITY_GetCommunityInfo>()->getCommunityId(), 12); }},
        {"enter", [&] { return data->sCOMMUNITY_EnterCommunity(13); }, 8, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<COMMUNITY_EnterCommunity>()->getCommunityId(), 13); }},
        {"approve", [&] { return data->sCOMMUNITY_ApproveMember(14, 700, true); }, 14, true,
         [](const peer::GameTestMessage& m) {
             // The single player id travels as an array of one, and the bool true arrives as the
             // number 1.
             const auto* approve = m.as<COMMUNITY_ApproveMember>();
             EXPECT_EQ(approve->getCommunityId(), 14);
             // The length is asserted before element 0 is read. A failed ASSERT inside this lambda
             // leaves only the lambda, so the loop still goes on to the next row.
             ASSERT_EQ(approve->getPlayerId().length(), 1);
             EXPECT_EQ(approve->getPlayerId()[0], 700);
             EXPECT_EQ(approve->getIsApproved(), 1);
         }},
        {"apply", [&] { return data->sCOMMUNITY_ApplyJoinCommunity(15); }, 30, true,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<COMMUNITY_ApplyJoinCommunity>()->getCommunityId(), 15);
         }},
        {"check right", [&] { return data->sCOMMUNITY_CheckRight(); }, 39, true, nullptr},
        {"guild list", [&] { return data->sCOMMUNITY_GetCommunityListNew(4); }, 55, true,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<COMMUNITY_GetCommunityListNew>()->getPageNumber(), 4);
         }},
        {"member list", [&] { return data->sCOMMUNITY_GetCommunityMemberListNew(16, 2); }, 56, true,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<COMMUNITY_GetCommunityMemberListNew>()->getCommunityId(), 16);
             EXPECT_EQ(m.as<COMMUNITY_GetCommunityMemberListNew>()->getPageNumber(), 2);
         }},
        {"reward list", [&] { return data->sCOMMUNITY_GetCommunityRewardList(); }, 61, true, nullptr},
        {"use reward prop", [&] { return data->sCOMMUNITY_UseCommunityRewardProp(21); }, 63, false,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<COMMUNITY_UseCommunityRewardProp>()->getTaskId(), 21); }},
        {"activate reward", [&] { return data->sCOMMUNITY_ActivateCommunityReward(22); }, 67, false,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<COMMUNITY_ActivateCommunityReward>()->getTaskId(), 22);
         }},
        {"join reward", [&] { return data->sCOMMUNITY_JoinCommunityReward(23); }, 68, false,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<COMMUNITY_JoinCommunityReward>()->getTaskId(), 23); }},
        {"award reward", [&] { return data->sCOMMUNITY_AwardCommunityReward(24); }, 69, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<COMMUNITY_AwardCommunityReward>()->getTaskId(), 24); }},
        // The guild hall's senders.
        {"hall enter", [] { return xpGuildYiShiTing::rCOMMUNITY_EnterCommunity(31); }, 8, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<COMMUNITY_EnterCommunity>()->getCommunityId(), 31); }},
        {"declaration", [] { return xpGuildYiShiTing::rCOMMUNITY_ModifyDeclaration(32, u8"同心"); }, 20, true,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<COMMUNITY_ModifyDeclaration>()->getCommunityId(), 32);
             EXPECT_EQ(m.as<COMMUNITY_ModifyDeclaration>()->getDeclaration(), u8"同心");
         }},
        {"quit", [] { return xpGuildYiShiTing::rCOMMUNITY_ExitCommunity(); }, 26, true, nullptr, 1},
        {"group mail", [] { return xpGuildYiShiTing::rCOMMUNITY_SendGroupMail(u8"集合"); }, 37, true,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<COMMUNITY_SendGroupMail>()->getMailContent(), u8"集合");
         }},
        {"hall member list", [] { return xpGuildYiShiTing::rCOMMUNITY_GetCommunityMemberListNew(33, 3); }, 56, true,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<COMMUNITY_GetCommunityMemberListNew>()->getCommunityId(), 33);
             EXPECT_EQ(m.as<COMMUNITY_GetCommunityMemberListNew>()->getPageNumber(), 3);
         }},
        {"approvals", [] { return xpGuildYiShiTing::rCOMMUNITY_GetApprovingMemberList(34); }, 12, true,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<COMMUNITY_GetApprovingMemberList>()->getCommunityId(), 34);
         }},
        {"hall approve", [] { return xpGuildYiShiTing::rCOMMUNITY_ApproveMember(35, 701, 0); }, 14, true,
         [](const peer::GameTestMessage& m) {
             // The hall's sender takes the decision as an int where the model's takes a bool. This
             // row sends 0, so between them the two rows cover both refusal and approval.
             const auto* approve = m.as<COMMUNITY_ApproveMember>();
             EXPECT_EQ(approve->getCommunityId(), 35);
             ASSERT_EQ(approve->getPlayerId().length(), 1);
             EXPECT_EQ(approve->getPlayerId()[0], 701);
             EXPECT_EQ(approve->getIsApproved(), 0);
         }},
        {"raise", [] { return xpGuildYiShiTing::rCOMMUNITY_ChangePosition(702, 1); }, 33, true,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<COMMUNITY_ChangePosition>()->getPlayerId(), 702);
             EXPECT_EQ(m.as<COMMUNITY_ChangePosition>()->getIsUp(), 1);
         }},
        {"expel", [] {
             // The stored page is set to 3 so that it differs from the 1 expected below; with page
             // 1 stored, a sender that copied it would pass unnoticed.
             xpGuildShareData::shareXpGuildShareData()->m_nCurPage = 3;
             return xpGuildYiShiTing::rCOMMUNITY_FiredMemberNew(703);
         },
         57, true,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<COMMUNITY_FiredMemberNew>()->getPlayerId(), 703);
             EXPECT_EQ(m.as<COMMUNITY_FiredMemberNew>()->getPageNumber(), 1) << "whatever page is shown";
         }},
        {"hand over", [] { return xpGuildYiShiTing::rCOMMUNITY_ChangePresident(704, 705); }, 24, true,
         [](const peer::GameTestMessage& m) {
             // The two ids differ, so a swap of the old and new president would show.
             EXPECT_EQ(m.as<COMMUNITY_ChangePresident>()->getOldPresidentId(), 704);
             EXPECT_EQ(m.as<COMMUNITY_ChangePresident>()->getNewPresidentId(), 705);
         }},
        {"donate", [] { return xpGuildYiShiTing::rCOMMUNITY_Contribute(25); }, 72, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<COMMUNITY_Contribute>()->getToken(), 25); }},
        // The adventure hall's senders.
        {"hall upgrade", [] { return xpGuildMaoXian::rCOMMUNITY_TaskUpgrade(); }, 47, true, nullptr},
        {"task info", [] { return xpGuildMaoXian::rCOMMUNITY_GetTaskInfo(36); }, 49, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<COMMUNITY_GetTaskInfo>()->getCommunityId(), 36); }},
        {"task list", [] { return xpGuildMaoXian::rCOMMUNITY_GetCommunityTaskList(); }, 51, true, nullptr},
        {"refresh tasks", [] { return xpGuildMaoXian::rCOMMUNITY_RefreshCommunityTaskList(); }, 53, true, nullptr},
        {"accept task", [] { return xpGuildMaoXian::rCOMMUNITY_AcceptCommunityTask(37); }, 58, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<COMMUNITY_AcceptCommunityTask>()->getTaskId(), 37); }},
        {"finish task", [] { return xpGuildMaoXian::rCOMMUNITY_FinishCommunityTask(38); }, 59, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<COMMUNITY_FinishCommunityTask>()->getTaskId(), 38); }},
        {"award task", [] { return xpGuildMaoXian::rCOMMUNITY_AwardCommunityTask(39); }, 60, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<COMMUNITY_AwardCommunityTask>()->getTaskId(), 39); }},
    };
    for (const Case& c : cases) {
        // Names the row in failures, including those raised inside its check.
        SCOPED_TRACE(c.name);
        // Must come before the send, since the right is read at that moment. It is set again for
        // each row, so the 1 used by "quit" does not carry over to "group mail".
        KGuildData::getRoleMemberItemData().position = c.position;
        // Taken anew for each row because only the change matters. If it reads 4, a request that
        // waits must leave 5 and one that doesn't must leave 4.
        const unsigned int before = watches();
        EXPECT_EQ(c.send(), 0);
        std::optional<peer::GameTestMessage> message = sent(32, static_cast<signed char>(c.sub));
        // Stops the whole test here, as the lines below dereference the message.
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(watches(), before + (c.waits ? 1u : 0u)) << "the reply wait";
        // The checks read fields through the decoded message, so it has to exist first; the
        // decoding problem is printed when it doesn't.
        ASSERT_NE(message->message, nullptr) << message->decodeProblem;
        // Calling an empty std::function would throw, so rows without a check are skipped.
        if (c.check) c.check(*message);
    }
    // Each row has taken one message, so a request sent twice would leave its second copy here.
    EXPECT_EQ(m_tServer.queuedMessageCount(), 0u) << "one message per request";
    data->release();
}

// A request that needs a right goes out only while the role's position holds it, read when it
// is sent, whoever sends it; one that needs none goes out whatever the position.
TEST_F(GuildRequestsTest, ARequestGoesOutOnlyWhileTheRolesPositionHoldsItsRight) {
    KGuildData* data = KGuildData::retainData();
    struct Case {
        const char* name;
        std::function<int()> send;
        int sub;
        std::vector<int> allowed;  // the positions, of -1 to 4, that may send it
    };
    // Serves both as the range of positions to sweep and as the allowed list of requests that need
    // no right.
    const std::vector<int> all = {-1, 0, 1, 2, 3, 4};
    // Ten requests at six positions make 60 sends, of which 33 are allowed and 27 refused. "quit"
    // runs against the others: position 0 may do everything else here but not leave, while 1 to 4
    // may. At -1 only the member list and the donation go out.
    const Case cases[] = {
        {"declaration", [] { return xpGuildYiShiTing::rCOMMUNITY_ModifyDeclaration(12, u8"同心"); }, 20, {0, 1}},
        {"group mail", [] { return xpGuildYiShiTing::rCOMMUNITY_SendGroupMail(u8"集合"); }, 37, {0, 1}},
        {"hand over", [] { return xpGuildYiShiTing::rCOMMUNITY_ChangePresident(500, 705); }, 24, {0}},
        {"quit", [] { return xpGuildYiShiTing::rCOMMUNITY_ExitCommunity(); }, 26, {1, 2, 3, 4}},
        {"raise", [] { return xpGuildYiShiTing::rCOMMUNITY_ChangePosition(702, 1); }, 33, {0, 1, 2}},
        {"expel", [] { return xpGuildYiShiTing::rCOMMUNITY_FiredMemberNew(703); }, 57, {0, 1, 2}},
        {"hall approve", [] { return xpGuildYiShiTing::rCOMMUNITY_ApproveMember(12, 701, 1); }, 14, {0, 1, 2}},
        {"approve", [&] { return data->sCOMMUNITY_ApproveMember(12, 701, true); }, 14, {0, 1, 2}},
        {"member list", [] { return xpGuildYiShiTing::rCOMMUNITY_GetCommunityMemberListNew(12, 1); }, 56, all},
        {"donate", [] { return xpGuildYiShiTing::rCOMMUNITY_Contribute(5); }, 72, all},
    };
    for (const Case& c : cases) {
        for (int position : all) {
            SCOPED_TRACE(testing::Message() << c.name << " at position " << position);
            KGuildData::getRoleMemberItemData().position = position;
            // For "quit" at position 0, the search through {1, 2, 3, 4} finds nothing, so the
            // sender must return -1.
            const bool allowed = std::find(c.allowed.begin(), c.allowed.end(), position) != c.allowed.end();
            EXPECT_EQ(c.send(), allowed ? 0 : -1);
            if (allowed) {
                // Also takes the message off the server, so that the check after the loops sees
                // only what should not have been sent.
                EXPECT_TRUE(sent(32, static_cast<signed char>(c.sub)).has_value());
            }
        }
    }
    // Flushes the client first, so that a refused request still held on its side would reach the
    // server and be noticed.
    net()->sendNetData();
    EXPECT_FALSE(m_tServer.nextMessage(150).has_value()) << "nothing went out without its right";
    data->release();
}

TEST_F(GuildRequestsTest, TheDonationAmountIsKeptBeforeTheMessageIsMade) {
    xpGuildYiShiTing::rCOMMUNITY_Contribute(7);
    EXPECT_EQ(xpGuildShareData::shareXpGuildShareData()->m_nContributeNum, 7);
    // Shows that the first donation really went out while the connection was open, which sets it
    // apart from the second.
    ASSERT_TRUE(sent(32, 72).has_value());
    // Without a connection the amount is still the last one asked for.
    net()->closeConnection();
    xpGuildYiShiTing::rCOMMUNITY_Contribute(9);
    // 9 in place of the earlier 7 shows that storing the amount does not depend on a message being
    // sent.
    EXPECT_EQ(xpGuildShareData::shareXpGuildShareData()->m_nContributeNum, 9);
}

TEST_F(GuildRequestsTest, TheActionListAskSendsNothingAndANullSearchIsRefused) {
    KGuildData* data = KGuildData::retainData();
    data->sCOMMUNITY_GetCommunityRewardActionList();
    // Null gives the same -1 as a request refused for lack of a right.
    EXPECT_EQ(data->sCOMMUNITY_SearchCommunity(nullptr), -1);
    // One flush covers both calls above, so silence on the server afterwards speaks for the two of
    // them.
    net()->sendNetData();
    EXPECT_FALSE(m_tServer.nextMessage(150).has_value());
    data->release();
}

}  // namespace
}  // namespace guildtest
