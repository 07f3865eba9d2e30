// The chat data: its friend requests as the loopback server receives them,
// the add-friend dialog, the replies it applies (friend states, the pending
// status, player descriptions cut anywhere, gifts), the private history with
// its unread marks, and the item show to the world channel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "PLAYER.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/ui/EditBox.h"
#include "gameunit/Friend.h"
#include "gameunit/Role.h"
#include "gameunit/xpCommon.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "support/records/RecordWriter.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/KChatItemShowMenu.h"
#include "ui/klib/KInputDlg.h"

namespace chattest {
namespace {

// Passes a braced list on as the pointer and length the array type is built from, so that a test
// can give id, state and icon lists of any length, uneven ones included.
DynArray<int> ints(std::vector<int> values) {
    return DynArray<int>(values.data(), int(values.size()));
}

// A private line with just its two ends and its text set. One end is kOwnId in the tests and the
// other is the partner under whom the history files it.
CQChatMsg* privateChat(int src, int dest, const std::string& text) {
    CHANNEL_Chat record;
    record.setSrc(src);
    record.setDest(dest);
    record.setMsg(text);
    return CQChatMsg::create(&record);
}

// Sends requests through the chat data and reads them back on the loopback server, or hands a
// reply straight to onReceiveData without the network.
class KChatDataTest : public ChatFixture {
  protected:
    // The reply waits the connection holds at the moment. A test reads it before and after a
    // request to learn whether that request registered one.
    unsigned int watches() { return net()->getNetSocketConnection()->getConnection()->getWatchCount(); }
    // Opens the dialog and looks for it among the root layer's children, as the popup call gives
    // back just a status of 0. The last match wins, so a dialog still closing does not hide the
    // new one. Half a second of frames then passes before the caller taps. Null when no dialog was
    // added.
    KInputDlg* openDialog() {
        EXPECT_EQ(0, data()->popupAddFriendDlg());
        KInputDlg* dialog = nullptr;
        for (engine::Node* child : root()->getChildren()) {
            if (auto* found = dynamic_cast<KInputDlg*>(child)) dialog = found;
        }
        frames(30);
        return dialog;
    }
};

// Each row makes one call, fetches the request the server decoded under 21 and the row's subtype,
// and checks its fields. The column waits tells whether the call must add a reply wait: friend
// states (36) and descriptions (45) add none, the other seven add one.
TEST_F(KChatDataTest, RequestsReachTheServerWithTheirFieldsAndReplyWait) {
    const int ids[] = {5, 6, 7};
    const struct {
        const char* name;
        std::function<int()> call;
        int sub;
        bool waits;
        std::function<void(const peer::GameTestMessage&)> check;
    } cases[] = {
        {"add", [] { return data()->sPLAYER_AddFriend(12); }, 30, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(12, m.as<PLAYER_AddFriend>()->getTargetId()); }},
        {"add by name", [] { return data()->sPLAYER_AddFriendByName("Zed"); }, 33, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ("Zed", m.as<PLAYER_AddFriendByName>()->getName()); }},
        {"remove", [] { return data()->sPLAYER_RemoveFriend(12); }, 34, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(12, m.as<PLAYER_RemoveFriend>()->getTargetId()); }},
        {"friend states", [] { return data()->sPLAYER_RequestFriendState(); }, 36, false,
         [](const peer::GameTestMessage& m) { EXPECT_NE(nullptr, m.as<PLAYER_RequestFriendState>()); }},
        {"gift list", [] { return data()->sPLAYER_GetFriendGiftList(); }, 37, true,
         [](const peer::GameTestMessage& m) { EXPECT_NE(nullptr, m.as<PLAYER_GetFriendGiftList>()); }},
        {"give gift", [&ids] { data()->sPLAYER_GiveFriendGift(ids, 2); return 0; }, 39, true,
         [](const peer::GameTestMessage& m) {
             auto* gift = m.as<PLAYER_GiveFriendGift>();
             // The count passed is 2 although the array holds three ids, so 7 must stay out of the
             // message.
             ASSERT_EQ(2, gift->getPlayerIds().length());
             EXPECT_EQ(6, gift->getPlayerIds()[1]);
             EXPECT_EQ(0, gift->getGameItemId());
         }},
        {"descriptions", [&ids] { data()->sPLAYER_RequestChatPlayerDesc(ids, 3); return 0; }, 45, false,
         [](const peer::GameTestMessage& m) {
             auto* desc = m.as<PLAYER_RequestChatPlayerDesc>();
             ASSERT_EQ(3, desc->getPlayerIds().length());
             EXPECT_EQ(7, desc->getPlayerIds()[2]);
         }},
        {"status", [] { return data()->sPLAYER_ChangeFriendStatus(12, -2); }, 114, true,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(12, m.as<PLAYER_ChangeFriendStatus>()->getFriendId());
             EXPECT_EQ(-2, m.as<PLAYER_ChangeFriendStatus>()->getStatus());
         }},
        {"gift friends", [] { return data()->sPLAYER_GetGiftFriends(1); }, 116, true,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(1, m.as<PLAYER_GetGiftFriends>()->getType()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for every row, so waits left over from earlier rows do not matter; only the
        // difference this call makes is compared.
        const unsigned int before = watches();
        EXPECT_EQ(0, c.call());
        // The table keeps subtypes as int while the lookup takes a signed char; the largest, 116,
        // still fits below 127.
        auto request = sent(21, static_cast<signed char>(c.sub));
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(before + (c.waits ? 1u : 0u), watches());
        // A message that did not decode stops the test here with its decode problem, before the
        // row's check reads fields from it.
        ASSERT_NE(nullptr, request->message) << request->decodeProblem;
        c.check(*request);
    }
    // Left by the status row, which sent -2 for friend 12. No reply has come to clear it, and the
    // gift friends request after it leaves it alone.
    EXPECT_EQ(-2, data()->getPendingFriendStatus());
    EXPECT_EQ(12, data()->getPendingFriendId());
}

