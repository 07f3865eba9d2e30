// The shared guild model: its sharing between holders, the COMMUNITY replies
// a holder hands it as they come from the game server, and the find-guild
// dialog's answer.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "COMMUNITY.h"
#include "GuildFixture.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorErrProtocol.h"
#include "ui/klib/KInputDlg.h"

namespace guildtest {
namespace {

// A holder as the guild screens are: it hands every COMMUNITY message to the
// shared data first and keeps what the data answered.
class Holder : public engine::Object {
  public:
    // Takes a counted reference on the shared data before registering for main type 32, so the
    // data is there by the time a first message can reach onMessage. The reference is given back
    // in the destructor.
    Holder() : m_pData(KGuildData::retainData()) {
        qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&Holder::onMessage), this,
                                                                 32, 0);
    }
    ~Holder() override {
        // Unregisters before letting go of the data: a message handed on after release() would
        // reach onMessage with a pointer that may no longer be valid.
        qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
        m_pData->release();
    }
    // Returns true whatever the data answered. The data's own answer goes into m_vAnswers, so a
    // test can also see a message that the data did not take, such as 32/13, whose entry is {13,
    // false}.
    bool onMessage(AbstractData* message) {
        m_vAnswers.emplace_back(message->getSubType(), m_pData->netProtocolCallback(message));
        return true;
    }
    KGuildData* data() const { return m_pData; }
    std::vector<std::pair<int, bool>> m_vAnswers;  // sub type, what the data answered

  private:
    // Counted by retainData() and given up once, in the destructor. Code that borrows it through
    // data() takes no reference, so that pointer is good only while this holder or another one
    // lives.
    KGuildData* m_pData;
};

// Runs the replies over the fixture's game server, so a test covers the path from the pushed
// message through the registered handler to the shared data, not just the parsing method.
class KGuildDataTest : public GuildFixture {
  protected:
    // The server pushes the reply; true once the holder handed it on.
    bool arrives(Holder& holder, AbstractData& reply) {
        // The count is taken before the push because m_vAnswers only grows. Waiting for it to
        // exceed this count makes the helper usable several times on one holder: the second call
        // waits for the second entry, not the first.
        const size_t before = holder.m_vAnswers.size();
        if (!m_tServer.push(0, peer::GameTestReply::of(reply))) return false;
        return framesUntil([&] { return holder.m_vAnswers.size() > before; });
    }
};

// base, base + 1, ... : n numbers.
DynArray<int> counting(int n, int base) {
    // For example counting(3, 100) gives 100, 101, 102, and n = 0 gives an empty array.
    // Consecutive values let a test tell from a single number both the field and the row it came
    // from.
    DynArray<int> values(n);
    for (int i = 0; i < n; ++i) values[i] = base + i;
    return values;
}

// The array numbered shortArray (in wire order) lacks its last element.
std::unique_ptr<COMMUNITY_SendCommunityList> guildList(int rows, int shortArray = -1) {
    // Row i gets id 100 + i, level 1 + i, member count 10 + i, member limit 50 + i, money 1000 + i
    // and rank 1 + i. The bases differ between most fields, so a value stored in the wrong field
    // shows up.
    auto reply = std::make_unique<COMMUNITY_SendCommunityList>();
    auto ints = [&](int which, int base) { return counting(which == shortArray ? rows - 1 : rows, base); };
    // With rows = 3 and shortArray = 1 there are two names but three ids. A short array needs at
    // least one row, or its length would be negative.
    DynArray<std::string> names(shortArray == 1 ? rows - 1 : rows);
    DynArray<std::string> presidents(rows);
    // Runs to the array's own length, not to rows, since the names may be one shorter and the last
    // write would then fall outside the array.
    for (int i = 0; i < names.length(); ++i) names[i] = u8"公会" + std::to_string(i);
    for (int i = 0; i < rows; ++i) presidents[i] = "p" + std::to_string(i);
    DynArray<unsigned char> accepting(rows);
    // Odd rows accept members and even ones do not, so two rows are enough to see both values.
    for (int i = 0; i < rows; ++i) accepting[i] = static_cast<unsigned char>(i % 2);
    reply->setCommunityId(ints(0, 100));
    reply->setCommunityName(names);
    reply->setLevel(ints(2, 1));
    reply->setPresidentName(presidents);
    reply->setMemberCount(ints(4, 10));
    reply->setTotalMember(ints(5, 50));
    reply->setIsAcceptMember(accepting);
    reply->setMoney(ints(7, 1000));
    reply->setRank(ints(8, 1));
    // Page 3 of 7 differs from the 1 and 1 that new data starts with, so a test can tell that the
    // reply was read.
    reply->setPageNumber(3);
    reply->setTotalNumber(7);
    return reply;
}

