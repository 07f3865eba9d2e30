/*
 * Captures the engine log while the shared counter goes up twice and down once, and compares the
 * logged counts in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "ui/base/xpRamTest.h"

TEST(xpRamTestTest, LogsTheCountAfterEveryChange) {
    xpRamTest* counter = xpRamTest::shareXpRamTest();
    EXPECT_EQ(counter, xpRamTest::shareXpRamTest());
    // Other code may already have changed the shared counter, so expectations are relative to this
    // value, and the last decrement returns to it.
    const int start = counter->getCount();
    engine::LogCapture log;
    counter->addCount();
    counter->addCount();
    counter->decraseCount();
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"curCount: " + std::to_string(start + 1),
                                               "curCount: " + std::to_string(start + 2),
                                               "curCount: " + std::to_string(start + 1)}));
    counter->decraseCount();
    EXPECT_EQ(counter->getCount(), start);
}
