// The power flame: how far it rises for a power, and that it stays inside
// its window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "WidgetDrawFixture.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniTexturePool.h"
#include "ui/base/xpBattleHuoYan.h"

namespace {

class xpBattleHuoYanTest : public widgettest::WidgetDrawFixture {
  protected:
    void SetUp() override {
        WidgetDrawFixture::SetUp();
        qorCryptFileData::installTextureLoader();
        // Empties the shared animation pool, so the flame is loaded afresh through the loader just
        // installed.
        qorSptAniPool::purgeSharedQorSptAniPool();
    }
    void TearDown() override {
        // The base tear-down runs before the pools are emptied, so the scene's use of the
        // animation ends first. Textures are swept after both pools have let go of theirs, and the
        // loader is reset last so that later tests do not inherit it.
        WidgetDrawFixture::TearDown();
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorSptAniTexturePool::sharedTexturePool()->removeAllTextures();
        engine::Textures::getInstance().removeUnusedTextures();
        engine::Textures::getInstance().setImageLoader(nullptr);
    }
    // Pixels drawn (not black) in a rectangle of the frame.
    static int lit(int x0, int y0, int w, int h) {
        // Reads the last frame drawn, so a caller has to run a frame after a change before
        // counting.
        const engine::Frame& frame = engine::Renderer::instance().frame();
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (!(frame.readPixel(x, y) == engine::Color4{0, 0, 0, 255})) ++n;
        return n;
    }
    void savePicture(const std::string& name) {
        // Writes a picture only when the variable names a folder; a normal run leaves no files.
        if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
            director()->frame().savePng(std::string(dir) + "/" + name + ".png");
        }
    }
};

TEST_F(xpBattleHuoYanTest, RisesWithThePowerInsideItsWindow) {
    xpBattleHuoYan* flame = xpBattleHuoYan::create();
    ASSERT_NE(flame, nullptr);
    TOVRA::AnimatePlayer* player = flame->getFlame();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getParent(), flame);
    EXPECT_EQ(player->getLoop(), 1);
    EXPECT_FLOAT_EQ(player->getOutRect().size.height, 60);
    // One whole window height down, so nothing shows until a power is set.
    EXPECT_FLOAT_EQ(player->getPositionY(), -60);  // below the window at first
    EXPECT_FLOAT_EQ(flame->getClipRect().size.width, 153);
    EXPECT_FLOAT_EQ(flame->getClipRect().size.height, 60);
    flame->setPosition(100, 100);
    scene()->addChild(flame);

    struct Case {
        int power;
        float y;
    };
    // The steps lie at 10000, 50000 and 100000, each tested on both sides. At -30 half of the 60
    // high flame shows, and at 0 all of it. A negative power counts as 0, and since -5 follows
    // 250000 it also shows that the flame can sink again.
    const Case cases[] = {{0, -30},    {9999, -30}, {10000, -18}, {49999, -18}, {50000, -6},
                          {99999, -6}, {100000, 0}, {250000, 0},  {-5, -30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        flame->setPower(c.power);
        EXPECT_FLOAT_EQ(player->getPositionX(), 0);
        EXPECT_FLOAT_EQ(player->getPositionY(), c.y);
        // The new height reaches the picture only with the next drawn frame, which lit() then
        // reads.
        frames(1);
        if (c.power == 0) savePicture("power_flame_0");
        if (c.power == 250000) savePicture("power_flame_250000");
        // Nothing outside the 153 x 60 window at (100, 100).
        EXPECT_EQ(lit(0, 0, 960, 100) + lit(0, 160, 960, 480) + lit(0, 100, 100, 60) + lit(253, 100, 707, 60),
                  0);
        // The four strips above leave out exactly the window: 100 + 153 = 253, and 253 + 707 =
        // 960. This check makes sure that they are not black merely because nothing was drawn.
        EXPECT_GT(lit(100, 100, 153, 60), 0);
    }
}

}  // namespace
