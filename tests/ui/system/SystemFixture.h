// Fixture for the system menu, its dialogs and the older screens: the shell
// fixture's manager, root layer and registry (test screens under every name)
// with drawing off but for pictures, a tap in scene points, and a witness
// layer that counts the touches that reach it.
#pragma once

#include <cstdlib>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/shell/ShellFixture.h"

namespace systemtest {

// A layer beneath the screens that counts every touch offered to it.
class TouchWitness : public engine::Layer {
  public:
    static TouchWitness* create(int priority) {
        auto* witness = new TouchWitness();
        witness->init();
        witness->m_nPriority = priority;
        witness->setTouchMode(engine::Layer::TouchMode::OneByOne);
        witness->setTouchEnabled(true);
        witness->autorelease();
        return witness;
    }
    void registerWithTouchDispatcher() override {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, m_nPriority, false);
    }
    bool touchBegan(engine::Touch* /*touch*/) override {
        ++touches;
        return false;
    }
    int touches = 0;

  private:
    int m_nPriority = 0;
};

class SystemFixture : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        director()->setRenderingEnabled(false);
    }
    // Replaces the test screen under the name by the real one.
    void useScreen(const char* name, SEL_CreateLayerFunc create) {
        manager()->getLayerInfo(name)->setCreateLayerFunc(create);
    }
    // A tap in scene points (y up).
    static void tap(float x, float y) {
        engine::Surface* surface = engine::Surface::getInstance();
        surface->handleTouchesBegin(1, x, 640 - y);
        surface->handleTouchesEnd(1, x, 640 - y);
    }
    static void tapAt(engine::Node* node, const engine::Point& local) {
        const engine::Point at = node->convertToWorldSpace(local);
        tap(at.x, at.y);
    }
    void snapshot(const std::string& name) {
        director()->setRenderingEnabled(true);
        engine::Renderer::instance().installIntoDirector();
        frames(1);
        if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
            director()->frame().savePng(std::string(dir) + "/" + name + ".png");
        }
        director()->setRenderingEnabled(false);
    }
    static engine::Color4 pixel(int x, int y) { return engine::Director::getInstance()->frame().readPixel(x, y); }
    static std::string fixture(const std::string& name) { return std::string(TEST_FIXTURES_DIR) + "/" + name; }
};

}  // namespace systemtest
