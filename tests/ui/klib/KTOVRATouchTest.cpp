// Touch locks, the touch-blocking layer, tip areas and the dialog animations,
// on the game's root layer with frames of 1/60 s and touches through the surface.
#include <gtest/gtest.h>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Surface.h"
#include "engine/scene/TintLayer.h"
#include "engine/sprite/Sprite.h"
#include "qor/shell/ShellFixture.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/klib/KTOVRATouch.h"

namespace {

// Counts the taps that reach a menu item, so a test can tell a blocked touch from one that got
// through.
class Taps : public engine::Object {
  public:
    void onTap(engine::Object* sender) {
        (void)sender;
        ++count;
    }
    int count = 0;
};

// Runs the touch and animation tests on the root layer. The search paths and the raster switch
// belong to shared objects, so TearDown has to put back what SetUp changed.
class KTOVRATouchTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::Files::getInstance().addSearchPath(TEST_FIXTURES_DIR);
        // Nothing here looks at pixels.
        engine::Renderer::instance().setRasterEnabled(false);
        // Created with one reference held by the fixture, which TearDown gives back with release
        // instead of delete.
        m_pTaps = new Taps();
    }
    void TearDown() override {
        m_pTaps->release();
        engine::Files::getInstance().removeAllSearchPaths();
        engine::Renderer::instance().setRasterEnabled(true);
        ShellFixture::TearDown();
    }
    // A 100 x 100 item centred at (x, y) in a menu on the root layer at that priority.
    engine::MenuItemSprite* button(float x, float y, int priority = engine::Menu::kDefaultPriority) {
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(
            engine::Sprite::create("ui/solid_white_100x100.png"), nullptr, nullptr, m_pTaps, &Taps::onTap);
        item->setPosition(x, y);
        // The null ends the variable list of items and must stay.
        engine::Menu* menu = engine::Menu::create(item, nullptr);
        // With the menu at the origin, the item's position is also its position on the root layer,
        // which is what tapAt expects.
        menu->setPosition(0, 0);
        menu->setTouchPriority(priority);
        root()->addChild(menu);
        return item;
    }
    // Tests give y upwards from the bottom, but the surface takes it downwards from the top of the
    // 640 high screen: y = 200 is sent as 440. The press and the release use the same touch id, 1,
    // so they form one touch.
    static void press(float x, float y) { engine::Surface::getInstance()->handleTouchesBegin(1, x, 640 - y); }
    static void release(float x, float y) { engine::Surface::getInstance()->handleTouchesEnd(1, x, 640 - y); }
    static void tapAt(float x, float y) {
        press(x, y);
        release(x, y);
    }

    Taps* m_pTaps = nullptr;
};

}  // namespace

// The lock holds a remaining time. setDisable replaces that time and returns whether the lock was
// on before, so a caller can lock and test in one step; runtime counts it down.
TEST(KTOVRADisableTouch, LockReportsFormerStateAndRunsDownToZero) {
    KTOVRA::DisableTouch lock;
    EXPECT_FALSE(lock.isDisable());
    EXPECT_FALSE(lock.setDisable(5));
    // Sets the time to 5 again and does not add to it: 4 + 1 seconds are enough to open the lock
    // below.
    EXPECT_TRUE(lock.setDisable(5));
    lock.runtime(4.0f);
    EXPECT_TRUE(lock.isDisable());
    lock.runtime(1.0f);
    EXPECT_FALSE(lock.isDisable());
    lock.setDisable(5);
    // One second more than is left. The rest stops at 0, so the overshoot does not carry into the
    // next lock.
    lock.runtime(6.0f);
    EXPECT_FALSE(lock.isDisable());
    EXPECT_FALSE(lock.setDisable(0));  // ran down to 0, not below
    lock.setDisable(5);
    // Setting 0 opens a running lock at once and still reports that it was on.
    EXPECT_TRUE(lock.setDisable(0));
    EXPECT_FALSE(lock.isDisable());
}

