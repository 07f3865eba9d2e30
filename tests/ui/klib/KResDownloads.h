// The shared download manager settled against the loopback resource server,
// with a temporary cache as the writable folder, for fixtures that step the
// frames themselves (the frame function they give runs the root tick, which
// advances the downloads). Icons are served from fixture pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "engine/network/HttpClient.h"
#include "engine/platform/TempFolder.h"
#include "peer/http/ResourceTestServer.h"
#include "platform/IFileManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSetting.h"
#include "ui/loagin/CQDataGlobal.h"

namespace klibtest {

class KResDownloads {
  public:
    explicit KResDownloads(std::function<void()> frame) : m_fnFrame(std::move(frame)) {}

    // Starts the server and lets the manager settle from local copies of its
    // two documents; the cache is the writable folder until stop().
    void start() {
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        engine::HttpClient::getInstance()->setTransport(nullptr);
        qorSetting::sharedQorSetting();
        CQDataGlobal::sharedData()->setGameAreaServer("");
        m_strOldWritable = IFileManager::m_strWriteablePath;
        IFileManager::m_strWriteablePath = m_tCache.path();
        ASSERT_TRUE(m_tServer.start());
        m_tCache.write("cache/dnsjson/default.json", m_tServer.dnsDocument("http://game.test/"));
        m_tCache.write("cache/resconfig/resconfig_iphone", "");
        m_tServed.write("resconfig/resconfig_iphone", "");
        qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
        resources->setIsEffectDnsByNetwork(false);
        resources->startConnectDns(m_tServer.dnsUrl().c_str());
        for (int i = 0; i < 10 && !resources->getIsReady(); ++i) settle();
        ASSERT_TRUE(resources->getIsReady());
        settle();
        settle();
    }
    // Waits for what is under way, then stops the server and gives the writable folder back.
    void stop() {
        // What has come back is handed over first: a result left in the main
        // thread's queue would reach the next test's frames.
        settle();
        engine::HttpClient::destroyInstance();
        qorNetResMgr::sharedResMgr()->setIsEffectDnsByNetwork(true);
        m_tServer.stop();
        IFileManager::m_strWriteablePath = m_strOldWritable;
    }
    // Waits for the HTTP worker, then runs the frame that hands its results over.
    void settle() {
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
        m_fnFrame();
    }
    // Frames and waits until the manager has delivered what was asked.
    void deliver() {
        for (int i = 0; i < 6; ++i) {
            m_fnFrame();
            settle();
        }
    }
    // The item icon of that id on the server, with a fixture picture's bytes.
    void serveIcon(int id, const std::string& fixturePicture) {
        std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/" + fixturePicture, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        m_tServed.write("itemimage/itemImage_" + std::to_string(id) + ".png", bytes.str());
    }
    // Where a downloaded file lies.
    std::string cachePath(const std::string& name) const { return m_tCache.path() + "cache/" + name; }

  private:
    std::function<void()> m_fnFrame;
    enginetest::TempFolder m_tCache;
    enginetest::TempFolder m_tServed;
    peer::ResourceTestServer m_tServer{m_tServed.path()};
    std::string m_strOldWritable;
};

}  // namespace klibtest
