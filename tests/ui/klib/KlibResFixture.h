// Fixture for the K widgets that fetch item pictures: the widget-picture
// fixture (director, running scene, project resources, test fixtures as a
// search folder) plus the shared download manager started against the
// loopback resource server, with a temporary writable cache. A frame is the
// manager's tick followed by one director frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/network/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "peer/http/ResourceTestServer.h"
#include "platform/IFileManager.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSetting.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/loagin/CQDataGlobal.h"

namespace klibtest {

// Records every download callback it gets.
class Recorder : public engine::Object {
  public:
    void onFile(const char* full, const char* path, int userData) {
        calls.push_back(std::string(full != nullptr ? full : "<null>") + "|" + (path != nullptr ? path : "") +
                        "|" + std::to_string(userData));
    }
    std::vector<std::string> calls;
};

class KlibResFixture : public widgettest::WidgetPictureFixture {
  protected:
    void SetUp() override {
        WidgetPictureFixture::SetUp();
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        engine::Files::getInstance().addSearchPath(TEST_FIXTURES_DIR);
        engine::HttpClient::getInstance()->setTransport(nullptr);
        qorSetting::sharedQorSetting();
        CQDataGlobal::sharedData()->setGameAreaServer("");
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        m_strOldRoot = IFileManager::m_strWriteablePath;
        IFileManager::m_strWriteablePath = m_tRoot.path();
        ASSERT_TRUE(m_tServer.start());
        m_pRecorder = new Recorder();
    }
    void TearDown() override {
        mgr()->cancleCallBack(m_pRecorder);
        engine::HttpClient::destroyInstance();
        mgr()->setIsEffectDnsByNetwork(true);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        m_pRecorder->release();
        m_tServer.stop();
        IFileManager::m_strWriteablePath = m_strOldRoot;
        engine::Files::getInstance().removeAllSearchPaths();
        WidgetPictureFixture::TearDown();
    }

    static qorNetResMgr* mgr() { return qorNetResMgr::sharedResMgr(); }
    Recorder* recorder() const { return m_pRecorder; }

    // The manager's start-up against the loopback server from local copies,
    // settled so that no exchange is open.
    void startReady() {
        m_tRoot.write("cache/dnsjson/default.json", m_tServer.dnsDocument("http://game.test/"));
        m_tRoot.write("cache/resconfig/resconfig_iphone", "");
        m_tServed.write("resconfig/resconfig_iphone", "");
        mgr()->setIsEffectDnsByNetwork(false);
        mgr()->startConnectDns(m_tServer.dnsUrl().c_str());
        for (int i = 0; i < 10 && !mgr()->getIsReady(); ++i) frame();
        ASSERT_TRUE(mgr()->getIsReady());
        settle();
        frame();
        settle();
    }
    void frame() {
        mgr()->tick();
        director()->stepFrame(1.0f / 60.0f);
    }
    // Waits for the HTTP worker, then runs the frame that delivers its results.
    void settle() {
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
        director()->stepFrame(1.0f / 60.0f);
    }
    // Ticks and settles until the manager has nothing left to do.
    void deliver() {
        for (int i = 0; i < 6; ++i) {
            frame();
            settle();
        }
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    // The item icon of that id on the server, with a fixture picture's bytes.
    void serveIcon(int id, const std::string& fixturePicture) {
        m_tServed.write("itemimage/itemImage_" + std::to_string(id) + ".png",
                        readFile(fixture(fixturePicture)));
    }
    // The same already in the download cache.
    std::string cacheIcon(int id, const std::string& fixturePicture) {
        return m_tRoot.write("cache/itemimage/itemImage_" + std::to_string(id) + ".png",
                             readFile(fixture(fixturePicture)));
    }
    std::string cachePath(const std::string& name) const { return m_tRoot.path() + "cache/" + name; }

    // The loopback resource server (its posts list the files asked for).
    const peer::ResourceTestServer& server() const { return m_tServer; }

    enginetest::TempFolder m_tRoot;
    enginetest::TempFolder m_tServed;

  private:
    peer::ResourceTestServer m_tServer{m_tServed.path()};
    Recorder* m_pRecorder = nullptr;
    std::string m_strOldRoot;
};

}  // namespace klibtest
