// The launch's design-resolution rule and the main tasks reported on going
// to the background.
#include <gtest/gtest.h>

#include "qor/base/AppDelegate.h"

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
    struct Case {
        int id;
        bool reported;
    } cases[] = {{0, true}, {12, true}, {33, true}, {302, true}, {34, false}, {301, false}, {-1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(AppDelegate::isReportedMainTask(c.id), c.reported) << c.id;
    }
}
