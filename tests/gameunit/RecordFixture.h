// Fixture for the record readers: a manual clock, a fresh director, the
// project's resources (digits font, default icon), and the shared resource
// manager made ready once per program against a loopback resource server
// with a writable cache of its own. A frame is the manager's tick and one
// director frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Director.h"
#include "engine/texture/Textures.h"
#include "peer/http/ResourceTestServer.h"
#include "platform/IFileManager.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSetting.h"
#include "support/records/RecordWriter.h"
#include "ui/loagin/CQDataGlobal.h"

namespace recordtest {

// The writable cache, the served folder and the server the shared manager
// was started with; they live as long as the program.
struct SharedResources {
    enginetest::TempFolder root;
    enginetest::TempFolder served;
    peer::ResourceTestServer server{served.path()};
    bool started = false;
    bool ready = false;
};

inline SharedResources& shared() {
    static SharedResources s_shared;
    return s_shared;
}

// Points the loaders at the program's shared resource server and cache (the
// proxy bypass, the settings, the writable path, which it returns as it was)
// and makes the shared manager ready there, starting it again when another
// fixture pointed it elsewhere. frame runs one frame that ticks the manager.
std::string useSharedResources(const std::function<void()>& frame);
// The bytes of a file of the project's resources.
std::string resourceBytes(const std::string& name);

class RecordFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Clock::getInstance().useManualTime();
        director()->reset();
        director()->setRenderingEnabled(false);
        engine::Files& files = engine::Files::getInstance();
        m_strOldResources = files.getResourceRoot();
        files.setResourceRoot(PROJECT_RESOURCES_DIR);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        m_strOldWritable = useSharedResources([this] { frame(); });
    }
    void TearDown() override {
        engine::HttpClient::getInstance()->waitIdle(20000);
        director()->reset();
        engine::PoolManager::drainMainPool();
        engine::Textures::getInstance().removeAllTextures();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        IFileManager::m_strWriteablePath = m_strOldWritable;
        engine::Files::getInstance().setResourceRoot(m_strOldResources);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static qorNetResMgr* mgr() { return qorNetResMgr::sharedResMgr(); }
    static peer::ResourceTestServer& server() { return shared().server; }

    void frame() {
        mgr()->tick();
        director()->stepFrame(1.0f / 60.0f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Waits for the HTTP worker, then the frame that delivers its results.
    void settle() {
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
        director()->stepFrame(1.0f / 60.0f);
    }
    static void advanceMs(int64_t ms) { engine::Clock::getInstance().advance(ms * 1000); }

    static std::string cachePath(const std::string& name) { return shared().root.path() + "cache/" + name; }
    static std::string writeCache(const std::string& name, const std::string& content) {
        return shared().root.write("cache/" + name, content);
    }
    static void serve(const std::string& name, const std::string& content) {
        shared().served.write(name, content);
    }
    // The bytes of a picture of the project's resources.
    static std::string resourceBytes(const std::string& name) { return recordtest::resourceBytes(name); }

  private:
    std::string m_strOldResources;
    std::string m_strOldWritable;
};

}  // namespace recordtest
