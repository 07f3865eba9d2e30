/*
 * Checks sprites against one tiny picture whose four quarters differ in colour or brightness, so
 * that a pixel read back tells which part of the texture landed there. The fixture writes the
 * picture, points the resource root at its folder and clears the frame before each test, then
 * empties the shared caches. Some tests draw with visit() and read the frame; others look at the
 * quad's corners, texture coordinates and vertex colours directly. The last two go through the
 * sprite frame cache, filled from a plist or by hand.
 */
#include "engine/sprite/Sprite.h"

#include <gtest/gtest.h>

#include "../render/VisualTestSupport.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrames.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"

using namespace engine;

namespace {

class SpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Files::getInstance().setResourceRoot(m_dir.path());
        // 4 x 2 picture: left half red, right half blue; top row brighter.
        std::vector<unsigned char> px;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                // Row 0 is the top of the picture, while the frame read back counts y upwards:
                // bright pixels are expected at the higher y.
                unsigned char v = y == 0 ? 255 : 128;
                unsigned char rgba[4] = {x < 2 ? v : (unsigned char)0, 0, x < 2 ? (unsigned char)0 : v, 255};
                px.insert(px.end(), rgba, rgba + 4);
            }
        visualtest::writePng(m_dir.file("rb.png"), 4, 2, px);
        visualtest::resetFrame(64, 64);
    }
    void TearDown() override {
        // Both caches are singletons and outlive the test, so entries left here would still be
        // found by the next one under the same names.
        SpriteFrames::getInstance().removeAllSpriteFrames();
        Textures::getInstance().removeAllTextures();
    }
    visualtest::TempDir m_dir;
};

}  // namespace

TEST_F(SpriteTest, SpriteIsDrawnAtItsPlaceAndSize) {
    Sprite* s = Sprite::create("rb.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(4, 2));
    EXPECT_EQ(s->getAnchorPoint(), Point(0.5f, 0.5f));
    s->setPosition(20, 30);
    s->setScale(4);
    s->visit();
    // Centre (20, 30), 16 x 8 pixels.
    EXPECT_EQ(visualtest::litBounds(), Rect(12, 26, 16, 8));
    Renderer& r = Renderer::instance();
    // The sprite covers y 26 to 33, four pixels to a picture row: 30 to 33 show the top row, 26 to
    // 29 the bottom one. Red ends at x 19 and blue begins at x 20.
    EXPECT_EQ(r.readPixel(13, 32), Color4(255, 0, 0, 255));  // top left: bright red
    EXPECT_EQ(r.readPixel(13, 27), Color4(128, 0, 0, 255));  // bottom left: dark red
    EXPECT_EQ(r.readPixel(26, 32), Color4(0, 0, 255, 255));
    EXPECT_EQ(r.drawLog().back().program, kPositionTextureColor);
}

TEST_F(SpriteTest, FlipsSwapTextureCoordinatesOnly) {
    Sprite* s = Sprite::create("rb.png");
    // A copy taken before the flips, as the quad itself changes with them.
    Quad before = s->getQuad();
    s->setFlipX(true);
    EXPECT_EQ(s->getQuad().bl.u, before.br.u);
    EXPECT_EQ(s->getQuad().bl.x, before.bl.x);
    s->setFlipY(true);
    EXPECT_EQ(s->getQuad().bl.v, before.tl.v);
    s->setAnchorPoint(Point(0, 0));
    s->setScale(4);
    s->visit();
    // Full blue (255, not 128) proves both flips at once: the column comes from the right half and
    // the row from the top.
    EXPECT_EQ(Renderer::instance().readPixel(1, 1), Color4(0, 0, 255, 255))
        << "bottom left shows the top right";
}

TEST_F(SpriteTest, TextureRectSetsContentSizeAndTexCoords) {
    // The rect is in picture pixels from the top left. Its left edge gives u = 2 / 4 and its lower
    // edge v = (0 + 1) / 2, both 0.5.
    Sprite* s = Sprite::create("rb.png", Rect(2, 0, 2, 1));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(2, 1));
    EXPECT_FLOAT_EQ(s->getQuad().tl.u, 0.5f);
    EXPECT_FLOAT_EQ(s->getQuad().br.v, 0.5f);
    s->setAnchorPoint(Point(0, 0));
    s->setScale(8);
    s->visit();
    EXPECT_EQ(visualtest::litBounds(), Rect(0, 0, 16, 8));
    EXPECT_EQ(Renderer::instance().readPixel(3, 3), Color4(0, 0, 255, 255));
}

