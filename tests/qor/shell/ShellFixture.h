// Fixture for the screen manager, registry and root layer tests: a manual
// clock, the game's one scene running on a fresh director, a 960x640 design
// window, a temporary writable folder, and every registry name opened by a
// small test screen. Frames are stepped at 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Surface.h"
#include "engine/texture/Textures.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorScreenRegistry.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiTouchLayer.h"

namespace shelltest {

// A screen that counts how many were made and how many are alive.
class TestScreen : public qorUiTouchLayer {
  public:
    static TestScreen* create() {
        TestScreen* screen = new TestScreen();
        screen->init();
        screen->autorelease();
        ++s_nCreated;
        return screen;
    }
    TestScreen() { ++s_nAlive; }
    ~TestScreen() override { --s_nAlive; }

    static int s_nCreated;
    static int s_nAlive;
};

inline int TestScreen::s_nCreated = 0;
inline int TestScreen::s_nAlive = 0;

// A screen whose creation opens "xpMail" from inside the tick.
inline engine::Layer* createOpener() {
    qorGameMgr::sharedGameMgr()->pushLayer("xpMail", 0, false);
    return TestScreen::create();
}
inline engine::Layer* createBroken() {
    return nullptr;
}

// Every name the registry will hold, each opened by a test screen, plus the
// two test names above.
inline std::vector<qorScreenRegistry::Screen> testScreens() {
    std::vector<qorScreenRegistry::Screen> table;
    for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
        table.push_back({screen.name, &qorCreateLayer<TestScreen>});
    }
    for (const char* name : qorScreenRegistry::pendingScreens()) {
        table.push_back({name, &qorCreateLayer<TestScreen>});
    }
    table.push_back({"TestOpener", &createOpener});
    table.push_back({"TestBroken", &createBroken});
    return table;
}

class ShellFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Clock::getInstance().useManualTime();
        director()->reset();
        engine::Files& files = engine::Files::getInstance();
        m_strOldRoot = files.getResourceRoot();
        m_strOldWritable = files.getWritablePath();
        files.setResourceRoot(PROJECT_RESOURCES_DIR);
        files.setWritablePath(m_tWritable.path());
        engine::KeyValueStore::destroyInstance();
        engine::Surface::getInstance()->setFrameSize(960, 640);
        engine::Surface::getInstance()->setDesignResolutionSize(960, 640);
        director()->setOpenSurface(engine::Surface::getInstance());
        qorUtil::setWinSize(engine::Size(960, 640));
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        m_pManager = qorGameMgr::sharedGameMgr();
        m_pManager->reset();
        // The root layer is made once, at the first use of the manager, with the window size
        // of then: a test without a window may have been first.
        m_pManager->getSharedLayer()->setContentSize(engine::Size(960, 640));
        qorScreenRegistry::registerInto(m_pManager, testScreens());
        director()->runWithScene(m_pManager->getSharedScene());
        engine::PoolManager::drainMainPool();
        TestScreen::s_nCreated = 0;
    }
    void TearDown() override {
        m_pManager->reset();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        qorReConnect* reConnect = qorSharedData::sharedData()->getReConnect();
        reConnect->setIsRoleReLogin(false);
        reConnect->setReconnectTimes(0);
        qorSharedData::sharedData()->setIsServerOnGoing(false);
        director()->reset();
        engine::PoolManager::drainMainPool();
        engine::Surface::getInstance()->reset();
        engine::Textures::getInstance().removeAllTextures();
        engine::KeyValueStore::destroyInstance();
        engine::Files& files = engine::Files::getInstance();
        files.setResourceRoot(m_strOldRoot);
        files.setWritablePath(m_strOldWritable);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    qorGameMgr* manager() const { return m_pManager; }
    qorSysGameLayer* root() const { return m_pManager->getSharedLayer(); }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) director()->stepFrame(dt);
    }
    // Opens a screen now.
    engine::Layer* open(const std::string& name) {
        m_pManager->pushLayerAtOnce(name, 0, false);
        return m_pManager->getLayer(name);
    }
    bool isOnRoot(engine::Node* node) const { return node != nullptr && node->getParent() == root(); }
    std::vector<std::string> order() const {
        return std::vector<std::string>(m_pManager->getLayerOrder().begin(),
                                        m_pManager->getLayerOrder().end());
    }

  private:
    qorGameMgr* m_pManager = nullptr;
    enginetest::TempFolder m_tWritable;
    std::string m_strOldRoot;
    std::string m_strOldWritable;
};

}  // namespace shelltest
