// Touch scripts through the list box (taps, what it does not claim, drags,
// flings and the spring back, rows), its state (auto end, selection, scrolling
// off, the shown range) and its look.
#include <gtest/gtest.h>

#include <string>

#include "ListBoxFixture.h"
#include "WidgetPictureFixture.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/qorUiScrollBar.h"

using widgettest::ListBoxFixture;

class qorUiListBoxTest : public ListBoxFixture {};

// Ten rows of 50 in the 200-point clip: row i spans world y 250-50i .. 300-50i, x 125..275.
TEST_F(qorUiListBoxTest, WhatATouchClaimsAndActivates) {
    struct Case {
        const char* what;
        const char* script;
        const char* log;
        bool rowOneHighlighted;  // after the last step
    };
    const Case cases[] = {
        {"a tap on row 1: activated once, at the release", "b200,225 f5", "", true},
        {"a tap on row 1, released", "b200,225 f5 e", "!1", false},
        {"a 1-point movement", "b200,225 m200,226 e", "", false},
        {"a 7-point movement back to the start", "b200,225 m200,232 m200,225 e", "", false},
        {"beside the rows", "b110,225 e", "below", false},
        {"on row 4, below the clip", "b200,75 e", "below", false},
        {"on a disabled row", "b200,175 e", "below", false},
        {"on an invisible row", "b200,125 e", "below", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeList(10);
        row(2)->setEnabled(false);
        row(3)->setVisible(false);
        m_pLog->m_strLog.clear();
        run(c.script);
        EXPECT_EQ(m_pLog->m_strLog, c.log);
        EXPECT_EQ(row(1)->isSelected(), c.rowOneHighlighted);
        run("e f150");
        EXPECT_NEAR(rowY(0), 200, 0.01f);  // a movement within the shake distance may fling, then springs back
        m_pList->removeFromParent();
    }
}

TEST_F(qorUiListBoxTest, DraggedPastAnEndItMovesAtHalfSpeedAndSpringsBack) {
    struct Case {
        const char* what;
        int rows;
        float firstDrag;   // held still and lifted before the second
        float secondDrag;
        float dragged;     // row 0's rise when the finger lifts
        float rest;        // and where it comes to rest
    };
    const Case cases[] = {
        // 120 points more at full speed bring the last row's bottom to the
        // clip's; one step of 10 goes past it, the last five at half speed.
        {"ten rows, up past the last", 10, 180, 180, 335, 300},
        {"three rows, down past the top", 3, 0, -40, -25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeList(c.rows);
        if (c.firstDrag != 0) slowDrag(200, 110, c.firstDrag);
        float from = c.secondDrag > 0 ? 110 : 290;
        // The release is at the end of slowDrag: one frame later the spring back has begun.
        slowDrag(200, from, c.secondDrag);
        float rise = rowY(0) - 200;
        EXPECT_NEAR(rise, c.dragged, 0.5f);
        EXPECT_NE(rise, c.rest);
        frames(15);
        EXPECT_GT(std::abs(rowY(0) - 200 - c.rest), 0.5f);  // half a second
        frames(16);
        EXPECT_NEAR(rowY(0) - 200, c.rest, 0.01f);
        frames(60);
        EXPECT_NEAR(rowY(0) - 200, c.rest, 0.01f);
        if (c.rows == 10) {
            EXPECT_NEAR(rowY(9) - 50, 0, 0.01f);  // the last bottom at the clip bottom
        }
        EXPECT_FLOAT_EQ(rowY(1), rowY(0) - 50);
        m_pList->removeFromParent();
    }
}

TEST_F(qorUiListBoxTest, AFlingRunsOnAndIsReplacedByTheSpringBackPastTheEnd) {
    struct Case {
        const char* what;
        const char* flick;
        float rest;
    };
    const Case cases[] = {
        // 20 points a frame: a fling of 200 over 1.67 s, within range.
        {"a short flick", "b200,150 m200,170 m200,190 e", 40 + 200},
        // 30 points a frame: a fling of 300 would end 90 past the last row.
        {"a long flick", "b200,110 m200,140 m200,170 m200,200 e", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeList(10);
        run(c.flick);
        float released = rowY(0);
        frames(6);
        EXPECT_GT(rowY(0), released + 10);  // still moving
        frames(180);
        EXPECT_NEAR(rowY(0) - 200, c.rest, 0.01f);
        EXPECT_FLOAT_EQ(rowY(9), rowY(0) - 450);
        m_pList->removeFromParent();
    }
    // A finger on a row stops a running fling where it is.
    makeList(10);
    run("b200,110 m200,140 m200,170 m200,200 e f6");
    float running = rowY(0);
    run("b200,200 f30");
    EXPECT_FLOAT_EQ(rowY(0), running);
    EXPECT_LT(rowY(0), 200 + 300);
}

TEST_F(qorUiListBoxTest, ARowFollowsTheFingerAndStopsAtTheRelease) {
    makeList(10, 50, 50, true);
    // Items of 50 x 50 from the clip's centre (world x 200) on its middle line (world y 200).
    EXPECT_FLOAT_EQ(rowX(0), 100);
    EXPECT_FLOAT_EQ(rowX(3), 250);
    // A diagonal flick: the row moves along x only, and nothing moves after the release.
    run("b210,200 m180,230 m150,260 m120,290 e");
    EXPECT_FLOAT_EQ(rowX(0), 10);
    EXPECT_FLOAT_EQ(rowX(3), 160);
    frames(150);
    EXPECT_FLOAT_EQ(rowX(0), 10);
    EXPECT_FLOAT_EQ(rowX(3), 160);
    EXPECT_FLOAT_EQ(rowY(0), 100);
    EXPECT_FLOAT_EQ(rowY(3), 100);
    EXPECT_EQ(m_pLog->m_strLog, "");
}

TEST_F(qorUiListBoxTest, AutoEndWaitsForTheFingerToLift) {
    makeList(10);
    m_pList->setScrollAutoEnd(true);
    frames(2);
    EXPECT_FLOAT_EQ(rowY(0), 200);  // aligning is no change of the count
    run("b200,275");
    m_pList->addItem(makeRow(10));
    frames(60);
    EXPECT_FLOAT_EQ(rowY(0), 200);
    EXPECT_FLOAT_EQ(rowY(10), 200 - 500);  // placed by the ordering pass
    run("e f60");
    EXPECT_EQ(m_pLog->m_strLog, "!0");
    EXPECT_FLOAT_EQ(rowY(0), 200);
    m_pList->addItem(makeRow(11));
    frames(125);  // 400 points take the longest, 2 s
    EXPECT_NEAR(rowY(11) - 50, 0, 0.01f);
    EXPECT_NEAR(rowY(0), 600, 0.01f);
}

TEST_F(qorUiListBoxTest, SelectionInCode) {
    makeList(5);
    EXPECT_EQ(m_pList->getSelect(), -1);
    EXPECT_EQ(m_pList->setSelect(2), 5);
    EXPECT_EQ(m_pLog->m_strLog, "!2");
    EXPECT_EQ(m_pList->getSelect(), 2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row(i)->isSelected(), i == 2) << i;
    EXPECT_EQ(m_pList->setSelect(row(4)), 5);
    EXPECT_EQ(m_pList->getSelect(), 4);
    m_pLog->m_strLog.clear();
    EXPECT_EQ(m_pList->setSelect(9), 5);
    EXPECT_EQ(m_pLog->m_strLog, "");
    EXPECT_EQ(m_pList->getSelect(), -1);
    // A disabled row is neither highlighted nor activated.
    row(1)->setEnabled(false);
    m_pList->setSelect(1);
    EXPECT_EQ(m_pLog->m_strLog, "");
    EXPECT_EQ(m_pList->getSelect(), -1);
}

TEST_F(qorUiListBoxTest, WithScrollingOffADragNeitherScrollsNorCancelsTheTap) {
    makeList(10);
    m_pList->setEnableScroll(false);
    slowDrag(200, 225, 60);
    EXPECT_FLOAT_EQ(rowY(0), 200);
    EXPECT_EQ(m_pLog->m_strLog, "!1");
    frames(60);
    EXPECT_FLOAT_EQ(rowY(0), 200);
}

TEST_F(qorUiListBoxTest, ShownRangeAtTheTopAndAfterAScroll) {
    qorUiListBox* empty = qorUiListBox::create();
    qorRange<int> none = empty->getItemShowRange();
    EXPECT_EQ(none.m_min, 0);
    EXPECT_EQ(none.m_max, 0);

    makeList(10);
    // The clip's range [0, 200) holds the top of row 4 (at 0), not that of row 0 (at 200).
    qorRange<int> top = m_pList->getItemShowRange();
    EXPECT_EQ(top.m_min, 0);
    EXPECT_EQ(top.m_max, 4);
    slowDrag(200, 110, 75);
    ASSERT_FLOAT_EQ(rowY(0), 275);
    qorRange<int> scrolled = m_pList->getItemShowRange();
    EXPECT_EQ(scrolled.m_min, 1);
    EXPECT_EQ(scrolled.m_max, 5);
}

TEST_F(qorUiListBoxTest, ItemsPlacedAtOnceAndTheEndInView) {
    qorUiListBox* list = qorUiListBox::create();
    list->setClipContentSize(engine::Size(200, 200));
    list->addChildNoScroll(makeRow(0), 0, 0);
    list->addChildNoScroll(makeRow(1, 150, 30), 0, 1);
    EXPECT_EQ(list->getChildren()[0]->getPosition(), engine::Point(100, 200));
    EXPECT_EQ(list->getChildren()[1]->getPosition(), engine::Point(100, 150));
    EXPECT_EQ(list->getChildren()[1]->getAnchorPoint(), engine::Point(0.5f, 1));
    EXPECT_FALSE(list->isMorePage());
    list->addItem(makeRow(2));
    EXPECT_EQ(list->getChildren()[2]->getPosition(), engine::Point(4096, 0));  // parked until placed

    // resetStart: the last item's top edge (as a rectangle from its position) comes to the list's own bottom.
    makeList(5);
    m_pList->setPosition(100, 100);
    m_pList->resetStart();
    // The list's y (100) - (last y (0) + 50) = 50 lowers every row by 50.
    EXPECT_FLOAT_EQ(rowY(0), 150);
    EXPECT_FLOAT_EQ(rowY(4), -50);
}

TEST_F(qorUiListBoxTest, TouchSwallowingAndTheTouchCallback) {
    struct Case {
        const char* what;
        bool swallow;
        const char* log;
    };
    const Case cases[] = {
        {"swallowing", true, "touch !1"},
        {"not swallowing", false, "touch below !1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_pLog->m_strLog.clear();
        qorUiListBox* list = makeList(3);
        list->removeFromParent();
        list->setTouchEnabled(true, c.swallow);
        list->setTouchCallBackFunc(m_pLog, &widgettest::TouchLog::onTouch);
        scene()->addChild(list, 1);
        run("b200,225 e");
        EXPECT_EQ(m_pLog->m_strLog, c.log);
        EXPECT_EQ(list->getEndTouchPt(), engine::Point(200, 225));
        list->removeFromParent();
    }
}

// Leaving the scene in the middle of a touch forgets it: the next touch is claimed again.
TEST_F(qorUiListBoxTest, ATouchCutOffByLeavingTheSceneIsForgotten) {
    makeList(3);
    m_pList->setScrollAutoEnd(true);
    run("b200,225");
    m_pList->retain();
    m_pList->removeFromParentAndCleanup(false);
    scene()->addChild(m_pList, 1);
    m_pList->release();
    EXPECT_FALSE(m_pList->isTouching());
    engine::Surface::getInstance()->reset();
    run("b200,275 e");
    EXPECT_EQ(m_pLog->m_strLog, "!0");
}

class qorUiListBoxDrawTest : public widgettest::WidgetPictureFixture {};

// Eight button rows in a 300 x 200 clip at (300, 200), dragged so that a row is
// cut by the clip's top edge, with the bar showing during the drag.
TEST_F(qorUiListBoxDrawTest, RowsAreCutAtTheClipAndTheBarShowsWhileDragging) {
    qorUiListBox* list = qorUiListBox::create();
    list->setPosition(300, 200);
    list->setClipContentSize(engine::Size(300, 200));
    for (int i = 0; i < 8; ++i) {
        engine::Sprite* normal = engine::Sprite::create("ui/n_gongyong/n_jiemian23.png");
        engine::Sprite* pressed = engine::Sprite::create("ui/n_gongyong/n_jiemian20.png");
        ASSERT_NE(normal, nullptr);
        list->addItem(engine::MenuItemSprite::create(normal, pressed, nullptr, engine::ObjectCallback()));
    }
    list->alignItemsVerticallyWithPadding(4, true);
    list->openScrollBar("com/com_scrollbar_top.png", "com/com_scrollbar_mid.png", "com/com_scrollbar_end.png");
    ASSERT_NE(list->getScrollBar(), nullptr);
    scene()->addChild(list);
    engine::Surface* surface = engine::Surface::getInstance();
    surface->handleTouchesBegin(1, 450, 640 - 250);
    for (int y = 260; y <= 290; y += 10) {
        frames(1);
        surface->handleTouchesMove(1, 450, 640 - y);
    }
    snapshot("list_box_dragged");
    // The rows stand 40 points higher: the first one's top is cut at the clip's top (y 400).
    EXPECT_NEAR(list->getChildren()[0]->getPositionY(), 240, 0.01f);
    const engine::Color4 black(0, 0, 0, 255);
    EXPECT_NE(pixel(450, 398), black);  // just inside
    EXPECT_EQ(pixel(450, 402), black);  // just above the clip
    EXPECT_NE(pixel(450, 210), black);  // row 3
    EXPECT_EQ(pixel(450, 198), black);  // below the clip, where row 4 would be
    // The bar in the clip's right edge, beside the rows.
    int bar = 0;
    for (int y = 200; y < 400; ++y) bar += pixel(588, y) != black ? 1 : 0;
    EXPECT_GT(bar, 40);
    EXPECT_LT(bar, 120);
    surface->handleTouchesEnd(1, 450, 640 - 290);
}
