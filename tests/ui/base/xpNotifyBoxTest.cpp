// The notify box and the recharge prompt on the engine clock: the pop-in,
// the one closing, the swallowed touches and the login-failure mode.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "ui/base/xpNotifyBox.h"
#include "ui/base/xpNotifyChongZhiBox.h"

namespace {

// The tests open a box, find its buttons through the node tree and press them with real taps at
// scene points, so touch priority, swallowing and the menu's own tracking all take part. Time
// moves only through seconds() and frames().
class xpNotifyBoxTest : public popuptest::PopupFixture {
  protected:
    // A box of the size at the window centre, open for 0.5 s.
    template <typename Box = xpNotifyBox>
    Box* openBox(Box* box) {
        box->setPosition(480, 320);
        scene()->addChild(box);
        // Longer than the 0.3 s pop-in, so the box is at full scale with no action left when a
        // test goes on.
        seconds(0.5f);
        return box;
    }
    // The close button: the only item of the box node's first menu.
    static engine::MenuItemSprite* closeButton(xpNotifyBox* box) {
        for (engine::Node* child : box->getBoxNode()->getChildren()) {
            if (engine::Menu* menu = dynamic_cast<engine::Menu*>(child))
                return dynamic_cast<engine::MenuItemSprite*>(menu->getChildren().front());
        }
        return nullptr;
    }
    // The scene point at the centre of an item.
    static engine::Point centreOf(engine::Node* item) {
        engine::Size size = item->getContentSize();
        // The conversion expects a point in the item's own space, where the centre is half the
        // size. It applies the scale and position of the moment, so a point taken during an
        // animation is soon out of date.
        return item->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    void press(engine::Node* item) {
        engine::Point at = centreOf(item);
        tap(at.x, at.y);
    }
};

TEST_F(xpNotifyBoxTest, PopsInOverThreeTenthsOfASecond) {
    xpNotifyBox* box = xpNotifyBox::create(520, 325);
    scene()->addChild(box);
    engine::Node* node = box->getBoxNode();
    EXPECT_FLOAT_EQ(node->getScale(), 0.0f);
    seconds(0.1f);
    // The pop-in overshoots to 1.1 after 0.1 s and settles at 1 by 0.3 s.
    EXPECT_NEAR(node->getScale(), 1.1f, 0.01f);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(engine::Director::getInstance()->getTouchDispatcher()->getPriority(box), -128);
}

TEST_F(xpNotifyBoxTest, FrameIsCentredOnTheOriginWithTheCloseButtonEightPixelsInside) {
    xpNotifyBox* box = xpNotifyBox::create(520, 325);
    engine::Node* node = box->getBoxNode();
    EXPECT_EQ(box->getContentSize(), engine::Size(520, 325));
    EXPECT_EQ(node->getPosition(), engine::Point(0, 0));
    // The middle anchor at position 0 puts the centre of the frame, not its corner, on the box's
    // origin, so placing the box at the window centre centres the frame.
    EXPECT_EQ(node->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    engine::MenuItemSprite* close = closeButton(box);
    ASSERT_NE(close, nullptr);
    engine::Rect r = close->boundingBox();
    // 520 - 8 = 512 across and 325 - 8 = 317 up.
    EXPECT_FLOAT_EQ(r.getMaxX(), 512);
    EXPECT_FLOAT_EQ(r.getMaxY(), 317);
}

TEST_F(xpNotifyBoxTest, SwallowsTouchesBelowWhileTheCloseButtonWorks) {
    xpNotifyBox* box = openBox(xpNotifyBox::create(520, 325));
    // Closing removes the box from the scene, which could free it; the extra reference lets the
    // test read its parent afterwards.
    box->retain();
    // Centred on (480, 320), the frame spans x 220 to 740 and y 157.5 to 482.5, so this point is
    // well outside. The same tap reaches the layer below once the box is gone.
    tap(50, 50);    // outside the frame
    tap(480, 320);  // inside it
    EXPECT_EQ(m_pBelow->m_nTouches, 0);
    press(closeButton(box));
    EXPECT_TRUE(box->isClosing());
    seconds(0.25f);
    EXPECT_EQ(box->getParent(), nullptr);
    tap(50, 50);
    EXPECT_EQ(m_pBelow->m_nTouches, 1);
    box->release();
}

TEST_F(xpNotifyBoxTest, ClosingTwiceRunsOneAnimationAndRemovesTheBoxOnce) {
    xpNotifyBox* box = openBox(xpNotifyBox::create(520, 325));
    box->retain();
    engine::Node* node = box->getBoxNode();
    // Starts from zero, so the two actions counted below can come only from closing.
    ASSERT_EQ(node->numberOfRunningActions(), 0u);
    // The three calls are the direct handler, the exit and a real button press. Were each to start
    // its own animation, the count would be six.
    box->onClose(nullptr);
    box->exitAction();
    press(closeButton(box));
    EXPECT_EQ(node->numberOfRunningActions(), 2u) << "one scale and one fade";
    seconds(0.1f);
    EXPECT_NEAR(node->getScale(), 1.1f, 0.01f) << "the scale is not restarted";
    EXPECT_EQ(box->getParent(), scene());
    seconds(0.15f);
    EXPECT_EQ(box->getParent(), nullptr);
    // The one reference left is the test's own retain.
    EXPECT_EQ(box->retainCount(), 1u) << "removed once, nothing else keeps it";
    box->release();
}

TEST_F(xpNotifyBoxTest, LoginFailureBoxEndsTheMainLoopOnTheFrameAfterTheClosePress) {
    struct Case {
        bool loginFail;
        bool ended;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {  // the ended loop last
        SCOPED_TRACE(c.loginFail);
        xpNotifyBox* box = openBox(xpNotifyBox::create(448, 300));
        box->retain();
        box->setLoginFailErr(c.loginFail);
        press(closeButton(box));
        // The press alone doesn't end the loop; that shows one frame later, well before the
        // closing animation is over.
        EXPECT_FALSE(director()->isEnded());
        frames(1);
        EXPECT_EQ(director()->isEnded(), c.ended);
        if (!c.ended) {
            EXPECT_EQ(box->getParent(), scene()) << "only the animation's end removes it";
            seconds(0.25f);
            EXPECT_EQ(box->getParent(), nullptr);
        }
        box->release();
    }
}

TEST_F(xpNotifyBoxTest, RechargePromptCentresItsMessageAndItsPairOfButtons) {
    xpNotifyChongZhiBox* box = xpNotifyChongZhiBox::create("a message");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), engine::Size(521, 327));
    engine::MenuItemSprite* confirm = box->getConfirmButton();
    engine::MenuItemSprite* cancel = box->getCancelButton();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(cancel, nullptr);
    const float w = confirm->getContentSize().width;
    EXPECT_EQ(cancel->getPosition(), engine::Point(w + 100, 0));
    engine::Node* menu = confirm->getParent();
    // The pair is two buttons and a gap of 100. If w were 100 it would be 300 wide, and the menu
    // would start at 260.5 - 150 = 110.5.
    EXPECT_EQ(menu->getPosition(), engine::Point(521.0f / 2 - (2 * w + 100) / 2, 35));
    // The pair is centred on the box: as much room left of confirm as right of cancel.
    engine::Rect left = confirm->boundingBox(), right = cancel->boundingBox();
    // Uses the real bounding boxes, so a wrong anchor on a button fails here even when the
    // positions above are right. With w at 100 both margins come to 110.5.
    EXPECT_FLOAT_EQ(menu->getPositionX() + left.getMinX(), 521 - (menu->getPositionX() + right.getMaxX()));
}

TEST_F(xpNotifyBoxTest, EveryRechargeButtonClosesTheBoxOnceAndASecondPressChangesNothing) {
    enum Button { Confirm, Cancel, Close };
    struct Case {
        Button first;
        Button second;
    };
    // Each button is pressed first at least once and second at least once.
    const Case cases[] = {{Confirm, Cancel}, {Cancel, Confirm}, {Close, Confirm}, {Confirm, Close}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        xpNotifyChongZhiBox* box = openBox(xpNotifyChongZhiBox::create("a message"));
        box->retain();
        auto item = [&](Button b) -> engine::Node* {
            return b == Confirm  ? box->getConfirmButton()
                   : b == Cancel ? box->getCancelButton()
                                 : closeButton(box);
        };
        // Taken before the first press, because closing scales the node and moves the button's
        // centre on screen.
        engine::Point second = centreOf(item(c.second));
        press(item(c.first));
        EXPECT_TRUE(box->isClosing());
        EXPECT_EQ(box->getBoxNode()->numberOfRunningActions(), 2u);
        seconds(0.05f);
        // The box is 0.05 s into closing and still in the scene, so this tap lands while the
        // animation runs. The 0.2 s below completes the 0.25 s after which the box must be gone.
        tap(second.x, second.y);
        EXPECT_EQ(box->getBoxNode()->numberOfRunningActions(), 2u);
        seconds(0.2f);
        EXPECT_EQ(box->getParent(), nullptr);
        EXPECT_EQ(box->retainCount(), 1u);
        box->release();
    }
}

}  // namespace
