// The scroll layer: taps reach only the items of registered groups, the
// placement of the nodes as one block, and the groups losing the items of a
// removed node.
#include <gtest/gtest.h>

#include "engine/scene/TintNode.h"
#include "ui/klib/KScrollFixture.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollLayer.h"

namespace {

class KUiScrollLayerTest : public klibtest::KScrollFixture {
  protected:
    // A vertical layer of 300 x 300 at (100, 100).
    KUiScrollLayer* makeLayer() {
        KUiScrollLayer* layer = KUiScrollLayer::create();
        layer->setContentSize(engine::Size(300, 300));
        layer->setPosition(100, 100);
        scene()->addChild(layer);
        return layer;
    }
    // A node of w x h whose lower-left corner is at (x, y) in map space.
    static engine::Node* block(float x, float y, float w, float h) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(w, h));
        node->setPosition(x, y);
        return node;
    }
};

TEST_F(KUiScrollLayerTest, ATapActivatesOnlyItemsOfRegisteredGroups) {
    KUiScrollLayer* layer = makeLayer();
    engine::Node* holder = block(0, 0, 300, 300);
    engine::MenuItem* grouped = item(1);
    grouped->setPosition(100, 250);  // world 150 to 250, 330 to 370
    engine::MenuItem* loose = item(2);
    loose->setPosition(100, 150);  // world 150 to 250, 230 to 270
    holder->addChild(grouped);
    holder->addChild(loose);
    layer->addNode(holder);
    KUiMenuItems* group = KUiMenuItems::create();
    group->addItem(grouped);
    layer->addMenuItems(group);

    begin(200, 350);
    EXPECT_TRUE(grouped->isSelected());
    end(200, 350);
    EXPECT_EQ(m_pTaps->taps, 1);
    EXPECT_EQ(m_pTaps->last, grouped);
    begin(200, 250);
    EXPECT_EQ(layer->getTouchState(), 1);  // claimed, but no item
    end(200, 250);
    EXPECT_EQ(m_pTaps->taps, 1);

    // A drag beyond 16 points activates nothing.
    begin(200, 350);
    move(200, 330);
    EXPECT_FALSE(grouped->isSelected());
    end(200, 330);
    EXPECT_EQ(m_pTaps->taps, 1);

    // With no node in the map, a group's item is not found.
    KUiScrollLayer* empty = makeLayer();
    empty->setPosition(400, 100);
    engine::MenuItem* outside = item(3);
    outside->setPosition(550, 250);
    scene()->addChild(outside);
    KUiMenuItems* other = KUiMenuItems::create();
    other->addItem(outside);
    empty->addMenuItems(other);
    begin(550, 250);
    EXPECT_FALSE(outside->isSelected());
    end(550, 250);
    EXPECT_EQ(m_pTaps->taps, 1);
}

TEST_F(KUiScrollLayerTest, ARowTakenOutWhileTheFingerIsDownIsNotActivated) {
    KUiScrollLayer* layer = makeLayer();
    // Its node taken out of the layer, its group dropped, or the row alone taken off the stage.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        engine::Node* holder = block(0, 0, 300, 300);
        holder->retain();
        engine::MenuItem* row = item(1);
        row->setPosition(100, 250);  // world 150 to 250, 330 to 370
        holder->addChild(row);
        layer->addNode(holder);
        KUiMenuItems* group = KUiMenuItems::create();
        group->addItem(row);
        layer->addMenuItems(group);
        begin(200, 350);
        ASSERT_TRUE(row->isSelected());
        if (way == 0) layer->removeNode(holder);
        if (way == 1) layer->removeMenuItems(group);
        if (way == 2) row->removeFromParent();
        end(200, 350);
        EXPECT_EQ(m_pTaps->taps, 0);
        EXPECT_EQ(layer->getSelectedItem(), nullptr);
        layer->removeNode(holder);
        layer->removeAllMenuItems();
        holder->release();
    }
}