// Row i gets player id 7000 + i, contribution 500 + i, level 30 + i and battle power 9000 + i.
// With shortJobs the job array has rows - 1 elements and the others that are filled keep their
// full length.
std::unique_ptr<COMMUNITY_SendCommunityMemberList> memberList(int rows, bool shortJobs = false) {
    auto reply = std::make_unique<COMMUNITY_SendCommunityMemberList>();
    auto ints = [&](int base) { return counting(rows, base); };
    DynArray<std::string> names(rows);
    DynArray<std::string> states(rows);
    DynArray<unsigned char> online(rows);
    DynArray<signed char> jobs(shortJobs ? rows - 1 : rows);
    for (int i = 0; i < rows; ++i) {
        names[i] = "m" + std::to_string(i);
        states[i] = u8"在线";
        // Only the first row is online. In a list made of two such replies of two rows, members 0
        // and 2 are the online ones.
        online[i] = i == 0 ? 1 : 0;
    }
    // Jobs go up in steps of four: 0, 4, 8. The loop follows jobs.length() because that array may
    // be the short one.
    for (int i = 0; i < jobs.length(); ++i) jobs[i] = static_cast<signed char>(4 * i);
    reply->setPlayerName(names);
    reply->setPosition(ints(0));
    reply->setPlayerContribution(ints(500));
    reply->setOnLine(online);
    reply->setRank(ints(1));
    reply->setPlayerId(ints(7000));
    reply->setLevel(ints(30));
    reply->setOnLineState(states);
    reply->setPageNumber(1);
    reply->setTotalNumber(4);
    reply->setTodayContribution(DynArray<int>(0));  // not read: its length does not matter
    reply->setVip(ints(2));
    reply->setJob(jobs);
    reply->setBattlePower(ints(9000));
    return reply;
}

// Task ids start at 5, so row 1 is task 6, with vitality 21, reward 301, activate token 41 and
// prop token 61. Later cases look tasks up by these ids. With shortItems the reward items lack the
// last row.
std::unique_ptr<COMMUNITY_SendCommunityRewardList> rewardList(int rows, bool shortItems = false) {
    auto reply = std::make_unique<COMMUNITY_SendCommunityRewardList>();
    auto ints = [&](int base) { return counting(rows, base); };
    DynArray<std::string> names(rows);
    DynArray<std::string> items(shortItems ? rows - 1 : rows);
    DynArray<signed char> states(rows);
    DynArray<signed char> actions(rows);
    for (int i = 0; i < rows; ++i) {
        names[i] = u8"狩猎";
        states[i] = static_cast<signed char>(i);
        actions[i] = static_cast<signed char>(i + 1);
    }
    for (int i = 0; i < items.length(); ++i) items[i] = "[]";
    reply->setTaskId(ints(5));
    reply->setTaskName(names);
    reply->setVitality(ints(20));
    reply->setState(states);
    reply->setAction(actions);
    reply->setReward(ints(300));
    reply->setActivateToken(ints(40));
    reply->setPropToken(ints(60));
    reply->setRewardItems(items);
    return reply;
}

// The details both the guild-info and the enter-guild replies carry.
template <typename Reply>
void setGuildFigures(Reply& reply) {
    reply.setCommunityId(12);
    reply.setCommunityName(u8"青龙");
    reply.setPresidentName("boss");
    reply.setMemberCount(8);
    reply.setTotalMember(30);
    reply.setLevel(4);
    reply.setMoney(9000);
    reply.setTaskLevel(2);
    reply.setExperience(350);
    reply.setDeclaration(u8"欢迎");
}