// At 1/60 s a frame, 0.5 s is 30 frames: the item is still disabled after 29 and enabled by the
// next one.
TEST_F(KTOVRATouchTest, DisableItemEnablesOnThirtiethFrameAndOnlyMenuItems) {
    engine::MenuItemSprite* item = button(200, 200);
    frames(1);
    KTOVRA::DisableItem::create(item, 0.5f);
    EXPECT_FALSE(item->isEnabled());
    // The timer hangs on the item as a child, so code that counts or indexes the item's children
    // sees one more until it removes itself.
    ASSERT_EQ(item->getChildren().size(), 2u);  // its picture and the timer
    frames(29);
    EXPECT_FALSE(item->isEnabled());
    tapAt(200, 200);
    EXPECT_EQ(m_pTaps->count, 0);
    frames(1);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->getChildren().size(), 1u);
    tapAt(200, 200);
    EXPECT_EQ(m_pTaps->count, 1);

    engine::Node* plain = engine::Node::create();
    // A node that is not a menu item gets no timer, and null is ignored.
    KTOVRA::DisableItem::create(plain, 0.5f);
    KTOVRA::DisableItem::create(nullptr, 0.5f);
    EXPECT_TRUE(plain->getChildren().empty());
}

TEST_F(KTOVRATouchTest, DisableItemOffStageWaitsUntilItReturns) {
    engine::MenuItemSprite* item = button(200, 200);
    engine::Node* menu = item->getParent();
    frames(1);
    KTOVRA::DisableItem::create(item, 0.5f);
    frames(10);
    // The menu loses its parent for a while, and this reference keeps it and the item alive until
    // the root layer holds it again.
    menu->retain();
    // Cleanup is passed as false, and the timer is still there when the menu returns.
    menu->removeFromParentAndCleanup(false);
    // Two seconds, far more than the 0.5 s, yet they do not count because the item is off the
    // stage.
    frames(120);
    EXPECT_FALSE(item->isEnabled());
    root()->addChild(menu);
    menu->release();
    // 10 frames ran before the removal, so 19 more make 29, and the following one is the 30th.
    frames(19);
    EXPECT_FALSE(item->isEnabled());
    frames(1);
    EXPECT_TRUE(item->isEnabled());
}

TEST_F(KTOVRATouchTest, DisableTouchLayerTakesTouchesFromLowerAndEarlierHandlers) {
    button(200, 200);                               // same priority, registered first
    button(800, 500, engine::Menu::kDefaultPriority + 10);  // lower priority
    frames(1);
    KTOVRA::DisableTouchLayer* layer = KTOVRA::DisableTouchLayer::create(1.0f);
    // The layer removes itself when its time is up; without this reference getParent could not be
    // asked afterwards.
    layer->retain();
    root()->addChild(layer);
    frames(1);
    tapAt(200, 200);
    tapAt(800, 500);
    EXPECT_EQ(m_pTaps->count, 0);
    // 1 + 58 = 59 frames, just under the second. The next two pass the mark of 60 with one frame
    // to spare.
    frames(58);
    EXPECT_EQ(layer->getParent(), root());
    frames(2);
    EXPECT_EQ(layer->getParent(), nullptr);
    // The same spot that was blocked before reaches its button again once the layer is gone.
    tapAt(200, 200);
    EXPECT_EQ(m_pTaps->count, 1);
    layer->release();
}

// The time has two special values: 0 removes the layer by the first frame, and a negative one sets
// no limit, so whoever adds such a layer must remove it.
TEST_F(KTOVRATouchTest, DisableTouchLayerZeroLeavesAtOnceNegativeStays) {
    KTOVRA::DisableTouchLayer* gone = KTOVRA::DisableTouchLayer::create(0);
    KTOVRA::DisableTouchLayer* stays = KTOVRA::DisableTouchLayer::create(-1);
    gone->retain();
    root()->addChild(gone);
    root()->addChild(stays);
    frames(1);
    EXPECT_EQ(gone->getParent(), nullptr);
    gone->release();
    frames(600);
    EXPECT_EQ(stays->getParent(), root());
}