TEST_F(KUiScrollLayerTest, FixNodesMovesTheBlockAsOneAndGrowsTheContentWithItsTopKept) {
    KUiScrollLayer* layer = makeLayer();
    layer->addNode(block(10, 30, 50, 40));
    layer->addNode(block(80, 90, 50, 40));  // the block spans y 30 to 130
    layer->fixNodesWithPadding(8);
    EXPECT_FLOAT_EQ((*layer->getNodes())[0]->getPositionY(), 30 + 162);
    EXPECT_FLOAT_EQ((*layer->getNodes())[1]->getPositionY(), 90 + 162);
    EXPECT_FLOAT_EQ(layer->getNodesRect().getMaxY(), 292);
    EXPECT_FLOAT_EQ(layer->getMapNode()->getContentSize().height, 300);
    EXPECT_FLOAT_EQ((*layer->getNodes())[1]->getPositionX(), 80);  // across the axis nothing moves

    KUiScrollLayer* tall = makeLayer();
    tall->addNode(block(0, -50, 100, 300));
    tall->addNode(block(0, 250, 100, 100));  // the block spans y -50 to 350: 400 high
    tall->fixNodes();
    tall->fixNodesWithPadding(8);
    EXPECT_FLOAT_EQ(tall->getMapNode()->getContentSize().height, 416);
    EXPECT_FLOAT_EQ(tall->getNodesRect().getMaxY(), 408);
    EXPECT_FLOAT_EQ(tall->getMapNode()->boundingBox().getMaxY(), 300);

    // Horizontal: the block's left edge 8 from the content's left.
    KUiScrollLayer* row = makeLayer();
    row->setScrollOrientation(2);
    row->addNode(block(100, 10, 500, 50));
    row->fixNodesWithPadding(8);
    EXPECT_FLOAT_EQ(row->getNodesRect().getMinX(), 8);
    EXPECT_FLOAT_EQ(row->getMapNode()->getContentSize().width, 516);
}

TEST_F(KUiScrollLayerTest, RemovingANodeDropsItsItemsFromTheGroups) {
    KUiScrollLayer* layer = makeLayer();
    engine::Node* first = block(0, 0, 100, 100);
    engine::Node* second = block(0, 100, 100, 100);
    engine::MenuItem* a = item(1);
    engine::MenuItem* b = item(2);
    first->addChild(a);
    second->addChild(b);
    first->setTag(5);
    layer->addNode(first);
    layer->addNode(second);
    KUiMenuItems* group = KUiMenuItems::create();
    group->addItem(a);
    group->addItem(b);
    layer->addMenuItems(group);
    layer->removeNodeByTag(5);
    EXPECT_EQ(layer->getNodeCount(), 1);
    ASSERT_EQ(group->getItemCount(), 1);
    EXPECT_EQ(group->objectAtIndex(0), b);
    layer->removeAllNodes();
    EXPECT_EQ(group->getItemCount(), 0);
    EXPECT_EQ(layer->getMenuItemsCount(), 1);
}

TEST_F(KUiScrollLayerTest, MenuItemsWithAutoOrderRenumberTheirItems) {
    KUiMenuItems* group = KUiMenuItems::create();
    group->setAutoOrder(true);
    engine::MenuItem* a = item(1);
    engine::MenuItem* b = item(2);
    group->addItem(a);
    group->addItem(b);
    EXPECT_EQ(a->getZOrder(), 1);
    EXPECT_EQ(b->getZOrder(), 2);
    engine::MenuItem* c = item(3);
    group->insertItem(c, 0);
    EXPECT_EQ(c->getZOrder(), 0);
    EXPECT_EQ(a->getZOrder(), 1);
    EXPECT_EQ(b->getZOrder(), 2);
    engine::MenuItem* d = item(1);
    group->addItem(d);
    EXPECT_EQ(d->getZOrder(), 4);
    group->removeItemByTag(1);
    ASSERT_EQ(group->getItemCount(), 2);
    EXPECT_EQ(c->getZOrder(), 0);
    EXPECT_EQ(b->getZOrder(), 1);

    // The sort is stable by ascending z order.
    KUiMenuItems* plain = KUiMenuItems::create();
    engine::MenuItem* items[] = {item(0), item(1), item(2), item(3)};
    const int zOrders[] = {5, 2, 5, 1};
    for (int i = 0; i < 4; ++i) {
        items[i]->setZOrder(zOrders[i]);
        plain->addItem(items[i]);
    }
    plain->sortItems();
    const int tags[] = {3, 1, 0, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<engine::Node*>(plain->objectAtIndex(i))->getTag(), tags[i]);
}

}  // namespace
