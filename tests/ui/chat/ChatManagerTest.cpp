// The chat manager on the engine clock: what it queues for the bar and the
// pop strips, the newest 100 kept in each queue, one pop a tick once more
// than a second gathered, the bar fed one line a frame and a line it refuses
// while folding kept first, and the disable-pop switch that stops it all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CHANNEL.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "scene/CQMainSceneLayer.h"
#include "support/records/ChatLineRecords.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/CQCurMessageShow.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/ChatLines.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/KChatBroadcastBar.h"

namespace chattest {
namespace {

// Feeds line records to the shared ChatManager through push, which fills the pop queue and, for
// lines marked for it, the bar queue; frames then lets the manager's update move them onto the
// screen. Pops also need the heads-up layer open with a background set, which openStripBackground
// provides, while the bar goes straight onto the running scene. Tests that only look at the queues
// run no frames, so nothing drains meanwhile. Each test starts from a new manager, because queues,
// timer and bar would otherwise carry over.
class ChatManagerTest : public ChatFixture {
  protected:
    void SetUp() override {
        ChatFixture::SetUp();
        ChatManager::resetShared();
        manager()->getLayerInfo("CQMainSceneLayer")->setCreateLayerFunc(&qorCreateLayer<CQMainSceneLayer>);
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 1;
    }
    void TearDown() override {
        if (manager()->getLayer("CQMainSceneLayer") != nullptr)
            manager()->popLayerAtOnce("CQMainSceneLayer", false);
        ChatManager::resetShared();
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 0;
        ChatFixture::TearDown();
    }
    // The heads-up layer open with a chat strip background in it.
    engine::Node* openStripBackground() {
        auto* hud = dynamic_cast<CQMainSceneLayer*>(open("CQMainSceneLayer"));
        if (hud == nullptr) return nullptr;
        engine::Node* background = engine::Node::create();
        background->setContentSize(engine::Size(400, 80));
        hud->addChild(background);
        // Adding the node as a child is not enough: strips look up their container through the
        // layer's chat background.
        hud->setChatMsgBg(background);
        return background;
    }
    static int strips(engine::Node* background) {
        int n = 0;
        for (engine::Node* child : background->getChildren())
            n += dynamic_cast<CQCurMessageShow*>(child) ? 1 : 0;
        return n;
    }
    static KChatBroadcastBar* barOnStage() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* bar = dynamic_cast<KChatBroadcastBar*>(child)) return bar;
        }
        return nullptr;
    }
    // Inside this class the name hides the free chat() from ChatLines.h, so these tests build
    // their lines with records::chatOf.
    static ChatManager* chat() { return ChatManager::shareChatManager(); }
    // Speed type 0 reaches the pop queue only and 1 reaches both queues. The record is a local
    // that is gone after the call, so a queued message must not point back into it.
    static void push(const std::string& text, int speedType = 0, int src = 5001) {
        CHANNEL_Chat line = records::chatOf({src, "Ann", -1, "", text, -1, 0, -1, speedType});
        chat()->pushChatMessage(&line);
    }
    static std::string textAt(engine::Array* list, unsigned int index) {
        auto* msg = dynamic_cast<CQChatMsg*>(list->objectAtIndex(index));
        return msg != nullptr ? msg->getMsg() : std::string("?");
    }
};

TEST_F(ChatManagerTest, ReleasedChatLeavesTheScreenAndIsMadeAnew) {
    ChatManager* manager = chat();
    manager->releaseChat();  // nothing made yet: nothing happens
    EXPECT_EQ(manager->getChatNotCreate(), nullptr);
    CQChatLayer* first = manager->getChat();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager->getChat(), first);
    // The holder never joins the stage, yet the chat counts as shown; with no parent to own it,
    // the holder needs its own retain.
    engine::Node* holder = engine::Node::create();
    holder->retain();
    holder->addChild(first);
    EXPECT_TRUE(manager->isChatLayerShow());
    // Keeps the first window alive past releaseChat so that its parent can still be read.
    first->retain();
    manager->releaseChat();
    EXPECT_EQ(manager->getChatNotCreate(), nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_FALSE(manager->isChatLayerShow());
    first->release();
    CQChatLayer* second = manager->getChat();
    ASSERT_NE(second, nullptr);
    manager->releaseChat();
    holder->release();
}