// The area covers its target, x and y from 130 to 170, and lies over a larger button. A tap at 171
// misses it and counts on the button; a press at 169 opens the bubble and is kept from the button,
// so the count stays at 1.
TEST_F(KTOVRATouchTest, TipsAreaShowsBubbleAtCentreWhileTouchedAndPassesOutsideTouches) {
    EXPECT_EQ(KTOVRA::TouchTipsArea::addTips(nullptr, "x"), nullptr);
    button(150, 150);  // the control behind: x 100..200, y 100..200
    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size(40, 40));
    target->setPosition(130, 130);
    root()->addChild(target);
    // Without a text no area is made, just as without a target, so the result may be null.
    EXPECT_EQ(KTOVRA::TouchTipsArea::addTips(target, nullptr), nullptr);
    KTOVRA::TouchTipsArea* area = KTOVRA::TouchTipsArea::addTips(target, u8"提示");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getParent(), target);
    frames(1);

    tapAt(171, 150);  // just right of the area
    EXPECT_EQ(m_pTaps->count, 1);
    EXPECT_EQ(area->getTipsNode(), nullptr);

    press(169, 150);
    engine::Node* tips = area->getTipsNode();
    ASSERT_NE(tips, nullptr);
    // The bubble is put on the root layer at the middle of the 960 x 640 screen, not on the
    // target, so it does not go away along with the target by itself.
    EXPECT_EQ(tips->getParent(), root());
    EXPECT_EQ(tips->getPosition(), engine::Point(480, 320));
    ASSERT_EQ(tips->getChildren().size(), 2u);
    frames(6);
    EXPECT_FLOAT_EQ(tips->getScale(), 1.0f);
    // Held so that its parent can still be read after it has been removed.
    tips->retain();
    release(169, 150);
    // The area lets go of the bubble at the release, but the bubble stays on the stage for some
    // frames more. A null here does not mean it has left the screen.
    EXPECT_EQ(area->getTipsNode(), nullptr);
    EXPECT_EQ(m_pTaps->count, 1);
    frames(7);
    EXPECT_EQ(tips->getParent(), nullptr);
    tips->release();
}

// Since the bubble is not a child of the target, the area has to take it away when it is
// destroyed, or it would stay on the root layer.
TEST_F(KTOVRATouchTest, TipsAreaRemovesItsBubbleWhenDestroyed) {
    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size(40, 40));
    root()->addChild(target);
    KTOVRA::TouchTipsArea::addTips(target, "tip");
    frames(1);
    press(20, 20);
    size_t withBubble = root()->getChildren().size();
    engine::Surface::getInstance()->handleTouchesCancel(1, 20, 620);
    EXPECT_EQ(root()->getChildren().size(), withBubble);  // a cancel leaves it shown
    target->removeFromParent();
    frames(1);
    // Two children fewer: the target and the bubble.
    EXPECT_EQ(root()->getChildren().size(), withBubble - 2);
}

