/*
 * Draws two layers through the renderer and checks, pixel by pixel and in the draw log, what a
 * scissor box given in points lets through. A white fill as large as the window is clipped to a
 * small box, and a blue layer added after it lies wholly outside that box. The director, surface,
 * renderer and clock are shared singletons, so the test sets them up before it steps its one
 * frame. The blue layer shows that the clipping ends with the node that asked for it.
 */
#include <gtest/gtest.h>

#include "VisualTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"

using namespace engine;

namespace {

// Fills the whole window inside a scissor box given in points.
class ClippedFill : public ColorLayer {
  public:
    static ClippedFill* make(const Rect& box) {
        ClippedFill* n = new ClippedFill();
        n->initWithColor(Color4(255, 255, 255, 255), 240, 160);
        n->m_box = box;
        n->autorelease();
        return n;
    }
    // The scissor test is on just while the base visit draws, then off again. Left on, it would
    // cut away the blue layer, which is drawn next.
    void visit() override {
        Surface* s = Surface::getInstance();
        s->setScissorEnabled(true);
        s->setScissorInPoints(m_box.origin.x, m_box.origin.y, m_box.size.width, m_box.size.height);
        ColorLayer::visit();
        s->setScissorEnabled(false);
    }
    Rect m_box;
};

}  // namespace

TEST(Scissor, PointsMapToFramePixelsAndNothingIsDrawnOutside) {
    Clock::getInstance().useManualTime();
    Director* d = Director::getInstance();
    d->reset();
    Surface* s = Surface::getInstance();
    s->setFrameSize(480, 320);  // two pixels a point
    s->setDesignResolutionSize(240, 160);
    d->setOpenSurface(s);
    Renderer::instance().installIntoDirector();
    Scene* scene = Scene::create();
    scene->addChild(ClippedFill::make(Rect(10, 20, 30, 40)));
    ColorLayer* small = ColorLayer::create(Color4(0, 0, 255, 255), 5, 5);
    small->setPosition(200, 100);
    scene->addChild(small);
    d->runWithScene(scene);
    d->stepFrame(1.0f / 60);

    Renderer& r = Renderer::instance();
    // The loops below read 480 columns, so a frame of another width stops the test here.
    ASSERT_EQ(r.frame().getWidth(), 480);
    EXPECT_EQ(s->getScissorRect(), Rect(10, 20, 30, 40));
    // The white fill covers exactly the box in pixels; the blue layer exactly its rectangle.
    int white = 0, blue = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 480; ++x) {
            Color4 c = r.readPixel(x, y);
            bool inBox = x >= 20 && x < 80 && y >= 40 && y < 120;
            bool inLayer = x >= 400 && x < 410 && y >= 200 && y < 210;
            // A pixel outside its rectangle counts 1000 instead of 1, so a few strays cannot pass
            // for a rounding difference at the edges.
            if (c == Color4(255, 255, 255, 255)) white += inBox ? 1 : 1000;
            if (c == Color4(0, 0, 255, 255)) blue += inLayer ? 1 : 1000;
        }
    EXPECT_EQ(white, 60 * 80);
    EXPECT_EQ(blue, 10 * 10);
    // Both children have the same z, so the fill, added first, has the first record.
    const DrawRecord& clipped = r.drawLog().front();
    EXPECT_TRUE(clipped.scissorEnabled);
    EXPECT_EQ(clipped.scissorBox, (std::array<int, 4>{{20, 40, 60, 80}}));
    EXPECT_FALSE(r.drawLog().back().scissorEnabled);
    d->reset();
    PoolManager::drainMainPool();
}
