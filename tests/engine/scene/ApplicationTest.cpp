/*
 * Checks that an application launches once however often it is run, and that the main loop derives
 * its step from the manual clock.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameFixture.h"

using namespace engine;
using enginetest::FrameFixture;

namespace {
class CountingApp : public Application {
  public:
    bool applicationDidFinishLaunching() override {
        ++launches;
        return true;
    }
    int launches = 0;
};
}  // namespace

TEST(ApplicationTest, RunLaunchesOnce) {
    CountingApp app;
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_TRUE(app.run());
    EXPECT_FALSE(app.run());
    EXPECT_EQ(app.launches, 1);
}

class MainLoopTest : public FrameFixture {};

TEST_F(MainLoopTest, MainLoopTakesDtFromTheClockClampedToAQuarterSecond) {
    Clock& clock = Clock::getInstance();
    director()->mainLoop();  // the first call only sets the reference time
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.0f);
    // The clock counts microseconds, so this is 0.1 s. The later 3 s step is cut to 0.25 s, and
    // the first call counts as a frame despite its zero step.
    clock.advance(100000);
    director()->mainLoop();
    EXPECT_NEAR(director()->getDeltaTime(), 0.1f, 1e-6);
    clock.advance(3000000);
    director()->mainLoop();
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.25f);
    EXPECT_EQ(director()->getTotalFrames(), 3u);
}
