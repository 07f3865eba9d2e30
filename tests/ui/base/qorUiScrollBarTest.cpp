#include <gtest/gtest.h>

#include <vector>

#include "ScrollFixture.h"
#include "WidgetDrawFixture.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/qorUiScrollBar.h"

namespace {

const char* const kTop = "com/com_scrollbar_top.png";     // 8 x 6
const char* const kMiddle = "com/com_scrollbar_mid.png";  // 8 x 4
const char* const kBottom = "com/com_scrollbar_end.png";  // 8 x 6

}  // namespace

class qorUiScrollBarTest : public widgettest::ScrollFixture {};

// A clip of 300 x 400 at (0, 0); the content given by its top and height.
TEST_F(qorUiScrollBarTest, LengthAndPlaceFollowTheVisibleShare) {
    struct Case {
        const char* name;
        float contentTop, contentHeight;
        float bottom, middle;  // the bar's lower end and middle length
    };
    const Case cases[] = {
        {"four times the clip, at the start", 400, 1600, 300, 88},
        {"four times the clip, halfway", 1000, 1600, 150, 88},
        {"four times the clip, at the end", 1600, 1600, 0, 88},
        {"as tall as the clip", 400, 400, 0, 388},
        {"shorter than the clip", 400, 200, 0, 388},
        {"dragged down past the start", 300, 1600, 325, 63},
        {"far past the start: two caps", -4400, 1600, 388, 0},
        {"very long content: two caps", 400, 400000, 388, 0},
    };
    qorUiScrollBar bar(kTop, kMiddle, kBottom);
    ASSERT_TRUE(bar.isComplete());
    const engine::Rect clip(0, 0, 300, 400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.adjust(clip, engine::Rect(0, c.contentTop - c.contentHeight, 300, c.contentHeight), engine::Point());
        EXPECT_EQ(bar.getBottomCap()->getPosition(), engine::Point(284, c.bottom));
        EXPECT_EQ(bar.getMiddle()->getPosition(), engine::Point(284, c.bottom + 6));
        EXPECT_NEAR(bar.getMiddle()->getScaleY() * 4, c.middle, 0.001f);
        EXPECT_NEAR(bar.getTopCap()->getPositionY(), c.bottom + 6 + c.middle, 0.001f);
    }
    EXPECT_FALSE(bar.getContainer()->isVisible());  // never dragged
}

TEST_F(qorUiScrollBarTest, ReleasedDuringAFlingItFadesOnlyAfterTheContentStoodStill) {
    makeLayer(12, 260, 100, 300, 400);
    m_pLayer->openScrollBar(kTop, kMiddle, kBottom);
    qorUiScrollBar* bar = m_pLayer->getScrollBar();
    ASSERT_NE(bar, nullptr);
    begin(250, 200);
    frames(1);
    move(250, 220);  // a drag step shows the bar
    frames(1);
    EXPECT_TRUE(bar->getContainer()->isVisible());
    end(250, 220);  // and a fling of 200 points
    EXPECT_EQ(bar->getTouchState(), qorUiScrollBar::kReleased);

    int lastMove = -1, fading = -1, hidden = -1;
    float before = childY(0);
    for (int frame = 1; frame <= 200 && hidden < 0; ++frame) {
        frames(1);
        float now = childY(0);
        if (now != before) {
            lastMove = frame;
            EXPECT_EQ(bar->getTouchState(), qorUiScrollBar::kReleased) << frame;
            EXPECT_EQ(bar->getTopCap()->getOpacity(), 255) << frame;
        }
        before = now;
        if (fading < 0 && bar->getTouchState() == qorUiScrollBar::kFading) fading = frame;
        if (fading > 0 && frame > fading && hidden < 0) {
            int expected = 255 - 25 * (frame - fading);
            if (expected > 0) {
                EXPECT_EQ(bar->getTopCap()->getOpacity(), expected) << frame;
            }
        }
        if (!bar->getContainer()->isVisible()) hidden = frame;
    }
    EXPECT_GT(lastMove, 90);  // the fling lasts 100 frames
    // Seven still frames of 16 whole milliseconds are the first above 99 ms.
    EXPECT_EQ(fading - lastMove, 7);
    EXPECT_EQ(hidden - fading, 11);
    EXPECT_EQ(bar->getTouchState(), qorUiScrollBar::kIdle);
    EXPECT_EQ(bar->getMiddle()->getOpacity(), 0);
}

TEST_F(qorUiScrollBarTest, AMissingPictureLeavesNoBar) {
    makeLayer(12, 260, 100, 300, 400);
    m_pLayer->openScrollBar(kTop, kMiddle, kBottom);
    ASSERT_NE(m_pLayer->getScrollBar(), nullptr);
    m_pLayer->openScrollBar(kTop, "com/no_such_picture.png", kBottom);
    EXPECT_EQ(m_pLayer->getScrollBar(), nullptr);
    begin(250, 200);
    move(250, 230);
    EXPECT_FLOAT_EQ(childY(0), 330);
    end(250, 230);
}

class qorUiScrollBarDrawTest : public widgettest::WidgetDrawFixture {};

// Rows narrower than the clip leave the bar's column free; the bar is drawn
// inside the layer's clip box at its right edge.
TEST_F(qorUiScrollBarDrawTest, TheBarIsDrawnAtTheClipsRightEdge) {
    qorUiScrollLayer* layer = qorUiScrollLayer::create();
    layer->setTouchEnabled(true, false);
    layer->setPosition(100, 100);
    layer->setClipContentSize(engine::Size(300, 400));
    for (int i = 0; i < 12; ++i) {
        engine::ColorLayer* row = engine::ColorLayer::create(engine::Color4(0, 0, 255, 255), 260, 100);
        row->setPosition(0, -100 * i);
        layer->addChild(row, 0, i);
    }
    layer->autoCalContentSize();
    layer->openScrollBar(kTop, kMiddle, kBottom);
    scene()->addChild(layer);
    engine::Surface* surface = engine::Surface::getInstance();
    surface->handleTouchesBegin(1, 250, 640 - 300);
    frames(1);
    surface->handleTouchesMove(1, 250, 640 - 330);  // 30 of 800 points up
    frames(1);
    const engine::Color4 body(150, 160, 175, 255);
    // A third of the clip long (133.3 points), 10 points below the clip top
    // (world y 500), in world x 384 .. 392; the caps' rounded corners and top
    // lines take 24 pixels.
    int column = countColourIn(body, 384, 100, 8, 400);
    EXPECT_NEAR(column, 8 * 133.3 - 24, 12);
    EXPECT_EQ(engine::Renderer::instance().readPixel(388, 420), body);
    EXPECT_NE(engine::Renderer::instance().readPixel(388, 493), body);
    EXPECT_NE(engine::Renderer::instance().readPixel(388, 353), body);
    EXPECT_EQ(countColourIn(body, 0, 0, 960, 640), column);
    surface->handleTouchesEnd(1, 250, 640 - 330);
}
