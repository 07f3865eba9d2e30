// Fixture for the resource download manager: a manual clock, a fresh
// director, a temporary writable root and a temporary package folder, the
// loopback resource server with its own folder of files, and a manager of the
// test's own. A frame is the manager's tick followed by one director frame,
// which delivers the HTTP completions that are due.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Director.h"
#include "peer/http/ResourceTestServer.h"
#include "platform/IFileManager.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSetting.h"
#include "ui/loagin/CQDataGlobal.h"

namespace restest {

// Records every callback it gets.
class Recorder : public engine::Object {
public:
    struct Call {
        std::string full;  // "<null>" for no path
        std::string path;
        int userData;
        unsigned int frame;
    };
    void onFile(const char* full, const char* path, int userData) {
        calls.push_back(Call{full != nullptr ? full : "<null>", path != nullptr ? path : "",
                             userData, engine::Director::getInstance()->getTotalFrames()});
    }
    void onGroup(int groupId) { groups.push_back(groupId); }

    std::vector<Call> calls;
    std::vector<int> groups;
};

inline const char* kListName = "resconfig/resconfig_iphone";
inline const char* kDnsName = "dnsjson/default.json";

class ResFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        engine::Clock::getInstance().useManualTime();
        director()->reset();
        director()->setRenderingEnabled(false);
        engine::HttpClient::getInstance()->setTransport(nullptr);
        // Settings and login data read the project's resources once, whichever
        // test comes first; the package of these tests is a folder of their own.
        {
            engine::Files& files = engine::Files::getInstance();
            const std::string strOldResources = files.getResourceRoot();
            files.setResourceRoot(PROJECT_RESOURCES_DIR);
            qorSetting::sharedQorSetting();
            CQDataGlobal::sharedData()->setGameAreaServer("");
            files.setResourceRoot(strOldResources);
        }
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        m_strOldRoot = IFileManager::m_strWriteablePath;
        IFileManager::m_strWriteablePath = m_tRoot.path();
        engine::Files::getInstance().addSearchPath(m_tPackage.path());
        ASSERT_TRUE(m_tServer.start());
        m_pMgr = new qorNetResMgr();
        m_pRecorder = new Recorder();
    }
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        director()->reset();
        engine::PoolManager::drainMainPool();
        m_pMgr->release();
        m_pMgr->release();
        m_pRecorder->release();
        m_tServer.stop();
        engine::Files::getInstance().removeAllSearchPaths();
        IFileManager::m_strWriteablePath = m_strOldRoot;
        CQDataGlobal::sharedData()->setGameAreaServer("");
    }

    // A fresh manager for the next case of a table (files stay as they are).
    void resetManager() {
        engine::HttpClient::destroyInstance();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        m_pMgr->release();
        m_pMgr->release();
        m_pMgr = new qorNetResMgr();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    qorNetResMgr* mgr() const { return m_pMgr; }
    Recorder* recorder() const { return m_pRecorder; }
    peer::ResourceTestServer& server() { return m_tServer; }

    // One frame: the manager's tick, then the director's frame.
    void frame() {
        m_pMgr->tick();
        director()->stepFrame(1.0f / 60.0f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Waits for the HTTP worker, then runs the frame that delivers its results
    // (without a tick, so the delivery is the only change).
    void settle() {
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
        director()->stepFrame(1.0f / 60.0f);
    }
    void advanceMs(int64_t ms) { engine::Clock::getInstance().advance(ms * 1000); }

    // Files: in the writable cache, in the package's "cache" folder, on the server.
    std::string writeCache(const std::string& name, const std::string& content) {
        return m_tRoot.write("cache/" + name, content);
    }
    std::string writePackage(const std::string& name, const std::string& content) {
        return m_tPackage.write("cache/" + name, content);
    }
    void serve(const std::string& name, const std::string& content) { m_tServed.write(name, content); }
    std::string cachePath(const std::string& name) const { return m_tRoot.path() + "cache/" + name; }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    std::string dnsDocument() const { return m_tServer.dnsDocument("http://game.test/"); }
    std::string postAddr() const { return m_tServer.resUrl() + "?version=" + WUtil::getAppVersion(); }

    // Local copies only (flag clear), ticks until ready, and lets the
    // background DNS and list refresh finish; returns with no exchange open.
    void startReady(const std::string& list = "") { startReadyOn(m_pMgr, list); }
    // The same for the shared manager, which downloaders and records use.
    void startSharedReady() { startReadyOn(qorNetResMgr::sharedResMgr(), ""); }
    // One frame of the shared manager's tick and the director's frame.
    void sharedFrame() {
        qorNetResMgr::sharedResMgr()->tick();
        director()->stepFrame(1.0f / 60.0f);
    }
    // The POSTs since startReady.
    std::vector<std::vector<std::string>> newPosts() const {
        std::vector<std::vector<std::string>> all = m_tServer.posts();
        return std::vector<std::vector<std::string>>(all.begin() + static_cast<long>(m_uPostsBefore), all.end());
    }
    int registerFile(const std::string& path, int userData = 0, int group = 0) {
        return m_pMgr->upDateRes_register(path.c_str(), m_pRecorder, rescallfunc_selector(&Recorder::onFile),
                                          userData, group);
    }

    enginetest::TempFolder m_tRoot;
    enginetest::TempFolder m_tPackage;
    enginetest::TempFolder m_tServed;

private:
    void startReadyOn(qorNetResMgr* manager, const std::string& list) {
        writeCache(kDnsName, dnsDocument());
        writeCache(kListName, list);
        serve(kListName, list);
        manager->setIsEffectDnsByNetwork(false);
        manager->startConnectDns(m_tServer.dnsUrl().c_str());
        for (int i = 0; i < 10 && !manager->getIsReady(); ++i) {
            manager->tick();
            director()->stepFrame(1.0f / 60.0f);
        }
        ASSERT_TRUE(manager->getIsReady());
        settle();  // the DNS document
        manager->tick();  // sends the list request
        director()->stepFrame(1.0f / 60.0f);
        settle();  // the list
        ASSERT_EQ(manager->getResConfigState(), 3);
        m_uPostsBefore = m_tServer.posts().size();
    }

    peer::ResourceTestServer m_tServer{m_tServed.path()};
    qorNetResMgr* m_pMgr = nullptr;
    Recorder* m_pRecorder = nullptr;
    std::string m_strOldRoot;
    size_t m_uPostsBefore = 0;
};

}  // namespace restest
