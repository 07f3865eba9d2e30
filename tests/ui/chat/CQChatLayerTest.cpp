// The chat window: a fresh window at each role login, routing of the lines
// the loopback game server sends to the pages the window made, the history
// batch (22/10) replayed to the pages only and read no further than its
// bytes, the page remembered across closing, unread friend lines opening
// the friend page, closing back to the heads-up layer, touches kept from the
// map, and a picture of the window over the heads-up layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ACCOUNT.h"
#include "CHANNEL.h"
#include "ProtocolCreator.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItem.h"
#include "net/socket/qorNetHandleNode.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "scene/CQMainSceneLayer.h"
#include "support/records/ChatLineRecords.h"
#include "support/records/PlayerDataWriter.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/KChatBaseChannel.h"
#include "ui/chat/KChatMessageList.h"

namespace chattest {
namespace {

using records::ChatLineRecord;

// Lines on each page: the world, area and guild pages' lists, and the
// friend page's history in the chat data (it lists only the current friend's).
struct PageLines {
    int world = 0;
    int friends = 0;
    int area = 0;
    int guild = 0;
    // EXPECT_EQ compares whole PageLines values, so one assertion checks four pages at once. A
    // count that is off on any page fails it.
    bool operator==(const PageLines& o) const {
        return world == o.world && friends == o.friends && area == o.area && guild == o.guild;
    }
};

// GoogleTest prints both sides of a failed comparison through this operator. The order is world,
// friends, area, guild, the same as in the brace lists of the tests, so {1, 0, 1, 0} reads as one
// world line and one area line.
std::ostream& operator<<(std::ostream& out, const PageLines& l) {
    return out << "{" << l.world << ", " << l.friends << ", " << l.area << ", " << l.guild << "}";
}

// A touch layer standing in for the map under the window: it logs what reaches it.
class Beneath : public qorUiTouchLayer {
  public:
    // The layer comes back autoreleased. The caller must add it to a parent before the pool
    // drains, or it is destroyed.
    static Beneath* create() {
        auto* layer = new Beneath();
        layer->init();
        layer->setTouchEnabled(true, true);
        layer->autorelease();
        return layer;
    }
    // Returning true claims the touch, and the counter rises once for each touch that gets down to
    // this layer.
    bool touchBegan(engine::Touch* /*touch*/) override {
        ++m_nTouches;
        return true;
    }
    int m_nTouches = 0;
};

// Drives the real chat manager, its window and the heads-up layer against the fixture's loopback
// server. The helpers are mostly static because they read shared singletons. That shared state is
// also why SetUp and TearDown must reset what a test leaves behind.
class CQChatLayerTest : public ChatFixture {
  protected:
    // The base fixture goes first because the layer manager is used right after it. Registering
    // the create function lets open("CQMainSceneLayer") build the layer by name. mChatShowState is
    // static and outlives a layer, so it is put back to 0 before each test.
    void SetUp() override {
        ChatFixture::SetUp();
        ChatManager::resetShared();
        manager()->getLayerInfo("CQMainSceneLayer")->setCreateLayerFunc(&qorCreateLayer<CQMainSceneLayer>);
        CQMainSceneLayer::mChatShowState = 0;
        // The role is past the first tutorial, whose layer would cover the town.
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 1;
    }
    // The heads-up layer is popped before the chat manager is reset because it holds its own
    // reference to the window it opened. The guide flag lives on the shared role and goes back to
    // 0 for the tests that follow.
    void TearDown() override {
        if (manager()->getLayer("CQMainSceneLayer") != nullptr)
            manager()->popLayerAtOnce("CQMainSceneLayer", false);
        ChatManager::resetShared();
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 0;
        ChatFixture::TearDown();
    }
    static ChatManager* chat() { return ChatManager::shareChatManager(); }
    // Gives null until a login or getChat() has made the window. A test that starts without either
    // must call chat()->getChat() before using this pointer.
    static CQChatLayer* window() { return chat()->getChatNotCreate(); }

