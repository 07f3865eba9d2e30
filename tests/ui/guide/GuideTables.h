// Loads the tutorial's test tables (tests/fixtures/ui/guide) into the one
// guide manager, and puts the manager back to idle with an empty queue.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "ui/guide/xpGuideManagement.h"

namespace guidetest {

inline void loadFixtureTables() {
    engine::Files& files = engine::Files::getInstance();
    const std::vector<std::string> old = files.getSearchPaths();
    files.removeAllSearchPaths();
    files.addSearchPath(std::string(TEST_FIXTURES_DIR) + "/");
    for (const std::string& path : old) files.addSearchPath(path);
    xpGuideManagement::sharedXpGuideManagement()->reset();
    files.removeAllSearchPaths();
    for (const std::string& path : old) files.addSearchPath(path);
}

inline void idle() {
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    guide->guideEndByUnForcibly(true);
    guide->closeGuide(false);
    guide->setCurMenuTag(-1);
    guide->setGuideLayerEnable(true);
}

}  // namespace guidetest