// Checks only the fields common to the two replies. What just one of them carries, such as
// presidentId or nextExperience, is checked in that reply's own case.
void expectGuildFigures(const KGuildData::GuildInfo& info) {
    EXPECT_EQ(info.id, 12);
    EXPECT_EQ(info.name, u8"青龙");
    EXPECT_EQ(info.presidentName, "boss");
    EXPECT_EQ(info.memberCount, 8);
    EXPECT_EQ(info.totalMember, 30);
    EXPECT_EQ(info.level, 4);
    EXPECT_EQ(info.money, 9000);
    EXPECT_EQ(info.taskLevel, 2);
    EXPECT_EQ(info.experience, 350);
    EXPECT_EQ(info.declaration, u8"欢迎");
}

// Follows the reference count through two holders. The first release must leave the object and its
// lists in place, the second must destroy it and clear KGuildData::mData.
TEST_F(KGuildDataTest, HoldersShareOneObjectAndTheLastToLetGoEndsIt) {
    KGuildData* first = KGuildData::retainData();
    frames(1);  // the pool's reference is gone: the holder's is the only one
    EXPECT_TRUE(first->isSingleReference());
    KGuildData* second = KGuildData::retainData();
    ASSERT_EQ(first, second);
    // The lists get two, three and one rows, so the sizes checked after the first release also
    // show that no list was mistaken for another.
    EXPECT_TRUE(first->gCOMMUNITY_SendCommunityList(guildList(2).get()));
    EXPECT_TRUE(first->gCOMMUNITY_SendCommunityMemberList(memberList(3).get()));
    EXPECT_TRUE(first->gCOMMUNITY_SendCommunityRewardList(rewardList(1).get()));
    first->m_nSelectedRewardTaskId = 5;
    // This record is reached without an object because it is static. It is set here to show at the
    // end of the test that it does not go away with the data.
    KGuildData::getRoleMemberItemData().position = 2;

    first->release();
    ASSERT_EQ(KGuildData::mData, second);
    EXPECT_EQ(second->m_guildList.size(), 2u);
    EXPECT_EQ(second->m_memberList.size(), 3u);
    EXPECT_EQ(second->m_offerRewards.size(), 1u);
    EXPECT_EQ(second->m_nSelectedRewardTaskId, 5);
    second->release();
    EXPECT_EQ(KGuildData::mData, nullptr);

    // The new object may get the address of the old one, so a pointer comparison would prove
    // nothing. The starting values are checked instead: empty lists, page 1 of 1, no search
    // running and a selected task of -1.
    KGuildData* fresh = KGuildData::retainData();
    EXPECT_TRUE(fresh->m_guildList.empty());
    EXPECT_EQ(fresh->m_nGuildListPage, 1);
    EXPECT_EQ(fresh->m_nGuildListPageCount, 1);
    EXPECT_TRUE(fresh->m_memberList.empty());
    EXPECT_EQ(fresh->m_nMemberPageCount, 1);
    EXPECT_TRUE(fresh->m_offerRewards.empty());
    EXPECT_EQ(fresh->m_nSelectedRewardTaskId, -1);
    EXPECT_FALSE(fresh->m_bSearching);
    EXPECT_EQ(KGuildData::getRoleMemberItemData().position, 2) << "the role's records outlive the data";
    fresh->release();
}

TEST_F(KGuildDataTest, TakenAndLetGoInOneFrameTheDataLeavesNoPointerBehind) {
    // Creation leaves one reference with the autorelease pool and retainData() adds the caller's.
    // The release brings the count from 2 to 1, and the pool gives up the last one when the frame
    // ends.
    KGuildData::retainData()->release();
    EXPECT_NE(KGuildData::mData, nullptr);  // the pool still holds it
    frames(1);
    EXPECT_EQ(KGuildData::mData, nullptr);
    // A dangling pointer would be used here.
    KGuildData* again = KGuildData::retainData();
    EXPECT_TRUE(again->m_guildList.empty());
    again->release();
}

