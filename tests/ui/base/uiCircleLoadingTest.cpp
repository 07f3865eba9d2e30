/*
 * Tests the busy spinner on its own: its touch priority, its turning and its reference count.
 * While it is on the scene it is registered for touches and its ring turns; leaving the scene ends
 * both. Raising the count does not put it on the scene, so the tests add it themselves, but the
 * count falling to zero takes it off.
 */
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/uiCircleLoading.h"

class uiCircleLoadingTest : public noticetest::NoticeFixture {};

TEST_F(uiCircleLoadingTest, SwallowsAtTheTopPriorityAndTurnsWhileOnTheScene) {
    uiCircleLoading* spinner = uiCircleLoading::create();
    ASSERT_NE(spinner, nullptr);
    // Keeps the spinner alive after it leaves the scene, so that the ring can still be read.
    spinner->retain();
    ASSERT_EQ(spinner->getChildrenCount(), 1u);
    engine::Node* disc = spinner->getChildren()[0];
    EXPECT_EQ(disc->getPosition(), engine::Point(480, 320));
    ASSERT_EQ(disc->getChildrenCount(), 1u);
    engine::Node* ring = disc->getChildren()[0];
    scene()->addChild(spinner);
    engine::TouchDispatcher* dispatcher = director()->getTouchDispatcher();
    EXPECT_EQ(dispatcher->getPriority(spinner), -1128);
    frames(7);  // 0.1 s after the first step
    // 20 degrees in 0.1 s is 200 degrees a second, or about 3.3 a frame at six frames in 0.1 s.
    // The tolerance of 4 allows for one frame more or less.
    EXPECT_NEAR(ring->getRotation(), 20.0f, 4.0f);
    spinner->removeFromParent();
    EXPECT_FALSE(dispatcher->isRegistered(spinner));
    float stopped = ring->getRotation();
    frames(6);
    EXPECT_FLOAT_EQ(ring->getRotation(), stopped);
    spinner->release();
}

TEST_F(uiCircleLoadingTest, CountRisesAndFallsAndCleanEndsAtOnce) {
    uiCircleLoading* spinner = uiCircleLoading::create();
    spinner->retain();
    scene()->addChild(spinner);
    for (int i = 0; i < 3; ++i) spinner->addRefTimes();
    EXPECT_EQ(spinner->subRefTimes(), 2);
    EXPECT_EQ(spinner->subRefTimes(), 1);
    EXPECT_EQ(spinner->getParent(), scene());
    EXPECT_EQ(spinner->subRefTimes(), 0);
    EXPECT_EQ(spinner->getParent(), nullptr);
    // One call too many stays at 0 instead of going negative.
    EXPECT_EQ(spinner->subRefTimes(), 0);
    scene()->addChild(spinner);
    for (int i = 0; i < 3; ++i) spinner->addRefTimes();
    // Drops all three references in one step and leaves the scene as well.
    spinner->cleanRefTimes();
    EXPECT_EQ(spinner->getRefTimes(), 0);
    EXPECT_EQ(spinner->getParent(), nullptr);
    spinner->release();
}

TEST_F(uiCircleLoadingTest, MissingPicturesMakeNoSpinner) {
    // No picture can be found under this root, and create() then returns null instead of a spinner
    // without pictures.
    engine::Files::getInstance().setResourceRoot("/nonexistent-resources");
    EXPECT_EQ(uiCircleLoading::create(), nullptr);
}
