// The world scroll strip: its band and line, the run to the left edge and the
// removal, and the chat manager's show-world-chat flag while it is on screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/label/TtfLabel.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/chat/CQWorldMessageScroll.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/ChatLines.h"
#include "ui/chat/ChatManager.h"

namespace chattest {
namespace {

class CQWorldMessageScrollTest : public ChatFixture {
  protected:
    void TearDown() override {
        ChatManager::resetShared();
        ChatFixture::TearDown();
    }
};

TEST_F(CQWorldMessageScrollTest, RunsItsLineOffTheLeftEdgeAndSaysSoWhileOnScreen) {
    ChatManager* manager = ChatManager::shareChatManager();
    CQWorldMessageScroll* strip = CQWorldMessageScroll::create();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(engine::Size(960, 60), strip->getContentSize());
    CQChatMsg* msg = chat(20, -1, "Ann", "hello world");
    strip->setMessage(msg);
    qorHyperTextLayer* label = strip->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(msg->chatToUtf8(true)), label->getText());
    EXPECT_EQ(engine::Point(480, 32), label->getPosition());
    EXPECT_FALSE(manager->getShowWorldChat());

    root()->addChild(strip, 100);
    strip->retain();
    EXPECT_TRUE(manager->getShowWorldChat());
    frames(60);
    EXPECT_NEAR(380, label->getPositionX(), 0.1);
    snapshot("chat_world_scroll");
    // The line shows inside the band.
    const engine::Rect line = label->boundingBox();
    EXPECT_GE(line.getMinY(), 0);
    EXPECT_LE(line.getMaxY(), strip->getContentSize().height);
    const float width = label->getContentSize().width;
    ASSERT_GT(width, 50);
    // It goes once its end has passed the left edge.
    int more = 0;
    while (strip->getParent() != nullptr && more < 1200) {
        frames(1);
        ++more;
    }
    EXPECT_NEAR((379 + width) / 100 * 60, more, 3);
    EXPECT_FALSE(manager->getShowWorldChat());
    strip->release();
}

TEST_F(CQWorldMessageScrollTest, TakenOffEarlyItClearsTheFlagToo) {
    CQWorldMessageScroll* strip = CQWorldMessageScroll::create();
    strip->setMessage(chat(-7, -7, "", "notice"));
    root()->addChild(strip);
    frames(2);
    EXPECT_TRUE(ChatManager::shareChatManager()->getShowWorldChat());
    strip->removeFromParent();
    EXPECT_FALSE(ChatManager::shareChatManager()->getShowWorldChat());
}

}  // namespace
}  // namespace chattest
