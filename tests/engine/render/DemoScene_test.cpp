/*
 * Renders one fixed scene into a 240 by 160 frame, saves it as a PNG and compares it pixel by
 * pixel with a stored reference picture. The fixture first brings the shared singletons into a
 * known state and writes two checker images into a temporary folder that serves as resource root.
 * With UPDATE_VISUAL_REFERENCE set to 1 the run writes the reference and is reported as skipped
 * instead of comparing. A visible change to the scene therefore needs a newly written reference.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "VisualTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/ProgressNode.h"
#include "engine/label/TtfLabel.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Image.h"
#include "engine/texture/Textures.h"

using namespace engine;

namespace {

std::vector<unsigned char> checker(int n, int cell) {
    std::vector<unsigned char> px;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // A cell is orange when its column and row numbers add up to an even number. With
            // cells of 4, pixel (5, 2) lies in column 1, row 0 and is blue, while (5, 6) lies in
            // column 1, row 1 and is orange.
            bool on = ((x / cell) + (y / cell)) % 2 == 0;
            unsigned char c[4] = {on ? (unsigned char)230 : (unsigned char)40,
                                  on ? (unsigned char)120 : (unsigned char)200,
                                  on ? (unsigned char)40 : (unsigned char)220, 255};
            px.insert(px.end(), c, c + 4);
        }
    return px;
}

class DemoSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Manual time keeps the wall clock from influencing the picture.
        Clock::getInstance().useManualTime();
        Director::getInstance()->reset();
        Surface* s = Surface::getInstance();
        // Frame and design size are equal, so scene coordinates map to pixels without scaling.
        s->setFrameSize(240, 160);
        s->setDesignResolutionSize(240, 160);
        Director::getInstance()->setOpenSurface(s);
        Renderer::instance().installIntoDirector();
        Files::getInstance().setResourceRoot(m_dir.path());
        visualtest::writePng(m_dir.file("checker.png"), 16, 16, checker(16, 4));
        visualtest::writePng(m_dir.file("panel.png"), 12, 12, checker(12, 3));
    }
    void TearDown() override {
        Director::getInstance()->reset();
        PoolManager::drainMainPool();
        // Comes after the reset and the drain, so that nodes using the textures can go first. The
        // cache is shared, and the image files vanish with the fixture's folder.
        Textures::getInstance().removeAllTextures();
    }

    void buildScene(Scene* scene) {
        // The z order fixes what covers what: background -10, panel 0, the two sprites 1, clipped
        // box 2, shapes and bar 3, label 4.
        scene->addChild(ColorLayer::create(Color4(30, 34, 70, 255)), -10);

        NineSliceSprite* panel = NineSliceSprite::create("panel.png");
        panel->setContentSize(Size(100, 50));
        panel->setPosition(180, 40);
        panel->setOpacity(200);
        scene->addChild(panel);

        Sprite* s = Sprite::create("checker.png");
        s->setPosition(45, 110);
        s->setScale(3);
        s->setRotation(20);
        scene->addChild(s, 1);

        ShaderProgram* grey = ShaderProgram::create();
        // The shader texts are stubs that compute no colour; the grey comes from the C++ function
        // set below.
        grey->initWithSources("attribute vec4 a_position;", "void main() {}");
        grey->link();
        grey->setFragmentFunction([](const Color4& t, const Color4& c, const ShaderUniforms&) {
            // The weights add up to 100, so the result stays within 0 to 255. Orange (230, 120,
            // 40) gives 14420 / 100 = 144, and blue (40, 200, 220) gives 154.
            unsigned char g = static_cast<unsigned char>((t.r * 30 + t.g * 59 + t.b * 11) / 100);
            return Color4(g, g, g, static_cast<unsigned char>(t.a * c.a / 255));
        });
        Shaders::getInstance().addProgram(grey, "demo_gray");
        Sprite* g = Sprite::create("checker.png");
        g->setPosition(110, 110);
        g->setScale(2.5f);
        g->setFlipX(true);
        g->setShaderProgram(grey);
        scene->addChild(g, 1);

        visualtest::ScissorBoxNode* clip = visualtest::ScissorBoxNode::make(Rect(150, 80, 80, 60));
        Sprite* big = Sprite::create("checker.png");
        big->setPosition(190, 110);
        // Scaled to 96 by 96 pixels, larger than the 80 by 60 box, so missing clipping would show
        // in the picture.
        big->setScale(6);
        clip->addChild(big);
        scene->addChild(clip, 2);

        DrawNode* d = DrawNode::create();
        d->drawSegment(Point(10, 20), Point(120, 60), 2, Color4F(1, 0.3f, 0.3f, 1));
        d->drawDot(Point(20, 60), 6, Color4F(0.2f, 1, 0.4f, 0.8f));
        scene->addChild(d, 3);

        ProgressNode* bar = ProgressNode::create(Sprite::create("checker.png"));
        bar->setType(ProgressNode::Type::Bar);
        bar->setMidpoint(Point(0, 0));
        // Only the width changes with the percentage, and the midpoint at x 0 makes the bar grow
        // from the left. At 60 percent about 38 of its 64 pixels are drawn.
        bar->setBarChangeRate(Point(1, 0));
        bar->setScaleX(4);
        bar->setPosition(60, 12);
        bar->setPercentage(60);
        scene->addChild(bar, 3);

        // The escaped bytes are two Chinese characters in UTF-8, so the label needs glyphs from
        // two scripts.
        TtfLabel* label = TtfLabel::create("Demo \xE6\xBC\x94\xE7\xA4\xBA 42", "Helvetica", 18);
        label->setColor(Color3(255, 230, 90));
        label->setPosition(120, 148);
        scene->addChild(label, 4);
    }

    visualtest::TempDir m_dir;
};

}  // namespace

TEST_F(DemoSceneTest, RenderedFrameMatchesTheReferencePicture) {
    Scene* scene = Scene::create();
    buildScene(scene);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepFrame(1.0f / 60.0f);
    Renderer& r = Renderer::instance();
    ASSERT_EQ(r.frame().getWidth(), 240);
    EXPECT_FALSE(r.drawLog().empty());

    std::string reference = std::string(TEST_FIXTURES_DIR) + "/engine/demo_scene.png";
    const char* update = std::getenv("UPDATE_VISUAL_REFERENCE");
    if (update && std::strcmp(update, "1") == 0) {
        ASSERT_TRUE(r.savePng(reference));
        GTEST_SKIP() << "reference written to " << reference;
    }
    // The frame is read back from a file so that both pictures pass through the same image loader
    // before they are compared.
    std::string saved = m_dir.file("demo.png");
    ASSERT_TRUE(r.savePng(saved));
    Image got, want;
    ASSERT_TRUE(got.initWithFile(saved));
    ASSERT_TRUE(want.initWithFile(reference)) << reference;
    // The loop below indexes both buffers with the size of the first, so the sizes must match
    // before it runs.
    ASSERT_EQ(got.getWidth(), want.getWidth());
    ASSERT_EQ(got.getHeight(), want.getHeight());
    // Glyph edges may differ slightly between font rasteriser versions.
    int differing = 0, total = got.getWidth() * got.getHeight();
    for (int i = 0; i < total; ++i) {
        for (int k = 0; k < 4; ++k) {
            // A channel may be off by up to 24. The break counts a pixel once, however many of its
            // channels differ.
            if (std::abs(int(got.getData()[i * 4 + k]) - int(want.getData()[i * 4 + k])) > 24) {
                ++differing;
                break;
            }
        }
    }
    // Of 38400 pixels, 192 may differ, which is half a percent.
    EXPECT_LE(differing, total / 200) << differing << " pixels differ";
}
