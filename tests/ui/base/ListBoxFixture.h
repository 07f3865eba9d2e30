// Fixture for the list box tests: a list box at (100, 100) on the scene with a
// 200 x 200 clip at its origin (world 100..300 on both axes), rows of plain
// menu items that log their activations, a touch layer below it that logs the
// touches reaching it, and touch scripts run through the touch dispatcher one
// frame apart.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Surface.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/qorUiListBox.h"

namespace widgettest {

// Notes "!<tag>" for every activation and "below" for every touch that reaches the layer below.
class TouchLog : public engine::Layer {
  public:
    static TouchLog* create() {
        TouchLog* log = new TouchLog();
        log->init();
        log->setTouchMode(TouchMode::OneByOne);
        log->setTouchPriority(0);
        log->setTouchEnabled(true);
        log->autorelease();
        return log;
    }
    bool touchBegan(engine::Touch*) override {
        add("below");
        return true;
    }
    void onClick(engine::Object* sender) { add("!" + std::to_string(static_cast<engine::Node*>(sender)->getTag())); }
    void onTouch(engine::Object*) { add("touch"); }
    void add(const std::string& entry) { m_strLog += (m_strLog.empty() ? "" : " ") + entry; }
    std::string m_strLog;
};

class ListBoxFixture : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        m_pLog = TouchLog::create();
        scene()->addChild(m_pLog);
    }

    // count rows of 150 x h tagged 0, 1, 2 ... aligned in a column from the clip's top (or a row).
    qorUiListBox* makeList(int count, float w = 150, float h = 50, bool row = false) {
        qorUiListBox* list = qorUiListBox::create();
        list->setPosition(100, 100);
        list->setClipPosition(engine::Point(0, 0));
        list->setClipContentSize(engine::Size(200, 200));
        for (int i = 0; i < count; ++i) list->addItem(makeRow(i, w, h));
        if (row) {
            list->alignItemsHorizontallyWithPadding(0, true);
        } else {
            list->alignItemsVerticallyWithPadding(0, true);
        }
        scene()->addChild(list, 1);
        m_pList = list;
        return list;
    }
    engine::MenuItem* makeRow(int tag, float w = 150, float h = 50) {
        engine::MenuItem* item = engine::MenuItem::create(m_pLog, &TouchLog::onClick);
        item->setContentSize(engine::Size(w, h));
        item->setTag(tag);
        return item;
    }
    engine::MenuItem* row(int index) const {
        return static_cast<engine::MenuItem*>(m_pList->getChildren()[static_cast<size_t>(index)]);
    }
    float rowY(int index) const { return row(index)->getPositionY(); }
    float rowX(int index) const { return row(index)->getPositionX(); }

    // Steps one frame apart, in scene points: "bX,Y" touch begins, "mX,Y"
    // moves, "e" ends where it last was, "fN" N more frames.
    void run(const std::string& script) {
        std::istringstream steps(script);
        std::string step;
        engine::Surface* surface = engine::Surface::getInstance();
        while (steps >> step) {
            char kind = step[0];
            if (kind == 'b' || kind == 'm') std::sscanf(step.c_str() + 1, "%f,%f", &m_fX, &m_fY);
            if (kind == 'b') {
                surface->handleTouchesBegin(1, m_fX, 640 - m_fY);
            } else if (kind == 'm') {
                surface->handleTouchesMove(1, m_fX, 640 - m_fY);
            } else if (kind == 'e') {
                surface->handleTouchesEnd(1, m_fX, 640 - m_fY);
            } else if (kind == 'f') {
                frames(std::atoi(step.c_str() + 1));
                continue;
            }
            frames(1);
        }
    }
    // A drag from (x, y) by dy in steps of 10 points (the last one shorter),
    // held still long enough to leave no fling, and lifted.
    void slowDrag(float x, float y, float dy) {
        std::string script = "b" + point(x, y);
        int steps = static_cast<int>((std::abs(dy) + 9) / 10);
        for (int i = 1; i <= steps; ++i) {
            float d = i == steps ? dy : (dy > 0 ? 10.0f : -10.0f) * i;
            script += " m" + point(x, y + d);
        }
        run(script + " f10 e");
    }
    static std::string point(float x, float y) { return std::to_string(x) + "," + std::to_string(y); }

    TouchLog* m_pLog = nullptr;
    qorUiListBox* m_pList = nullptr;
    float m_fX = 0, m_fY = 0;
};

}  // namespace widgettest