// Negative ids, a null name and an empty id list are turned away before anything reaches the
// connection. The description call returns nothing, so for it the silence on subtype 45 is the
// only sign.
TEST_F(KChatDataTest, RefusedRequestsReturnMinusOneAndSendNothing) {
    const int ids[] = {5};
    EXPECT_EQ(-1, data()->sPLAYER_AddFriend(-1));
    EXPECT_EQ(-1, data()->sPLAYER_RemoveFriend(-3));
    EXPECT_EQ(-1, data()->sPLAYER_AddFriendByName(nullptr));
    data()->sPLAYER_RequestChatPlayerDesc(ids, 0);
    EXPECT_TRUE(nothingSent(21, 30));
    EXPECT_TRUE(nothingSent(21, 34));
    EXPECT_TRUE(nothingSent(21, 33));
    EXPECT_TRUE(nothingSent(21, 45));
}

// Runs the dialog twice: confirmed empty it shows a notice and sends no request, confirmed with a
// name it sends the name and shows no notice.
TEST_F(KChatDataTest, TheAddFriendDialogAsksForANameAndSendsIt) {
    KInputDlg* dialog = openDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(engine::Point(480, 320), dialog->getPosition());
    EXPECT_EQ(5, dialog->getZOrder());
    snapshot("chat_add_friend_dialog");
    // The yes button lies 80 points below the dialog's centre at (480, 320).
    tap(480, 240);  // yes, with nothing typed
    EXPECT_EQ(std::vector<std::string>{std::string(u8"请输入玩家名称！")}, notices());
    EXPECT_TRUE(nothingSent(21, 33));
    frames(60);

    dialog = openDialog();
    ASSERT_NE(nullptr, dialog);
    dialog->getEditBox()->typeText("Zed");
    tap(480, 240);
    auto request = sent(21, 33);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ("Zed", request->as<PLAYER_AddFriendByName>()->getName());
    EXPECT_TRUE(notices().empty());
}

