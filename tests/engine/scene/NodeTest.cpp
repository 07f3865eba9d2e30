/*
 * Exercises the node tree: child order and refusals, entering and leaving the stage, cleanup,
 * transforms and boxes, cascading tint, and the order of drawing. Most order checks use a node
 * that writes its hooks to the fixture's log, which is cleared just before the step of interest.
 * Lifetime checks retain a node and read its count. Where a value may be kept between reads, the
 * tests read it, change something it depends on and read it again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Assert.h"
#include "engine/draw/DrawNode.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/FrameFixture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TintLayer.h"
#include "engine/scene/TintNode.h"
#include "engine/sprite/Sprite.h"

using namespace engine;
using enginetest::FrameFixture;

namespace {

// Logs its hooks as "<name>.<hook>".
class LoggingNode : public Node {
  public:
    // The log is borrowed from the fixture. It is set before the node is handed out, because the
    // hooks write to it without a check.
    static LoggingNode* create(const std::string& name, std::vector<std::string>* log) {
        LoggingNode* n = new LoggingNode();
        n->m_strName = name;
        n->m_pLog = log;
        n->autorelease();
        return n;
    }
    // Logged before the base call, because the base enters the children; this order puts a
    // parent's line ahead of theirs.
    void onEnter() override {
        m_pLog->push_back(m_strName + ".enter");
        Node::onEnter();
    }
    // The same order as for entering: own line first, then the base takes the children off stage.
    void onExit() override {
        m_pLog->push_back(m_strName + ".exit");
        Node::onExit();
    }
    void draw() override {
        m_pLog->push_back(m_strName + ".draw");
        // The stack's top during a draw is the node's full transform, kept here so that a test can
        // check it after the visit.
        m_tDrawTransform = MatrixStack::getInstance().top();
    }
    void update(float) override {
        m_pLog->push_back(m_strName + ".update");
        // Removes the node while the scheduler is still calling it.
        if (m_bRemoveInUpdate) removeFromParentAndCleanup(true);
    }
    void tick(float) { m_pLog->push_back(m_strName + ".tick"); }
    void removeMe() { removeFromParentAndCleanup(true); }

    std::string m_strName;
    std::vector<std::string>* m_pLog = nullptr;
    AffineTransform m_tDrawTransform;
    bool m_bRemoveInUpdate = false;
};

// Gives the children's names in their current order. The cast is unchecked, so the children must
// all be logging nodes.
std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (Node* c : parent->getChildren()) out.push_back(static_cast<LoggingNode*>(c)->m_strName);
    return out;
}

// Counts assertions since a test last set it to zero. With the handler below installed, a refused
// call returns to the test, which can then look at the tree.
int g_asserts = 0;
void countAssert(const AssertReport&) {
    ++g_asserts;
}

void expectNear(const Point& a, const Point& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

class NodeTest : public FrameFixture {};

TEST_F(NodeTest, ChildrenSortByZThenArrivalAndReorderRenewsArrival) {
    Node* parent = Node::create();
    auto add = [&](const char* name, int z) {
        LoggingNode* n = LoggingNode::create(name, &m_vLog);
        parent->addChild(n, z);
        return n;
    };
    LoggingNode* a = add("a", 0);
    add("b", -1);
    LoggingNode* c = add("c", 0);
    // The smallest int would overflow if z values were compared by subtraction.
    add("d", INT_MIN);
    add("e", 5);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "b", "a", "c", "e"}));
    // Same z again: a now draws in front of c.
    parent->reorderChild(a, 0);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "b", "c", "a", "e"}));
    // Setting z on the child itself also moves it within its parent.
    c->setZOrder(10);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "b", "a", "e", "c"}));
    parent->sortAllChildren();
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "b", "a", "e", "c"}));
    EXPECT_TRUE(Node::create()->getChildren().empty());
    // Many at once are the same as one by one, in the order given: equal z by that order.
    Node* single = Node::create();
    Node* batch = Node::create();
    std::vector<Node*> singles, batches;
    for (int i = 0; i < 6; ++i) {
        const std::string name(1, char('p' + i));
        singles.push_back(LoggingNode::create(name, &m_vLog));
        batches.push_back(LoggingNode::create(name, &m_vLog));
        // The starting z values are 0, 1, 2, 0, 1, 2 for p to u, in both parents.
        single->addChild(singles.back(), i % 3);
        batch->addChild(batches.back(), i % 3);
    }
    const int newZ[6] = {2, -1, 2, 0, -1, 2};
    std::vector<std::pair<Node*, int>> zOrders;
    // The moves come in the order t, p, r, u, q, s. By new z, t and q get -1, s gets 0, and p, r
    // and u get 2; within an equal z the order of the moves decides, which gives t, q, s, p, r, u.
    for (int k : {4, 0, 2, 5, 1, 3}) {
        single->reorderChild(singles[size_t(k)], newZ[k]);
        zOrders.emplace_back(batches[size_t(k)], newZ[k]);
    }
    batch->reorderChildren(zOrders);
    EXPECT_EQ(names(single), names(batch));
    EXPECT_EQ(names(batch), (std::vector<std::string>{"t", "q", "s", "p", "r", "u"}));
}

TEST_F(NodeTest, TagsAreDirectChildrenOnlyAndDefaultMinusOne) {
    Node* parent = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    Node* grandchild = Node::create();
    EXPECT_EQ(first->getTag(), -1);
    parent->addChild(first, 0, 7);
    // Same tag as the first child but a lower z, so it sorts ahead and the search meets it first.
    parent->addChild(second, -1, 7);
    first->addChild(grandchild, 0, 9);
    EXPECT_EQ(parent->getChildByTag(7), second);  // first in order
    EXPECT_EQ(parent->getChildByTag(9), nullptr);
    // Removes one match, not both: the other child with tag 7 is found afterwards.
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), first);
}

TEST_F(NodeTest, ChildWithParentOrAncestorIsRefused) {
    g_asserts = 0;
    AssertHandler old = setAssertHandler(countAssert);
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // Refused because the child already has a parent. The other two refusals are a node added to
    // itself and, below, a root added under its own descendant.
    b->addChild(child);
    a->addChild(a);
    Node* root = Node::create();
    root->addChild(a);
    child->addChild(root);  // would make a loop
    setAssertHandler(old);
    // Three calls were refused. Putting a under root was allowed, and the refused calls left
    // parents and child counts as they were.
    EXPECT_EQ(g_asserts, 3);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

TEST_F(NodeTest, AddingToRunningParentEntersInsideAddChildParentFirst) {
    LoggingNode* parent = LoggingNode::create("p", &m_vLog);
    parent->addChild(LoggingNode::create("c1", &m_vLog));
    // The lower z puts c2 ahead of c1, although it was added later. Entering and leaving both
    // follow that order.
    parent->addChild(LoggingNode::create("c2", &m_vLog), -1);
    EXPECT_TRUE(m_vLog.empty());
    scene()->addChild(parent);
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"p.enter", "c2.enter", "c1.enter"}));
    EXPECT_TRUE(parent->isRunning());
    m_vLog.clear();
    parent->removeFromParent();
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"p.exit", "c2.exit", "c1.exit"}));
}

TEST_F(NodeTest, RemoveWithoutCleanupPausesAndReaddResumesWhereItWas) {
    Node* node = Node::create();
    // Our reference keeps the node alive while the scene has let go of it.
    node->retain();
    scene()->addChild(node);
    node->runAction(MoveBy::create(1.0f, Point(60, 0)));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    // Without cleanup the action stays registered but paused: 30 frames off stage add nothing to
    // the 30 points already covered.
    scene()->removeChild(node, false);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    scene()->addChild(node);
    // The remaining half second takes the node from 30 to 60, and the finished action is dropped.
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    node->release();
}

TEST_F(NodeTest, RemoveAllChildrenExitsCleansAsAskedAndReleasesEach) {
    LoggingNode* parent = LoggingNode::create("p", &m_vLog);
    scene()->addChild(parent);
    LoggingNode* a = LoggingNode::create("a", &m_vLog);
    LoggingNode* b = LoggingNode::create("b", &m_vLog);
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    for (LoggingNode* n : {a, b}) {
        n->retain();
        n->runAction(MoveBy::create(1.0f, Point(60, 0)));
    }
    // Draining drops the references still owed by autorelease, so that the counts below are exact.
    PoolManager::drainMainPool();
    EXPECT_EQ(a->retainCount(), 3u);  // ours, the parent's, the action manager's
    m_vLog.clear();
    // Children leave in z order, b at -1 before a at 1. Their actions survive, and so does the
    // action manager's reference to each.
    parent->removeAllChildrenWithCleanup(false);
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"b.exit", "a.exit"}));
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(a->retainCount(), 2u) << "the parent's reference released once";
    EXPECT_EQ(a->numberOfRunningActions(), 1u) << "kept, paused off stage";

    parent->addChild(a);
    parent->addChild(b);
    // This form also cleans up: the actions go and the manager's references with them, leaving
    // just ours.
    parent->removeAllChildren();
    EXPECT_EQ(a->numberOfRunningActions(), 0u);
    EXPECT_EQ(b->numberOfRunningActions(), 0u);
    EXPECT_EQ(b->retainCount(), 1u);
    a->release();
    b->release();
}

// Leaves the base hook out, as some game nodes do.
class SilentEnterNode : public LoggingNode {
  public:
    void onEnter() override { m_pLog->push_back(m_strName + ".enter"); }
};

// The base hook is what marks a node as running and enters its children, so skipping it leaves
// both undone. Drawing does not ask whether a node is running, hence both draw lines.
TEST_F(NodeTest, AnOverrideSkippingTheBaseEnterStillDrawsButNothingBelowEnters) {
    SilentEnterNode* silent = new SilentEnterNode();
    silent->m_strName = "s";
    silent->m_pLog = &m_vLog;
    silent->autorelease();
    LoggingNode* child = LoggingNode::create("c", &m_vLog);
    silent->addChild(child);
    scene()->addChild(silent);
    EXPECT_FALSE(silent->isRunning());
    EXPECT_FALSE(child->isRunning());
    m_vLog.clear();
    frames(1);
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"s.draw", "c.draw"}));
}

// Actions, timers and updates are placed at different depths, and one cleanup of the top node has
// to reach them all.
TEST_F(NodeTest, CleanupStopsActionsAndSchedulesOfWholeSubtree) {
    LoggingNode* parent = LoggingNode::create("p", &m_vLog);
    LoggingNode* child = LoggingNode::create("c", &m_vLog);
    LoggingNode* grandchild = LoggingNode::create("g", &m_vLog);
    parent->addChild(child);
    child->addChild(grandchild);
    scene()->addChild(parent);
    grandchild->runAction(MoveBy::create(1.0f, Point(10, 0)));
    grandchild->schedule(&LoggingNode::tick, 0.0f);
    child->scheduleUpdate();
    // Keeps the subtree alive between its removal and its return to the scene.
    parent->retain();
    scene()->removeChild(parent, true);
    EXPECT_EQ(grandchild->numberOfRunningActions(), 0u);
    EXPECT_FALSE(director()->getScheduler()->hasUpdate(child));
    // Back on stage, the nodes would resume anything that had merely been paused. The log is
    // cleared afterwards to drop the enter lines.
    scene()->addChild(parent);
    m_vLog.clear();
    director()->setRenderingEnabled(false);  // only the update and timer could log now
    frames(3);
    EXPECT_TRUE(m_vLog.empty());
    EXPECT_FLOAT_EQ(grandchild->getPositionX(), 0);
    parent->release();
}

TEST_F(NodeTest, NodeRemovesItselfFromUpdateAndFromActionCall) {
    LoggingNode* a = LoggingNode::create("a", &m_vLog);
    // This node goes away from inside the update step, the other from inside the action step.
    a->m_bRemoveInUpdate = true;
    a->scheduleUpdate();
    LoggingNode* b = LoggingNode::create("b", &m_vLog);
    // The move behind the call leaves the sequence unfinished at the moment its own target is
    // removed.
    b->runAction(Sequence::create(Delay::create(0.0f), Call::create(b, &LoggingNode::removeMe),
                                  MoveBy::create(1.0f, Point(5, 5))));
    scene()->addChild(a);
    scene()->addChild(b);
    frames(3);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    // Actions step before updates, so b leaves before a is updated. Both are gone before the draw
    // step, which is why neither logs a draw, and a is updated once in three frames.
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"a.enter", "b.enter", "b.exit", "a.update", "a.exit"}));
}

TEST_F(NodeTest, DefaultAnchorsAndLayerPlacement) {
    EXPECT_EQ(Node::create()->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(TintNode::create()->getAnchorPoint(), Point(0, 0));
    for (Node* n : {static_cast<Node*>(Layer::create()), static_cast<Node*>(TintLayer::create()),
                    static_cast<Node*>(Scene::create())}) {
        EXPECT_EQ(n->getAnchorPoint(), Point(0.5f, 0.5f));
        EXPECT_TRUE(n->isPlacedByCorner());
        EXPECT_EQ(n->getContentSize(), Size(960, 640));
    }
    // A scaled layer pivots on its centre with its corner at its position.
    Layer* layer = Layer::create();
    layer->setPosition(100, 50);
    EXPECT_TRUE(layer->boundingBox().equals(Rect(100, 50, 960, 640)));
    // Halved about its centre, the layer draws in by 240 on the left and 160 at the bottom, so its
    // box starts at (340, 210).
    layer->setScale(0.5f);
    EXPECT_TRUE(layer->boundingBox().equals(Rect(100 + 240, 50 + 160, 480, 320)));
    // Now the centre itself sits at (100, 50), and half of the 480 by 320 box lies to the left and
    // below.
    layer->setPlacedByCorner(false);
    EXPECT_TRUE(layer->boundingBox().equals(Rect(100 - 240, 50 - 160, 480, 320)));
}

TEST_F(NodeTest, SettersMarkTransformDirty) {
    Node* n = Node::create();
    std::function<void()> setters[] = {
        [&] { n->setPosition(1, 2); },
        [&] { n->setAnchorPoint(Point(1, 1)); },
        [&] { n->setContentSize(Size(3, 3)); },
        [&] { n->setScale(2); },
        [&] { n->setRotation(30); },
        [&] { n->setVisible(false); },
        [&] { n->setPlacedByCorner(true); },
    };
    for (auto& set : setters) {
        // Cleared before each setter, so that one setter's mark cannot stand in for another's.
        n->setTransformDirty(false);
        set();
        EXPECT_TRUE(n->isTransformDirty());
    }
}

TEST_F(NodeTest, NodeAndWorldConversionsInvertEachOther) {
    Node* outer = Node::create();
    outer->setContentSize(Size(200, 100));
    outer->setAnchorPoint(Point(0.5f, 0.5f));
    outer->setPosition(300, 200);
    // Rotation, mirroring and uneven scales on two levels make the order of the multiplications
    // matter; a swapped order would not invert.
    outer->setRotation(30);
    outer->setScaleX(-1.5f);
    Node* inner = Node::create();
    inner->setContentSize(Size(40, 20));
    inner->setAnchorPoint(Point(0.25f, 1));
    inner->setPosition(10, -5);
    inner->setScaleY(2);
    inner->setRotation(-75);
    outer->addChild(inner);
    // Two corners of the content and one point outside it, each taken through both round trips.
    for (Point p : {Point(0, 0), Point(40, 20), Point(-13, 7.5f)}) {
        expectNear(inner->convertToNodeSpace(inner->convertToWorldSpace(p)), p);
        expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(p)), p);
    }
    // The anchor lands on the position.
    expectNear(inner->nodeToParentTransform().apply(inner->getAnchorPointInPoints()), Point(10, -5));
}

// The to-parent transform is kept between reads: each of its terms set after a read gives the
// transform of a node set up with the new value from the start.
TEST_F(NodeTest, TheKeptTransformFollowsEachOfItsTerms) {
    auto setUp = [](Node* n) {
        n->setContentSize(Size(40, 20));
        n->setAnchorPoint(Point(0.25f, 0.5f));
        n->setPosition(10, -5);
        n->setScaleX(1.5f);
        n->setRotation(20);
    };
    struct Case {
        const char* name;
        void (*change)(Node*);
    };
    // These lambdas capture nothing, so they convert to the plain function pointer in the case.
    const Case cases[] = {
        {"position", [](Node* n) { n->setPosition(7, 9); }},
        {"position x", [](Node* n) { n->setPositionX(-3); }},
        {"position y", [](Node* n) { n->setPositionY(11); }},
        {"anchor", [](Node* n) { n->setAnchorPoint(Point(1, 0)); }},
        {"content size", [](Node* n) { n->setContentSize(Size(8, 80)); }},
        {"scale", [](Node* n) { n->setScale(0.5f); }},
        {"scale x", [](Node* n) { n->setScaleX(-2); }},
        {"scale y", [](Node* n) { n->setScaleY(3); }},
        {"rotation", [](Node* n) { n->setRotation(-75); }},
        {"placed by corner", [](Node* n) { n->setPlacedByCorner(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* kept = Node::create();
        setUp(kept);
        // This read makes the node work out its transform before the change, so a setter that
        // failed to discard it would show up below.
        const AffineTransform before = kept->nodeToParentTransform();
        c.change(kept);
        Node* fresh = Node::create();
        setUp(fresh);
        // This node gets the same change before its first read, so it has no earlier result to
        // reuse.
        c.change(fresh);
        EXPECT_EQ(kept->nodeToParentTransform(), fresh->nodeToParentTransform());
        // Proves that the change matters. If it left the transform as it was, a stale one would
        // pass the comparison above.
        EXPECT_FALSE(kept->nodeToParentTransform() == before);
    }
}

TEST_F(NodeTest, RotatedBoundingBoxEnclosesTheContent) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setPosition(10, 20);
    n->setRotation(90);  // clockwise about the (0, 0) anchor: content goes below the position
    Rect box = n->boundingBox();
    // The turn takes (x, y) to (y, -x). The height of 50 becomes the x range 10 to 60, and the
    // width of 100 runs down from 20 to -80.
    EXPECT_NEAR(box.getMinX(), 10, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 60, 1e-3);
    EXPECT_NEAR(box.getMinY(), -80, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 20, 1e-3);
}

// The subtree box encloses what the visible nodes under it draw and is renewed by every change
// under it, a hidden branch's included.
TEST_F(NodeTest, SubtreeBoxFollowsWhatChangesUnderIt) {
    Node* root = Node::create();
    ColorLayer* near = ColorLayer::create(Color4(0, 0, 0, 255), 10, 10);
    Node* holder = Node::create();
    holder->setPosition(100, 0);
    ColorLayer* far = ColorLayer::create(Color4(0, 0, 0, 255), 20, 20);
    far->setPosition(5, 5);
    root->addChild(near);
    root->addChild(holder);
    holder->addChild(far);
    // Reads the box through the root each time, so a change further down has to travel up to it.
    const auto box = [root](Rect expected) {
        Rect r;
        ASSERT_TRUE(root->getSubtreeBox(&r));
        EXPECT_EQ(r, expected);
    };
    // The far layer starts at 100 + 5 and is 20 wide, so it ends at x 125 and y 25; the near one
    // begins at the origin.
    box(Rect(0, 0, 125, 25));
    far->setPosition(50, 50);
    box(Rect(0, 0, 170, 70));
    far->setContentSize(Size(30, 20));
    box(Rect(0, 0, 180, 70));
    // Within the holder the far layer ends at (80, 70). Doubled and moved by 100, that is (260,
    // 140).
    holder->setScale(2);
    box(Rect(0, 0, 260, 140));
    holder->setVisible(false);
    box(Rect(0, 0, 10, 10));
    // Shown again, the layer runs from 100 to 100 + 2 * 30 and up to 2 * 20, so the move made
    // while hidden counts.
    far->setPosition(0, 0);  // while hidden
    holder->setVisible(true);
    box(Rect(0, 0, 160, 40));
    DrawNode* untold = DrawNode::create();
    holder->addChild(untold);
    Rect r;
    // The draw node gives no box, and one such node leaves the whole subtree without an answer
    // until it is removed.
    EXPECT_FALSE(root->getSubtreeBox(&r));
    untold->removeFromParent();
    holder->removeFromParent();
    box(Rect(0, 0, 10, 10));
    // With nothing visible left, the call still succeeds and gives an empty rectangle.
    near->setVisible(false);
    box(Rect());
}

TEST_F(NodeTest, CascadeOpacityFollowsColourCapableParentsOnly) {
    TintNode* parent = TintNode::create();
    TintNode* child = TintNode::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(200);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);  // cascade off by default
    parent->setCascadeOpacityEnabled(true);
    // The integer product 200 * 128 / 255 is 100.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    // A child added mid-fade fades too: computed when read.
    TintNode* late = TintNode::create();
    parent->addChild(late);
    // Its own opacity is the full 255, so it shows exactly the parent's 128.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    // A plain node in between stops the cascade.
    Node* plain = Node::create();
    TintNode* below = TintNode::create();
    parent->addChild(plain);
    plain->addChild(below);
    // The walk up stops at the plain node, so the faded grandparent has no say.
    EXPECT_EQ(below->getDisplayedOpacity(), 255);
    parent->setColor(Color3(255, 128, 0));
    parent->setCascadeColorEnabled(true);
    child->setColor(Color3(128, 255, 255));
    // Worked out for each channel: 128 * 255 / 255 is 128, 255 * 128 / 255 is 128, and anything
    // times 0 is 0.
    EXPECT_EQ(child->getDisplayedColor(), Color3(128, 128, 0));
}

// Both displayed values read at once are what the two getters give, rounding included, over
// chains where the colour and the opacity cascade to different depths, one broken by a plain
// node and a deep one; and they follow every change they come from.
TEST_F(NodeTest, DisplayedColourAndOpacityTogetherMatchTheirGetters) {
    struct Case {
        const char* name;
        int depth;
        // Per level from the top: whether it cascades colour and opacity.
        const char* colourCascades;
        const char* opacityCascades;
        int plainAt;  // a plain node above this level (-1: none)
    };
    const Case cases[] = {
        {"all cascade", 5, "11111", "11111", -1},
        {"none cascade", 4, "0000", "0000", -1},
        {"colour deeper than opacity", 5, "11111", "00111", -1},
        {"opacity deeper than colour", 5, "00011", "11111", -1},
        {"a gap stops the walk", 5, "11011", "10111", -1},
        {"a plain node between", 5, "11111", "11111", 3},
        {"forty deep", 40, "", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* top = Node::create();
        Node* parent = top;
        std::vector<TintNode*> levels;
        for (int i = 0; i < c.depth; ++i) {
            // Puts a plain node between two levels, which cuts off the tint from above for all the
            // levels under it.
            if (i == c.plainAt) {
                Node* plain = Node::create();
                parent->addChild(plain);
                parent = plain;
            }
            TintNode* level = TintNode::create();
            // A string that begins with its terminator means that each level cascades. Testing for
            // that first keeps i from running past the end.
            const bool colour = c.colourCascades[0] == '\0' || c.colourCascades[i] == '1';
            const bool opacity = c.opacityCascades[0] == '\0' || c.opacityCascades[i] == '1';
            level->setCascadeColorEnabled(colour);
            level->setCascadeOpacityEnabled(opacity);
            // Values whose products round differently when multiplied in another order.
            level->setOpacity(static_cast<unsigned char>(254 - 37 * i % 90));
            level->setColor(Color3(static_cast<unsigned char>(250 - 13 * i % 70),
                                   static_cast<unsigned char>(201 + 7 * i % 50),
                                   static_cast<unsigned char>(133)));
            parent->addChild(level);
            parent = level;
            levels.push_back(level);
        }
        // Reads both values in one call and compares them with the two single getters, at each
        // level from the top down.
        auto expectAsTheGetters = [&levels]() {
            for (TintNode* level : levels) {
                Color3 colour;
                unsigned char opacity = 0;
                level->getDisplayedColorAndOpacity(&colour, &opacity);
                EXPECT_EQ(colour, level->getDisplayedColor());
                EXPECT_EQ(opacity, level->getDisplayedOpacity());
            }
        };
        expectAsTheGetters();
        // The values read are kept only until something they come from changes.
        TintNode* second = levels[1];
        // The second level has others beneath it, so each change here must also reach values
        // already read further down.
        second->setOpacity(90);
        expectAsTheGetters();
        second->setColor(Color3(40, 80, 160));
        expectAsTheGetters();
        // Flipping the flag covers both directions over the table: a chain gets cut where it
        // cascaded and joined where it did not.
        second->setCascadeOpacityEnabled(!second->isCascadeOpacityEnabled());
        expectAsTheGetters();
        second->setCascadeColorEnabled(!second->isCascadeColorEnabled());
        expectAsTheGetters();
        // A level moved under another parent follows its new one.
        TintNode* dim = TintNode::create();
        dim->setCascadeOpacityEnabled(true);
        dim->setCascadeColorEnabled(true);
        dim->setOpacity(60);
        dim->setColor(Color3(100, 100, 100));
        TintNode* last = levels.back();
        // Held across the move, so that leaving the old parent cannot drop the last reference.
        last->retain();
        last->removeFromParent();
        // Without a parent, the level has just its own colour and opacity to show.
        expectAsTheGetters();
        dim->addChild(last);
        last->release();
        expectAsTheGetters();
    }
}

// Every colour-capable node class is found as a parent by its children, so
// its opacity and colour cascade; a plain node is none.
TEST_F(NodeTest, EveryColourCapableNodeClassPassesItsTintOn) {
    EXPECT_EQ(Node::create()->asTintable(), nullptr);
    struct Case {
        const char* name;
        Node* node;
        // The same object seen through its other type. Converting an object to each of the two
        // types may give different addresses, so the test compares pointers of the same type.
        Tintable* tint;
    };
    TintNode* tintNode = TintNode::create();
    TintLayer* tintLayer = TintLayer::create();
    Sprite* sprite = Sprite::create();
    MenuItem* item = MenuItem::create();
    const Case cases[] = {{"TintNode", tintNode, tintNode},
                          {"TintLayer", tintLayer, tintLayer},
                          {"Sprite", sprite, sprite},
                          {"MenuItem", item, item}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.node->asTintable(), c.tint);
        // The way back from the tint side must lead to the same node.
        EXPECT_EQ(c.tint->asNode(), c.node);
        c.tint->setCascadeOpacityEnabled(true);
        c.tint->setCascadeColorEnabled(true);
        c.tint->setOpacity(128);
        c.tint->setColor(Color3(255, 128, 0));
        TintNode* child = TintNode::create();
        c.node->addChild(child);
        // The child is opaque white by default, so it shows the parent's values unchanged.
        EXPECT_EQ(child->getDisplayedOpacity(), 128);
        EXPECT_EQ(child->getDisplayedColor(), Color3(255, 128, 0));
    }
}

TEST_F(NodeTest, VisitDrawsNegativeChildrenThenSelfThenTheRestAndSkipsHidden) {
    LoggingNode* root = LoggingNode::create("root", &m_vLog);
    root->setPosition(100, 0);
    LoggingNode* back = LoggingNode::create("back", &m_vLog);
    LoggingNode* front = LoggingNode::create("front", &m_vLog);
    LoggingNode* hidden = LoggingNode::create("hidden", &m_vLog);
    // Hiding a node also hides what is under it, so neither name may appear in the log.
    hidden->addChild(LoggingNode::create("underHidden", &m_vLog));
    hidden->setVisible(false);
    front->setPosition(5, 7);
    front->setScale(2);
    root->addChild(front, 0);
    root->addChild(back, -3);
    root->addChild(hidden, 1);
    // An owner may visit a node that has no parent.
    root->visit();
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"back.draw", "root.draw", "front.draw"}));
    // The point is doubled, moved by (5, 7) and then by the root's (100, 0), which makes (107, 9).
    Point p = front->m_tDrawTransform.apply(Point(1, 1));
    EXPECT_FLOAT_EQ(p.x, 100 + 5 + 2);
    EXPECT_FLOAT_EQ(p.y, 7 + 2);
    // The visit must take off each transform it puts on, leaving the stack at its base level.
    EXPECT_EQ(MatrixStack::getInstance().depth(), 1u);
}

// A draw that changes its parent's children, as a unit that leaves the map while it is drawn.
class ChangingNode : public LoggingNode {
  public:
    static ChangingNode* create(const std::string& name, std::vector<std::string>* log) {
        ChangingNode* n = new ChangingNode();
        n->m_strName = name;
        n->m_pLog = log;
        n->autorelease();
        return n;
    }
    // Draws first and then changes the list that the parent is walking at that moment. Removals
    // come before the addition.
    void draw() override {
        LoggingNode::draw();
        Node* parent = getParent();
        for (Node* gone : m_vRemove) parent->removeChild(gone, true);
        // A z of 100 lies above the units' 0 to 23, so the new node comes last.
        if (m_pAdd != nullptr) parent->addChild(m_pAdd, 100);
    }
    std::vector<Node*> m_vRemove;
    Node* m_pAdd = nullptr;
};

TEST_F(NodeTest, AVisitOfManyChildrenFollowsChangesMadeByTheirDraws) {
    // Enough children, each with children of its own, for the visit to read ahead into them.
    Node* layer = Node::create();
    std::vector<LoggingNode*> units;
    for (int i = 0; i < 24; ++i) {
        const std::string name = "u" + std::to_string(i);
        LoggingNode* unit = i == 3 ? ChangingNode::create(name, &m_vLog) : LoggingNode::create(name, &m_vLog);
        // One child below zero and one at zero, so each unit logs its a child, itself and its b
        // child, in that order.
        unit->addChild(LoggingNode::create(name + "a", &m_vLog), -1);
        unit->addChild(LoggingNode::create(name + "b", &m_vLog));
        layer->addChild(unit, i);
        units.push_back(unit);
    }
    // u3 takes out the next unit and one far ahead, and puts a new one last.
    auto* changer = static_cast<ChangingNode*>(units[3]);
    // One removed unit is next in line and the other much later, so both a near and a distant
    // entry vanish during the walk.
    changer->m_vRemove = {units[4], units[20]};
    changer->m_pAdd = LoggingNode::create("late", &m_vLog);
    layer->visit();
    std::vector<std::string> expected;
    // The two removed units leave no line at all, not even from their children, and the new node
    // is drawn in the same visit that added it.
    for (int i = 0; i < 24; ++i) {
        if (i == 4 || i == 20) continue;
        const std::string name = "u" + std::to_string(i);
        expected.insert(expected.end(), {name + "a.draw", name + ".draw", name + "b.draw"});
    }
    expected.push_back("late.draw");
    EXPECT_EQ(m_vLog, expected);
    // 24 units less two, plus the new one.
    EXPECT_EQ(layer->getChildrenCount(), 23u);
}

TEST_F(NodeTest, UserObjectIsRetainedAndReplacedOnce) {
    Node* n = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    n->setUserObject(first);
    // One reference is still owed by autorelease, and the second is the node's hold on its user
    // object.
    EXPECT_EQ(first->retainCount(), 2u);
    // The old object is released exactly once and the new one retained; setting null just
    // releases.
    n->setUserObject(second);
    EXPECT_EQ(first->retainCount(), 1u);
    EXPECT_EQ(second->retainCount(), 2u);
    n->setUserObject(nullptr);
    EXPECT_EQ(second->retainCount(), 1u);
}