    // The role's login as the server's answer drives it.
    static void login() {
        // A full block of player rows is written into the login answer because initPlayerData
        // reads the role from it. That call also makes the chat window: window() is null before
        // the first login and set after it.
        records::PlayerDataBlock block;
        ACCOUNT_RoleActorLoginOk ok;
        ok.setPlayerId(kOwnId);
        ok.setPlayerName("Me");
        ok.setPlayerData(records::write(block.rows()));
        TOVRA::Role::shareRole()->initPlayerData(&ok);
    }
    // World, area and guild are counted on the given layer, but friend lines come from the shared
    // chat data. Two windows can therefore be told apart by the first three counts and not by the
    // friend count.
    static PageLines lines(CQChatLayer* layer) {
        PageLines l;
        // The lines a page holds, laid out or waiting to be (while it is not shown).
        auto count = [layer](int page) {
            // A hidden page keeps its lines waiting instead of laying them out, so both numbers
            // are added to get what the page received. A page that does not exist counts as -1,
            // which keeps it from passing as an empty one.
            KChatBaseChannel* p = layer->getPage(page);
            return p != nullptr
                       ? p->getMessageList()->getItemCount() + static_cast<int>(p->getWaitingLineCount())
                       : -1;
        };
        l.world = count(CQChatLayer::kWorldPage);
        l.area = count(CQChatLayer::kAreaPage);
        l.guild = count(CQChatLayer::kGuildPage);
        // Adds up the histories of all friends, whichever friend is current on the page.
        for (const KChatData::FriendMsgRecord& record : data()->getFriendMsgRecords()) {
            l.friends += static_cast<int>(record.msgs.size());
        }
        return l;
    }
    // The server sends the line; true once the manager queued as many pops.
    bool sendLine(const ChatLineRecord& line, unsigned int queuedAfter) {
        // queuedAfter is the total the pop queue should have reached, not the number added by this
        // line. With two lines already queued, the next call has to pass 3; passing 1 would return
        // before the line arrived.
        CHANNEL_Chat message = records::chatOf(line);
        if (!m_tServer.push(0, peer::GameTestReply::of(message))) return false;
        return framesUntil([&] { return chat()->getCurMessageList()->count() >= queuedAfter; });
    }
    // The server sends the batch, then a world line to mark its end; true once the line came.
    bool sendBatch(CHANNEL_ChatSync& batch) {
        // History lines are not queued for pops, so the batch itself gives nothing to wait for.
        // The marker is sent after it on the same connection, and once the queue holds one line
        // the batch has been read too. The queue must be empty beforehand, or the wait ends early.
        if (!m_tServer.push(0, peer::GameTestReply::of(batch))) return false;
        return sendLine(marker(), 1);
    }
    // The marker is an ordinary world line. It adds one to the world page and one to the pop
    // queue, and expectations after sendBatch have to include it.
    static ChatLineRecord marker() { return {5002, "Bob", -1, "", "end", -1, 0, -1, 0}; }
    static ChatLineRecord worldLine(const std::string& text, int speedType = 0) {
        return {5001, "Ann", -1, "", text, -1, 0, -1, speedType};
    }
    // Opens the window from the heads-up layer's chat button.
    CQMainSceneLayer* openFromHud() {
        // The press is made by handing the menu handler an item with the button's tag, so no touch
        // position is involved. The one frame afterwards lets the opened window run once before
        // the test looks at it.
        auto* hud = dynamic_cast<CQMainSceneLayer*>(open("CQMainSceneLayer"));
        if (hud == nullptr) return nullptr;
        engine::MenuItem* button = engine::MenuItem::create();
        button->setTag(CQMainSceneLayer::kChatTag);
        hud->onMenuHandle(button);
        frames(1);
        return hud;
    }
    // The close button of the window.
    static void pressClose() {
        engine::MenuItem* item = engine::MenuItem::create();
        item->setTag(CQChatLayer::kCloseTag);
        window()->onHandleMenuEvent(item);
    }
    // Closing takes some frames, and the window is off the stage once it has no parent. The
    // assertion sits in a helper, so a failure here ends the helper but not the test that called
    // it.
    void closeAndWait() {
        pressClose();
        ASSERT_TRUE(framesUntil([] { return window()->getParent() == nullptr; }));
    }
    // Checks the visible flag of every page as well as the selected channel, so a tab that changes
    // without its page, or two pages shown together, gives false. The window must exist with all
    // its pages.
    static bool onlyPageShown(int page) {
        for (int i = 0; i < CQChatLayer::kPageCount; ++i) {
            if (window()->getPage(i)->isVisible() != (i == page)) return false;
        }
        return window()->getSelectedChannel() == page;
    }
    // Counts the handlers registered for the chat message type. No node for that type means nobody
    // has registered, which counts as 0.
    static int chatHandlers() {
        qorNetHandleNode* node = net()->getHandleNodeFromMainType(CQChatLayer::kChannelMainType);
        return node != nullptr ? static_cast<int>(node->getHandleCount()) : 0;
    }
};

// Two logins in a row must leave one working window. The handler count and the search for the old
// target show that the first window no longer listens, and the line sent last shows where messages
// now go.
TEST_F(CQChatLayerTest, EachLoginGivesAFreshWindowAndDropsTheOldOne) {
    EXPECT_FALSE(chat()->isChatLayerShow());
    EXPECT_EQ(window(), nullptr);
    login();
    CQChatLayer* first = window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isTouchClaimed());
    EXPECT_FALSE(chat()->isChatLayerShow()) << "made but off screen";
    const int handlers = chatHandlers();
    // Keeps the first window alive after the manager drops it, so that its reference count and
    // pages can still be read below.
    first->retain();
    login();
    CQChatLayer* second = window();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // References waiting in the autorelease pool still count. After the drain, a count of 1 is the
    // test's own retain and nothing else.
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(first->retainCount(), 1u) << "the manager let the old window go";
    EXPECT_EQ(chatHandlers(), handlers);
    EXPECT_EQ(net()->getHandleNodeFromMainType(22)->indexOfTarget(first), -1);