TEST_F(KChatDataTest, FriendStatesSkipAnIdThatIsNoFriend) {
    TOVRA::Friend* first = addFriend(11, "A");
    TOVRA::Friend* second = addFriend(12, "B");
    // Two ids but one state: the whole reply is dropped, so even friend 11, who has a matching
    // state, keeps 0.
    PLAYER_FriendState uneven;
    uneven.setIds(ints({11, 12}));
    uneven.setStates(ints({1}));
    EXPECT_FALSE(data()->onReceiveData(&uneven));
    EXPECT_EQ(0, first->m_nState);
    PLAYER_FriendState states;
    // 99 sits between the two friends on purpose. Skipping it must neither end the loop nor shift
    // the states, so 12 still gets the third one.
    states.setIds(ints({11, 99, 12}));
    states.setStates(ints({1, 1, 1}));
    EXPECT_FALSE(data()->onReceiveData(&states));
    EXPECT_EQ(1, first->m_nState);
    EXPECT_EQ(1, second->m_nState);
}

// The operation result used here names no friend, so the chat data has to remember at sending time
// whom the status was for. Taking the currently selected friend when the answer comes would mark B
// instead of A.
TEST_F(KChatDataTest, AStatusGoesToTheFriendItWasSentForOnceItSucceeds) {
    TOVRA::Friend* a = addFriend(11, "A");
    TOVRA::Friend* b = addFriend(12, "B");
    data()->getCurFriendInfo().id = 11;
    data()->sPLAYER_ChangeFriendStatus(11, 3);
    data()->getCurFriendInfo().id = 12;  // B selected before the answer
    // A refusal shows its text and changes no friend, and the pending status of 3 stays, so the
    // success that follows can still apply it.
    PLAYER_OperationResult refused;
    refused.setSuccess(0);
    refused.setDesc("no");
    EXPECT_FALSE(data()->onReceiveData(&refused));
    EXPECT_EQ(3, data()->getPendingFriendStatus());
    EXPECT_EQ(0, a->m_cStatus);
    PLAYER_OperationResult done;
    done.setSuccess(1);
    done.setDesc("");
    data()->onReceiveData(&done);
    EXPECT_EQ(3, a->m_cStatus);
    EXPECT_EQ(0, b->m_cStatus);
    // Applying the status also clears it. Otherwise the next successful result, whatever request
    // it answers, would write the old status to A once more.
    EXPECT_EQ(KChatData::kNoPendingStatus, data()->getPendingFriendStatus());
    EXPECT_EQ(std::vector<std::string>{"no"}, notices()) << "an empty text shows nothing";
    // Applied again, nothing is pending any more.
    a->m_cStatus = 0;
    data()->onReceiveData(&done);
    EXPECT_EQ(0, a->m_cStatus);
}

// The third argument of addFriend is the relation: 2 makes a friend, 1 a mere chat partner, who
// has a record in the role but does not count as a friend.
TEST_F(KChatDataTest, FriendRecordQueries) {
    addFriend(11, "A", 2);
    addFriend(12, "B", 1);
    EXPECT_TRUE(KChatData::isFriend(11));
    EXPECT_FALSE(KChatData::isFriend(12)) << "a chat partner is no friend";
    EXPECT_FALSE(KChatData::isFriend(13));
    // The setter returns the state it replaces, here the initial 0. Of 0x1FE just the byte 0xFE is
    // kept, which reads as -2 when signed, and the next call hands that back as the old state.
    EXPECT_EQ(0, KChatData::setFriendState(11, 0x1FE));
    EXPECT_EQ(-2, KChatData::getFriendState(11)) << "the low byte, signed";
    EXPECT_EQ(-2, KChatData::setFriendState(11, 4));
    // Without a record for 13 both calls answer 0, and setting does not create one.
    EXPECT_EQ(0, KChatData::setFriendState(13, 4));
    EXPECT_EQ(0, KChatData::getFriendState(13));
}