TEST_F(SpriteTest, OpacityAndColourFollowPremultiplication) {
    Sprite* s = Sprite::create("rb.png");
    Texture* t = s->getTexture();
    t->setPremultipliedAlpha(false);
    // The flag changed after the sprite was made, so the texture is set again before the blend
    // function is checked.
    s->setTexture(t);
    s->setOpacity(128);
    s->setColor(Color3(255, 0, 0));
    // draw() comes before the quad is read, here and for the second sprite, so the vertex colours
    // checked are those drawn with.
    s->draw();
    // Straight alpha: colour stays, alpha carries opacity.
    EXPECT_EQ(s->getBlendFunc().src, gl::SRC_ALPHA);
    EXPECT_EQ(s->getQuad().tl.r, 255);
    EXPECT_EQ(s->getQuad().tl.a, 128);
    EXPECT_EQ(s->getQuad().tl.g, 0);

    t->setPremultipliedAlpha(true);
    Sprite* p = Sprite::createWithTexture(t);
    p->setOpacity(128);
    p->draw();
    EXPECT_EQ(p->getBlendFunc().src, gl::ONE);
    EXPECT_EQ(p->getBlendFunc().dst, gl::ONE_MINUS_SRC_ALPHA);
    // With premultiplied alpha the opacity scales the colour too: 255 × 128 / 255 = 128, where the
    // straight case above kept 255.
    EXPECT_EQ(p->getQuad().tl.r, 128);
}

TEST_F(SpriteTest, WithoutATextureNothingIsDrawn) {
    Sprite* s = Sprite::create();
    ASSERT_NE(s, nullptr);
    s->visit();
    EXPECT_TRUE(Renderer::instance().drawLog().empty());
}

TEST_F(SpriteTest, AtlasPlistFramesAreReadWithTrimAndRotation) {
    // The left frame is a 2 x 2 piece trimmed from a 4 x 2 original; the right one is stored
    // turned, its size given as it is before turning. The metadata names the texture that both are
    // cut from.
    visualtest::writeText(m_dir.file("atlas.plist"), R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>left.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string><key>offset</key><string>{-1,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{4,2}</string></dict>
  <key>right.png</key><dict><key>frame</key><string>{{2,0},{2,1}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/><key>sourceSize</key><string>{1,2}</string></dict>
</dict>
<key>metadata</key><dict><key>textureFileName</key><string>rb.png</string></dict>
</dict></plist>)");
    SpriteFrames& frames = SpriteFrames::getInstance();
    frames.addSpriteFramesWithFile("atlas.plist");
    ASSERT_EQ(frames.count(), 2);
    SpriteFrame* right = frames.spriteFrameByName("right.png");
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->isRotated());
    EXPECT_EQ(frames.spriteFrameByName("absent.png"), nullptr);

    Sprite* left = Sprite::createWithSpriteFrameName("left.png");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getContentSize(), Size(4, 2)) << "the untrimmed size";
    EXPECT_FLOAT_EQ(left->getQuad().bl.x, 0.0f) << "trim offset -1 from a centred 2-wide rect";
    EXPECT_TRUE(left->isFrameDisplayed(frames.spriteFrameByName("left.png")));

    Sprite* r = Sprite::createWithSpriteFrame(right);
    EXPECT_EQ(r->getContentSize(), Size(1, 2));
    // Rotated: the 2 x 1 frame is stored 1 wide and 2 high from (2, 0).
    EXPECT_FLOAT_EQ(r->getQuad().tl.u, 0.75f);
    // The stored region spans u 0.5 to 0.75 and v 0 to 1. Turned upright, the sprite's top left
    // takes the region's top right corner, hence u 0.75 above, and its bottom right reaches the
    // lower edge, v = 2 / 2.
    EXPECT_FLOAT_EQ(r->getQuad().br.v, 1.0f);

    frames.removeSpriteFramesFromFile("atlas.plist");
    EXPECT_EQ(frames.count(), 0);
    frames.addSpriteFramesWithFile("missing.plist");
    EXPECT_EQ(frames.count(), 0);
}

TEST_F(SpriteTest, UnusedSpriteFramesAreRemoved) {
    Texture* t = Textures::getInstance().addImage("rb.png");
    SpriteFrames& frames = SpriteFrames::getInstance();
    frames.addSpriteFrame(SpriteFrame::create(t, Rect(0, 0, 1, 1)), "a");
    frames.addSpriteFrame(SpriteFrame::create(t, Rect(1, 0, 1, 1)), "b");
    Sprite* keep = Sprite::createWithSpriteFrameName("a");
    SpriteFrame* held = frames.spriteFrameByName("b");
    // This reference is what sets "b" apart from "a" when unused frames are removed.
    held->retain();
    // References waiting in the autorelease pool would make both frames look used, so they must go
    // before the removal.
    PoolManager::drainMainPool();
    frames.removeUnusedSpriteFrames();
    EXPECT_EQ(frames.spriteFrameByName("a"), nullptr) << "a sprite holds the texture, not the frame";
    EXPECT_EQ(frames.spriteFrameByName("b"), held);
    // Balances the retain above, and only after the pointer has been compared with what the cache
    // returns.
    held->release();
    EXPECT_NE(keep, nullptr);
}
