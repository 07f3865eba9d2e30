// The shared dialog: one instance, its frame replaced by each initData, and a
// touch anywhere that shrinks the frame and still reaches the screen below.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/xpDialogBox.h"

namespace {

class xpDialogBoxTest : public popuptest::PopupFixture {
  protected:
    // Both tests use the same instance, so it is detached before the base teardown; the next test
    // then adds a node that has no parent.
    void TearDown() override {
        xpDialogBox::sharDialogBox()->removeFromParent();
        PopupFixture::TearDown();
    }
};

TEST_F(xpDialogBoxTest, TouchAnywhereShrinksTheFrameOnReleaseAndReachesTheScreenBelow) {
    xpDialogBox* dialog = xpDialogBox::sharDialogBox();
    EXPECT_EQ(dialog, xpDialogBox::sharDialogBox());
    dialog->initData(u8"精英副本尚未开启", engine::Size(400, 150));
    scene()->addChild(dialog);
    EXPECT_EQ(engine::Director::getInstance()->getTouchDispatcher()->getPriority(dialog), -200);
    EXPECT_EQ(dialog->getPosition(), engine::Point(480, 320));
    engine::NineSliceSprite* frame = dialog->getFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), engine::Size(400, 150));
    // No time has passed since initData, so the frame is still at scale 0; the 0.7 s below covers
    // the whole pop-in.
    EXPECT_FLOAT_EQ(frame->getScale(), 0.0f);
    seconds(0.7f);
    EXPECT_FLOAT_EQ(frame->getScale(), 1.0f);
    // The text block starts at the frame's centre.
    engine::Node* holder = frame->getChildren().front();
    // Half of the 400 by 150 frame, in the frame's own coordinates.
    EXPECT_EQ(holder->getPosition(), engine::Point(200, 75));
    EXPECT_NE(dynamic_cast<qorHyperTextLayer*>(holder->getChildren().front()), nullptr);

    down(40, 40);
    EXPECT_EQ(m_pBelow->m_nTouches, 1) << "not swallowed";
    EXPECT_FLOAT_EQ(frame->getScale(), 1.0f);
    up(40, 40);
    // The state changes at the release, while the shrinking still needs the 0.1 s that follows.
    EXPECT_FALSE(dialog->isShowing());
    seconds(0.1f);
    EXPECT_FLOAT_EQ(frame->getScale(), 0.0f);
    EXPECT_EQ(frame->getParent(), dialog) << "it stays until the next initData";
    tap(40, 40);
    EXPECT_EQ(m_pBelow->m_nTouches, 2);
}

TEST_F(xpDialogBoxTest, SecondInitDataReplacesTheVisibleFrameAtOnce) {
    xpDialogBox* dialog = xpDialogBox::sharDialogBox();
    dialog->initData(u8"第一条", engine::Size(400, 150));
    scene()->addChild(dialog);
    seconds(0.7f);
    engine::NineSliceSprite* old = dialog->getFrame();
    // initData takes the old frame out of the dialog. The extra reference keeps it alive for the
    // parent check, and keeps its address from being reused, which would make the comparison of
    // old and new pointers meaningless.
    old->retain();
    dialog->initData(u8"第二条", engine::Size(300, 100));
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_NE(dialog->getFrame(), old);
    // The dialog stays in the scene throughout, so the second text needs no new addChild.
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_FLOAT_EQ(dialog->getFrame()->getScale(), 0.0f);
    seconds(0.7f);
    EXPECT_FLOAT_EQ(dialog->getFrame()->getScale(), 1.0f);
    old->release();
}

}  // namespace
