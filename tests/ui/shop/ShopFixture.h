// Fixture for the recharge, VIP and first-recharge screens: the bag
// fixture's scene on a manual clock with the loopback game server and the
// resource server, the channel framework stand-in loaded with one payment
// plug-in and the channel id "12abc" through the wrapper's own start, the
// three screens opened by their registry names with their real creators, a
// role with VIP values, the real heads-up layer on request and a witness of
// what the screens pass on to the handlers after them.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/channel/Framework.h"
#include "engine/jni/FakeJniEnv.h"
#include "engine/jni/JavaShell.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "gameunit/Role.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "platform/AnyChannelSdk.h"
#include "platform/PluginChannel.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorLayerInfoNode.h"
#include "qor/base/qorSharedData.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/role/BagFixture.h"
#include "ui/shop/xpFirstChargeLayer.h"
#include "ui/shop/xpVipChongZhi.h"
#include "ui/shop/xpVipLayer.h"

extern "C" void Java_com_tovra_wrapper_nativeInitChannelSdk(JNIEnv*, jobject);

namespace shoptest {

constexpr const char* kPayKey = "pay1";
constexpr const char* kRoleName = u8"\u6d41\u4e91";

// A handler of one main type that takes every message, registered after the
// screen under test at its priority: what reached it got past the screen.
class Witness : public engine::Object {
  public:
    static Witness* attach(int mainType, int priority) {
        Witness* witness = new Witness();
        qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&Witness::onMessage),
                                                                 witness, mainType, priority);
        return witness;
    }
    void detach() {
        qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
        release();
    }
    bool onMessage(AbstractData* message) {
        seen.emplace_back(message->getMainType(), message->getSubType());
        return true;
    }
    bool saw(int mainType, int subType) const {
        return std::find(seen.begin(), seen.end(), std::make_pair(mainType, subType)) != seen.end();
    }
    std::vector<std::pair<int, int>> seen;
};

class ShopFixture : public bagtest::BagFixture {
  protected:
    void SetUp() override {
        BagFixture::SetUp();
        startChannel("12abc");
        manager()->getLayerInfo("xpVipChongZhi")->setCreateLayerFunc(&qorCreateLayer<xpVipChongZhi>);
        manager()->getLayerInfo("xpVipLayer")->setCreateLayerFunc(&qorCreateLayer<xpVipLayer>);
        manager()
            ->getLayerInfo("xpFirstChargeLayer")
            ->setCreateLayerFunc(&qorCreateLayer<xpFirstChargeLayer>);
        TOVRA::Role* r = role();
        r->setRoleId(10001);
        r->m_strName = String(kRoleName);
        r->setLevel(23);
        r->m_nDiamond = 480;
        r->m_nVipLevel = 12;
        r->m_nVipExp = 150;
        r->m_nVipLevelupExp = 100;
        r->m_strNextVipDesc = u8"\u518d\u5145\u503c100\u5143\u6210\u4e3aVIP13";
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    }
    void TearDown() override {
        if (m_pWitness != nullptr) m_pWitness->detach();
        m_pWitness = nullptr;
        CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 0;
        stopChannel();
        BagFixture::TearDown();
    }

    // ---- the channel ----
    static void startChannel(const std::string& channelId) {
        stopChannel();
        engine::JavaShell::getInstance().reset();
        engine::JavaShell::getInstance().install();
        engine::channel::Config config;
        config.channelId = channelId;
        config.userId = "u-7";
        config.paymentKeys = {kPayKey};
        engine::channel::Framework::getInstance().configure(config);
        Java_com_tovra_wrapper_nativeInitChannelSdk(engine::FakeJniEnv::getInstance().env(), nullptr);
        engine::Director::getInstance()->stepFrame(0);
        ASSERT_TRUE(engine::channel::Framework::getInstance().waitIdle(10000));
        engine::Director::getInstance()->stepFrame(0);
        engine::channel::Framework::getInstance().clearCallLog();
    }
    static void stopChannel() {
        AnyChannelSdk::getInstance()->freeChannelSdk();
        PluginChannel::purge();
        engine::channel::Framework::getInstance().reset();
        engine::JavaShell::getInstance().uninstall();
    }
    static std::vector<std::string> channelCalls(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& call : engine::channel::Framework::getInstance().callLog()) {
            if (call.compare(0, prefix.size(), prefix) == 0) found.push_back(call);
        }
        return found;
    }

    // ---- screens ----
    // Opens the screen now and lets its entry animation end.
    template <typename T>
    T* openScreen(const char* name) {
        manager()->pushLayerAtOnce(name, 0, false);
        frames(30);
        return dynamic_cast<T*>(manager()->getLayer(name));
    }
    // The real heads-up layer, without its first tutorial.
    CQMainSceneLayer* openHud() {
        manager()->getLayerInfo("CQMainSceneLayer")->setCreateLayerFunc(&qorCreateLayer<CQMainSceneLayer>);
        qorSharedData::sharedData()->m_nCopyType = 0;
        qorSharedData::sharedData()->setBattleMaster(nullptr);
        xpGuideManagement::sharedXpGuideManagement()->setFirstLayerExist(false);
        role()->m_bFirstGuideDone = 1;
        manager()->pushLayerAtOnce("CQMainSceneLayer", 0, false);
        frames(2);
        return dynamic_cast<CQMainSceneLayer*>(manager()->getLayer("CQMainSceneLayer"));
    }
    // Runs a heads-up entry as a touch on it does.
    static void touchHudEntry(CQMainSceneLayer* hud, int tag) {
        engine::Node* item = engine::Node::create();
        item->setTag(tag);
        hud->onMenuHandle(item);
    }
    static void setReview(bool on) {
        if (!on) {
            CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
            return;
        }
        CQDataServerList* server = CQDataServerList::create();
        server->setOpenUdid("0");
        CQDataGlobal::sharedData()->setCurrentServerList(server);
    }

    // ---- messages ----
    // Answers requests of that type from now on.
    void answer(signed char mainType, signed char subType, AbstractData& reply) {
        m_tServer.script(mainType, subType, peer::GameTestReply::of(reply));
    }
    // Pushes the message to the client and frames until the condition holds.
    bool push(AbstractData& message, const std::function<bool()>& done) {
        if (!m_tServer.push(0, peer::GameTestReply::of(message))) return false;
        return framesUntil(done, 10000);
    }
    Witness* witness(int mainType) {
        if (m_pWitness != nullptr) m_pWitness->detach();
        m_pWitness = Witness::attach(mainType, 0);
        return m_pWitness;
    }
    // The messages the server got so far, but the heartbeat.
    size_t sentCount() {
        net()->sendNetData();
        size_t n = 0;
        for (const peer::GameTestMessage& message : m_tServer.messages()) n += message.mainType == 80 ? 0 : 1;
        return n;
    }
    // The requests written that still wait for their replies.
    static unsigned int watchCount() {
        NetSocketConnection* facade = net()->getNetSocketConnection();
        return facade != nullptr && facade->getConnection() != nullptr
                   ? facade->getConnection()->getWatchCount()
                   : 0;
    }
    // The first floating notice waiting to show (UTF-8), or "".
    static std::string notice() {
        CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->frontNotifyMsgStringOnly();
        return msg != nullptr ? msg->getMsg() : std::string();
    }

    // ---- touches ----
    static engine::Point centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    static void tapNode(engine::Node* node) {
        const engine::Point at = centreOf(node);
        press(at.x, at.y);
        release(at.x, at.y);
    }

    Witness* m_pWitness = nullptr;
};

}  // namespace shoptest
