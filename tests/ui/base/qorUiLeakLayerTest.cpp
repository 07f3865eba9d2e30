/*
 * Draws a white sprite under a layer that leaves a rectangular hole in its children, and checks
 * the result in two ways. Counting white pixels shows how much is visible and that the hole is
 * empty. The renderer's draw log then shows how it was done: four textured draws, each under a
 * scissor box. One row puts the layer inside a clipping scroll layer, whose limits those boxes
 * must respect too.
 */
#include <gtest/gtest.h>

#include "WidgetDrawFixture.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/qorUiLeakLayer.h"
#include "ui/base/qorUiScrollLayer.h"

using engine::Rect;

class qorUiLeakLayerTest : public widgettest::WidgetDrawFixture {};

// A white 100 x 100 sprite at the leak layer's origin, the layer at world
// (200, 150); in some rows the layer lies in a scroll layer clipped to world
// (0, 0, 260, 220).
TEST_F(qorUiLeakLayerTest, TheChildShowsAGapOfExactlyTheLeakRectangle) {
    struct Case {
        const char* name;
        bool setLeak;
        Rect leak;
        bool inScrollLayer;
        int white;
        Rect gap;  // world pixels that must stay black
    };
    // The leak rectangle is in the layer's own space, so (30, 40) becomes world (230, 190). In the
    // scroll layer the sprite's 200 to 300 by 150 to 250 is cut at 260 and 220, which leaves 60 x
    // 70, less the 20 x 10 hole: 4000 pixels.
    const Case cases[] = {
        {"gap in the middle", true, Rect(30, 40, 20, 10), false, 100 * 100 - 20 * 10, Rect(230, 190, 20, 10)},
        {"no leak rectangle", false, Rect(), false, 100 * 100, Rect()},
        {"child inside the leak rectangle", true, Rect(-10, -10, 120, 120), false, 0, Rect(200, 150, 100, 100)},
        {"inside a scroll layer", true, Rect(30, 40, 20, 10), true, 60 * 70 - 20 * 10, Rect(230, 190, 20, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qorUiLeakLayer* leak = qorUiLeakLayer::create();
        ASSERT_NE(leak, nullptr);
        leak->setPosition(200, 150);
        if (c.setLeak) leak->setLeakRect(c.leak);
        engine::Sprite* sprite = engine::Sprite::create(fixture("ui/solid_white_100x100.png"));
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(engine::Point(0, 0));
        leak->addChild(sprite);
        // The outermost node, which is the one to add to the scene and remove again: the scroll
        // layer if there is one, else the leak layer itself.
        engine::Node* holder = leak;
        if (c.inScrollLayer) {
            qorUiScrollLayer* scroll = qorUiScrollLayer::create();
            scroll->setPosition(0, 0);
            scroll->setClipContentSize(engine::Size(260, 220));
            scroll->addChild(leak);
            holder = scroll;
        }
        scene()->addChild(holder);
        frames(1);
        EXPECT_EQ(countColour(kWhite), c.white);
        EXPECT_EQ(countColourIn(kWhite, int(c.gap.origin.x), int(c.gap.origin.y), int(c.gap.size.width),
                                int(c.gap.size.height)),
                  0);
        int passes = 0;
        for (const engine::DrawRecord& draw : engine::Renderer::instance().drawLog()) {
            // Draws without a texture are not the sprite's and are left out of the count.
            if (draw.texture == 0) continue;
            ++passes;
            EXPECT_TRUE(draw.scissorEnabled);
            if (c.inScrollLayer) {
                // The box holds x, y, width and height. A pass that replaced the scroll layer's
                // clip instead of narrowing it would reach past 260 or 220 here.
                const std::array<int, 4>& box = draw.scissorBox;
                EXPECT_GE(box[0], 0);
                EXPECT_GE(box[1], 0);
                EXPECT_LE(box[0] + box[2], 260);
                EXPECT_LE(box[1] + box[3], 220);
            }
        }
        // The number of passes is the same in every row, even with no leak rectangle set or with
        // the sprite hidden completely.
        EXPECT_EQ(passes, 4);
        holder->removeFromParent();
    }
}
