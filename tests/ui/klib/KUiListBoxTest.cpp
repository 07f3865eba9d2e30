// The list box on the stage: taps and drags injected through the surface,
// the layout of its items, the scroll-to animations, the visible range,
// swallowing, and its clip box as the draw log and the frame show it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Renderer.h"
#include "engine/scene/TintNode.h"
#include "ui/klib/KScrollFixture.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollLayer.h"

namespace {

class KUiListBoxTest : public klibtest::KScrollFixture {
  protected:
    // A vertical list of 200 x 200 at (100, 100) with count 100 x 40 items,
    // laid out with paddings 10 and 5: item i spans world y 255 - 50 i to 295 - 50 i
    // while the list rests at its start, x 150 to 250.
    KUiListBox* makeList(int count, engine::Node* parent = nullptr) {
        KUiListBox* list = KUiListBox::create();
        list->setContentSize(engine::Size(200, 200));
        list->setPosition(100, 100);
        for (int i = 0; i < count; ++i) list->addItem(item(i));
        list->alignItemWithPadding(10, 5);
        (parent != nullptr ? parent : scene())->addChild(list);
        return list;
    }
    static engine::MenuItem* itemAt(KUiListBox* list, int i) {
        return static_cast<engine::MenuItem*>((*list->getItems())[static_cast<size_t>(i)]);
    }
    // An item's edges in the list's space.
    static float topOf(KUiListBox* list, int i) {
        return itemAt(list, i)->boundingBox().getMaxY() + list->getMapNode()->getPositionY();
    }
    static float bottomOf(KUiListBox* list, int i) {
        return itemAt(list, i)->boundingBox().getMinY() + list->getMapNode()->getPositionY();
    }
};

TEST_F(KUiListBoxTest, TapOfAtMost16PointsPressesThenActivatesOnReleaseWithoutGlide) {
    KUiListBox* list = makeList(5);
    engine::MenuItem* first = itemAt(list, 0);
    float mapY = list->getMapNode()->getPositionY();
    begin(200, 280);
    EXPECT_TRUE(first->isSelected());
    move(200, 264);  // 16 points: still a tap
    frames(1);
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(m_pTaps->taps, 0);
    end(200, 264);
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(m_pTaps->taps, 1);
    EXPECT_EQ(m_pTaps->last, first);
    frames(5);
    EXPECT_FLOAT_EQ(list->getMapNode()->getPositionY(), mapY);
}

TEST_F(KUiListBoxTest, ARowTakenOutWhileTheFingerIsDownIsNotActivated) {
    // The row taken off the list directly, or with all rows at once.
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        KUiListBox* list = makeList(3);
        engine::MenuItem* first = itemAt(list, 0);
        first->retain();
        begin(200, 280);
        ASSERT_TRUE(first->isSelected());
        if (all) {
            list->getMapNode()->removeAllChildren();
        } else {
            first->removeFromParent();
        }
        end(200, 280);
        EXPECT_EQ(m_pTaps->taps, 0);
        EXPECT_EQ(list->getSelectedItem(), nullptr);
        // The list takes the next touch.
        list->addItem(first);
        first->release();
        list->alignItem();
        tap(200, 280);
        EXPECT_EQ(m_pTaps->taps, 1);
        m_pTaps->taps = 0;
        list->removeFromParent();
    }
}

TEST_F(KUiListBoxTest, MoveBeyond16PointsDropsThePressAndDragsByTheWholeDistance) {
    KUiListBox* list = makeList(5);
    engine::MenuItem* first = itemAt(list, 0);
    float mapY = list->getMapNode()->getPositionY();
    begin(200, 280);
    move(200, 297);  // 17 points
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(list->getTouchState(), 2);
    EXPECT_FLOAT_EQ(list->getMapNode()->getPositionY(), mapY + 17);
    // Outside the list the move is ignored and the last point stays.
    move(200, 330);
    EXPECT_FLOAT_EQ(list->getMapNode()->getPositionY(), mapY + 17);
    move(200, 290);  // back inside: 7 points down from the last inside sample
    EXPECT_FLOAT_EQ(list->getMapNode()->getPositionY(), mapY + 10);
    advanceMs(200);
    end(200, 290);
    EXPECT_EQ(m_pTaps->taps, 0);
}