TEST_F(KTOVRATouchTest, FadeInOutAndSwap) {
    engine::TintLayer* a = engine::TintLayer::create();
    engine::TintLayer* b = engine::TintLayer::create();
    root()->addChild(a);
    root()->addChild(b);
    KTOVRA::RunActOfDlgIn(a);
    // The start values are set in the call itself, before a frame runs, so the dialog does not
    // flash up at full size.
    EXPECT_FLOAT_EQ(a->getScale(), 1.1f);
    EXPECT_EQ(a->getOpacity(), 0);
    // Switched on so that the children fade along with the dialog.
    EXPECT_TRUE(a->isCascadeOpacityEnabled());
    frames(6);
    EXPECT_FLOAT_EQ(a->getScale(), 1.0f);
    EXPECT_EQ(a->getOpacity(), 255);

    KTOVRA::RunActOfDlgOut(b, false);
    frames(6);
    EXPECT_FLOAT_EQ(b->getScale(), 1.1f);
    EXPECT_EQ(b->getOpacity(), 0);
    // With false as the second argument the node stays on its parent, scaled and transparent; it
    // must be reset before it is used again, as is done below.
    EXPECT_EQ(b->getParent(), root());

    b->setScale(1);
    b->setOpacity(255);
    KTOVRA::RunActOfDlgSwap(a, b, true);
    // The incoming dialog waits at scale 0 while the old one fades: frames 1 to 6 belong to b,
    // which leaves on the 6th, and frames 7 to 12 to a.
    EXPECT_FLOAT_EQ(a->getScale(), 0.0f);
    EXPECT_EQ(a->getOpacity(), 0);
    b->retain();
    frames(5);
    EXPECT_EQ(b->getParent(), root());
    frames(1);
    EXPECT_EQ(b->getParent(), nullptr);
    b->release();
    frames(6);
    EXPECT_FLOAT_EQ(a->getScale(), 1.0f);
    EXPECT_EQ(a->getOpacity(), 255);

    // Nothing starts on a missing node; a plain node only scales.
    KTOVRA::RunActOfDlgSwap(a, nullptr, true);
    KTOVRA::RunActOfDlgFlatSwap(nullptr, a, true);
    KTOVRA::RunActOfDlgIn(nullptr);
    EXPECT_EQ(a->getParent(), root());
    frames(30);
    EXPECT_EQ(a->getParent(), root());
    engine::Node* plain = engine::Node::create();
    root()->addChild(plain);
    plain->retain();
    KTOVRA::RunActOfDlgOut(plain, true);
    frames(7);
    EXPECT_EQ(plain->getParent(), nullptr);
    plain->release();
}

// The TV form works in two steps: 6 frames bring the width from 3 to 1 at a height of 0.1, then 12
// frames open the height. Off takes the same 18 frames and ends where on began.
TEST_F(KTOVRATouchTest, TvAndFlatForms) {
    engine::Node* dlg = engine::Node::create();
    dlg->setContentSize(engine::Size(200, 80));
    root()->addChild(dlg);
    KTOVRA::RunActOfDlgTvOn(dlg);
    EXPECT_FLOAT_EQ(dlg->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(dlg->getScaleY(), 0.1f);
    frames(6);
    EXPECT_FLOAT_EQ(dlg->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(dlg->getScaleY(), 0.1f);
    frames(12);
    EXPECT_FLOAT_EQ(dlg->getScaleY(), 1.0f);

    KTOVRA::RunActOfDlgTvOff(dlg, false);
    frames(18);
    EXPECT_FLOAT_EQ(dlg->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(dlg->getScaleY(), 0.1f);

    dlg->setScale(1);
    engine::Node* next = engine::Node::create();
    root()->addChild(next);
    // The swap below removes this dialog, and its scale is read afterwards.
    dlg->retain();
    KTOVRA::RunActOfDlgFlatSwap(next, dlg, true);
    EXPECT_FLOAT_EQ(next->getScaleY(), 0.0f);
    frames(12);
    EXPECT_EQ(dlg->getParent(), nullptr);
    EXPECT_NEAR(dlg->getScaleY(), 0.0f, 1e-6);
    // The flat swap also runs one after the other: after 12 frames the old dialog is folded and
    // gone, and the new one is just about to open.
    EXPECT_NEAR(next->getScaleY(), 0.0f, 1e-6);
    frames(12);
    EXPECT_FLOAT_EQ(next->getScaleY(), 1.0f);
    dlg->release();

    KTOVRA::RunActOfDlgFlatOut(next, false);
    frames(12);
    // Compared with a small tolerance, since the animated scale may end a rounding error away from
    // 0.
    EXPECT_NEAR(next->getScaleY(), 0.0f, 1e-6);
    KTOVRA::RunActOfDlgFlatIn(next);
    frames(12);
    EXPECT_FLOAT_EQ(next->getScaleY(), 1.0f);
}
