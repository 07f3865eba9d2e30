// Fixture for the popup tests: the notice fixture's scene, clock and
// resources, a screen below the popups that counts the touches it gets, and
// touch helpers in scene points (y up).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Surface.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/qorUiTouchLayer.h"

namespace popuptest {

// A screen that claims every touch and counts them.
class CountingScreen : public qorUiTouchLayer {
  public:
    static CountingScreen* create() {
        CountingScreen* s = new CountingScreen();
        s->init();
        s->setTouchEnabled(true, true);
        s->autorelease();
        return s;
    }
    bool touchBegan(engine::Touch*) override {
        ++m_nTouches;
        return true;
    }
    int m_nTouches = 0;
};

// Records the values a popup calls back with.
class Answers : public engine::Object {
  public:
    void onAnswer(int value) { m_vValues.push_back(value); }
    std::vector<int> m_vValues;
};

class PopupFixture : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        m_pBelow = CountingScreen::create();
        scene()->addChild(m_pBelow);
    }
    static void down(float x, float y, int id = 1) {
        engine::Surface::getInstance()->handleTouchesBegin(id, x, 640 - y);
    }
    static void move(float x, float y, int id = 1) {
        engine::Surface::getInstance()->handleTouchesMove(id, x, 640 - y);
    }
    static void up(float x, float y, int id = 1) {
        engine::Surface::getInstance()->handleTouchesEnd(id, x, 640 - y);
    }
    // The scene point of a node-space point of node.
    static engine::Point world(engine::Node* node, const engine::Point& p) {
        return node->convertToWorldSpace(p);
    }

    CountingScreen* m_pBelow = nullptr;
};

}  // namespace popuptest