// Three descriptions: each 4 + 2 + name + 4 + 1 + 1 bytes.
records::Rows descriptions() {
    using namespace records;
    // The leading count, then per player the id, name, level, job and VIP level. The empty name
    // and the job of -1 are the edge values: a record with no name bytes still counts, and the job
    // must read back signed.
    return {i32(3),
            i32(101), text("Ann"), i32(30), i8(2), i8(5),
            i32(102), text(""), i32(31), i8(-1), i8(0),
            i32(103), text("Zoe"), i32(32), i8(4), i8(1)};
}

// Feeds every prefix of the 46 bytes, from none to all, as a reply. A record whose last byte is
// missing must be left out, and the records before it must stay.
TEST_F(KChatDataTest, DescriptionsCutAnywhereKeepOnlyTheWholeOnes) {
    const std::string whole = records::writeString(descriptions());
    // Where each record ends, after the 4 bytes of the count: 19, 31 and 46. A cut at 30 therefore
    // leaves one whole player and a cut at 31 leaves two.
    const size_t ends[] = {4 + 15, 4 + 15 + 12, 4 + 15 + 12 + 15};
    ASSERT_EQ(ends[2], whole.size());
    PLAYER_RequestChatPlayerDescResult reply;
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        reply.setChatPlayerInfos(records::bytesOf(whole.substr(0, cut)));
        EXPECT_FALSE(data()->onReceiveData(&reply));
        size_t expected = 0;
        for (size_t end : ends) expected += cut >= end ? 1 : 0;
        // Equality also shows that each reply replaces the list; if players were appended, the
        // size would soon pass the expected one.
        ASSERT_EQ(expected, data()->getLastPlayerInfo().size());
    }
    // The last pass of the loop cut nothing off, so the list now holds all three players.
    const std::vector<KChatData::PlayerInfo>& players = data()->getLastPlayerInfo();
    EXPECT_EQ(101, players[0].id);
    EXPECT_EQ("Ann", players[0].name);
    EXPECT_EQ(30, players[0].playerLevel);
    EXPECT_EQ(2, players[0].job);
    EXPECT_EQ(5, players[0].vipLevel);
    EXPECT_EQ(0, players[0].relation);
    EXPECT_EQ("", players[1].name);
    EXPECT_EQ(-1, players[1].job);
    EXPECT_EQ("Zoe", players[2].name);
    // A count far beyond the bytes, and a negative one.
    using namespace records;
    // Reading has to stop where the bytes end and not trust the count: one whole record follows,
    // so one player is kept. With -4 none is read, although the same record is there, and the
    // player from the reply before is gone too.
    reply.setChatPlayerInfos(write({i32(0x7FFFFFFF), i32(101), text("Ann"), i32(30), i8(2), i8(5)}));
    data()->onReceiveData(&reply);
    EXPECT_EQ(1u, data()->getLastPlayerInfo().size());
    reply.setChatPlayerInfos(write({i32(-4), i32(101), text("Ann"), i32(30), i8(2), i8(5)}));
    data()->onReceiveData(&reply);
    EXPECT_TRUE(data()->getLastPlayerInfo().empty());
}

