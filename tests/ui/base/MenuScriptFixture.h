// Fixture for the tests of the kit's engine-menu kinds (tab control,
// own-tracking menus): items of 100 x 40 tagged 1, 2, 3 ... named A, B, C ...
// whose callbacks log "!A", touch scripts run through the touch dispatcher,
// and the highlighted items read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Surface.h"
#include "qor/base/NoticeFixture.h"

namespace widgettest {

class ClickLog : public engine::Object {
  public:
    void onClick(engine::Object* sender) { add("!" + name(static_cast<engine::MenuItem*>(sender))); }
    void add(const std::string& entry) { m_strLog += (m_strLog.empty() ? "" : " ") + entry; }
    static std::string name(engine::MenuItem* item) { return std::string(1, char('A' + item->getTag() - 1)); }
    std::string m_strLog;
};

class MenuScriptFixture : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        m_pClicks = new ClickLog();
    }
    void TearDown() override {
        engine::Menu::setGuideState(false);
        NoticeFixture::TearDown();
        m_pClicks->release();
    }

    engine::MenuItem* makeItem(int tag, float width = 100) {
        engine::MenuItem* item = engine::MenuItem::create(m_pClicks, &ClickLog::onClick);
        item->setContentSize(engine::Size(width, 40));
        item->setTag(tag);
        return item;
    }
    // The highlighted items' names.
    std::string lit(engine::Menu* menu) const {
        std::string out;
        for (engine::Node* child : menu->getChildren()) {
            engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(child);
            if (item != nullptr && item->isSelected()) out += ClickLog::name(item);
        }
        return out;
    }

    // Touches at height y of the scene, one frame apart: "bX" begins, "mX"
    // moves, "e" ends, "c" is cancelled; "g" sets the guide flag; other steps
    // go to step().
    void run(const std::string& script, float y = 120) {
        std::istringstream steps(script);
        std::string step;
        engine::Surface* surface = engine::Surface::getInstance();
        float x = 0;
        while (steps >> step) {
            char kind = step[0];
            if (kind == 'b' || kind == 'm') std::sscanf(step.c_str() + 1, "%f", &x);
            if (kind == 'b') {
                surface->handleTouchesBegin(1, x, 640 - y);
            } else if (kind == 'm') {
                surface->handleTouchesMove(1, x, 640 - y);
            } else if (kind == 'e') {
                surface->handleTouchesEnd(1, x, 640 - y);
            } else if (kind == 'c') {
                surface->handleTouchesCancel(1, x, 640 - y);
            } else if (step == "g") {
                engine::Menu::setGuideState(true);
            } else {
                this->step(step);
            }
            frames(1);
        }
    }
    virtual void step(const std::string& step) { (void)step; }

    ClickLog* m_pClicks = nullptr;
};

}  // namespace widgettest
