/*
 * Checks the colour layer's defaults and exact fill, the mapping of a scissor box from points to
 * pixels, and the actions that drive a progress node. The fill is judged by reading pixels after
 * one stepped frame, the scissor by reading the box back from the gl layer without drawing.
 */
#include <gtest/gtest.h>

#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/draw/ProgressNode.h"
#include "engine/render/Frame.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/FrameFixture.h"
#include "engine/scene/Surface.h"
#include "engine/sprite/Sprite.h"

using namespace engine;
using enginetest::FrameFixture;

class ColorLayerTest : public FrameFixture {
  protected:
    // The surface is a singleton, so its scissor state and sizes would otherwise reach the next
    // test.
    void TearDown() override {
        Surface::getInstance()->setScissorEnabled(false);
        Surface::getInstance()->reset();
        FrameFixture::TearDown();
    }
};

TEST_F(ColorLayerTest, DefaultsAndFillsExactlyItsRectangle) {
    ColorLayer* plain = ColorLayer::create();
    EXPECT_EQ(plain->getContentSize(), Size(960, 640));
    EXPECT_EQ(plain->getOpacity(), 0);
    EXPECT_EQ(plain->getColor(), Color3(0, 0, 0));

    Renderer::instance().installIntoDirector();
    ColorLayer* layer = ColorLayer::create(Color4(255, 0, 0, 255), 50, 40);
    layer->setPosition(100, 100);  // placed by its corner
    scene()->addChild(layer);
    frames(1);
    // The 50 by 40 layer at (100, 100) covers columns 100 to 149 and rows 100 to 139; the false
    // cases lie one pixel beyond each side.
    struct Case {
        int x, y;
        bool red;
    } cases[] = {{100, 100, true},  {149, 139, true}, {125, 120, true}, {99, 100, false},
                 {150, 100, false}, {100, 99, false}, {100, 140, false}};
    for (const Case& c : cases) {
        Color4 px = director()->frame().readPixel(c.x, c.y);
        EXPECT_EQ(px, c.red ? Color4(255, 0, 0, 255) : Color4(0, 0, 0, 255)) << c.x << "," << c.y;
    }
}

TEST_F(ColorLayerTest, SurfaceScissorInPointsMapsToFramePixels) {
    Surface* s = Surface::getInstance();
    director()->setOpenSurface(s);
    s->setFrameSize(1920, 1280);
    s->setDesignResolutionSize(960, 640);
    s->setScissorInPoints(10, 20, 30, 40);
    s->setScissorEnabled(true);
    EXPECT_TRUE(s->isScissorEnabled());
    EXPECT_TRUE(s->getScissorRect().equals(Rect(10, 20, 30, 40)));
    // A frame twice the design size doubles each number: (10, 20, 30, 40) becomes (20, 40, 60,
    // 80).
    gl::GLint box[4];
    gl::currentScissor(box);
    EXPECT_EQ(box[0], 20);
    EXPECT_EQ(box[1], 40);
    EXPECT_EQ(box[2], 60);
    EXPECT_EQ(box[3], 80);
}

TEST_F(ColorLayerTest, ProgressActionsDriveThePercentage) {
    ProgressNode* bar = ProgressNode::create(Sprite::create());
    ASSERT_NE(bar, nullptr);
    scene()->addChild(bar);
    bar->setPercentage(20);
    bar->runAction(ProgressTo::create(1.0f, 100));
    // Half of the one second covers half of the way from 20 to 100, which is 60.
    frames(30);
    EXPECT_NEAR(bar->getPercentage(), 60, 1e-3);
    frames(30);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    // Reversed, the action runs from 40 up to 80, so it passes 60 after 15 frames and ends at 80.
    bar->runAction(ProgressFromTo::create(0.5f, 80, 40)->reverse());
    frames(15);
    EXPECT_NEAR(bar->getPercentage(), 60, 1e-3);
    frames(15);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80);
}
