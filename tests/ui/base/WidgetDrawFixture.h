// Fixture for the widget tests that look at the frame: the notice fixture's
// scene and resources with the software renderer drawing every frame, the clip
// stack checked empty after each test, and pixel counting.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Surface.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/qorUiCliper.h"

namespace widgettest {

// What the scissor was when a probe drew.
struct ScissorSeen {
    bool enabled = false;
    engine::Rect box;
    size_t depth = 0;  // clip rectangles on the stack
};

// A colour fill that notes the scissor state at its draw.
class Probe : public engine::ColorLayer {
  public:
    static Probe* create(const engine::Color4& colour, float x, float y, float w, float h) {
        Probe* p = new Probe();
        p->initWithColor(colour, w, h);
        p->setPosition(x, y);
        p->autorelease();
        return p;
    }
    void draw() override {
        engine::Surface* surface = engine::Surface::getInstance();
        m_vSeen.push_back({surface->isScissorEnabled(), surface->getScissorRect(), g_clipRectVector.size()});
        engine::ColorLayer::draw();
    }
    std::vector<ScissorSeen> m_vSeen;
};

class WidgetDrawFixture : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        engine::Renderer::instance().installIntoDirector();
    }
    void TearDown() override {
        EXPECT_TRUE(g_clipRectVector.empty());
        g_clipRectVector.clear();
        NoticeFixture::TearDown();
    }
    // Pixels of the frame with exactly that colour.
    static int countColour(const engine::Color4& colour) {
        const engine::Frame& frame = engine::Renderer::instance().frame();
        int n = 0;
        for (int y = 0; y < frame.getHeight(); ++y)
            for (int x = 0; x < frame.getWidth(); ++x)
                if (frame.readPixel(x, y) == colour) ++n;
        return n;
    }
    // The same inside a rectangle of frame pixels.
    static int countColourIn(const engine::Color4& colour, int x0, int y0, int w, int h) {
        const engine::Frame& frame = engine::Renderer::instance().frame();
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (frame.readPixel(x, y) == colour) ++n;
        return n;
    }
    static std::string fixture(const char* name) { return std::string(TEST_FIXTURES_DIR) + "/" + name; }

    const engine::Color4 kRed{255, 0, 0, 255};
    const engine::Color4 kGreen{0, 255, 0, 255};
    const engine::Color4 kBlue{0, 0, 255, 255};
    const engine::Color4 kWhite{255, 255, 255, 255};
    const engine::Color4 kBlack{0, 0, 0, 255};
};

}  // namespace widgettest
