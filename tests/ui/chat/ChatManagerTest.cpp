#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/ChatManager.h"

namespace {

TEST(ChatManagerTest, ReleasedChatLeavesTheScreenAndIsMadeAnew) {
    ChatManager* manager = ChatManager::shareChatManager();
    manager->releaseChat();  // nothing made yet: nothing happens
    EXPECT_EQ(manager->getChatNotCreate(), nullptr);
    CQChatLayer* first = manager->getChat();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager->getChat(), first);
    engine::Node* holder = engine::Node::create();
    holder->retain();
    holder->addChild(first);
    first->retain();
    manager->releaseChat();
    EXPECT_EQ(manager->getChatNotCreate(), nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    first->release();
    CQChatLayer* second = manager->getChat();
    ASSERT_NE(second, nullptr);
    manager->releaseChat();
    holder->release();
}

}  // namespace