    ASSERT_TRUE(sendLine(worldLine("after"), 1));
    EXPECT_EQ(lines(second).world, 1);
    EXPECT_EQ(lines(first).world, 0) << "a later line reaches only the new window";
    first->release();
    net()->unRegisterHandleSegment(TOVRA::Role::shareRole());  // the login's own handlers
}

// Negative receivers name a channel and a positive one names a player. As an example, -7 gives {1,
// 0, 1, 0}: the line is on the world and area pages, while -12 reaches all four.
TEST_F(CQChatLayerTest, EachLineGoesToThePagesItsChannelNames) {
    const struct {
        const char* what;
        ChatLineRecord line;
        PageLines pages;
    } rows[] = {
        {"GM", {-12, "", -12, "", "gm"}, {1, 1, 1, 1}},
        {"system", {-7, "", -7, "", "sys"}, {1, 0, 1, 0}},
        {"world", {5001, "Ann", -1, "", "w"}, {1, 0, 0, 0}},
        {"area", {5001, "Ann", -2, "", "a"}, {0, 0, 1, 0}},
        {"guild", {5001, "Ann", -3, "", "g"}, {0, 0, 0, 1}},
        {"player to player", {5001, "Ann", kOwnId, "Me", "p"}, {0, 1, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Every row starts from a new window and empty chat data. Without both resets, the counts
        // of earlier rows would add up, the friend lines through the data and the others through
        // the pages.
        ChatManager::resetShared();
        data()->reset();
        ASSERT_NE(chat()->getChat(), nullptr);
        ASSERT_TRUE(sendLine(row.line, 1));
        EXPECT_EQ(lines(window()), row.pages);
        // Each of these lines is queued once for the pops, whatever its pages, and the world
        // message list stays empty.
        EXPECT_EQ(chat()->getWorldMessageList()->count(), 0u);
        auto* queued = dynamic_cast<CQChatMsg*>(chat()->getCurMessageList()->objectAtIndex(0));
        ASSERT_NE(queued, nullptr);
        EXPECT_EQ(queued->getMsg(), row.line.msg);
    }
}

// The refused line is given in three ways: through the server, through deliver, and straight to
// the window, where false means other handlers may still see it. The marker follows on the same
// connection, so its arrival proves that the refused line was read before the counts are checked.
TEST_F(CQChatLayerTest, AnErrorReplyChangesNothingAndPassesOn) {
    ASSERT_NE(chat()->getChat(), nullptr);
    CHANNEL_Chat refused = records::chatOf(worldLine("refused"));
    refused.setFlag(-1);
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(refused)));
    deliver(refused);  // also as the window would see one handed to it whole
    EXPECT_FALSE(window()->handleNetProtocol(&refused));
    ASSERT_TRUE(sendLine(marker(), 1));
    EXPECT_EQ(lines(window()), (PageLines{1, 0, 0, 0}));
    EXPECT_EQ(chat()->getCurMessageList()->count(), 1u);
}

TEST_F(CQChatLayerTest, OnlyWhatTheWindowActsOnIsConsumedAndAFailedSendShowsItsCause) {
    ASSERT_NE(chat()->getChat(), nullptr);
    // This call throws away notices from earlier steps. Reading them empties the list, which is
    // why the second row can expect none after the first row has shown one.
    notices();
    struct Case {
        const char* what;
        // For a send failure, errMainType is the module whose message could not go out: 22 is
        // taken by the chat window, 21 is left to others. The last row is no error message, so its
        // errMainType is not used.
        signed char mainType, subType, errMainType;
        bool consumed;
        std::vector<std::string> shown;
    } cases[] = {
        {"a chat line that could not go out", -127, 2, 22, true, {u8"网络连接超时，协议发送失败"}},
        {"another module's failure", -127, 2, 21, false, {}},
        {"a chat message the window does not read", 22, 2, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<AbstractData> message;
        // A failure message has to be filled in by hand, with its type and cause, while any other
        // type is built empty by ProtocolCreator. The unique_ptr owns both kinds, because
        // handleNetProtocol gets a plain pointer.
        if (c.mainType == qorErrProtocol::kMainType) {
            auto* error = new qorErrProtocol();
            error->setMainType(c.mainType);
            error->setSubType(c.subType);
            error->setErrMainType(c.errMainType);
            error->setErrSubType(1);
            error->setCause(u8"网络连接超时，协议发送失败");
            message.reset(error);
        } else {
            message.reset(ProtocolCreator::New(c.mainType, c.subType));
        }
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(window()->handleNetProtocol(message.get()), c.consumed);
        EXPECT_EQ(notices(), c.shown);
    }
}

// A big batch is spread over frames by a limit of kLinesPerFrame, and a live line arriving
// meanwhile joins the end of the same queue. It must not overtake older lines.
TEST_F(CQChatLayerTest, ALargeHistoryReplaysOverFramesAndALiveLineComesAfterIt) {
    ASSERT_NE(chat()->getChat(), nullptr);
    std::vector<ChatLineRecord> records;
    for (int i = 0; i < 3200; ++i) records.push_back({-1, u8"系统", -1, "", "old " + std::to_string(i)});
    std::unique_ptr<CHANNEL_ChatSync> batch = records::newChatSync(3200, records);
    // Starts a fresh allowance, so the batch can use a whole frame's worth of lines inside
    // handleNetProtocol itself. The next count depends on this.
    window()->onUpdate(0);  // a new frame
    EXPECT_TRUE(window()->handleNetProtocol(batch.get()));
    EXPECT_EQ(window()->getWaitingLineCount(), size_t(3200 - CQChatLayer::kLinesPerFrame));
    CHANNEL_Chat live = records::chatOf(worldLine("live"));
    EXPECT_TRUE(window()->handleNetProtocol(&live));
    EXPECT_EQ(window()->getWaitingLineCount(), size_t(3201 - CQChatLayer::kLinesPerFrame));
    EXPECT_EQ(chat()->getCurMessageList()->count(), 0u) << "the live line waits behind the history";
    int frames = 0;
    // The limit of 100 rounds ends the loop should the queue stop shrinking.
    while (window()->getWaitingLineCount() > 0 && frames < 100) {
        const size_t before = window()->getWaitingLineCount();
        window()->onUpdate(1.0f / 60);
        // The counts are unsigned: if the queue grew during a frame, the difference would wrap to
        // a huge number and fail this check as well.
        EXPECT_LE(before - window()->getWaitingLineCount(), size_t(CQChatLayer::kLinesPerFrame));
        ++frames;
    }
    // With 100 lines a frame, the batch leaves 3200 - 100 = 3100 waiting and the live line makes
    // 3101. That takes 31 full frames and one more for the last line, 32 in all.
    EXPECT_EQ(frames, 32);
    ASSERT_EQ(chat()->getCurMessageList()->count(), 1u) << "history lines pop nowhere";
    auto* popped = dynamic_cast<CQChatMsg*>(chat()->getCurMessageList()->objectAtIndex(0));
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->getMsg(), "live");
}

// The waiting bound counts records, not batches: however many batches come, no more than the
// bound wait, the oldest dropped, and a live line after them reaches the manager within the
// frames the bound takes.
TEST_F(CQChatLayerTest, TheWaitingBoundCountsTheRecordsOfEveryBatch) {
    ASSERT_NE(chat()->getChat(), nullptr);
    std::vector<ChatLineRecord> records;
    for (int i = 0; i < 3000; ++i) records.push_back({-1, u8"系统", -1, "", "old " + std::to_string(i)});
    std::unique_ptr<CHANNEL_ChatSync> batch = records::newChatSync(3000, records);
    window()->onUpdate(0);
    engine::LogCapture log;
    // Counts the log lines about dropped records so far. The total grows over the test, from 2
    // after the batches to 3 after the first later frame.
    auto dropLines = [&] {
        size_t n = 0;
        for (const engine::LogLine& line : log.lines()) n += line.text.find("are dropped") != std::string::npos;
        return n;
    };
    // The first batch still fits under the bound, and the second and third each push it over. That
    // gives two log lines for three batches.
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(window()->handleNetProtocol(batch.get()));
    EXPECT_LE(window()->getWaitingLineCount(), CQChatLayer::kWaitingMax);
    EXPECT_EQ(dropLines(), 2u) << "once for each batch that passed the bound";
    CHANNEL_Chat live = records::chatOf(worldLine("live"));
    // The queue is already full, so each live line pushes out one of the oldest records and the
    // size stays at the bound. The drops are collected and logged when the next frame runs.
    for (int n = 0; n < 50; ++n) EXPECT_TRUE(window()->handleNetProtocol(&live));
    EXPECT_EQ(window()->getWaitingLineCount(), CQChatLayer::kWaitingMax);
    EXPECT_EQ(dropLines(), 2u) << "the lines dropped in a frame wait for the frame's one log line";
    // A full queue empties in this many frames. The live lines stand at its end, so the first of
    // them reaches the pop queue in the last of these frames.
    const int bound = static_cast<int>(CQChatLayer::kWaitingMax) / CQChatLayer::kLinesPerFrame;
    int frames = 0;
    while (chat()->getCurMessageList()->count() == 0 && frames < 10 * bound) {
        window()->onUpdate(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(frames, bound);
    EXPECT_EQ(window()->getWaitingLineCount(), 0u);
    EXPECT_EQ(dropLines(), 3u);
    EXPECT_TRUE(log.contains("(50 dropped)"));
}

// The window closed and opened again while a history batch is on its way to the pages: each
// record reaches them once, in order, and none is queued for the pops.
TEST_F(CQChatLayerTest, AHistoryBatchGoesOnWhileTheWindowIsClosedAndOpenedAgain) {
    CQMainSceneLayer* hud = openFromHud();
    ASSERT_NE(hud, nullptr);
    std::vector<ChatLineRecord> records;
    // Each turn of the loop adds a world line and a private line, so 15 frames' worth of turns
    // makes 30 frames' worth of records. That leaves plenty waiting when the window closes after
    // two frames.
    const int each = 15 * CQChatLayer::kLinesPerFrame;  // 30 frames of records
    for (int i = 0; i < each; ++i) {
        records.push_back(worldLine("w" + std::to_string(i)));
        records.push_back({5001, "Ann", kOwnId, "Me", "p" + std::to_string(i)});
    }
    std::unique_ptr<CHANNEL_ChatSync> batch = records::newChatSync(2 * each, records);
    EXPECT_TRUE(window()->handleNetProtocol(batch.get()));
    frames(2);
    closeAndWait();
    // If the batch were already finished here, closing and opening again would prove nothing about
    // a replay in progress.
    ASSERT_GT(window()->getWaitingLineCount(), 0u) << "the batch still on its way";
    hud->openChatLayer();
    frames(1);
    closeAndWait();
    hud->openChatLayer();
    // The private lines opened it on the friend page: the world page shows again.
    window()->getTabControl()->setSelected(static_cast<int>(CQChatLayer::kWorldPage));
    // Lines pass through two queues, the window's and then the page's own, which empties while the
    // page is shown. The wait below covers both.
    KChatBaseChannel* world = window()->getPage(CQChatLayer::kWorldPage);
    ASSERT_TRUE(framesUntil(
        [world] { return window()->getWaitingLineCount() == 0 && world->getWaitingLineCount() == 0; }));
    EXPECT_EQ(world->getMessageList()->getItemCount(), std::min(each, world->getMessageList()->getItemCountMax()));
    const KChatData::FriendMsgRecord* history = data()->getFriendMsgRecordById(5001);
    ASSERT_NE(history, nullptr);
    // The history keeps the newest lines up to its maximum. If 1500 were sent and 100 kept, index
    // 0 would hold "p1400" and index 99 "p1499". A line replayed twice or skipped would shift this
    // sequence.
    const size_t kept = std::min<size_t>(each, KChatData::kMaxFriendMsgs);
    ASSERT_EQ(history->msgs.size(), kept);
    for (size_t i = 0; i < kept; ++i)
        EXPECT_EQ(history->msgs[i].chat.getMsg(), "p" + std::to_string(each - kept + i)) << i;
    EXPECT_EQ(chat()->getCurMessageList()->count(), 0u);
    EXPECT_FALSE(chat()->getDisablePushIntoMainMenu());
}

// A batch carries a count and its bytes, and the replay stops at whichever ends first. The cases
// are a count below the records present, a matching one, one beyond the bytes, and no batch. Later
// cases make a new window so the counts start from zero.
TEST_F(CQChatLayerTest, HistoryReachesThePagesOnlyAndNoFurtherThanItsBytes) {
    ASSERT_NE(chat()->getChat(), nullptr);
    // Count 0: nothing.
    std::unique_ptr<CHANNEL_ChatSync> none = records::newChatSync(0, {worldLine("unread")});
    ASSERT_TRUE(sendBatch(*none));
    EXPECT_EQ(lines(window()), (PageLines{1, 0, 0, 0}));

    // Three private lines (one flagged for the bar): in order, nothing queued.
    ChatManager::resetShared();
    ASSERT_NE(chat()->getChat(), nullptr);
    std::vector<ChatLineRecord> three;
    for (const char* text : {"one", "two", "three"}) three.push_back({5001, "Ann", kOwnId, "Me", text});
    // The flag is set on one history line to show that it is ignored in a replay: the world
    // message list is still empty afterwards.
    three[1].speedType = 1;
    std::unique_ptr<CHANNEL_ChatSync> batch = records::newChatSync(3, three);
    ASSERT_TRUE(sendBatch(*batch));
    const KChatData::FriendMsgRecord* history = data()->getFriendMsgRecordById(5001);
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->msgs.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(history->msgs[i].chat.getMsg(), three[i].msg) << i;
    EXPECT_EQ(chat()->getCurMessageList()->count(), 1u) << "only the marker line is queued";
    EXPECT_EQ(chat()->getWorldMessageList()->count(), 0u);
    EXPECT_FALSE(chat()->getDisablePushIntoMainMenu());

    // A count of 5 over two and a half records: two pushed.
    ChatManager::resetShared();
    ASSERT_NE(chat()->getChat(), nullptr);
    const std::vector<ChatLineRecord> world = {worldLine("a"), worldLine("b"), worldLine("c")};
    // The three records differ in one letter and have equal length, so 5/6 of the bytes is two and
    // a half of them. With 60 bytes each, 180 * 5 / 6 = 150 = 2.5 * 60. Multiplying first keeps
    // the integer division from losing the fraction.
    const int twoAndAHalf = records::write(records::rowsOf(world)).length() * 5 / 6;
    std::unique_ptr<CHANNEL_ChatSync> cut = records::newChatSync(5, world, twoAndAHalf);
    // Called directly, so the result can be read at once with no marker line in the counts. The
    // half record must not become a line.
    window()->gCHANNEL_ChatSync(cut.get());
    EXPECT_EQ(lines(window()).world, 2);
    EXPECT_EQ(chat()->getCurMessageList()->count(), 0u);
    EXPECT_FALSE(chat()->getDisablePushIntoMainMenu());
    // No batch at all: nothing, and the switch is clear again.
    window()->gCHANNEL_ChatSync(nullptr);
    EXPECT_FALSE(chat()->getDisablePushIntoMainMenu());
}

// The manager keeps the window when it closes, and the selected page stays with it. The current
// channel in the chat data follows the tab: 0 for the world page and 3 for the guild page.
TEST_F(CQChatLayerTest, OpensOnTheWorldPageThenOnThePageLastShown) {
    CQMainSceneLayer* hud = openFromHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(chat()->isChatLayerShow());
    EXPECT_FALSE(hud->isVisible());
    EXPECT_TRUE(onlyPageShown(CQChatLayer::kWorldPage));
    EXPECT_EQ(data()->getCurChannel(), 0);
    window()->getTabControl()->setSelected(static_cast<int>(CQChatLayer::kGuildPage));
    EXPECT_TRUE(onlyPageShown(CQChatLayer::kGuildPage));
    EXPECT_EQ(data()->getCurChannel(), 3);
    closeAndWait();
    EXPECT_TRUE(hud->isVisible()) << "closing shows the heads-up layer again";
    EXPECT_FALSE(chat()->isChatLayerShow());
    hud->openChatLayer();
    EXPECT_TRUE(onlyPageShown(CQChatLayer::kGuildPage));
}

TEST_F(CQChatLayerTest, TheHeadsUpLayerHoldsTheWindowItOpenedUntilItLeavesTheStage) {
    CQMainSceneLayer* hud = openFromHud();
    ASSERT_NE(hud, nullptr);
    CQChatLayer* opened = window();
    ASSERT_NE(opened, nullptr);
    // The test's own reference keeps the pointer valid through releaseChat, so the count of 2
    // below is this one plus the heads-up layer's.
    opened->retain();
    chat()->releaseChat();
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(opened->retainCount(), 2u) << "the heads-up layer still holds the window it opened";
    // Something else still holds the layer: the window goes when the layer leaves the stage.
    hud->retain();
    manager()->popLayerAtOnce("CQMainSceneLayer", false);
    frames(1);
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(opened->retainCount(), 1u) << "and lets it go when it leaves";
    hud->release();
    opened->release();
}

// The line arrives while the window is off screen, so it stays unread. Opening then picks the
// friend page over the world page, and showing that page clears the unread mark.
TEST_F(CQChatLayerTest, UnreadFriendLinesOpenTheFriendPage) {
    addFriend(5001, "Ann");
    ASSERT_NE(chat()->getChat(), nullptr);
    ASSERT_TRUE(sendLine({5001, "Ann", kOwnId, "Me", "psst"}, 1));
    ASSERT_TRUE(data()->hasFriendMessageUnread());
    ASSERT_NE(openFromHud(), nullptr);
    EXPECT_TRUE(onlyPageShown(CQChatLayer::kFriendPage));
    EXPECT_FALSE(data()->hasFriendMessageUnread());
}

TEST_F(CQChatLayerTest, ClosingWithoutTheHeadsUpLayerOnlyCloses) {
    ASSERT_NE(chat()->getChat(), nullptr);
    // The window is put on the stage without the heads-up layer, so closing finds no layer to show
    // again and still has to finish.
    root()->addChild(window(), 5);
    frames(1);
    closeAndWait();
    EXPECT_NE(window(), nullptr) << "the manager keeps it";
    ASSERT_TRUE(sendLine(worldLine("still here"), 1));
    EXPECT_EQ(lines(window()).world, 1) << "and it keeps receiving while closed";
}

// The taps go near one corner, at the middle and near the opposite corner, taking the stage as 960
// by 640. The map layer would count any touch the window or the layers above let through.
TEST_F(CQChatLayerTest, NoTouchReachesTheMapBelow) {
    Beneath* map = Beneath::create();
    root()->addChild(map);
    ASSERT_NE(openFromHud(), nullptr);
    for (const engine::Point& at : {engine::Point(5, 5), engine::Point(480, 320), engine::Point(955, 635)}) {
        tap(at.x, at.y);
    }
    EXPECT_EQ(map->m_nTouches, 0);
    closeAndWait();
    // The same middle point now reaches the map. This shows that the zero above came from the
    // window and not from a map layer that could not be touched.
    tap(480, 320);
    EXPECT_GE(map->m_nTouches, 1);
    map->removeFromParent();
}

TEST_F(CQChatLayerTest, PictureOfTheWindowOverTheHeadsUpLayer) {
    ASSERT_NE(chat()->getChat(), nullptr);
    const ChatLineRecord shown[] = {
        {-12, "", -12, "", u8"服务器将于今晚十点维护"},
        {5001, "Ann", -1, "", u8"队伍招募，40级以上一起去打副本", -1, 0, 3},
        {5002, "Bob", -1, "", u8"东门集合，不见不散!"},
        {-7, "", -7, "", u8"恭喜玩家获得稀有装备"},
    };
    // Counts up with every line because sendLine waits for the total in the queue: 1, 2, 3, then
    // 4.
    unsigned int sent = 0;
    for (const ChatLineRecord& line : shown) ASSERT_TRUE(sendLine(line, ++sent));
    CQMainSceneLayer* hud = openFromHud();
    ASSERT_NE(hud, nullptr);
    hud->setVisible(true);  // shown under the window for the picture
    frames(90);
    // The two world lines, the GM line and the system line all go to the world page, which makes
    // four.
    EXPECT_EQ(lines(window()).world, 4);
    snapshot("chat_window_over_hud");
}

}  // namespace
}  // namespace chattest
