// Fixture for the login screen's road: the login fixture with the area server
// (server list at "/area/load", server detail at "/area/"), the loopback game
// peer, the channel framework's stand-in behind the Java shell, the real start
// screens registered and a test screen standing in for the world scene.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ACCOUNT.h"
#include "LoginFixture.h"
#include "engine/channel/Framework.h"
#include "engine/jni/FakeJniEnv.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "support/records/PlayerDataWriter.h"
#include "support/records/RecordWriter.h"
#include "platform/AnyChannelSdk.h"
#include "platform/PluginChannel.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "ui/base/uiMessageBox.h"
#include "qor/base/qorScreenRegistry.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQLoginLayer.h"
#include "ui/loagin/ILoginObj.h"
#include "ui/loagin/KServerSelectPanel.h"

extern "C" void Java_com_tovra_wrapper_nativeInitChannelSdk(JNIEnv*, jobject);

namespace logintest {

class LoginRoadFixture : public LoginFixture {
  protected:
    void SetUp() override {
        LoginFixture::SetUp();
        resetChannel();
        engine::JavaShell::getInstance().install();
        engine::channel::Config config;
        config.channelId = "000255";
        config.userId = "12345";
        config.loadAnswer = engine::channel::Answer::with(0, "ready");
        config.loginAnswer = engine::channel::Answer::with(2, "login ok");
        engine::channel::Framework::getInstance().configure(config);
        ASSERT_TRUE(m_tGame.start());
        data()->setClientVersion("2.1.0.15");
        data()->setChannel("7");
        data()->setUDID("udid-1");
        data()->setGameAreaServer(server().url("/area/"));
        // The real start screens; "SceneLoader" keeps the fixture's test screen.
        for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
            manager()->unRegisterLayerCeateFunc(screen.name);
            manager()->registerLayerCreateFunc(screen.name, screen.create);
        }
        replyList(R"([{"name":"S1","serviceId":"11","areaCode":"cn1"},{"name":"S2","serviceId":"12"}])");
        replyDetail(detail(m_tGame.port()));
    }
    void TearDown() override {
        manager()->reset();
        frames(1);
        qorNetConnect* net = qorNetConnect::sharedNetConnect();
        net->closeConnection();
        net->setSocketDelegate(nullptr);
        // A role login leaves the shared role's handlers registered.
        net->unRegisterHandleSegment(TOVRA::Role::shareRole());
        LoginObjAny::getInstance()->SetDelegate(static_cast<ILoginObjDelegate*>(nullptr));
        m_tGame.stop();
        data()->setSdkUserId("");
        data()->setAccountName("");
        data()->setPassword("");
        resetChannel();
        engine::JavaShell::getInstance().uninstall();
        LoginFixture::TearDown();
    }
    static void resetChannel() {
        AnyChannelSdk::getInstance()->freeChannelSdk();
        AnyChannelSdk::getInstance()->setCallback(nullptr);
        PluginChannel::purge();
        engine::channel::Framework::getInstance().reset();
        engine::JavaBridge::getInstance().clearCallLog();
        engine::JavaShell::getInstance().reset();
    }
    static void javaInitialisesTheSdk() {
        Java_com_tovra_wrapper_nativeInitChannelSdk(engine::FakeJniEnv::getInstance().env(), nullptr);
    }
    void replyList(const std::string& body) {
        server().setReply("/area/load", peer::HttpTestReply::withBody(200, body));
    }
    void replyDetail(const std::string& body) {
        server().setReply("/area/", peer::HttpTestReply::withBody(200, body));
    }
    static std::string detail(int port) {
        return "1,127.0.0.1," + std::to_string(port) + ",3,4,2.1.0,,,f,udid,Alpha";
    }
    // Frames of dt seconds with the HTTP worker, the channel thread and the
    // socket catching up, until done.
    template <typename Done>
    bool runUntil(Done done, float dt = 1.0f / 60.0f, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) {
            frames(1, dt);
            if (!engine::HttpClient::getInstance()->waitIdle(20000)) return false;
            engine::channel::Framework::getInstance().waitIdle(10000);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    CQLoginLayer* loginLayer() const { return dynamic_cast<CQLoginLayer*>(manager()->getLayer("CQLoginLayer")); }
    KServerSelectPanel* panel() const {
        for (engine::Node* child : root()->getChildren()) {
            if (KServerSelectPanel* found = dynamic_cast<KServerSelectPanel*>(child)) return found;
        }
        return nullptr;
    }
    // The panel's list has arrived: the server of that id is chosen and entered.
    bool choose(const std::string& serviceId) {
        if (!runUntil([&] { return panel() != nullptr && panel()->getServerItems()->count() > 0; })) return false;
        for (engine::Object* object : *panel()->getServerItems()) {
            engine::Node* item = static_cast<engine::Node*>(object);
            CQDataServerList* record = dynamic_cast<CQDataServerList*>(item->getUserObject());
            if (record != nullptr && record->getServiceId() == serviceId) {
                record->setGroupName("group-" + serviceId);
                panel()->onClickListItem(item);
                panel()->onClickEnterBn(nullptr);
                return true;
            }
        }
        return false;
    }
    // Opens the login screen and walks the SDK login up to the open server list.
    bool openToPanel() {
        manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
        if (loginLayer() == nullptr) return false;
        javaInitialisesTheSdk();
        return runUntil([&] { return panel() != nullptr; });
    }
    // The next request of this type at the peer.
    std::optional<peer::GameTestMessage> request(signed char main, signed char sub, int timeoutMs = 20000) {
        return m_tGame.waitForMessage(main, sub, timeoutMs);
    }
    // Messages of this type the peer has received so far.
    size_t sentCount(signed char main, signed char sub) const {
        size_t n = 0;
        for (const peer::GameTestMessage& m : m_tGame.messages()) n += m.mainType == main && m.subType == sub;
        return n;
    }
    // Runs frames until the peer has received this many messages of the type.
    bool awaitSent(signed char main, signed char sub, size_t count = 1) {
        return runUntil([&] { return sentCount(main, sub) >= count; });
    }
    static peer::GameTestReply actorList(const std::vector<std::string>& names, const std::vector<signed char>& jobs,
                                         const std::vector<signed char>& levels, int count = -1) {
        ACCOUNT_SendRoleActorList list;
        list.setActorCount(count >= 0 ? count : static_cast<int>(names.size()));
        DynArray<std::string> nameArray(static_cast<int>(names.size()));
        for (size_t i = 0; i < names.size(); ++i) nameArray[static_cast<int>(i)] = names[i];
        list.setActorName(nameArray);
        list.setActorJob(DynArray<signed char>(jobs.data(), static_cast<int>(jobs.size())));
        list.setLevel(DynArray<signed char>(levels.data(), static_cast<int>(levels.size())));
        return peer::GameTestReply::of(list);
    }

    static ErrShowLayer* notices() { return NotifyManager::shareNotifyManager()->getErrShowLayer(); }
    // The message box on screen, or null.
    static CQNotifyMsg* shownBox() { return notices() != nullptr ? notices()->getNotifyMsgBox() : nullptr; }
    // Runs frames until a box with this text is on screen.
    bool boxShown(const std::string& text) {
        return runUntil([&] { return shownBox() != nullptr && shownBox()->getMsg() == text; });
    }
    // Answers the box on screen with the button.
    static void answerBox(int button) {
        if (notices() != nullptr) notices()->onMsgBoxDoneCallback(button);
    }

    static peer::GameTestReply loginOk() {
        ACCOUNT_LoginOk ok;
        ok.setEmail("mira@example.test");
        return peer::GameTestReply::of(ok);
    }
    static peer::GameTestReply roleLoginOk(const std::string& name) {
        ACCOUNT_RoleActorLoginOk ok;
        ok.setPlayerId(9001);
        ok.setPlayerName(name);
        ok.setMapId(17);
        ok.setPlayerData(records::write(records::PlayerDataBlock().rows()));
        ok.setGuildId(77);
        return peer::GameTestReply::of(ok);
    }
    // The peer answers the whole account road.
    void scriptRoad() {
        m_tGame.script(10, 20, loginOk());
        m_tGame.script(10, 12, actorList({"Mira", "Oren"}, {8, 12}, {30, 12}));
        m_tGame.script(10, 22, roleLoginOk("Oren"));
    }
    bool worldOpened() const { return manager()->getLayer("SceneLoader") != nullptr; }
    // Walks from the login screen's opening to the world scene.
    void walkRoad(const std::string& serviceId) {
        ASSERT_TRUE(choose(serviceId));
        ASSERT_TRUE(runUntil([&] { return worldOpened(); }));
    }

    peer::GameTestServer m_tGame;
};

}  // namespace logintest
