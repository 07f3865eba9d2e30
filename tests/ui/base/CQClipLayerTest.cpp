/*
 * Draws an oversized green fill under a clip layer and counts the green pixels in the frame, so
 * the count equals the area that clipping lets through. Each row builds its own node tree, renders
 * one frame and removes the tree again, so no green is carried into the next count.
 */
#include <gtest/gtest.h>

#include "WidgetDrawFixture.h"
#include "ui/base/CQClipLayer.h"
#include "ui/base/qorUiScrollLayer.h"

class CQClipLayerTest : public widgettest::WidgetDrawFixture {};

// A clip node with a green fill over the whole window; in one row it lies in
// a scroll layer clipped to world (100, 100, 300, 400).
TEST_F(CQClipLayerTest, DrawsOnlyInsideItsRectangleAndTheEnclosingOne) {
    struct Case {
        const char* name;
        engine::Size clipSize;
        bool inScrollLayer;
        int green;
    };
    const Case cases[] = {
        {"empty clip rectangle", engine::Size(0, 0), false, 0},
        {"on its own", engine::Size(200, 200), false, 200 * 200},
        {"inside a scroll layer", engine::Size(200, 200), true, 100 * 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQClipLayer* clip = CQClipLayer::create();
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->isEnableClip());
        clip->setClipContentSize(c.clipSize);
        clip->addChild(widgettest::Probe::create(kGreen, -2000, -2000, 5000, 5000));
        engine::Node* holder = clip;
        if (c.inScrollLayer) {
            qorUiScrollLayer* scroll = qorUiScrollLayer::create();
            scroll->setPosition(100, 100);
            scroll->setClipContentSize(engine::Size(300, 400));
            clip->setPosition(200, 300);  // world (300, 400, 200, 200)
            scroll->addChild(clip);
            holder = scroll;
        } else {
            clip->setPosition(300, 400);
        }
        scene()->addChild(holder);
        frames(1);
        // In the scroll layer the clip starts at (300, 400) and the outer rectangle ends at (400,
        // 500), which leaves 100 x 100 of the 200 x 200.
        EXPECT_EQ(countColour(kGreen), c.green);
        if (c.green > 0) {
            // Both visible rows share this square, so the place is checked as well as the area.
            EXPECT_EQ(countColourIn(kGreen, 300, 400, 100, 100), 100 * 100);
        }
        holder->removeFromParent();
    }
}
