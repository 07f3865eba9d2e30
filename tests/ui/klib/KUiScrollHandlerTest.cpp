// The scroll physics on a bare viewport and map node: when a release glides
// (also across the wrap of the 32-bit millisecond clock), the spring-back,
// the damping of outward drags and the edge locks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "ui/klib/KUiScrollHandler.h"

namespace {

// A 100 x 100 viewport holding a 100 x 300 map node whose top edge is at the
// viewport's top (vertical, in range) or a 300 x 100 one at the left.
class KUiScrollHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Clock::getInstance().useManualTime();
        m_pView = engine::Node::create();
        m_pView->retain();
        m_pView->setContentSize(engine::Size(100, 100));
        m_pMap = engine::Node::create();
        m_pView->addChild(m_pMap);
    }
    void TearDown() override { m_pView->release(); }

    void vertical() {
        m_pMap->setContentSize(engine::Size(100, 300));
        m_pMap->setPosition(0, -200);
        m_tHandler.setParam(1, 0.1f, m_pMap);
    }
    void horizontal() {
        m_pMap->setContentSize(engine::Size(300, 100));
        m_pMap->setPosition(0, 0);
        m_tHandler.setParam(2, 0.1f, m_pMap);
    }
    static void advanceMs(int64_t ms) { engine::Clock::getInstance().advance(ms * 1000); }

    engine::Node* m_pView = nullptr;
    engine::Node* m_pMap = nullptr;
    KUiScrollHandler m_tHandler;
};

TEST_F(KUiScrollHandlerTest, ReleaseGlidesOnlyWithin100MsOfTheLastMoveAcrossTheClockWrap) {
    // 50 ms before the 32-bit millisecond clock passes its signed limit and
    // before it wraps to 0, so that the release lies after either.
    const int64_t nearSignedMicros = (int64_t(INT32_MAX) + 1 - 50) * 1000;
    const int64_t nearWrapMicros = (int64_t(UINT32_MAX) + 1 - 50) * 1000;
    struct Case {
        int64_t epochMicros;
        int64_t waitMs;
        bool glides;
    };
    const Case cases[] = {
        {engine::Clock::kDefaultEpochMicros, 100, true},
        {engine::Clock::kDefaultEpochMicros, 101, false},
        {nearSignedMicros, 100, true},
        {nearSignedMicros, 101, false},
        {nearWrapMicros, 100, true},
        {nearWrapMicros, 101, false},
    };
    for (const Case& c : cases) {
        engine::Clock::getInstance().useManualTime(c.epochMicros);
        vertical();
        m_tHandler.setState(KUiScrollHandler::kStateRest);
        m_tHandler.setState(KUiScrollHandler::kStateDrag);
        m_tHandler.setDragSpeed(engine::Point(0, 20));
        EXPECT_FLOAT_EQ(m_pMap->getPositionY(), -180);
        advanceMs(c.waitMs);
        m_tHandler.setState(KUiScrollHandler::kStateSlide);
        m_tHandler.runtime();
        // A glide moves by 90 % of the last step; no glide leaves the slide at once.
        EXPECT_FLOAT_EQ(m_pMap->getPositionY(), c.glides ? -162 : -180) << c.waitMs << " " << c.epochMicros;
        EXPECT_EQ(m_tHandler.getState(),
                  c.glides ? KUiScrollHandler::kStateSlide : KUiScrollHandler::kStateRest);
    }
}

TEST_F(KUiScrollHandlerTest, OvershootShrinksTo80PercentPerFrameAndStopsWithoutASnap) {
    vertical();
    m_pMap->setPosition(0, -250);  // top edge 50 below the viewport's top
    const float expected[] = {-40, -32, -25.6f, -20.48f, -16.384f};
    for (float out : expected) {
        m_tHandler.runtime();
        EXPECT_NEAR(m_tHandler.getOutOfRange().y, out, 1e-3f);
        EXPECT_NEAR(m_pMap->getPositionY(), -200 + out, 1e-3f);
    }
    for (int i = 0; i < 100; ++i) m_tHandler.runtime();
    float rest = m_pMap->getPositionY() + 200;
    EXPECT_LT(rest, 0.0f);  // never snapped to the edge
    EXPECT_GT(rest, -0.1f - 1e-4f);
    EXPECT_EQ(m_tHandler.getOutOfRange().y, 0.0f);
    EXPECT_FALSE(m_tHandler.isScrolling());
    // Below the edge the content is in range from the bottom as well.
    m_pMap->setPosition(0, 30);
    m_tHandler.runtime();
    EXPECT_FLOAT_EQ(m_pMap->getPositionY(), 24);
}