TEST_F(KUiListBoxTest, TouchesOutsideOnHiddenListsAndASecondTouchAreNotClaimed) {
    engine::Node* holder = engine::Node::create();
    scene()->addChild(holder);
    KUiListBox* list = makeList(3, holder);
    struct Case {
        const char* name;
        float x, y;
        bool listVisible, holderVisible;
    };
    const Case cases[] = {
        {"outside", 350, 280, true, true},
        {"hidden list", 200, 280, false, true},
        {"hidden ancestor", 200, 280, true, false},
    };
    for (const Case& c : cases) {
        list->setVisible(c.listVisible);
        holder->setVisible(c.holderVisible);
        begin(c.x, c.y);
        EXPECT_EQ(list->getTouchState(), 0) << c.name;
        EXPECT_FALSE(itemAt(list, 0)->isSelected()) << c.name;
        end(c.x, c.y);
    }
    list->setVisible(true);
    holder->setVisible(true);
    begin(200, 280, 1);
    begin(200, 230, 2);  // on the second item
    EXPECT_FALSE(itemAt(list, 1)->isSelected());
    end(200, 230, 2);
    EXPECT_EQ(m_pTaps->taps, 0);
    end(200, 280, 1);
    EXPECT_EQ(m_pTaps->taps, 1);
    EXPECT_EQ(m_pTaps->last, itemAt(list, 0));
}

TEST_F(KUiListBoxTest, AlignWithPaddingStacksItemsAndGrowsTheMapWithItsTopKept) {
    KUiListBox* three = makeList(3);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(200 - topOf(three, i), 5 + 50 * i);
    EXPECT_FLOAT_EQ(three->getMapSize().height, 200);

    KUiListBox* five = makeList(5);
    EXPECT_FLOAT_EQ(five->getMapSize().height, 250);
    EXPECT_FLOAT_EQ(five->getMapNode()->boundingBox().getMaxY(), 200);
    EXPECT_FLOAT_EQ(200 - topOf(five, 4), 205);

    // Horizontal: left edges from the edge padding, centred across.
    KUiListBox* row = makeList(3);
    row->setScrollOrientation(2);
    row->alignItem();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(itemAt(row, i)->boundingBox().getMinX(), 5 + 110 * i);
        EXPECT_FLOAT_EQ(itemAt(row, i)->boundingBox().getMidY(), 100);
    }
    EXPECT_FLOAT_EQ(row->getMapSize().width, 330);
}