// Every player name from the server is cut as a chat line's names are, between characters and
// marked, before any page lays it out: a description (21/46), an added friend (21/31, as the
// friend page takes it and as the role takes it when no chat page stops it) and the friends a
// gift can go to (21/117); the fields after the name still read.
TEST_F(KChatDataTest, EveryNameFromTheServerIsCutByTheChatLinesRule) {
    // Three UTF-8 bytes a character make 63,000 bytes, and a limit counted in bytes can fall
    // inside a character, which plain ASCII names would not show.
    std::string chinese;
    for (int i = 0; i < 21000; ++i) chinese += u8"云";
    struct Case {
        const char* what;
        std::string name;
        bool cut;
    };
    // The first two rows pin the bound itself: a name of exactly kMaxNameBytes stays as it is, and
    // one byte more gets cut.
    const Case cases[] = {
        {"at the bound", std::string(ChatManager::kMaxNameBytes, 'a'), false},
        {"one byte past it", std::string(ChatManager::kMaxNameBytes + 1, 'a'), true},
        {"63,000 bytes of wide characters", chinese, true},
    };
    // One way a name comes in. Each entry feeds the name through its own reply and returns what
    // was stored, so a single loop can hold all four to the same rule.
    struct Road {
        const char* what;
        // The name as that road keeps it, the level beside it checked.
        std::function<std::string(const std::string&)> receive;
    };
    const Road roads[] = {
        {"21/46 description",
         [&](const std::string& name) {
             using namespace records;
             PLAYER_RequestChatPlayerDescResult reply;
             reply.setChatPlayerInfos(write({i32(1), i32(101), text(name), i32(30), i8(2), i8(5)}));
             data()->onReceiveData(&reply);
             EXPECT_EQ(1u, data()->getLastPlayerInfo().size());
             // A failed EXPECT goes on, so an empty list needs its own way out before element 0 is
             // read. ASSERT is no choice here, as it cannot be used in a function that returns a
             // value.
             if (data()->getLastPlayerInfo().empty()) return std::string();
             // The VIP level is the last field of the record, behind the name. It reads 5 only if
             // the reader moved past the full name as sent, not past the shortened one.
             EXPECT_EQ(5, data()->getLastPlayerInfo()[0].vipLevel);
             return data()->getLastPlayerInfo()[0].name;
         }},
        {"21/31 added friend, chat data",
         [&](const std::string& name) {
             PLAYER_AddFriendOk added;
             added.setId(102);
             added.setName(name);
             added.setPlayerLevel(30);
             data()->onReceiveData(&added);
             EXPECT_EQ(30, data()->getAddFriendInfo().playerLevel);
             return data()->getAddFriendInfo().name;
         }},
        {"21/31 added friend, the role",
         [&](const std::string& name) {
             // The same id is used for every case, so the friend from the case before has to go
             // first, or his old name could be the one read back.
             TOVRA::Role::shareRole()->removeFriend(103);
             PLAYER_AddFriendOk added;
             added.setId(103);
             added.setName(name);
             EXPECT_TRUE(xpCommon::handlePlayerMsg(&added));
             TOVRA::Friend* entry = KChatData::getFriendFromRole(103);
             EXPECT_NE(entry, nullptr);
             return entry != nullptr ? entry->m_strName.getStlString() : std::string();
         }},
        {"21/117 gift friends",
         [&](const std::string& name) {
             PLAYER_SendGiftFriends friends;
             // Ids, names and jobs carry one element each, and the name is the only thing that
             // varies.
             friends.setPlayerIds(ints({104}));
             DynArray<std::string> names(1);
             names[0] = name;
             friends.setPlayerNames(names);
             DynArray<signed char> jobs(1);
             jobs[0] = 2;
             friends.setPlayerJobs(jobs);
             data()->onReceiveData(&friends);
             EXPECT_EQ(1u, data()->getGiftFriends().size());
             return data()->getGiftFriends().empty() ? std::string() : data()->getGiftFriends()[0].name;
         }},
    };
    for (const Road& road : roads) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(road.what) + ", " + c.what);
            const std::string kept = road.receive(c.name);
            // Checked apart from the comparison below, whose expected text comes from
            // cutReceivedText itself: were that function to return too much, both sides would
            // agree and just this line would fail.
            EXPECT_LE(kept.size(), ChatManager::kMaxNameBytes);
            EXPECT_EQ(kept, c.cut ? ChatManager::cutReceivedText(c.name, ChatManager::kMaxNameBytes, -1) : c.name);
        }
    }
    // The role is shared, so the friend added by the third road is taken out again.
    TOVRA::Role::shareRole()->removeFriend(103);
}

