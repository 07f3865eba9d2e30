// The launch's design-resolution rule, the main tasks reported on going
// to the background, and the tile-loading timing routines.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "engine/texture/Textures.h"
#include "qor/base/AppDelegate.h"

// A height of exactly 640 with a width of 960, 1024 or 1136 is kept. Other frames get 960 or 1136,
// whichever ratio to 640 is nearer: 1.5 or 1.775. The middle is 1.6375, so 800x480 at 1.667 goes
// wide and 2560x1600 at 1.6 does not.
TEST(AppDelegateDesignSize, FrameSizesGiveTheirDesignSize) {
    struct Case {
        float w, h;
        float designW;
    } cases[] = {
        {960, 640, 960},   {1024, 640, 1024}, {1136, 640, 1136},  // taken as they are
        {1280, 720, 1136}, {800, 480, 1136},                      // 1.778 and 1.667
        {1024, 768, 960},  {2560, 1600, 960},                     // 1.333 and 1.6
        {1000, 641, 960},                                         // height not 640: ratio 1.560
        {1310, 800, 1136},                                        // 1.6375, halfway: the wide size
        {1137, 640, 1136}, {959, 640, 960},
    };
    for (const Case& c : cases) {
        engine::Size design = AppDelegate::chooseDesignSize(engine::Size(c.w, c.h));
        EXPECT_FLOAT_EQ(design.width, c.designW) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(design.height, 640) << c.w << "x" << c.h;
    }
}

TEST(AppDelegateBackground, ReportedMainTasks) {
    // The cases sit on the edges: 33 is reported and 34 is not, 302 is reported although 301 is
    // not, and a negative id is refused.
    struct Case {
        int id;
        bool reported;
    } cases[] = {{0, true}, {12, true}, {33, true}, {302, true}, {34, false}, {301, false}, {-1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(AppDelegate::isReportedMainTask(c.id), c.reported) << c.id;
    }
}

TEST(AppDelegateTiming, TileRoutinesLoadTheTimedMapsTilesAndLogTheirTime) {
    // A real picture is copied under the tile names, since the routines must be able to decode
    // what they load.
    std::ifstream in(std::string(PROJECT_RESOURCES_DIR) + "/ui/common/loading.png", std::ios::binary);
    std::stringstream png;
    png << in.rdbuf();
    enginetest::TempFolder resources;
    resources.write("png24/tile2359337.png", png.str());
    resources.write("png24/tile2360815.png", png.str());
    resources.write("png24/tile2360816.png", png.str());  // past the last tile
    engine::Files& files = engine::Files::getInstance();
    const std::string oldRoot = files.getResourceRoot();
    files.setResourceRoot(resources.path());
    engine::Textures& textures = engine::Textures::getInstance();
    // Other textures may already be loaded, so the checks compare with this count instead of fixed
    // numbers.
    const int before = textures.count();

    engine::LogCapture capture;
    testPngUseTime();
    testPvrUseTime();
    EXPECT_NE(textures.textureForKey(resources.path() + "png24/tile2359337.png"), nullptr);
    EXPECT_NE(textures.textureForKey(resources.path() + "png24/tile2360815.png"), nullptr);
    EXPECT_EQ(textures.textureForKey(resources.path() + "png24/tile2360816.png"), nullptr);
    EXPECT_EQ(textures.count(), before + 2);
    int timed = 0;
    for (const engine::LogLine& line : capture.lines()) {
        // Each routine sets its own bit, so 3 means that both lines were logged, in whatever order
        // and among whatever other output.
        if (line.text.rfind("testPngUseTime = ", 0) == 0) timed |= 1;
        if (line.text.rfind("testPvrUseTime = ", 0) == 0) timed |= 2;
    }
    EXPECT_EQ(timed, 3);
    // The pool must be drained first: references still waiting there would make the textures count
    // as used and keep them loaded.
    engine::PoolManager::drainMainPool();
    textures.removeUnusedTextures();
    EXPECT_EQ(textures.count(), before);
    files.setResourceRoot(oldRoot);
}
