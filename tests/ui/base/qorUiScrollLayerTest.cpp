#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ScrollFixture.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "ui/base/IQorUiScrollLayerDelegate.h"

using widgettest::ScrollFixture;

class qorUiScrollLayerTest : public ScrollFixture {};

// Twelve 100-point rows in a 400-point clip: the top row starts at y 300.
TEST_F(qorUiScrollLayerTest, ShakeDistanceDragStepsAndFlings) {
    struct Case {
        const char* name;
        float moveBy;       // one move upward, a frame after the touch began
        int restFrames;     // before the lift
        float dragged;      // displacement while the finger is down
        bool justMoving;    // right after the lift
        float flingBy;      // further displacement after the lift
    };
    const Case cases[] = {
        {"7 points, rest, lift", 7, 10, 0, false, 0},
        {"7 points flicked", 7, 0, 0, true, 70},
        {"8 points", 8, 10, 8, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeLayer(12, 300, 100, 300, 400);
        ASSERT_FLOAT_EQ(childY(0), 300);
        begin(250, 200);
        frames(1);
        move(250, 200 + c.moveBy);
        EXPECT_FLOAT_EQ(childY(0) - 300, c.dragged);
        frames(1 + c.restFrames);
        end(250, 200 + c.moveBy);
        EXPECT_EQ(m_pLayer->getIsJustMoving(), c.justMoving);
        // The fling lasts 70/120 s: 35 frames, not the 30 of half a second.
        frames(34);
        EXPECT_FALSE(m_pLayer->getIsJustMoving());
        if (c.flingBy != 0) {
            EXPECT_LT(childY(0) - 300 - c.dragged, c.flingBy - 0.05f);
        }
        frames(1);
        EXPECT_NEAR(childY(0) - 300 - c.dragged, c.flingBy, 0.01f);
        frames(30);
        EXPECT_NEAR(childY(0) - 300 - c.dragged, c.flingBy, 0.01f);
        EXPECT_NEAR(childY(1) - 200 - c.dragged, c.flingBy, 0.01f);
        m_pLayer->removeFromParent();
    }
}

// A drag of 8 and then 20 more points upward, then rest and lift.
TEST_F(qorUiScrollLayerTest, StylesAndTheHalfSpeedPastAnEndWithItsSpringBack) {
    struct Case {
        const char* name;
        int style;
        int rows;
        float dragged;
    };
    const Case cases[] = {
        {"short list, style 0: half speed past the top", 0, 2, 8 + 10},
        {"short list, style 1: never moves", 1, 2, 0},
        {"long list, style 1: full speed", 1, 12, 8 + 20},
        {"long list, style 2: never moves", 2, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeLayer(c.rows, 300, 100, 300, 400, 0, c.style);
        ASSERT_FLOAT_EQ(childY(0), 300);  // aligned to the top whatever the style
        begin(250, 200);
        frames(1);
        move(250, 208);
        frames(1);
        move(250, 228);
        EXPECT_FLOAT_EQ(childY(0) - 300, c.dragged);
        frames(10);
        end(250, 228);
        if (c.rows == 2 && c.dragged != 0) {
            frames(15);  // a quarter second: on its way back
            EXPECT_GT(childY(0) - 300, 0.1f);
            EXPECT_LT(childY(0) - 300, c.dragged);
            frames(17);  // 0.5 s from the first step
            EXPECT_NEAR(childY(0), 300, 0.01f);
        } else {
            frames(40);
            EXPECT_NEAR(childY(0) - 300, c.dragged, 0.01f);
        }
        m_pLayer->removeFromParent();
    }
}

// Pages of 300 x 400 in a clip of one page; the callback notes the pages reported.
TEST_F(qorUiScrollLayerTest, SlowDragsSnapBackOrOnToTheNextPage) {
    struct Case {
        const char* name;
        int axis;
        float dx, dy;
        int page;  // the page at the leading edge afterwards
        std::vector<int> reported;
    };
    const Case cases[] = {
        {"up 90: back", 0, 0, 90, 0, {}},
        {"up 110: on", 0, 0, 110, 1, {1}},
        {"left 110: on", 1, -110, 0, 1, {1}},
        {"left 60: back", 1, -60, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeLayer(4, 300, 400, 300, 400, c.axis, 0, true);
        slowDrag(250, 300, c.dx, c.dy);
        frames(75);
        EXPECT_EQ(m_pPages->m_vPages, c.reported);
        EXPECT_EQ(m_pPages->m_vCovered, std::vector<bool>(c.reported.size(), true));
        if (c.axis == 0) {
            EXPECT_NEAR(childY(c.page), 0, 0.01f);
        } else {
            EXPECT_NEAR(childX(c.page), 0, 0.01f);
        }
        EXPECT_EQ(m_pLayer->getCurSelectTag(), c.page);
        m_pLayer->removeFromParent();
    }
}

TEST_F(qorUiScrollLayerTest, ScrollToPageReportsOnlyTheTargetPage) {
    makeLayer(5, 300, 400, 300, 400, 0, 0, true);
    m_pLayer->scrollToPage(3);
    frames(70);
    EXPECT_EQ(m_pPages->m_vPages, std::vector<int>{3});
    EXPECT_NEAR(childY(3), 0, 0.01f);
    // A drag afterwards reports pages again.
    slowDrag(250, 300, 0, -110);
    frames(75);
    EXPECT_EQ(m_pPages->m_vPages, (std::vector<int>{3, 2}));

    // Asked for the page already in place, it waits for nothing: the page dragged to next is reported.
    m_pLayer->removeFromParent();
    makeLayer(5, 300, 400, 300, 400, 0, 0, true);
    m_pLayer->scrollToPage(0);
    frames(70);
    slowDrag(250, 300, 0, 110);
    frames(75);
    EXPECT_EQ(m_pPages->m_vPages, std::vector<int>{1});
}

TEST_F(qorUiScrollLayerTest, OneTouchAtATimeUntilTheOwnerCancelsIt) {
    makeLayer(12, 300, 100, 300, 400);
    std::vector<engine::Object*> touches;
    struct Seen : engine::Object {
        void onTouch(engine::Object* t) { m_vTouches.push_back(t); }
        std::vector<engine::Object*> m_vTouches;
    };
    Seen* seen = new Seen();
    m_pLayer->setTouchCallBackFunc(seen, &Seen::onTouch);

    begin(250, 200, 1);
    begin(250, 200, 2);  // refused while the first is tracked
    move(250, 230, 2);
    EXPECT_FLOAT_EQ(childY(0), 300);
    m_pLayer->cancleTouchOnce();
    move(250, 230, 1);  // the cancelled touch moves nothing
    EXPECT_FLOAT_EQ(childY(0), 300);
    end(250, 230, 1);
    end(250, 230, 2);
    begin(250, 200, 3);
    move(250, 230, 3);
    EXPECT_FLOAT_EQ(childY(0), 330);
    frames(10);  // held still: no fling
    end(250, 230, 3);
    EXPECT_EQ(seen->m_vTouches.size(), 3u);
    // A touch outside the clip is not tracked.
    begin(50, 200, 4);
    move(50, 260, 4);
    end(50, 260, 4);
    frames(90);
    EXPECT_NEAR(childY(0), 330, 0.01f);
    m_pLayer->setTouchCallBackFunc(engine::ObjectCallback());
    seen->release();
}

TEST_F(qorUiScrollLayerTest, CancellingADragPastTheEndSpringsBack) {
    makeLayer(12, 300, 100, 300, 400);
    begin(250, 200);
    move(250, 150);  // down past the top: 50 points, then half speed
    EXPECT_FLOAT_EQ(childY(0), 250);
    m_pLayer->cancleTouchOnce();
    frames(40);
    EXPECT_NEAR(childY(0), 300, 0.01f);
    end(250, 150);
}

TEST_F(qorUiScrollLayerTest, RemovingAPageRenumbersTheRestAndScrollsToThePageBefore) {
    makeLayer(3, 300, 400, 300, 400, 1, 0, true);
    EXPECT_EQ(m_pLayer->removeLayerChildByTag(0), 0);
    EXPECT_EQ(m_pPages->m_vPages, std::vector<int>{0});
    ASSERT_NE(child(0), nullptr);
    ASSERT_NE(child(1), nullptr);
    EXPECT_EQ(child(2), nullptr);
    frames(70);
    EXPECT_NEAR(childX(0), 0, 0.01f);
    EXPECT_NEAR(childX(1), 300, 0.01f);
    EXPECT_EQ(m_pLayer->removeLayerChildByTag(1), 0);
    EXPECT_EQ(m_pLayer->removeLayerChildByTag(0), -1);
    EXPECT_EQ(m_pLayer->getChildrenCount(), 1u);  // the mover
}

TEST_F(qorUiScrollLayerTest, RemovingAllChildrenKeepsTheMover) {
    makeLayer(12, 300, 100, 300, 400);
    engine::Node* mover = m_pLayer->getMover();
    m_pLayer->removeAllChildren();
    ASSERT_EQ(m_pLayer->getChildrenCount(), 1u);
    EXPECT_EQ(m_pLayer->getChildren()[0], mover);
    for (int i = 0; i < 12; ++i) {
        engine::ColorLayer* row = engine::ColorLayer::create(engine::Color4(9, 9, 9, 255), 300, 100);
        row->setPosition(0, -100 * i);
        m_pLayer->addChild(row, 0, i);
    }
    m_pLayer->autoCalContentSize();
    begin(250, 200);
    frames(1);
    move(250, 207);
    frames(1);
    end(250, 207);
    frames(40);
    EXPECT_NEAR(childY(0), 370, 0.01f);
}

// A flick down at the top flings 300 points past the end; the checks spread
// over the fling catch it within the first percents and spring it back.
TEST_F(qorUiScrollLayerTest, AFlingPastTheEndIsCaughtEarlyAndSpringsBack) {
    makeLayer(12, 300, 100, 300, 400);
    begin(250, 300);
    frames(1);
    move(250, 285);  // a drag step of 15 down, at half speed past the top
    frames(1);
    move(250, 270);
    frames(1);
    end(250, 270);  // samples 300, 285, 270: a fling of 300 points down over 2 s
    float lowest = childY(0);
    for (int i = 0; i < 90; ++i) {
        frames(1);
        lowest = std::min(lowest, childY(0));
    }
    EXPECT_GT(lowest, 300 - 15 - 45.0f);
    EXPECT_NEAR(childY(0), 300, 0.01f);
}

TEST_F(qorUiScrollLayerTest, HeadAndTailFlagsFollowTheHorizontalExtent) {
    makeLayer(3, 300, 400, 300, 400, 1, 0, true);
    EXPECT_EQ(m_pLayer->getAlreadyHead(), 1);
    EXPECT_EQ(m_pLayer->getAlreadyTail(), 0);
    m_pLayer->scrollToPage(2);
    frames(70);
    EXPECT_EQ(m_pLayer->getAlreadyHead(), 0);
    EXPECT_EQ(m_pLayer->getAlreadyTail(), 1);
    m_pLayer->removeFromParent();
    makeLayer(12, 300, 100, 300, 400);
    EXPECT_EQ(m_pLayer->getAlreadyHead(), 1);
    EXPECT_EQ(m_pLayer->getAlreadyTail(), 1);
}

// A delegate's rectangles stand in for the children's boxes.
TEST_F(qorUiScrollLayerTest, ADelegateSuppliesTheChildRectangles) {
    struct Taller : IQorUiScrollLayerDelegate {
        engine::Rect getNodeBoundBox(engine::Node* child) override {
            engine::Rect box = child->boundingBox();
            box.size.height += 50;  // a margin above each row
            return box;
        }
    } taller;
    qorUiScrollLayer* layer = qorUiScrollLayer::create();
    layer->setClipContentSize(engine::Size(300, 400));
    layer->setScrollLayerDelegate(&taller);
    engine::ColorLayer* row = engine::ColorLayer::create(engine::Color4(1, 2, 3, 255), 300, 100);
    layer->addChild(row, 0, 0);
    layer->autoCalContentSize();
    EXPECT_FLOAT_EQ(row->getPositionY(), 250);  // its margin meets the clip top
    EXPECT_EQ(layer->getRect(), engine::Rect(0, 250, 300, 150));
    layer->setScrollLayerDelegate(nullptr);
}
