// The broadcast bar: how long a message rests, where a short and a long one
// stand and how the long one scrolls, a message that cannot be shown, the
// fold when the queue runs dry, what a line shows, and a picture mid-scroll.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qor/base/qorUtil.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/ChatLines.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/KChatBroadcastBar.h"

namespace chattest {
namespace {

class KChatBroadcastBarTest : public ChatFixture {
  protected:
    void TearDown() override {
        ChatManager::resetShared();
        ChatFixture::TearDown();
    }
    // A bar on the root layer, as the chat manager places it.
    KChatBroadcastBar* openBar() {
        KChatBroadcastBar* bar = KChatBroadcastBar::create();
        if (bar == nullptr) return nullptr;
        const engine::Size win = qorUtil::getWinSize();
        bar->setPosition((win.width - bar->getContentSize().width) / 2, win.height - 160);
        root()->addChild(bar, 100);
        return bar;
    }
    // Frames of 1/60 s until the condition holds (at most the bound); the frames taken.
    int framesUntil(const std::function<bool()>& done, int bound = 1200) {
        int n = 0;
        while (!done() && n < bound) {
            frames(1);
            ++n;
        }
        return n;
    }
    static engine::Node* shown(KChatBroadcastBar* bar) { return bar->getChildren().back(); }
    static std::string repeat(const std::string& piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += piece;
        return out;
    }
};

TEST_F(KChatBroadcastBarTest, SpansTheScreenAndClipsToItsBand) {
    KChatBroadcastBar* bar = KChatBroadcastBar::create();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(engine::Size(960, 60), bar->getContentSize());
    EXPECT_EQ(engine::Rect(0, 0, 960, 60), bar->getClipRect());
    EXPECT_EQ(engine::Point(0, 0), bar->getAnchorPoint());
}

TEST_F(KChatBroadcastBarTest, AMessageRestsATenthOfASecondPerCharacterUpToFour) {
    struct Case {
        int characters;
        float rest;
    };
    for (const Case& c : {Case{10, 1.0f}, Case{60, 4.0f}}) {
        SCOPED_TRACE(c.characters);
        KChatBroadcastBar* bar = openBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->addMessage(chat(-1, -1, "", repeat("a", c.characters))));
        framesUntil([&] { return bar->getState() == KChatBroadcastBar::kRising; });
        EXPECT_FLOAT_EQ(c.rest, bar->getDuration());
        // It rises for a second, then rests before it may scroll.
        const int risen = framesUntil([&] { return bar->getState() != KChatBroadcastBar::kRising; });
        EXPECT_NEAR(1 + c.rest, risen / 60.0f, 2 / 60.0f);
        EXPECT_EQ(30, int(shown(bar)->getPositionY()));
        bar->removeFromParent();
    }
}

TEST_F(KChatBroadcastBarTest, AShortMessageIsCentredALongOneStartsAtATenthAndScrollsLeft) {
    KChatBroadcastBar* bar = openBar();
    ASSERT_NE(bar, nullptr);
    bar->addMessage(chat(-1, -1, "", "short"));
    bar->addMessage(chat(-1, -1, "", repeat(u8"长", 80)));
    framesUntil([&] { return bar->getState() == KChatBroadcastBar::kScroll; });
    engine::Node* item = shown(bar);
    EXPECT_EQ(int((960 - item->getContentSize().width) / 2), int(item->getPositionX()));
    // A short one has nothing to scroll: it rests at once.
    frames(1);
    EXPECT_EQ(KChatBroadcastBar::kRest, bar->getState());
    EXPECT_EQ(int((960 - item->getContentSize().width) / 2), int(item->getPositionX()));

    framesUntil([&] { return bar->getState() == KChatBroadcastBar::kScroll; });
    item = shown(bar);
    ASSERT_GT(item->getContentSize().width, 960 * 0.8f);
    EXPECT_EQ(96, int(item->getPositionX()));
    EXPECT_EQ(30, int(item->getPositionY()));
    // The message before it has risen out and gone.
    EXPECT_EQ(2u, bar->getChildrenCount());
    frames(60);
    EXPECT_NEAR(96 - 100, item->getPositionX(), 2);
    framesUntil([&] { return bar->getState() != KChatBroadcastBar::kScroll; });
    EXPECT_EQ(KChatBroadcastBar::kRest, bar->getState());
    const float right = item->boundingBox().getMaxX();
    EXPECT_LE(int(right), 864);
    EXPECT_GT(right, 864 - 100 / 60.0f - 1);
    // A second's rest, then the queue is dry and the bar folds.
    framesUntil([&] { return bar->getState() != KChatBroadcastBar::kRest; });
    frames(1);
    EXPECT_EQ(KChatBroadcastBar::kCloseStart, bar->getState());
}

TEST_F(KChatBroadcastBarTest, AMessageThatShowsNothingIsSkipped) {
    EXPECT_EQ(nullptr, KChatBroadcastBar::createItemWithJson(chat(0, -1, "", "")));
    EXPECT_EQ(nullptr, KChatBroadcastBar::createItemWithJson(nullptr));
    KChatBroadcastBar* bar = openBar();
    ASSERT_NE(bar, nullptr);
    bar->addMessage(chat(0, -1, "", ""));
    bar->addMessage(chat(-1, -1, "", "next"));
    framesUntil([&] { return bar->getState() == KChatBroadcastBar::kRising; });
    EXPECT_EQ(0u, bar->getQueueCount());
    EXPECT_EQ(2u, bar->getChildrenCount());
    EXPECT_EQ((std::vector<std::string>{"<badge>", "next"}), pieces(shown(bar)));
}

TEST_F(KChatBroadcastBarTest, ADryBarFoldsInASecondLeavesAndClearsTheManagersBar) {
    ChatManager* manager = ChatManager::shareChatManager();
    KChatBroadcastBar* bar = openBar();
    ASSERT_NE(bar, nullptr);
    manager->setBroadcastBar(bar);
    bar->retain();
    framesUntil([&] { return bar->getState() == KChatBroadcastBar::kCloseStart; });
    // Folding: a message handed over now is refused and stays with its sender.
    EXPECT_FALSE(bar->addMessage(chat(-1, -1, "", "late")));
    frames(1);
    EXPECT_EQ(KChatBroadcastBar::kClosing, bar->getState());
    EXPECT_FALSE(bar->addMessage(chat(-1, -1, "", "late")));
    EXPECT_EQ(0u, bar->getQueueCount());
    frames(30);
    EXPECT_NEAR(30, bar->getClipSize().height, 1.5);
    EXPECT_NEAR((60 - bar->getClipSize().height) / 2, bar->getClipRect().origin.y, 0.01);
    const int left = framesUntil([&] { return bar->getParent() == nullptr; });
    EXPECT_NEAR(30, left, 2);
    EXPECT_EQ(nullptr, manager->getBroadcastBar());
    // Put back on the stage, it opens whole and starts again.
    root()->addChild(bar);
    EXPECT_EQ(engine::Rect(0, 0, 960, 60), bar->getClipRect());
    EXPECT_EQ(KChatBroadcastBar::kStart, bar->getState());
    bar->removeFromParent();
    bar->release();
}

TEST_F(KChatBroadcastBarTest, ASystemLineShowsItsBadgeAPlayersLineItsVipSenderAndBody) {
    struct Case {
        const char* what;
        CQChatMsg* msg;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"system", chat(-7, -7, "", "notice"), {"<badge>", "notice"}},
        {"player with vip", chat(20, -1, "Ann", "hello", 3), {"<vip>", u8"Ann：", "hello"}},
        {"player without vip", chat(20, -1, "Ann", "hello", 0), {u8"Ann：", "hello"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* item = KChatBroadcastBar::createItemWithJson(c.msg);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(c.shown, pieces(item));
        // One line, as wide as what it shows.
        EXPECT_LT(item->getContentSize().width, 400);
        EXPECT_LT(item->getContentSize().height, 40);
    }
}

TEST_F(KChatBroadcastBarTest, PictureMidScroll) {
    KChatBroadcastBar* bar = openBar();
    ASSERT_NE(bar, nullptr);
    bar->addMessage(chat(20, -1, "Ann", repeat(u8"全服广播：今晚八点世界首领降临王城，", 3), 5));
    framesUntil([&] { return bar->getState() == KChatBroadcastBar::kScroll; });
    frames(30);
    ASSERT_EQ(KChatBroadcastBar::kScroll, bar->getState());
    snapshot("chat_broadcast_bar");
    // The band spans the screen 160 points below its top; the text shows inside it.
    const engine::Rect band = bar->boundingBox();
    EXPECT_EQ(engine::Rect(0, 480, 960, 60), band);
}

}  // namespace
}  // namespace chattest