TEST_F(KUiScrollHandlerTest, OutwardDragsMove30PercentAndBackTheFullDistance) {
    struct Case {
        bool isVertical;
        engine::Point start;
        engine::Point drag;
        engine::Point end;
    };
    const Case cases[] = {
        // Vertical, top edge pulled 20 down: further down 30 %, back up in full.
        {true, {0, -220}, {0, -10}, {0, -223}},
        {true, {0, -220}, {0, 10}, {0, -210}},
        // Vertical, in range: full, and across the axis nothing.
        {true, {0, -100}, {0, -10}, {0, -110}},
        {true, {0, -100}, {15, 0}, {0, -100}},
        // Horizontal, left edge pulled 20 right.
        {false, {20, 0}, {10, 0}, {23, 0}},
        {false, {20, 0}, {-10, 0}, {10, 0}},
        // More than a whole viewport out: ignored both ways.
        {true, {0, -320}, {0, 10}, {0, -320}},
        {true, {0, -320}, {0, -10}, {0, -320}},
    };
    for (const Case& c : cases) {
        if (c.isVertical) {
            vertical();
        } else {
            horizontal();
        }
        m_pMap->setPosition(c.start);
        m_tHandler.setState(KUiScrollHandler::kStateDrag);
        m_tHandler.setDragSpeed(c.drag);
        EXPECT_FLOAT_EQ(m_pMap->getPositionX(), c.end.x) << c.start.x << "," << c.start.y;
        EXPECT_FLOAT_EQ(m_pMap->getPositionY(), c.end.y) << c.start.x << "," << c.start.y;
    }
}

TEST_F(KUiScrollHandlerTest, LockFlag5StopsBothVerticalEndsWhileTheSideEdgesStillOverScroll) {
    vertical();
    m_tHandler.setLockScrollFlag(5);
    m_tHandler.setState(KUiScrollHandler::kStateDrag);
    m_tHandler.setDragSpeed(engine::Point(0, -30));  // pull down at the start
    EXPECT_FLOAT_EQ(m_pMap->getPositionY(), -200);
    m_pMap->setPosition(0, 0);                      // at the end
    m_tHandler.setDragSpeed(engine::Point(0, 30));  // push up at the end
    EXPECT_FLOAT_EQ(m_pMap->getPositionY(), 0);
    m_tHandler.setDragSpeed(engine::Point(0, -40));  // back into range: free
    EXPECT_FLOAT_EQ(m_pMap->getPositionY(), -40);

    horizontal();
    m_tHandler.setState(KUiScrollHandler::kStateDrag);
    m_tHandler.setDragSpeed(engine::Point(10, 0));  // in range: in full
    m_tHandler.setDragSpeed(engine::Point(10, 0));  // out: damped
    EXPECT_FLOAT_EQ(m_pMap->getPositionX(), 13);
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    m_tHandler.runtime();
    EXPECT_FLOAT_EQ(m_pMap->getPositionX(), 10.4f);
    for (int i = 0; i < 100; ++i) m_tHandler.runtime();
    EXPECT_NEAR(m_pMap->getPositionX(), 0, 0.1f);
}

TEST_F(KUiScrollHandlerTest, WithoutAParentTheMapGlidesButNeverSpringsBack) {
    engine::Node* loose = engine::Node::create();
    loose->setContentSize(engine::Size(100, 300));
    loose->setPosition(0, 50);
    KUiScrollHandler handler;
    handler.setParam(1, 0.1f, loose);
    EXPECT_EQ(handler.getOutOfRange(), engine::Point(0, 0));
    handler.setDragSpeed(engine::Point(0, 10));
    handler.setState(KUiScrollHandler::kStateSlide);
    handler.runtime();
    EXPECT_FLOAT_EQ(loose->getPositionY(), 69);
    handler.setState(KUiScrollHandler::kStateRest);
    handler.runtime();
    EXPECT_FLOAT_EQ(loose->getPositionY(), 69);

    KUiScrollHandler empty;
    empty.setDragSpeed(engine::Point(0, 10));
    empty.runtime();
    EXPECT_FALSE(empty.isScrolling());
    EXPECT_EQ(empty.getOutOfRange(), engine::Point(0, 0));
}

}  // namespace
