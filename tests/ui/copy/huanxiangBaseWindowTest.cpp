// The illusion copy windows' frame: what it builds with and without the large
// background and the back button, where its buttons sit, what they report, and
// its picture (WIDGET_PICTURE_DIR=dir saves it as huanxiang_frame.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/copy/IHuanxiangBaseWindowDelegate.h"
#include "ui/copy/huanxiangBaseWindow.h"

namespace {

class Window : public huanxiangBaseWindow {
  public:
    static Window* create(bool back, bool background, int tag) {
        Window* window = new Window();
        window->init();
        window->setIsNeedBackButton(back);
        window->setIsNeedBg(background);
        window->setTag(tag);
        window->initComponent();
        window->autorelease();
        return window;
    }
};

class Calls : public IHuanxiangBaseWindowDelegate {
  public:
    void onClose(int windowTag) override { seen.push_back("close " + std::to_string(windowTag)); }
    void onBack(int windowTag) override { seen.push_back("back " + std::to_string(windowTag)); }
    std::vector<std::string> seen;
};

engine::BitmapFontLabel* titleOf(engine::Node* window) {
    for (engine::Node* child : window->getChildren()) {
        if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(child)) return label;
    }
    return nullptr;
}

using huanxiangBaseWindowTest = widgettest::WidgetPictureFixture;

TEST_F(huanxiangBaseWindowTest, TheFrameHoldsTheTitleTheCloseButtonAndWhatWasAskedFor) {
    Window* full = Window::create(true, true, 1);
    scene()->addChild(full);
    // The large background, the frame and the title.
    ASSERT_EQ(full->getChildren().size(), 3u);
    EXPECT_EQ(full->getChildren()[0]->getPosition(), engine::Point(0, -36));
    EXPECT_EQ(full->getChildren()[1], full->getFrame());
    engine::BitmapFontLabel* title = titleOf(full);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::string(title->getString()), u8"幻象之森");
    EXPECT_EQ(title->getPosition(), engine::Point(0, 242));
    const engine::Size frame = full->getFrame()->getContentSize();
    ASSERT_GT(frame.width, 0);
    ASSERT_NE(full->getBackItem(), nullptr);
    EXPECT_EQ(full->getBackItem()->getPosition(), engine::Point(56, frame.height - 50));
    EXPECT_EQ(full->getCloseItem()->getPosition(), engine::Point(frame.width - 56, frame.height - 50));
    // Each button in a menu of its own on the frame.
    EXPECT_NE(full->getBackItem()->getParent(), full->getCloseItem()->getParent());
    EXPECT_EQ(full->getCloseItem()->getParent()->getParent(), full->getFrame());

    Window* bare = Window::create(false, false, 0);
    scene()->addChild(bare);
    EXPECT_EQ(bare->getChildren().size(), 2u);
    EXPECT_EQ(bare->getBackItem(), nullptr);
    bare->setBackItemEnable(false);  // nothing to switch
    EXPECT_NE(bare->getCloseItem(), nullptr);
}

TEST_F(huanxiangBaseWindowTest, TheButtonsReportTheWindowsTagAndNothingWithoutADelegate) {
    Window* window = Window::create(true, false, 1);
    scene()->addChild(window);
    window->getCloseItem()->activate();
    window->getBackItem()->activate();
    Calls calls;
    window->setBaseWindowsDelegate(&calls);
    window->getCloseItem()->activate();
    window->getBackItem()->activate();
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"close 1", "back 1"}));
    window->setBackItemEnable(false);
    EXPECT_FALSE(window->getBackItem()->isEnabled());
    window->setBackItemEnable(true);
    EXPECT_TRUE(window->getBackItem()->isEnabled());
}

// Every glyph of the title is in its font.
TEST_F(huanxiangBaseWindowTest, TheTitleIsDrawnInItsFont) {
    Window* window = Window::create(true, true, 0);
    const engine::Size win = qorUtil::getWinSize();
    window->setPosition(win.width / 2, win.height / 2);
    scene()->addChild(window);
    engine::BitmapFontLabel* title = titleOf(window);
    ASSERT_NE(title, nullptr);
    // Four glyphs wide, not the zero width of missing ones.
    EXPECT_GT(title->getContentSize().width, 4 * 16.0f);
    snapshot("huanxiang_frame");
}

}  // namespace
