// Fixture for the login data and server records: the shell fixture (screen
// manager, manual clock, temporary writable folder with its own key-value
// store and install key), the spinner's layer on the scene, and the loopback
// HTTP server behind the engine's real HTTP client. Every test starts from
// an empty login memory and leaves the login data as it found it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/network/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/texture/Textures.h"
#include "peer/http/HttpTestServer.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "qor/shell/ShellFixture.h"
#include "ui/base/uiCircleLoading.h"
#include "ui/loagin/CQDataGlobal.h"

namespace logintest {

// Counts the taps on a menu item.
class MenuWitness : public engine::Object {
  public:
    void onTap(engine::Object*) { ++taps; }
    int taps = 0;
};

// Counts the callbacks it gets.
class Owner : public engine::Object {
  public:
    void onDone() { ++done; }
    void onFailed() { ++failed; }
    int done = 0;
    int failed = 0;
};

class LoginFixture : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Frames nobody looks at draw no pixels (a picture test may have left
        // the software renderer under the director).
        engine::Renderer::instance().setRasterEnabled(false);
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        engine::HttpClient::getInstance()->setTransport(nullptr);
        ASSERT_TRUE(m_tServer.start());
        m_pErrLayer = ErrShowLayer::create();
        manager()->getSharedScene()->addChild(m_pErrLayer, ErrShowLayer::kZOrder);
        m_strUDID = data()->getUDID();
        m_strChannel = data()->getChannel();
        m_strVersion = data()->getClientVersion();
        forgetLogin();
    }
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        m_tServer.stop();
        CQDataGlobal* login = data();
        login->getArrServerList()->removeAllObjects();
        login->setCurrentServerList(nullptr);
        login->setSwitchDstServer(nullptr);
        login->setGameAreaServer("");
        login->setGameDns("");
        login->setDnsState(0);
        login->setCurrLoginPath(0);
        login->setLoginState(0);
        login->useSettings(nullptr);
        login->setUDID(m_strUDID);
        login->setChannel(m_strChannel);
        login->setClientVersion(m_strVersion);
        forgetLogin();
        for (engine::Object* object : m_vKept) object->release();
        m_vKept.clear();
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        m_pErrLayer->removeFromParent();
        ShellFixture::TearDown();
        engine::Textures::getInstance().removeAllTextures();  // the spinner's pictures
        engine::Renderer::instance().setRasterEnabled(true);
    }

    static CQDataGlobal* data() { return CQDataGlobal::sharedData(); }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }
    peer::HttpTestServer& server() { return m_tServer; }
    int spinnerCount() const {
        return m_pErrLayer->getCircleLoading() != nullptr ? m_pErrLayer->getCircleLoading()->getRefTimes() : 0;
    }

    // A floating notice with this text, still queued or on screen.
    static bool floats(const std::string& text) {
        NotifyManager* notices = NotifyManager::shareNotifyManager();
        CQNotifyMsg* queued = notices->frontNotifyMsgStringOnly();
        CQNotifyMsg* shown =
            notices->getErrShowLayer() != nullptr ? notices->getErrShowLayer()->getNotifyMsgString() : nullptr;
        return (queued != nullptr && queued->getMsg() == text) || (shown != nullptr && shown->getMsg() == text);
    }
    // The store dropped from memory and disk, and every stored field read
    // back at its default.
    void forgetLogin() {
        data()->clearUserDefault();
        const std::string path = store().getFilePath();
        engine::KeyValueStore::destroyInstance();
        std::remove(path.c_str());
        data()->readStore();
    }
    // Reads the store file afresh, as the next run would.
    void reopenStore() {
        engine::KeyValueStore::destroyInstance();
        data()->readStore();
    }
    // Kept until the test ends: frames drain the autorelease pool.
    template <typename T>
    T* kept(T* object) {
        object->retain();
        m_vKept.push_back(object);
        return object;
    }
    // Waits for the HTTP worker, then runs the frame that delivers its results.
    // One frame drawn by the software renderer; saved as <name>.png for a
    // person to look at when WIDGET_PICTURE_DIR is set.
    void snapshot(const std::string& name) {
        engine::Renderer::instance().setRasterEnabled(true);
        engine::Renderer::instance().installIntoDirector();
        frames(1);
        engine::Renderer::instance().setRasterEnabled(false);
        if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
            director()->frame().savePng(std::string(dir) + "/" + name + ".png");
        }
    }
    void settle() {
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
        frames(1);
    }

  private:
    peer::HttpTestServer m_tServer;
    ErrShowLayer* m_pErrLayer = nullptr;
    std::string m_strUDID;
    std::string m_strChannel;
    std::string m_strVersion;
    std::vector<engine::Object*> m_vKept;
};

}  // namespace logintest
