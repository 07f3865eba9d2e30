// Fixture for the K scrolling widgets: the widget-draw fixture (scene, frames
// drawn by the software renderer, clip stack checked empty), the test
// pictures as a search folder, menu items of known sizes that note their
// taps, and touches injected in scene points.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Clock.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Files.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/WidgetDrawFixture.h"

namespace klibtest {

// Counts the taps of the items it is the target of, and the last one tapped.
class TapLog : public engine::Object {
  public:
    void onTap(engine::Object* sender) {
        ++taps;
        last = sender;
    }
    int taps = 0;
    engine::Object* last = nullptr;
};

class KScrollFixture : public widgettest::WidgetDrawFixture {
  protected:
    void SetUp() override {
        WidgetDrawFixture::SetUp();
        engine::Files::getInstance().addSearchPath(TEST_FIXTURES_DIR);
        m_pTaps = new TapLog();
    }
    void TearDown() override {
        m_pTaps->release();
        engine::Files::getInstance().removeAllSearchPaths();
        WidgetDrawFixture::TearDown();
    }

    // A 100 x 40 item (blue, amber while pressed) or a 60 x 60 one (green), tagged.
    engine::MenuItemSprite* item(int tag = -1, bool small = false) {
        engine::Sprite* normal =
            engine::Sprite::create(small ? "ui/klib/list_item_60x60.png" : "ui/klib/list_item_100x40.png");
        engine::Sprite* pressed = engine::Sprite::create(small ? "ui/klib/list_item_60x60.png"
                                                               : "ui/klib/list_item_pressed_100x40.png");
        engine::MenuItemSprite* made =
            engine::MenuItemSprite::create(normal, pressed, nullptr, m_pTaps, &TapLog::onTap);
        made->setTag(tag);
        return made;
    }

    // Touches in scene points (y up).
    static void begin(float x, float y, int id = 1) {
        engine::Surface::getInstance()->handleTouchesBegin(id, x, 640 - y);
    }
    static void move(float x, float y, int id = 1) {
        engine::Surface::getInstance()->handleTouchesMove(id, x, 640 - y);
    }
    static void end(float x, float y, int id = 1) {
        engine::Surface::getInstance()->handleTouchesEnd(id, x, 640 - y);
    }
    static void advanceMs(int64_t ms) { engine::Clock::getInstance().advance(ms * 1000); }

    TapLog* m_pTaps = nullptr;
};

}  // namespace klibtest
