// Loads the tutorial's test tables (tests/fixtures/ui/guide) into the one
// guide manager, and puts the manager back to idle with an empty queue.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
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

// Opens or locks one menu entry through the manager's own unlock table: the
// entries opened so far stand in a table of their own (main-task progress 0,
// which every role has reached), which the manager reads again; every other
// tag is locked.
inline void setMenuItemState(int tag, bool unlocked) {
    static std::set<int> s_setOpen;
    static enginetest::TempFolder s_tFolder;
    if (unlocked) {
        s_setOpen.insert(tag);
    } else {
        s_setOpen.erase(tag);
    }
    std::string table = "{\"menuprogress\": [";
    for (int open : s_setOpen) {
        if (table.back() == '}') table += ", ";
        table += "{\"tag\": " + std::to_string(open) + ", \"progress\": 0}";
    }
    table += "]}";
    s_tFolder.write("ui/guide/menu_progress.json", table);
    engine::Files& files = engine::Files::getInstance();
    const std::vector<std::string> old = files.getSearchPaths();
    files.removeAllSearchPaths();
    files.addSearchPath(s_tFolder.path());
    for (const std::string& path : old) files.addSearchPath(path);
    xpGuideManagement::sharedXpGuideManagement()->initMenuItemProgress();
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
