// The chat manager on the engine clock: what it queues for the bar and the
// pop strips, the newest 100 kept in each queue, and the disable-pop switch
// that stops the update and its timer.
#include <gtest/gtest.h>

#include <string>

#include "CHANNEL.h"
#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "support/records/ChatLineRecords.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/ChatManager.h"

namespace chattest {
namespace {

class ChatManagerTest : public ChatFixture {
  protected:
    void SetUp() override {
        ChatFixture::SetUp();
        ChatManager::resetShared();
    }
    void TearDown() override {
        ChatManager::resetShared();
        ChatFixture::TearDown();
    }
    static ChatManager* chat() { return ChatManager::shareChatManager(); }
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
    engine::Node* holder = engine::Node::create();
    holder->retain();
    holder->addChild(first);
    EXPECT_TRUE(manager->isChatLayerShow());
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
    push(std::string(), 2);
    ASSERT_EQ(chat()->getWorldMessageList()->count(), 1u);
    EXPECT_EQ(textAt(chat()->getWorldMessageList(), 0), "flagged");
    ASSERT_EQ(chat()->getCurMessageList()->count(), 3u);
    EXPECT_EQ(textAt(chat()->getCurMessageList(), 1), "flagged");
    chat()->pushChatMessage(nullptr);
    EXPECT_EQ(chat()->getCurMessageList()->count(), 3u);
    // While a history batch replays, lines reach the pages only.
    chat()->setDisablePushIntoMainMenu(true);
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

TEST_F(ChatManagerTest, DisablePopStopsTheUpdateAndItsTimer) {
    ASSERT_NE(chat()->getChat(), nullptr);
    push("waits");
    chat()->setDisablePopMessage(true);
    frames(120);
    EXPECT_EQ(chat()->getPopTimer(), 0.0f);
    EXPECT_EQ(chat()->getCurMessageList()->count(), 1u);
    chat()->setDisablePopMessage(false);
    frames(30);
    EXPECT_NEAR(chat()->getPopTimer(), 0.5f, 1e-4);
}

}  // namespace
}  // namespace chattest