TEST_F(KUiListBoxTest, InsertAndRemoveKeepTheOrderOfTheRest) {
    KUiListBox* list = makeList(3);
    list->insertItem(item(7), 1);
    // Out of range: added with the item's own z order, here behind the rest.
    engine::MenuItem* eight = item(8);
    eight->setZOrder(50);
    list->insertItem(eight, -1);
    engine::MenuItem* nine = item(9);
    nine->setZOrder(50);
    list->insertItem(nine, 99);
    EXPECT_EQ(nine->getZOrder(), 50);
    const int tags[] = {0, 7, 1, 2, 8, 9};
    ASSERT_EQ(list->getItemCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(itemAt(list, i)->getTag(), tags[i]) << i;
    list->addItem(item(5));
    list->addItem(item(5));
    list->removeItemByTag(5);
    list->removeItemByIndex(0);
    const int left[] = {7, 1, 2, 8, 9};
    ASSERT_EQ(list->getItemCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(itemAt(list, i)->getTag(), left[i]) << i;
        EXPECT_EQ(itemAt(list, i)->getZOrder(), i);
    }
    list->removeAllItems();
    EXPECT_EQ(list->getItemCount(), 0);
    EXPECT_EQ(list->getMapNode()->getPosition(), engine::Point(0, 0));
    frames(1);
    EXPECT_EQ(list->getAlreadyHead(), 1);
    EXPECT_EQ(list->getAlreadyTail(), 1);
}

TEST_F(KUiListBoxTest, ScrollToAnimationsEndExactlyAtTheirTargets) {
    KUiListBox* list = makeList(5);
    frames(1);
    EXPECT_EQ(list->getAlreadyHead(), 1);
    EXPECT_EQ(list->getAlreadyTail(), 0);
    list->scrollToEnd(0.5f);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(list->getMapNode()->boundingBox().getMinY(), 0);
    EXPECT_EQ(list->getAlreadyHead(), 0);
    EXPECT_EQ(list->getAlreadyTail(), 1);
    list->scrollToBeg(0.5f);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(list->getMapNode()->boundingBox().getMaxY(), 200);
    list->scrollToItem(0.3f, 4);
    seconds(0.4f);
    EXPECT_FLOAT_EQ(bottomOf(list, 4), 0);
    list->scrollToItem(0.3f, 0);
    seconds(0.4f);
    EXPECT_FLOAT_EQ(topOf(list, 0), 200);
    // Out of range: the slide stops, nothing moves.
    float y = list->getMapNode()->getPositionY();
    list->getHandler().setDragSpeed(engine::Point(0, -3));
    list->getHandler().setState(KUiScrollHandler::kStateSlide);
    list->scrollToItem(0.3f, 5);
    EXPECT_EQ(list->getHandler().getState(), KUiScrollHandler::kStateRest);
    EXPECT_FLOAT_EQ(list->getMapNode()->getPositionY(), y - 3);
}

TEST_F(KUiListBoxTest, VisibleItemRangeFollowsTheScrollPosition) {
    KUiListBox* list = makeList(5);  // map 250 high, items 40 high 10 apart
    struct Case {
        float mapY;
        int first, last;
    };
    const Case cases[] = {
        {-50, 0, 3},     // at the start: the fifth item is still below
        {-25, 0, 4},     // half way: the first and the last show in part
        {0, 1, 4},       // at the end: the first item is above
        {300, -1, -1},   // all items above the list
        {-300, -1, -1},  // all items below it
    };
    for (const Case& c : cases) {
        list->getMapNode()->setPositionY(c.mapY);
        int first = 7;
        int last = 7;
        list->getVisibleItemRange(first, last);
        EXPECT_EQ(first, c.first) << c.mapY;
        EXPECT_EQ(last, c.last) << c.mapY;
    }
}

TEST_F(KUiListBoxTest, ASwallowingListAboveTakesTheTouchAndWithoutTheFlagBothClaim) {
    for (bool swallow : {true, false}) {
        KUiListBox* below = makeList(3);
        KUiListBox* above = KUiListBox::create();
        above->setContentSize(engine::Size(200, 200));
        above->setPosition(100, 100);
        above->setIsSwallowTouch(swallow);
        scene()->addChild(above);  // registered later at -128: offered first
        begin(200, 280);
        EXPECT_EQ(above->getTouchState(), 1) << swallow;
        EXPECT_EQ(below->getTouchState(), swallow ? 0 : 1) << swallow;
        end(200, 280);
        EXPECT_EQ(m_pTaps->taps, swallow ? 0 : 1);
        below->removeFromParent();
        above->removeFromParent();
    }
}

TEST_F(KUiListBoxTest, ClipBoxComesFromTheClipModeInWorldPointsTruncated) {
    KUiListBox* list = makeList(1);
    list->setPosition(100.5f, 100.5f);
    struct Case {
        int mode;
        bool enabled;
        std::array<int, 4> box;
    };
    const Case cases[] = {
        {1, true, {{-859, 100, 2120, 200}}},  // vertical only: a screen width beyond either side
        {2, true, {{100, -539, 200, 1480}}},
        {3, true, {{100, 100, 200, 200}}},
        {0, false, {{0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        list->setClipMode(c.mode);
        frames(1);
        const engine::DrawLog log = engine::Renderer::instance().drawLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].scissorEnabled, c.enabled) << c.mode;
        if (c.enabled) {
            EXPECT_EQ(log[0].scissorBox, c.box) << c.mode;
        }
    }
}

TEST_F(KUiListBoxTest, ListInsideAClippedScrollLayerDrawsInTheIntersection) {
    KUiScrollLayer* layer = KUiScrollLayer::create();
    layer->setContentSize(engine::Size(400, 300));
    layer->setPosition(100, 100);
    scene()->addChild(layer);
    KUiListBox* list = KUiListBox::create();
    list->setContentSize(engine::Size(200, 200));
    list->setPosition(300, 200);  // world 400 to 600, 300 to 500
    layer->addNode(list);
    widgettest::Probe* inner = widgettest::Probe::create(kRed, 0, 0, 200, 200);
    list->getMapNode()->addChild(inner);
    widgettest::Probe* after = widgettest::Probe::create(kGreen, 0, 0, 50, 50);
    layer->getMapNode()->addChild(after, 5);
    frames(1);
    ASSERT_EQ(inner->m_vSeen.size(), 1u);
    EXPECT_TRUE(inner->m_vSeen[0].enabled);
    EXPECT_EQ(inner->m_vSeen[0].box, engine::Rect(400, 300, 100, 100));
    ASSERT_EQ(after->m_vSeen.size(), 1u);
    EXPECT_TRUE(after->m_vSeen[0].enabled);
    EXPECT_EQ(after->m_vSeen[0].box, engine::Rect(100, 100, 400, 300));
    EXPECT_FALSE(engine::Surface::getInstance()->isScissorEnabled());
    // Only the intersection shows red.
    EXPECT_EQ(countColour(kRed), 100 * 100);
}

TEST_F(KUiListBoxTest, AScrolledListShowsItsItemsOnlyInsideItsBox) {
    KUiListBox* list = makeList(5);
    list->getMapNode()->setPositionY(-30);  // the fifth item overhangs the bottom by 15
    begin(200, 230);                        // the second item pressed
    frames(1);
    if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
        engine::Renderer::instance().frame().savePng(std::string(dir) + "/klib_list_box.png");
    }
    const engine::Color4 blue(40, 90, 170, 255);
    const engine::Color4 amber(220, 170, 40, 255);
    // Frame rows count from the bottom: the list covers rows 100 to 300.
    EXPECT_GT(countColourIn(amber, 150, 100, 100, 200), 0);
    EXPECT_GT(countColourIn(blue, 150, 100, 100, 200), 0);
    EXPECT_EQ(countColourIn(blue, 0, 0, 960, 100), 0);
    EXPECT_EQ(countColourIn(blue, 0, 300, 960, 340), 0);
    end(200, 230);
}

}  // namespace