// Four replies, each filling its own record in the chat data. Adding and removing stop there: the
// role's friend list stays as it was, and changing it is left to others.
TEST_F(KChatDataTest, AddRemoveAndGiftRepliesFillTheirRecords) {
    PLAYER_AddFriendOk added;
    added.setId(40);
    added.setName("Kit");
    added.setSex(1);
    added.setState(1);
    added.setGift(1);
    added.setStatus(-2);
    added.setVipLevel(4);
    added.setPlayerLevel(22);
    added.setJob(3);
    data()->onReceiveData(&added);
    const KChatData::PlayerInfo& info = data()->getAddFriendInfo();
    EXPECT_EQ(40, info.id);
    EXPECT_EQ("Kit", info.name);
    EXPECT_EQ(1, info.sex);
    EXPECT_EQ(1, info.state);
    EXPECT_TRUE(info.gift);
    EXPECT_EQ(-2, info.status);
    EXPECT_EQ(4, info.vipLevel);
    EXPECT_EQ(22, info.playerLevel);
    EXPECT_EQ(3, info.job);
    // The reply has no relation set; the chat data fills in 2, the value that stands for a friend.
    EXPECT_EQ(2, info.relation);
    EXPECT_EQ(0, TOVRA::Role::shareRole()->m_pFriends->count()) << "the friend page adds the friend";

    addFriend(41, "Old");
    PLAYER_RemoveFriendOk removed;
    removed.setTargetId(41);
    data()->onReceiveData(&removed);
    EXPECT_EQ(41, data()->getDeletedFriendId());
    EXPECT_EQ(std::vector<std::string>{std::string(u8"成功删除好友!")}, notices());
    // The removal is noted by id and announced, yet the friend is still in the role's list
    // afterwards.
    EXPECT_NE(nullptr, KChatData::getFriendFromRole(41));

    PLAYER_SendFriendGiftList gifts;
    gifts.setGameItemIds(ints({7, 8}));
    gifts.setGameItemIcons(ints({70, 80}));
    DynArray<std::string> names(2);
    names[0] = "Rose";
    names[1] = "Cake";
    gifts.setGameItemNames(names);
    data()->onReceiveData(&gifts);
    ASSERT_EQ(2u, data()->getGifts().size());
    EXPECT_EQ(80, data()->getGifts()[1].icon);
    EXPECT_EQ("Cake", data()->getGifts()[1].name);
    // Two ids and two names but one icon now. The reply is ignored as a whole, and the two gifts
    // from the reply before remain.
    gifts.setGameItemIcons(ints({70}));
    data()->onReceiveData(&gifts);
    EXPECT_EQ(2u, data()->getGifts().size()) << "uneven lists are ignored";

    PLAYER_SendGiftFriends friends;
    friends.setPlayerIds(ints({3}));
    DynArray<std::string> friendNames(1);
    friendNames[0] = "Lu";
    friends.setPlayerNames(friendNames);
    DynArray<signed char> jobs(1);
    jobs[0] = 2;
    friends.setPlayerJobs(jobs);
    data()->onReceiveData(&friends);
    ASSERT_EQ(1u, data()->getGiftFriends().size());
    EXPECT_EQ("Lu", data()->getGiftFriends()[0].name);
    EXPECT_EQ(2, data()->getGiftFriends()[0].job);
}

