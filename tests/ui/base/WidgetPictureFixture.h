// Fixture for the widget tests that look at pixels: the notice fixture's
// director, clock and resources. snapshot() puts the software renderer under
// the director, draws one frame and, when WIDGET_PICTURE_DIR is set, saves it
// there as <name>.png for a person to look at.
#pragma once

#include <cstdlib>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "qor/base/NoticeFixture.h"

namespace widgettest {

class WidgetPictureFixture : public noticetest::NoticeFixture {
  protected:
    void snapshot(const std::string& name) {
        engine::Renderer::instance().installIntoDirector();
        frames(1);
        if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
            director()->frame().savePng(std::string(dir) + "/" + name + ".png");
        }
    }
    static engine::Color4 pixel(int x, int y) {
        return engine::Director::getInstance()->frame().readPixel(x, y);
    }
    static std::string fixture(const std::string& name) {
        return std::string(TEST_FIXTURES_DIR) + "/" + name;
    }
};

}  // namespace widgettest