TEST_F(ChatManagerTest, ABarLineIsQueuedForBothAndEveryLineForThePops) {
    EXPECT_EQ(chat()->getChatNotCreate(), nullptr);
    push("plain");
    ASSERT_NE(chat()->getChatNotCreate(), nullptr) << "the first line makes the window";
    push("flagged", 1);
    // An empty line still joins the pop queue, as its third entry, but not the bar's.
    push(std::string(), 2);
    ASSERT_EQ(chat()->getWorldMessageList()->count(), 1u);
    EXPECT_EQ(textAt(chat()->getWorldMessageList(), 0), "flagged");
    ASSERT_EQ(chat()->getCurMessageList()->count(), 3u);
    EXPECT_EQ(textAt(chat()->getCurMessageList(), 1), "flagged");
    chat()->pushChatMessage(nullptr);
    EXPECT_EQ(chat()->getCurMessageList()->count(), 3u);
    // While a history batch replays, lines reach the pages only.
    chat()->setDisablePushIntoMainMenu(true);
    // Speed type 1 would put this line in both queues, so the unchanged counts show that the
    // switch holds for both.
    push("replayed", 1);
    chat()->setDisablePushIntoMainMenu(false);
    EXPECT_EQ(chat()->getCurMessageList()->count(), 3u);
    EXPECT_EQ(chat()->getWorldMessageList()->count(), 1u);
}

TEST_F(ChatManagerTest, EachQueueKeepsTheNewestHundred) {
    for (int i = 0; i < 150; ++i) push("line " + std::to_string(i), 1);
    for (engine::Array* list : {chat()->getWorldMessageList(), chat()->getCurMessageList()}) {
        ASSERT_EQ(list->count(), ChatManager::kQueueMax);
        EXPECT_EQ(textAt(list, 0), "line 50");
        EXPECT_EQ(textAt(list, ChatManager::kQueueMax - 1), "line 149");
    }
}

TEST_F(ChatManagerTest, AReceivedLineIsCutBetweenCharactersWithAMark) {
    std::string wide;
    for (int i = 0; i < 700; ++i) wide += u8"中";  // 2,100 bytes
    std::string lines;
    for (int i = 0; i < 20; ++i) lines += "ok\n";
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += "ok\n";
    std::string runs;
    std::string thirtyTwo;
    // The first 32 runs go to one string and the last 8 to the other, and the join below makes the
    // full 40. Each run is 14 bytes, so 32 take 448 and 40 take 560; the cut by runs therefore
    // comes before the cut by bytes.
    for (int i = 0; i < 40; ++i) (i < 32 ? thirtyTwo : runs) += "<cff0000>r</c>";
    runs = thirtyTwo + runs;
    // The mark is three bytes and counts towards the limit, hence kMaxTextBytes - 3 letters before
    // it. Wide characters also take three bytes each, so 507 is 169 whole ones. The limit met
    // first decides and the mark is added once: after 600 letters, the line breaks or colour runs
    // behind them make no difference. Of the breaks sixteen are kept, and the text ends just
    // before the seventeenth.
    const struct Case {
        const char* what;
        std::string text;
        std::string shown;
    } cases[] = {
        {"a short line stays", u8"你好", u8"你好"},
        {"wide characters past the bytes", wide, wide.substr(0, 507) + u8"…"},
        {"past the line breaks", lines, sixteen + "ok" + u8"…"},
        {"sixteen line breaks stay", sixteen, sixteen},
        {"at the bytes stays", std::string(ChatManager::kMaxTextBytes, 'a'), std::string(ChatManager::kMaxTextBytes, 'a')},
        {"a byte past them", std::string(ChatManager::kMaxTextBytes + 1, 'a'),
         std::string(ChatManager::kMaxTextBytes - 3, 'a') + u8"…"},
        {"line breaks after the bytes", std::string(600, 'a') + lines,
         std::string(ChatManager::kMaxTextBytes - 3, 'a') + u8"…"},
        {"wide characters then line breaks", wide + lines, wide.substr(0, 507) + u8"…"},
        {"colour runs after the bytes", std::string(600, 'a') + runs, std::string(ChatManager::kMaxTextBytes - 3, 'a') + u8"…"},
        {"past the colour runs", runs, thirtyTwo + u8"…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chat()->getCurMessageList()->removeAllObjects();
        push(c.text);
        ASSERT_EQ(chat()->getCurMessageList()->count(), 1u);
        EXPECT_EQ(textAt(chat()->getCurMessageList(), 0), c.shown);
    }
    // A name is cut too.
    chat()->getCurMessageList()->removeAllObjects();
    // Both names are cut after 20 characters of three bytes, so 60 bytes plus the mark.
    CHANNEL_Chat named = records::chatOf({5001, wide, -1, wide, "hi", -1, 0, -1, 0});
    chat()->pushChatMessage(&named);
    auto* msg = dynamic_cast<CQChatMsg*>(chat()->getCurMessageList()->objectAtIndex(0));
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->getSrcName(), wide.substr(0, 60) + u8"…");
    EXPECT_EQ(msg->getDestName(), wide.substr(0, 60) + u8"…");
}