// Covers the limit per partner, which end of a line decides the partner, and the unread marks,
// which are kept beside the lines and set by separate calls.
TEST_F(KChatDataTest, PrivateHistoryKeepsTheLastHundredPerPartnerWithoutTouchingUnread) {
    for (int i = 1; i <= 101; ++i) data()->addFriendMsgRecord(privateChat(5, kOwnId, std::to_string(i)));
    KChatData::FriendMsgRecord* record = data()->getFriendMsgRecordById(5);
    ASSERT_NE(nullptr, record);
    ASSERT_EQ(100u, record->msgs.size());
    // The 101st line pushed out the oldest, \"1\", so the history runs from \"2\" to \"101\".
    EXPECT_EQ("2", record->msgs.front().chat.getMsg());
    EXPECT_EQ("101", record->msgs.back().chat.getMsg());
    EXPECT_EQ(KChatData::getChatTime(), record->msgs.back().time);
    EXPECT_EQ(19u, record->msgs.back().time.size()) << record->msgs.back().time;

    // The role's own line has kOwnId as its source, so it is filed under the receiver, 6. Partner
    // 5 and partner 6 make the two records counted below.
    KChatData::FriendMsgRecord* own = data()->addFriendMsgRecord(privateChat(kOwnId, 6, "mine"));
    ASSERT_NE(nullptr, own);
    EXPECT_EQ(6, own->friendId);
    EXPECT_EQ(2u, data()->getFriendMsgRecords().size());

    EXPECT_FALSE(data()->hasFriendMessageUnread());
    data()->setFriendMessageUnreadByPlayerId(5, true);
    data()->addFriendMsgRecord(privateChat(5, kOwnId, "more"));
    EXPECT_TRUE(data()->hasFriendMessageUnreadByPlayerId(5)) << "filing leaves the mark";
    EXPECT_FALSE(data()->hasFriendMessageUnreadByPlayerId(6));
    EXPECT_TRUE(data()->hasFriendMessageUnread());
    // The clearing call takes no id; it works on the friend selected here. With 5 cleared and 6
    // unmarked, the overall query turns false as well.
    data()->getCurFriendInfo().id = 5;
    data()->clearCurFriendMessageUnread();
    EXPECT_FALSE(data()->hasFriendMessageUnread());

    data()->addFriendMsgRecord(privateChat(-1, kOwnId, "odd"));
    // Set directly on the record, since the setter ignores negative ids. The mark then survives an
    // attempt to clear it, and the query by id still answers false.
    data()->getFriendMsgRecordById(-1)->unread = true;
    data()->setFriendMessageUnreadByPlayerId(-1, false);
    EXPECT_TRUE(data()->getFriendMsgRecordById(-1)->unread) << "no negative id is touched";
    EXPECT_FALSE(data()->hasFriendMessageUnreadByPlayerId(-1));
}

// Follows one item from the sender to the link a reader sees: the request as the server gets it,
// then a menu built from that same message.
TEST_F(KChatDataTest, AnItemShowCarriesItsNameAsJsonAndReadsBackAsTheLink) {
    // A quote and a backslash, the two characters that would break the JSON text if they were put
    // in unescaped.
    const std::string name = "a\"b\\c";
    EXPECT_TRUE(data()->sendItemShowToWorld(5, 0, name.c_str(), engine::Color3(255, 0, 0)));
    auto request = sent(22, 1);
    ASSERT_TRUE(request.has_value());
    // A show is sent without waiting for a reply.
    EXPECT_EQ(0u, watches());
    auto* chat = request->as<CHANNEL_Chat>();
    ASSERT_NE(nullptr, chat) << request->decodeProblem;
    EXPECT_EQ(kOwnId, chat->getSrc());
    EXPECT_EQ("Me", chat->getSrcName());
    EXPECT_EQ(-1, chat->getDest());
    EXPECT_EQ("", chat->getDestName());
    EXPECT_EQ(5, chat->getGameitemId());
    EXPECT_EQ(0, chat->getGameitemType());
    // The own VIP level travels in the task id field: 3 here, and -1 in the next test, where it is
    // hidden.
    EXPECT_EQ(3, chat->getTaskId());
    EXPECT_EQ(0, chat->getSpeedType());
    // Compared as plain text, so the key order, the space after the comma and the colour written
    // as a string in braces are all fixed by this line.
    EXPECT_EQ("{\"itemName\":\"a\\\"b\\\\c\", \"color3BStr\":\"{255,0,0}\"}", chat->getMsg());

    KChatItemShowMenu* link = KChatItemShowMenu::create(CQChatMsg::create(chat));
    ASSERT_NE(nullptr, link);
    // The link gives back the bare name with the escapes undone; the brackets checked below belong
    // to its label alone.
    EXPECT_EQ(name, link->getItemName());
    auto* item = dynamic_cast<engine::MenuItemSprite*>(link->getChildren()[0]);
    ASSERT_NE(nullptr, item);
    auto* normal = dynamic_cast<engine::TtfLabel*>(item->getNormalImage());
    auto* pressed = dynamic_cast<engine::TtfLabel*>(item->getSelectedImage());
    ASSERT_NE(nullptr, normal);
    EXPECT_EQ(std::string(u8"【") + name + std::string(u8"】"), normal->getString());
    EXPECT_EQ(engine::Color3(255, 0, 0), normal->getColor());
    // The pressed label turns grey whatever the item's colour is.
    EXPECT_EQ(engine::Color3(166, 166, 166), pressed->getColor());
}

