/*
 * Checks clipping from the rectangle arithmetic up to drawn pixels. intersectBox is tested alone
 * first; then clip nodes are nested in a scene, and Probe children record the scissor box and
 * stack depth they see while being drawn. Active clips share the global g_clipRectVector, so the
 * drawing tests also require that it is empty and the scissor off once a frame is over. The last
 * test converts between points and pixels without drawing anything.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "WidgetDrawFixture.h"
#include "engine/scene/Director.h"
#include "ui/base/CQClipLayer.h"
#include "ui/base/qorUiClipLayer.h"
#include "ui/base/qorUiCliper.h"

using engine::Point;
using engine::Rect;

namespace {

// Switches its clipped parent's flag while the parent is being drawn.
class Toggler : public widgettest::Probe {
  public:
    // The owner is kept as a plain pointer without a retain, so it must outlive the toggler; the
    // test ensures this by making the owner its parent.
    static Toggler* create(qorUiCliper* owner, bool to) {
        Toggler* t = new Toggler();
        t->initWithColor(engine::Color4(0, 255, 0, 255), 10, 10);
        t->m_pOwner = owner;
        t->m_bTo = to;
        t->autorelease();
        return t;
    }
    void draw() override {
        // By now the owner has already begun its clip and has yet to end it, so the flag changes
        // between the two halves of one drawing pass.
        m_pOwner->setEnableClip(m_bTo);
        widgettest::Probe::draw();
    }
    qorUiCliper* m_pOwner = nullptr;
    bool m_bTo = false;
};

}  // namespace

class qorUiCliperTest : public widgettest::WidgetDrawFixture {};

TEST(intersectBox, WholePointsSentinelAndTouchingEdges) {
    struct Case {
        Rect a, b, expected;
    };
    // Origins are cut to whole numbers and the size follows from the cut edges: 50.9 becomes 50,
    // which leaves 100 - 50 = 50 of width. Boxes that lie apart give the marker (-1, -1, 1, 1),
    // while boxes that only touch give a true position with a zero width or height. The last row
    // feeds the marker back in and gets it out again, which nested clips depend on.
    const Case cases[] = {
        {Rect(0, 0, 100, 100), Rect(50.9f, 20.5f, 100, 100), Rect(50, 20, 50, 80)},
        {Rect(0, 0, 10, 10), Rect(20, 20, 5, 5), Rect(-1, -1, 1, 1)},
        {Rect(0, 0, 10, 10), Rect(10, 0, 10, 10), Rect(10, 0, 0, 10)},
        {Rect(0, 0, 10, 10), Rect(0, 10, 10, 10), Rect(0, 10, 10, 0)},
        {Rect(5, 5, 10, 10), Rect(-1, -1, 1, 1), Rect(-1, -1, 1, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(intersectBox(c.a, c.b), c.expected) << c.b.origin.x;
        // Swapping the arguments must change nothing for ordinary boxes.
        EXPECT_EQ(intersectBox(c.b, c.a), c.expected) << c.b.origin.x;
    }
}

TEST(intersectBox, FloatsOfAnySizeGiveWholeNumbersInTheIntRange) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float lowest = float(std::numeric_limits<int>::min());
    struct Case {
        Rect a, b, expected;
    };
    // Infinite or huge edges are held to the int range, and a box wholly below it shrinks to zero
    // size at the lowest int. In the last row the edges become -2147483648 and 2147483647, so the
    // width does not fit an int and must not be computed as one. The NaN rows differ with the
    // argument order: NaN first gives an empty box at the origin, NaN second leaves the other box
    // whole, so this loop tries the given order only.
    const Case cases[] = {
        {Rect(0, 0, inf, inf), Rect(10, 10, 100, 100), Rect(10, 10, 100, 100)},
        {Rect(-1e30f, -1e30f, 2e30f, 2e30f), Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)},
        {Rect(nan, nan, nan, nan), Rect(0, 0, 10, 10), Rect(0, 0, 0, 0)},
        {Rect(0, 0, 10, 10), Rect(nan, nan, nan, nan), Rect(0, 0, 10, 10)},
        {Rect(-3e9f, -3e9f, 1, 1), Rect(-3e9f, -3e9f, 1, 1), Rect(lowest, lowest, 0, 0)},
        // Edges at both ends of the range: the width is still whole.
        {Rect(-3e9f, 0, 6e9f, 10), Rect(-3e9f, 0, 6e9f, 10), Rect(lowest, 0, 4294967295.0f, 10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(intersectBox(c.a, c.b), c.expected) << c.a.origin.x << " " << c.a.size.width;
    }
}

// Clip nodes nested as the rows say, a full fill inside the innermost one, and
// (in some rows) a small fill drawn inside the outermost after the inner ones.
TEST_F(qorUiCliperTest, NestedClipsDrawInTheIntersectionAndGiveTheOuterBoxBack) {
    struct Level {
        Point position;  // in the parent's space
        Rect clip;
        bool enabled;
        bool colourLayer;  // qorUiClipLayer rather than CQClipLayer
    };
    // The boxes are in world coordinates. innerDepth counts the stacked clips while the innermost
    // fill is drawn, innerArea is its visible pixels, and afterBox matters only when withAfter is
    // set.
    struct Case {
        const char* name;
        std::vector<Level> levels;
        Rect innerBox;
        size_t innerDepth;
        int innerArea;
        bool withAfter;
        Rect afterBox;
    };
    // Positions add up along the nesting. In "overlap" the outer clip spans 100 to 400 and the
    // inner one starts at 100 + 150 = 250, which leaves 150 x 150. In "disjoint" the second clip
    // starts at 300, past the outer end at 200, so the marker box is stacked and the third level
    // cannot widen it again, though the depth still reaches 3. A disabled clip adds no level: the
    // depth stays 1 and the outer box applies.
    const Case cases[] = {
        {"single", {{Point(100.6f, 50.4f), Rect(0, 0, 200.5f, 300.7f), true, false}}, Rect(100, 50, 200, 300), 1,
         200 * 300, false, Rect()},
        {"overlap",
         {{Point(100, 100), Rect(0, 0, 300, 300), true, true}, {Point(150, 150), Rect(0, 0, 300, 300), true, false}},
         Rect(250, 250, 150, 150), 2, 150 * 150, true, Rect(100, 100, 300, 300)},
        {"disjoint, and a third inside",
         {{Point(100, 100), Rect(0, 0, 100, 100), true, false},
          {Point(200, 200), Rect(0, 0, 100, 100), true, false},
          {Point(10, 10), Rect(0, 0, 50, 50), true, false}},
         Rect(-1, -1, 1, 1), 3, 0, true, Rect(100, 100, 100, 100)},
        {"shared edge",
         {{Point(100, 100), Rect(0, 0, 100, 100), true, false}, {Point(100, 0), Rect(0, 0, 100, 100), true, false}},
         Rect(200, 100, 0, 100), 2, 0, false, Rect()},
        {"disabled inner",
         {{Point(100, 100), Rect(0, 0, 300, 300), true, false}, {Point(150, 150), Rect(0, 0, 300, 300), false, true}},
         Rect(100, 100, 300, 300), 1, 300 * 300, false, Rect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* root = engine::Node::create();
        scene()->addChild(root);
        engine::Node* parent = root;
        engine::Node* outer = nullptr;
        for (const Level& level : c.levels) {
            engine::Node* node;
            // Two pointers to the same object: the scene needs it as a Node, while the clip
            // setters belong to qorUiCliper, and both layer classes provide both.
            qorUiCliper* cliper;
            if (level.colourLayer) {
                qorUiClipLayer* layer = new qorUiClipLayer();
                layer->init();
                layer->autorelease();
                node = layer;
                cliper = layer;
            } else {
                CQClipLayer* clip = CQClipLayer::create();
                node = clip;
                cliper = clip;
            }
            node->setPosition(level.position);
            cliper->setClipPosition(level.clip.origin);
            cliper->setClipContentSize(level.clip.size);
            cliper->setEnableClip(level.enabled);
            parent->addChild(node);
            if (outer == nullptr) outer = node;
            parent = node;
        }
        // The fill reaches far past the view on every side wherever the nesting puts it, so the
        // red pixels counted are exactly the area the clip lets through.
        widgettest::Probe* inner = widgettest::Probe::create(kRed, -3000, -3000, 6000, 6000);
        parent->addChild(inner);
        widgettest::Probe* after = nullptr;
        if (c.withAfter) {
            after = widgettest::Probe::create(kBlue, 0, 0, 10, 10);
            // The higher order draws this fill after the whole inner chain, when the inner clips
            // have been taken off and the outer box must be in force again.
            outer->addChild(after, 1);
        }
        frames(1);
        ASSERT_EQ(inner->m_vSeen.size(), 1u);
        EXPECT_TRUE(inner->m_vSeen[0].enabled);
        EXPECT_EQ(inner->m_vSeen[0].box, c.innerBox);
        EXPECT_EQ(inner->m_vSeen[0].depth, c.innerDepth);
        EXPECT_EQ(countColour(kRed), c.innerArea);
        if (after != nullptr) {
            ASSERT_EQ(after->m_vSeen.size(), 1u);
            EXPECT_EQ(after->m_vSeen[0].box, c.afterBox);
            EXPECT_EQ(after->m_vSeen[0].depth, 1u);
            EXPECT_EQ(countColour(kBlue), 100);
        }
        EXPECT_FALSE(engine::Surface::getInstance()->isScissorEnabled());
        // A rectangle left over here would narrow the clips of whatever is drawn next, including
        // the following row.
        EXPECT_TRUE(g_clipRectVector.empty());
        root->removeFromParent();
    }
}

// Both directions matter. Switched off in mid-drawing, a clip already stacked must still be taken
// off; switched on, the end must not take off one that was never stacked.
TEST_F(qorUiCliperTest, SwitchingTheFlagDuringItsOwnDrawingLeavesTheStackEmpty) {
    for (bool startOn : {true, false}) {
        SCOPED_TRACE(startOn);
        CQClipLayer* clip = CQClipLayer::create();
        clip->setPosition(100, 100);
        clip->setClipContentSize(engine::Size(50, 50));
        clip->setEnableClip(startOn);
        clip->addChild(Toggler::create(clip, !startOn));
        scene()->addChild(clip);
        // The first frame sees the flag change under way, the second starts with the new value
        // already set.
        frames(2);
        EXPECT_TRUE(g_clipRectVector.empty());
        EXPECT_FALSE(engine::Surface::getInstance()->isScissorEnabled());
        clip->removeFromParent();
    }
}

TEST_F(qorUiCliperTest, PixelRectanglesFollowTheContentScale) {
    director()->setContentScaleFactor(2);
    qorUiCliper cliper;
    cliper.setClipContentSize(engine::Size(200, 300));
    // At a factor of 2, 200 x 300 points are 400 x 600 pixels; the pixel setters below go the
    // other way, so (10, 20) is stored as (5, 10).
    EXPECT_EQ(cliper.getClipRectInPixels(), Rect(0, 0, 400, 600));
    cliper.setClipPositionInPixels(Point(10, 20));
    cliper.setClipContentSizeInPixels(engine::Size(400, 600));
    EXPECT_EQ(cliper.getClipRect(), Rect(5, 10, 200, 300));
}
