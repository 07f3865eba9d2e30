#include <gtest/gtest.h>

#include "../render/VisualTestSupport.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Primitives.h"
#include "engine/draw/ProgressNode.h"
#include "engine/platform/Files.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"

using namespace engine;

namespace {

class DrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Files::getInstance().setResourceRoot(m_dir.path());
        visualtest::writeSolidPng(m_dir.file("bar.png"), 40, 10, Color4(0, 200, 0, 255));
        visualtest::resetFrame(64, 64);
    }
    void TearDown() override { Textures::getInstance().removeAllTextures(); }
    visualtest::TempDir m_dir;
};

}  // namespace

TEST_F(DrawTest, DrawNodeKeepsItsShapesUntilCleared) {
    DrawNode* d = DrawNode::create();
    EXPECT_EQ(d->getAnchorPoint(), Point(0, 0));
    d->drawDot(Point(10, 10), 3, Color4F(1, 0, 0, 1));
    d->drawSegment(Point(30, 5), Point(50, 5), 1, Color4F(0, 0, 1, 1));
    Point tri[3] = {Point(20, 40), Point(40, 40), Point(30, 60)};
    d->drawPolygon(tri, 3, Color4F(0, 1, 0, 1), 0, Color4F());
    d->visit();
    Renderer& r = Renderer::instance();
    EXPECT_EQ(r.readPixel(10, 10), Color4(255, 0, 0, 255));
    EXPECT_EQ(r.readPixel(40, 5), Color4(0, 0, 255, 255));
    EXPECT_EQ(r.readPixel(40, 8), Color4(0, 0, 0, 255)) << "the segment is 2 wide";
    EXPECT_EQ(r.readPixel(30, 45), Color4(0, 255, 0, 255));
    EXPECT_EQ(r.readPixel(21, 58), Color4(0, 0, 0, 255));
    d->clear();
    visualtest::resetFrame(64, 64);
    d->visit();
    EXPECT_EQ(visualtest::countLit(), 0);
}

TEST_F(DrawTest, PrimitivesUseTheCurrentColourAndLineWidth) {
    Primitives::setColor4F(1, 1, 0, 1);
    gl::lineWidth(4);
    Primitives::drawLine(Point(0, 20), Point(64, 20));
    gl::lineWidth(1);
    EXPECT_EQ(visualtest::litBounds(), Rect(0, 18, 64, 4));
    Point square[4] = {Point(0, 40), Point(10, 40), Point(10, 50), Point(0, 50)};
    Primitives::drawSolidPoly(square, 4, Color4F(0, 0, 1, 1));
    EXPECT_EQ(Renderer::instance().readPixel(5, 45), Color4(0, 0, 255, 255));
}

TEST_F(DrawTest, BarShowsTheLeftPercentOfTheSprite) {
    Sprite* s = Sprite::create("bar.png");
    ProgressNode* p = ProgressNode::create(s);
    p->setType(ProgressNode::Type::Bar);
    p->setMidpoint(Point(0, 0));
    p->setBarChangeRate(Point(1, 0));
    p->setAnchorPoint(Point(0, 0));
    p->setPosition(10, 20);
    struct Case {
        float set, expectPercent, expectWidth;
    };
    for (Case c : {Case{25, 25, 10}, Case{150, 100, 40}, Case{-5, 0, 0}}) {
        visualtest::resetFrame(64, 64);
        p->setPercentage(c.set);
        EXPECT_EQ(p->getPercentage(), c.expectPercent);
        p->visit();
        EXPECT_EQ(visualtest::litBounds().size.width, c.expectWidth) << c.set;
        if (c.expectWidth > 0) {
            EXPECT_EQ(visualtest::litBounds(), Rect(10, 20, c.expectWidth, 10));
        }
    }
}

TEST_F(DrawTest, RadialSweepsClockwiseFromTwelveOclock) {
    visualtest::writeSolidPng(m_dir.file("disc.png"), 40, 40, Color4(255, 255, 255, 255));
    ProgressNode* p = ProgressNode::create(Sprite::create("disc.png"));
    p->setType(ProgressNode::Type::Radial);
    p->setAnchorPoint(Point(0, 0));
    p->setPercentage(25);  // the upper right quarter
    p->visit();
    Renderer& r = Renderer::instance();
    EXPECT_EQ(r.readPixel(30, 30), Color4(255, 255, 255, 255));
    EXPECT_EQ(r.readPixel(10, 30), Color4(0, 0, 0, 255));
    EXPECT_EQ(r.readPixel(30, 10), Color4(0, 0, 0, 255));
    visualtest::resetFrame(64, 64);
    p->setPercentage(75);
    p->visit();
    EXPECT_EQ(r.readPixel(30, 10), Color4(255, 255, 255, 255));
    EXPECT_EQ(r.readPixel(10, 10), Color4(255, 255, 255, 255));
    EXPECT_EQ(r.readPixel(10, 30), Color4(0, 0, 0, 255));
    EXPECT_NEAR(visualtest::countLit(), 1200, 40);
}

TEST_F(DrawTest, ParticlesKeepTheirParametersAndStop) {
    Particles* p = Particles::createWithTotalParticles(50);
    EXPECT_EQ(p->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(p->getTotalParticles(), 50u);
    EXPECT_EQ(p->getDuration(), Particles::kDurationInfinity);
    EXPECT_EQ(p->getEndSize(), Particles::kStartSizeEqualToEndSize);
    EXPECT_TRUE(p->isActive());
    p->stopSystem();
    EXPECT_FALSE(p->isActive());
}