TEST_F(ChatManagerTest, DisablePopStopsTheUpdateAndItsTimer) {
    ASSERT_NE(chat()->getChat(), nullptr);
    push("waits");
    chat()->setDisablePopMessage(true);
    frames(120);
    EXPECT_EQ(chat()->getPopTimer(), 0.0f);
    EXPECT_EQ(chat()->getCurMessageList()->count(), 1u);
    chat()->setDisablePopMessage(false);
    // 30 frames of 1/60 second make 0.5; the 120 spent disabled are not made up.
    frames(30);
    EXPECT_NEAR(chat()->getPopTimer(), 0.5f, 1e-4);
}

TEST_F(ChatManagerTest, LinesPopOneATickOnceMoreThanASecondGathered) {
    ASSERT_NE(chat()->getChat(), nullptr);
    for (const char* text : {"one", "two", "three"}) push(text);
    // No strip background yet: the lines wait in order, the timer runs on (two ticks).
    frames(10, 0.25f);
    // The timer passes one second on the fifth and the tenth quarter-second frame and goes back to
    // 0 each time, so the next count starts from 0. Quarters are exact in floating point, which
    // lets four of them test the one-second edge.
    EXPECT_EQ(chat()->getCurMessageList()->count(), 3u);
    engine::Node* background = openStripBackground();
    ASSERT_NE(background, nullptr);
    frames(4, 0.25f);  // exactly one second is not more
    EXPECT_EQ(strips(background), 0);
    // The fifth frame brings 1.25, more than one second, and pops "one"; the timer returns to 0,
    // not to the 0.25 left over.
    frames(1, 0.25f);
    ASSERT_EQ(strips(background), 1);
    EXPECT_EQ(textAt(chat()->getCurMessageList(), 0), "two");
    EXPECT_EQ(chat()->getPopTimer(), 0.0f) << "the excess is dropped";
    // The next pop slides the first strip's message up by the new one's height and the padding.
    auto* first = dynamic_cast<CQCurMessageShow*>(background->getChildren()[0]);
    ASSERT_NE(first, nullptr);
    // Read before the strip's own slide has run, which is why two rises are expected below: one
    // for its own entry and one for the second pop. They are equal because each line is a single
    // row of the same height.
    const float before = first->getMessage()->getPositionY();
    frames(5, 0.25f);
    ASSERT_EQ(strips(background), 2);
    auto* second = dynamic_cast<CQCurMessageShow*>(background->getChildren()[1]);
    const float rise = second->getMessage()->getContentSize().height + CQCurMessageShow::mLinePadding;
    frames(1, 0.25f);
    EXPECT_NEAR(first->getMessage()->getPositionY(), before + 2 * rise, 0.01f);
    EXPECT_EQ(second->getPosition(), engine::Point(ChatManager::kStripX, ChatManager::kStripY));
}

TEST_F(ChatManagerTest, TwoBarLinesInOneFrameReachTheBarInTwoFrames) {
    ASSERT_NE(chat()->getChat(), nullptr);
    push("first", 1);
    push("second", 1);
    frames(1);
    KChatBroadcastBar* bar = chat()->getBroadcastBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(barOnStage(), bar);
    EXPECT_EQ(bar->getPosition(),
              engine::Point((960 - bar->getContentSize().width) / 2, 640 - ChatManager::kTopOffset));
    ASSERT_EQ(chat()->getWorldMessageList()->count(), 1u);
    EXPECT_EQ(textAt(chat()->getWorldMessageList(), 0), "second");
    frames(1);
    EXPECT_EQ(chat()->getWorldMessageList()->count(), 0u);
    EXPECT_EQ(chat()->getBroadcastBar(), bar) << "one bar takes both";
}

