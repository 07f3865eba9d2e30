// The one-item button: its size, a tap that fires once on release and goes no
// further, the disabled look, and what it forwards to its item.
#include <gtest/gtest.h>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/scene/Surface.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/qorUiButton.h"

namespace {

// Counts the two callbacks apart, so a test can tell which of the overlapping items took a tap. It
// is created with new, and the fixture keeps that first reference until TearDown.
class Taps : public engine::Object {
  public:
    void onButton(engine::Object*) { ++m_nButton; }
    void onBelow(engine::Object*) { ++m_nBelow; }
    int m_nButton = 0;
    int m_nBelow = 0;
};

}  // namespace

class qorUiButtonTest : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        m_pTaps = new Taps();
        // A menu with an item under the same place, entered before the button.
        engine::MenuItem* below = engine::MenuItem::create(engine::ObjectCallback(m_pTaps, &Taps::onBelow));
        // At 400 x 400 this item reaches well past the 150 x 44 button at the same position, which
        // leaves room for a tap that hits it alone.
        below->setContentSize(engine::Size(400, 400));
        engine::Menu* menu = engine::Menu::create(below, nullptr);
        menu->setPosition(300, 300);
        scene()->addChild(menu);
        m_pButton = qorUiButton::create("ui/n_gongyong/n_jiemian23.png", "ui/n_gongyong/n_jiemian23.png",
                                        "ui/n_gongyong/n_jiemian07.png",
                                        engine::ObjectCallback(m_pTaps, &Taps::onButton));
        ASSERT_NE(m_pButton, nullptr);
        m_pButton->setPosition(300, 300);
        scene()->addChild(m_pButton);
    }
    void TearDown() override {
        // The base teardown runs first, so the object that both callbacks point at is still held
        // by the test's own reference while it runs.
        NoticeFixture::TearDown();
        m_pTaps->release();
    }
    // The cast is unchecked and the index assumes a child, so this suits only the button from
    // SetUp, whose single child is its item.
    engine::MenuItemSprite* item() const {
        return static_cast<engine::MenuItemSprite*>(m_pButton->getChildren()[0]);
    }

    Taps* m_pTaps = nullptr;
    qorUiButton* m_pButton = nullptr;
};

TEST_F(qorUiButtonTest, AsLargeAsItsNormalPicture) {
    EXPECT_EQ(m_pButton->getContentSize(), engine::Size(150, 44));
    EXPECT_EQ(m_pButton->getChildrenCount(), 1u);
    EXPECT_EQ(item()->getPosition(), engine::Point());
    // A normal picture that cannot be loaded gives a null button rather than one without a size.
    EXPECT_EQ(qorUiButton::create("ui/none/missing.png", nullptr, nullptr, engine::ObjectCallback()), nullptr);
}

TEST_F(qorUiButtonTest, ATapFiresOnceOnReleaseAndGoesNoFurther) {
    engine::Surface* surface = engine::Surface::getInstance();
    // Surface takes y downwards from the top of a 640-high view, so scene y 310 is passed as 330.
    // The press and the release are sent apart to show that the press alone fires nothing.
    surface->handleTouchesBegin(1, 310, 640 - 310);
    EXPECT_EQ(m_pTaps->m_nButton, 0);
    surface->handleTouchesEnd(1, 310, 640 - 310);
    EXPECT_EQ(m_pTaps->m_nButton, 1);
    EXPECT_EQ(m_pTaps->m_nBelow, 0) << "the menu beneath never sees it";
    // The button reaches 75 points to each side of x 300, so 420 is outside it but still on the
    // larger item.
    tap(300 + 120, 300);  // beside the item: the menu beneath takes it
    EXPECT_EQ(m_pTaps->m_nButton, 1);
    EXPECT_EQ(m_pTaps->m_nBelow, 1);
}

TEST_F(qorUiButtonTest, DisabledShowsItsDisabledPictureAndIgnoresTouches) {
    m_pButton->setEnabled(false);
    EXPECT_FALSE(item()->isEnabled());
    EXPECT_TRUE(item()->getDisabledImage()->isVisible());
    EXPECT_FALSE(item()->getNormalImage()->isVisible());
    tap(310, 310);
    EXPECT_EQ(m_pTaps->m_nButton, 0);
    // Enabling again must undo both effects: the normal picture returns, and the same tap that was
    // ignored now counts.
    m_pButton->setEnabled(true);
    EXPECT_TRUE(item()->getNormalImage()->isVisible());
    EXPECT_FALSE(item()->getDisabledImage()->isVisible());
    tap(310, 310);
    EXPECT_EQ(m_pTaps->m_nButton, 1);
}

TEST_F(qorUiButtonTest, TagAndAnchorGoToTheItem) {
    // The button's own anchor is remembered because setAnchorPoint must change the item's anchor
    // and leave this one as it was, whereas the tag is kept by both.
    engine::Point anchor = m_pButton->getAnchorPoint();
    m_pButton->setTag(7);
    m_pButton->setAnchorPoint(engine::Point(0, 0));
    EXPECT_EQ(m_pButton->getTag(), 7);
    EXPECT_EQ(item()->getTag(), 7);
    EXPECT_EQ(item()->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(m_pButton->getAnchorPoint(), anchor);
    // With no items there is nothing to forward to: both setters must cope with that, and the tag
    // must still be readable from the button itself.
    qorUiButton* empty = qorUiButton::create(std::vector<engine::MenuItem*>());
    ASSERT_NE(empty, nullptr);
    empty->setAnchorPoint(engine::Point(1, 1));
    empty->setTag(3);
    EXPECT_EQ(empty->getTag(), 3);
}