TEST_F(KChatDataTest, AnItemShowHidesTheOwnVipLevelOnRequestAndRefusesBadItems) {
    hideOwnVip(true);
    EXPECT_FALSE(KChatData::isShowVip());
    EXPECT_TRUE(data()->sendItemShowToWorld(5, 2, "Axe", engine::Color3(1, 2, 3)));
    auto request = sent(22, 1);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(-1, request->as<CHANNEL_Chat>()->getTaskId());
    EXPECT_EQ("{\"itemName\":\"Axe\", \"color3BStr\":\"{1,2,3}\"}", request->as<CHANNEL_Chat>()->getMsg());
    // A negative type, a negative id and a null name are each refused. The one valid show was
    // already fetched above, so no further message may turn up.
    EXPECT_FALSE(data()->sendItemShowToWorld(5, -1, "Axe", engine::Color3(1, 2, 3)));
    EXPECT_FALSE(data()->sendItemShowToWorld(-1, 0, "Axe", engine::Color3(1, 2, 3)));
    EXPECT_FALSE(data()->sendItemShowToWorld(5, 0, nullptr, engine::Color3(1, 2, 3)));
    EXPECT_TRUE(nothingSent(22, 1));
}

// The limit counts partners who are not friends and drops the one whose last line is oldest. The
// friend's record comes on top of it, hence the one added to the limit below.
TEST_F(KChatDataTest, PartnersWhoAreNoFriendsKeepTheNewestHundredAndFriendsStay) {
    addFriend(1, "Friend");
    data()->addFriendMsgRecord(privateChat(1, kOwnId, "from a friend"));
    // Partner 1000 writes first and again after 50 others: counted by his last line.
    data()->addFriendMsgRecord(privateChat(1000, kOwnId, "first"));
    // By last line the order becomes 1001 to 1050, then 1000, then 1051 to 1149. The 101st
    // stranger, 1100, is the first to push one out, and by 1149 fifty have gone: exactly 1001 to
    // 1050. What stays is 1000 and the 99 from 1051 on.
    for (int id = 1001; id < 1150; ++id) {
        data()->addFriendMsgRecord(privateChat(id, kOwnId, "hi"));
        if (id == 1050) data()->addFriendMsgRecord(privateChat(1000, kOwnId, "again"));
    }
    EXPECT_EQ(size_t(KChatData::kMaxStrangerRecords) + 1, data()->getFriendMsgRecords().size());
    ASSERT_NE(nullptr, data()->getFriendMsgRecordById(1)) << "a friend's history stays";
    ASSERT_NE(nullptr, data()->getFriendMsgRecordById(1000));
    // Writing again moved his record to the newest place with its first line intact; it was not
    // started afresh.
    EXPECT_EQ(2u, data()->getFriendMsgRecordById(1000)->msgs.size());
    EXPECT_EQ(nullptr, data()->getFriendMsgRecordById(1001));
    EXPECT_EQ(nullptr, data()->getFriendMsgRecordById(1050));
    EXPECT_NE(nullptr, data()->getFriendMsgRecordById(1051));
    EXPECT_NE(nullptr, data()->getFriendMsgRecordById(1149));
    // Found by id, also for a record of the role's own line.
    data()->addFriendMsgRecord(privateChat(kOwnId, 1149, "mine"));
    // The role's own line joins the record its partner opened, found by the receiver's id, and
    // does not start a second one.
    EXPECT_EQ(2u, data()->getFriendMsgRecordById(1149)->msgs.size());
}

}  // namespace
}  // namespace chattest