TEST_F(ChatManagerTest, ABarFloodedALineAFrameKeepsTheNewestHundredWaiting) {
    ASSERT_NE(chat()->getChat(), nullptr);
    for (int i = 0; i < 600; ++i) {
        push("line " + std::to_string(i), 1);
        frames(1);
    }
    KChatBroadcastBar* bar = chat()->getBroadcastBar();
    ASSERT_NE(bar, nullptr);
    // A line leaves the manager's queue for the bar each frame, so the flood piles up in the bar's
    // own queue, and it is that limit which is tested here.
    EXPECT_EQ(bar->getQueueCount(), KChatBroadcastBar::kQueueMax);
    // What waits is the newest: the oldest lines gave way.
    while (bar->getState() != KChatBroadcastBar::kTake) frames(1);
    // In the take state the next frame brings the head of the queue into view as the bar's last
    // child, which the cast below depends on.
    frames(1);
    std::vector<std::string> shown;
    addLinePieces(static_cast<KChatJsonNode*>(bar->getChildren().back()), shown);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "line 500");
}

TEST_F(ChatManagerTest, ALineOfferedWhileTheBarFoldsStaysFirstForTheNextBar) {
    ASSERT_NE(chat()->getChat(), nullptr);
    push("short", 1);
    frames(1);
    KChatBroadcastBar* bar = chat()->getBroadcastBar();
    ASSERT_NE(bar, nullptr);
    // The bar removes itself once folded. This reference keeps it readable and keeps its memory
    // from being reused, without which a new bar at the same address would fail the comparisons
    // below.
    bar->retain();
    ASSERT_TRUE(framesUntil([&] { return bar->getState() >= KChatBroadcastBar::kCloseStart; }));
    push("late", 1);
    push("later", 1);
    frames(1);
    ASSERT_EQ(chat()->getWorldMessageList()->count(), 2u);
    EXPECT_EQ(textAt(chat()->getWorldMessageList(), 0), "late");
    ASSERT_TRUE(framesUntil([&] { return bar->getParent() == nullptr; }));
    EXPECT_NE(chat()->getBroadcastBar(), bar);
    ASSERT_TRUE(framesUntil([&] { return chat()->getWorldMessageList()->count() == 0; }));
    EXPECT_NE(chat()->getBroadcastBar(), nullptr);
    EXPECT_NE(chat()->getBroadcastBar(), bar) << "a new bar took them";
    bar->release();
}

TEST_F(ChatManagerTest, WhileDisabledNeitherTheBarNorThePopsMove) {
    ASSERT_NE(chat()->getChat(), nullptr);
    engine::Node* background = openStripBackground();
    ASSERT_NE(background, nullptr);
    chat()->setDisablePopMessage(true);
    push("bar and pop", 1);
    frames(10, 0.25f);
    EXPECT_EQ(chat()->getBroadcastBar(), nullptr);
    EXPECT_EQ(strips(background), 0);
    EXPECT_EQ(chat()->getPopTimer(), 0.0f);
    chat()->setDisablePopMessage(false);
    // Counting starts from 0, so five frames reach 1.25 and give one pop, where the ten disabled
    // frames gave none.
    frames(5, 0.25f);
    EXPECT_NE(chat()->getBroadcastBar(), nullptr);
    EXPECT_EQ(strips(background), 1);
}

TEST_F(ChatManagerTest, AWorldStripRunsAcrossTheTop) {
    CHANNEL_Chat line = records::chatOf({-7, "", -7, "", "notice"});
    chat()->scrollShowMsgOnScreen(CQChatMsg::create(&line));
    frames(1);
    EXPECT_TRUE(chat()->getShowWorldChat());
    // A null message must be taken quietly; the check is that the call returns.
    chat()->scrollShowMsgOnScreen(nullptr);
}

}  // namespace
}  // namespace chattest