TEST_F(KGuildDataTest, RepliesFromTheServerFillTheRecords) {
    // One row of the table. "before" prepares the data directly, "reply" builds the message when
    // the case runs, "times" says how often it is pushed, "answer" is what the data must return
    // each time, and "check" reads the result.
    struct Case {
        const char* name;
        std::function<void(KGuildData&)> before;
        std::function<std::unique_ptr<AbstractData>()> reply;
        int times;
        bool answer;
        std::function<void(KGuildData&)> check;
    };
    const Case cases[] = {
        {"32/2 with rows", [](KGuildData&) {}, [] { return guildList(2); }, 1, true,
         [](KGuildData& data) {
             ASSERT_EQ(data.m_guildList.size(), 2u);
             // Row 1 is checked rather than row 0 because its values contain the row offset: id
             // 100 + 1, money 1000 + 1. A parser that read element 0 for each row would fail here.
             const KGuildData::GuildItemData& row = data.m_guildList[1];
             EXPECT_EQ(row.id, 101);
             EXPECT_EQ(row.name, u8"公会1");
             EXPECT_EQ(row.level, 2);
             EXPECT_EQ(row.rank, 2);
             EXPECT_EQ(row.presidentName, "p1");
             EXPECT_EQ(row.money, 1001);
             EXPECT_EQ(row.memberCount, 11);
             EXPECT_EQ(row.totalMember, 51);
             EXPECT_TRUE(row.isAcceptMember);
             EXPECT_FALSE(data.m_guildList[0].isAcceptMember);
         }},
        {"32/2 with no rows still sets page and count",
         [](KGuildData& data) { data.gCOMMUNITY_SendCommunityList(guildList(2).get()); },
         [] { return guildList(0); }, 1, true,
         [](KGuildData& data) {
             // The two rows put in beforehand must be gone: an empty reply clears the list, it is
             // not ignored. Page and count come from the reply's own fields and do not depend on
             // there being rows.
             EXPECT_TRUE(data.m_guildList.empty());
             EXPECT_EQ(data.m_nGuildListPage, 3);
             EXPECT_EQ(data.m_nGuildListPageCount, 7);
         }},
        {"32/2 with one short array", [](KGuildData&) {}, [] { return guildList(3, 1); }, 1, true,
         [](KGuildData& data) {
             // Three ids but two names give two rows: the shortest array sets the number, and the
             // last guild is dropped rather than stored without a name.
             ASSERT_EQ(data.m_guildList.size(), 2u);
             EXPECT_EQ(data.m_guildList[1].name, u8"公会1");
         }},
        {"32/11 twice appends twice", [](KGuildData&) {}, [] { return memberList(2); }, 2, true,
         [](KGuildData& data) {
             // Member pages add up, unlike guild pages, which replace each other. Two replies of
             // two rows give four records, and the repeated player ids are not merged.
             ASSERT_EQ(data.m_memberList.size(), 4u);
             EXPECT_EQ(data.m_nMemberPageCount, 4);
             // Index 3 is the second row of the second reply, so its id is 7000 + 1 and its job 4
             // * 1. Index 2 is that reply's first row, the one that is online.
             const KGuildData::MemberItemData& member = data.m_memberList[3];
             EXPECT_EQ(member.playerId, 7001);
             EXPECT_EQ(member.playerName, "m1");
             EXPECT_EQ(member.position, 1);
             EXPECT_EQ(member.contribution, 501);
             EXPECT_FALSE(member.isOnline);
             EXPECT_TRUE(data.m_memberList[2].isOnline);
             EXPECT_EQ(member.rank, 2);
             EXPECT_EQ(member.level, 31);
             EXPECT_EQ(member.onlineState, u8"在线");
             EXPECT_EQ(member.vip, 3);
             EXPECT_EQ(member.job, 4);
             EXPECT_EQ(member.battlePower, 9001);
         }},
        {"32/11 with one short array", [](KGuildData&) {}, [] { return memberList(3, true); }, 1, true,
         [](KGuildData& data) { EXPECT_EQ(data.m_memberList.size(), 2u); }},
        {"32/62 replaces the tasks",
         [](KGuildData& data) { data.gCOMMUNITY_SendCommunityRewardList(rewardList(3).get()); },
         [] { return rewardList(2); }, 1, true,
         [](KGuildData& data) {
             // Three tasks were there before and the reply has two. Appending would give five and
             // overwriting in place would leave three, so a size of two shows a real replacement.
             ASSERT_EQ(data.m_offerRewards.size(), 2u);
             const KGuildData::OfferReward& task = data.m_offerRewards[1];
             EXPECT_EQ(task.taskId, 6);
             EXPECT_EQ(task.taskName, u8"狩猎");
             EXPECT_EQ(task.vitality, 21);
             EXPECT_EQ(task.state, 1);
             EXPECT_EQ(task.action, 2);
             EXPECT_EQ(task.reward, 301);
             EXPECT_EQ(task.activateToken, 41);
             EXPECT_EQ(task.propToken, 61);
             EXPECT_EQ(task.rewardItems, "[]");
         }},
        {"32/62 with one short array", [](KGuildData&) {}, [] { return rewardList(2, true); }, 1, true,
         [](KGuildData& data) { EXPECT_EQ(data.m_offerRewards.size(), 1u); }},
        {"32/64 for a known task",
         [](KGuildData& data) { data.gCOMMUNITY_SendCommunityRewardList(rewardList(2).get()); },
         [] {
             // Changes task 6, the second of the two put in before. Task 5 must keep its vitality
             // of 20, which shows that the task is found by its id and not by its place in the
             // list.
             auto change = std::make_unique<COMMUNITY_RewardStateChange>();
             change->setTaskId(6);
             change->setVitality(99);
             change->setState(3);
             change->setAction(4);
             change->setReward(555);
             change->setPropToken(7);
             return change;
         },
         1, true,
         [](KGuildData& data) {
             // The change carries no activate token, so that field keeps the 41 (40 + 1) it got
             // from the list. An update that rebuilt the whole record would lose it.
             const KGuildData::OfferReward* task = data.getOfferReward(6);
             ASSERT_NE(task, nullptr);
             EXPECT_EQ(task->vitality, 99);
             EXPECT_EQ(task->state, 3);
             EXPECT_EQ(task->action, 4);
             EXPECT_EQ(task->reward, 555);
             EXPECT_EQ(task->propToken, 7);
             EXPECT_EQ(task->activateToken, 41) << "not part of the change";
             EXPECT_EQ(data.getOfferReward(5)->vitality, 20);
         }},
        {"32/64 for an unknown task changes nothing",
         [](KGuildData& data) { data.gCOMMUNITY_SendCommunityRewardList(rewardList(1).get()); },
         [] {
             auto change = std::make_unique<COMMUNITY_RewardStateChange>();
             change->setTaskId(9);
             change->setVitality(99);
             return change;
         },
         1, true,
         [](KGuildData& data) {
             // The change must neither add a task 9 nor touch task 5. The message still counts as
             // taken, so the expected answer is true although nothing was found.
             ASSERT_EQ(data.m_offerRewards.size(), 1u);
             EXPECT_EQ(data.m_offerRewards[0].vitality, 20);
             EXPECT_EQ(data.getOfferReward(9), nullptr);
         }},
        {"32/66 keeps nothing", [](KGuildData&) {},
         [] { return std::make_unique<COMMUNITY_SendCommunityRewardActionList>(); }, 1, true,
         [](KGuildData& data) { EXPECT_TRUE(data.m_offerRewards.empty()); }},
        {"32/32 sets the role's guild id", [](KGuildData&) {},
         [] {
             auto created = std::make_unique<COMMUNITY_CreateCommunityOk>();
             created->setCommunityId(42);
             created->setCommunityName(u8"新会");
             return created;
         },
         1, true, [](KGuildData&) { EXPECT_EQ(TOVRA::Role::shareRole()->m_nGuildId, 42); }},
        {"32/7 fills the guild's details", [](KGuildData&) {},
         [] {
             auto info = std::make_unique<COMMUNITY_GetCommunityInfoOk>();
             setGuildFigures(*info);
             info->setPresidentId(77);
             info->setIsCanApply(1);
             return info;
         },
         1, true,
         [](KGuildData& data) {
             // m_guildInfo describes the guild that was asked about, which need not be the role's
             // own. The role's record is separate and must still have id 0 after this reply.
             const KGuildData::GuildInfo& info = data.m_guildInfo;
             expectGuildFigures(info);
             EXPECT_EQ(info.presidentId, 77);
             EXPECT_TRUE(info.isCanApply);
             EXPECT_EQ(KGuildData::getRoleGuildInfo().id, 0) << "the role's guild is not this";
         }},
        {"32/9 fills the role's records", [](KGuildData&) {},
         [] {
             auto entered = std::make_unique<COMMUNITY_EnterCommunityOk>();
             setGuildFigures(*entered);
             entered->setNextExperience(800);
             entered->setPosition(3);
             entered->setContribute(120);
             entered->setNotice(u8"公告");
             return entered;
         },
         1, true,
         [](KGuildData& data) {
             // The reverse of 32/7: the reply goes into the two static records of the role, while
             // m_guildInfo keeps id 0. Fields that the reply does not carry keep their starting
             // values, 0 for presidentId and -1 for playerId.
             const KGuildData::GuildInfo& info = KGuildData::getRoleGuildInfo();
             expectGuildFigures(info);
             EXPECT_EQ(info.presidentId, 0) << "not part of the reply";
             EXPECT_EQ(info.nextExperience, 800);
             EXPECT_EQ(info.notice, u8"公告");
             const KGuildData::MemberItemData& member = KGuildData::getRoleMemberItemData();
             EXPECT_EQ(member.position, 3);
             EXPECT_EQ(member.contribution, 120);
             EXPECT_EQ(member.playerId, -1) << "not part of the reply";
             EXPECT_EQ(data.m_guildInfo.id, 0);
         }},
        {"32/13 is the hall's", [](KGuildData&) {},
         [] {
             // The holder receives this message like the others of main type 32, but the data
             // answers false, which leaves it to the screen that wants it.
             auto approving = std::make_unique<COMMUNITY_SendApprovingMemberList>();
             approving->setPlayerId(counting(2, 1));
             return approving;
         },
         1, false, [](KGuildData&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The role's guild id and the static records outlive the data object. Without a reset, the
        // figures from one case would still be there when a later one expects 0 or -1.
        resetGuildState();
        Holder* holder = new Holder();
        // Runs on the data directly and not through the server, so the preparation adds no entry
        // to m_vAnswers and the count below equals c.times.
        c.before(*holder->data());
        std::unique_ptr<AbstractData> reply = c.reply();
        for (int i = 0; i < c.times; ++i) ASSERT_TRUE(arrives(*holder, *reply));
        ASSERT_EQ(holder->m_vAnswers.size(), static_cast<size_t>(c.times));
        for (const auto& answer : holder->m_vAnswers) {
            EXPECT_EQ(answer.first, reply->getSubType());
            EXPECT_EQ(answer.second, c.answer);
        }
        c.check(*holder->data());
        // Gives up the reference from new. The holder's destructor then unregisters it and
        // releases the data, so the next case starts with a new object.
        holder->release();
        frames(1);
    }
}

TEST_F(KGuildDataTest, OtherMainTypesAndNoMessageAreNotTaken) {
    KGuildData* data = KGuildData::retainData();
    // An error message about request 32/55. Its own main type is kMainType and 32 appears only as
    // the type of the failed request, so the data must not take it for a guild message.
    qorErrProtocol failure;
    failure.setMainType(qorErrProtocol::kMainType);
    failure.setSubType(qorErrProtocol::kSubError);
    failure.setErrMainType(32);
    failure.setErrSubType(55);
    data->gCOMMUNITY_SendCommunityList(guildList(1).get());
    EXPECT_FALSE(data->netProtocolCallback(&failure));
    EXPECT_FALSE(data->netProtocolCallback(nullptr));
    EXPECT_FALSE(data->gCOMMUNITY_SendCommunityList(nullptr));
    // The one row put in before is still there: neither the error nor a null message may clear the
    // list on its way to answering false.
    EXPECT_EQ(data->m_guildList.size(), 1u);
    data->release();
}

// Only the empty string counts as empty. Two spaces are sent as typed, so the name is not trimmed
// before the check or in the request.
TEST_F(KGuildDataTest, FindDialogRefusesAnEmptyNameAndSearchesAnyOther) {
    const struct {
        const char* typed;
        bool sent;
    } cases[] = {{"", false}, {"  ", true}, {u8"青龙", true}};
    // The server answers a search with a guild list; until then the busy spinner takes the touches.
    m_tServer.script(32, 5, peer::GameTestReply::of(*guildList(0)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Removes notices left by an earlier case, which could otherwise satisfy the check for the
        // empty-name notice.
        clearNotices();
        KGuildData* data = KGuildData::retainData();
        ASSERT_EQ(data->popupInputDlgForFindGuild(), 0);
        KInputDlg* dialog = nullptr;
        for (engine::Node* child : root()->getChildren()) {
            if (auto* found = dynamic_cast<KInputDlg*>(child)) dialog = found;
        }
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getPosition(), engine::Point(480, 320));
        frames(30);  // the opening has played
        ASSERT_NE(dialog->getEditBox(), nullptr);
        dialog->getEditBox()->typeText(c.typed);
        // From here the dialog's reference alone keeps the data alive. If the dialog did not hold
        // one, its answer would go to a destroyed object.
        data->release();  // the dialog still answers into the data it holds
        // The dialog is centred on (480, 320), so this point lies 80 below its centre. Moving the
        // button or the dialog means changing this number too.
        tap(480, 240);    // yes
        if (c.sent) {
            std::optional<peer::GameTestMessage> search = sent(32, 5);
            ASSERT_TRUE(search.has_value());
            EXPECT_EQ(search->as<COMMUNITY_SearchCommunity>()->getCommunityId(), c.typed);
            ASSERT_NE(KGuildData::mData, nullptr);
            EXPECT_TRUE(KGuildData::mData->m_bSearching);
        } else {
            EXPECT_TRUE(nothingSent(32, 5));
            EXPECT_TRUE(floats(u8"请输入公会名称！"));
            // A refused name must not start a search. The flag decides how the next guild list is
            // treated, so leaving it set would turn an ordinary page into a search result.
            EXPECT_FALSE(KGuildData::mData->m_bSearching);
        }
        ASSERT_TRUE(framesUntil([] { return watches() == 0; }));
        frames(60);  // the dialog has closed and let go of the data
        EXPECT_EQ(KGuildData::mData, nullptr);
    }
}

TEST_F(KGuildDataTest, PositionNamesAndOfferRewardKinds) {
    const struct {
        int position;
        const char* name;
    } positions[] = {{0, u8"会长"}, {1, u8"副会长"}, {2, u8"长老"}, {3, u8"精英"}, {4, u8"普通会员"}};
    for (const auto& p : positions) {
        // The null check comes first because comparing a null character pointer with a std::string
        // is undefined behaviour.
        ASSERT_NE(KGuildData::getPositionName(p.position), nullptr);
        EXPECT_EQ(KGuildData::getPositionName(p.position), gbk(p.name));
    }
    // Valid positions run from 0 to 4. The values just outside, -1 and 5, give null, so callers
    // must test the result before they use it as text.
    EXPECT_EQ(KGuildData::getPositionName(-1), nullptr);
    EXPECT_EQ(KGuildData::getPositionName(5), nullptr);

    const char* const kinds[] = {u8"狩猎", u8"除魔", u8"巡逻", u8"采集", u8"侦查", u8"修筑"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kinds[i]);
        EXPECT_EQ(KGuildData::getOfferRewardTaskIndex(gbk(kinds[i]).c_str()), i);
        // The same characters in UTF-8 are different bytes and do not match, so a caller must pass
        // the name in GBK. An unknown name and an empty one also give -1.
        EXPECT_EQ(KGuildData::getOfferRewardTaskIndex(kinds[i]), -1) << "the table is GBK";
    }
    EXPECT_EQ(KGuildData::getOfferRewardTaskIndex(gbk(u8"钓鱼").c_str()), -1);
    EXPECT_EQ(KGuildData::getOfferRewardTaskIndex(""), -1);
}

}  // namespace
}  // namespace guildtest
