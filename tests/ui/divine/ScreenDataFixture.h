// Shared by the divination and temple prayer tests: the loopback game server
// connected (the K popup fixture), a tap on the wire that sees every message
// of the data's main type and every failure before any screen (and can hand
// them to a data object, as a screen would), the server's scripted answers,
// the queued screen operations, what shows, and a role and shared data left
// as they were found.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/render/Renderer.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorLayerOperatorRecord.h"
#include "ui/klib/KNetPopupFixture.h"

namespace datatest {

// Registered above the screens (priority 1): counts what arrives, takes nothing,
// and hands each message to the data when it has one.
template <typename Data>
class WireOf : public engine::Object {
  public:
    static WireOf* attach() {
        WireOf* wire = new WireOf();
        qorNetConnect* net = qorNetConnect::sharedNetConnect();
        for (int type : {Data::kMainType, static_cast<int>(qorErrProtocol::kMainType)}) {
            net->registerHandleSegment(handlesegment_selector(&WireOf::onMessage), wire, type, 1);
        }
        return wire;
    }
    void detach() {
        qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
        release();
    }
    bool onMessage(AbstractData* message) {
        seen.emplace_back(message->getMainType(), message->getSubType());
        if (data != nullptr) data->onReceiveData(message);
        return false;
    }
    int count(int mainType, int subType) const {
        int n = 0;
        for (const auto& one : seen) n += (one.first == mainType && one.second == subType) ? 1 : 0;
        return n;
    }
    std::vector<std::pair<int, int>> seen;
    Data* data = nullptr;  // not held
};

template <typename Data>
class ScreenDataFixture : public klibtest::KNetPopupFixture {
  protected:
    using Wire = WireOf<Data>;

    void SetUp() override {
        KNetPopupFixture::SetUp();
        // Frames nobody looks at draw no pixels (a picture test may have left
        // the software renderer under the director).
        engine::Renderer::instance().setRasterEnabled(false);
        ASSERT_EQ(Data::getShared(), nullptr);
        m_pWire = Wire::attach();
        resetRole();
    }
    void TearDown() override {
        m_pWire->detach();
        resetRole();
        engine::Renderer::instance().setRasterEnabled(true);
        KNetPopupFixture::TearDown();
        // Every holder gave its hold back.
        EXPECT_EQ(Data::getShared(), nullptr);
    }
    static void resetRole() {
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setBagItemList(engine::Array::create());
        role->m_nGold = 0;
        role->m_nDiamond = 0;
        role->m_nFaith = 0;
        role->m_nFatigue = 0;
        role->m_nPower = 0;
        role->m_strGuildName = String();
    }

    // The server sends the message now; frames run until it has been dispatched.
    bool arrive(AbstractData& message) {
        const int before = m_pWire->count(message.getMainType(), message.getSubType());
        if (!m_tServer.push(0, peer::GameTestReply::of(message))) return false;
        return framesUntil([&] { return m_pWire->count(message.getMainType(), message.getSubType()) > before; });
    }
    // The server's answer to the next request of that sub type.
    void answer(int subType, AbstractData& reply) {
        m_tServer.script(Data::kMainType, static_cast<signed char>(subType), peer::GameTestReply::of(reply));
    }
    // The requests of the data's main type the server got so far, in order, as sub types.
    std::vector<int> requests() {
        net()->sendNetData();
        std::vector<int> subs;
        for (const peer::GameTestMessage& message : m_tServer.messages()) {
            if (message.mainType == Data::kMainType) subs.push_back(message.subType);
        }
        return subs;
    }
    // Takes every request the server got so far off its queue, so that sent()
    // finds only later ones.
    void drainRequests() {
        net()->sendNetData();
        while (m_tServer.nextMessage(100).has_value()) {
        }
    }
    static void failure(int subType, int failedMain, int failedSub) {
        qorErrProtocol error;
        error.setMainType(qorErrProtocol::kMainType);
        error.setSubType(static_cast<signed char>(subType));
        error.setErrMainType(static_cast<signed char>(failedMain));
        error.setErrSubType(static_cast<signed char>(failedSub));
        deliver(error);
    }

    // ---- what shows ----
    // One frame drawn; saved as <name>.png when WIDGET_PICTURE_DIR is set.
    void picture(const std::string& name) {
        engine::Renderer::instance().setRasterEnabled(true);
        snapshot(name);
        engine::Renderer::instance().setRasterEnabled(false);
    }
    static std::string notice() {
        CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->frontNotifyMsgStringOnly();
        return msg != nullptr ? msg->getMsg() : std::string();
    }
    static std::string textOf(engine::Node* node) {
        if (auto* label = dynamic_cast<engine::TtfLabel*>(node)) return label->getString();
        if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(node)) return label->getString();
        return std::string();
    }
    // The texts of the labels right under the node, in child order.
    static std::vector<std::string> texts(engine::Node* node) {
        std::vector<std::string> out;
        if (node == nullptr) return out;
        for (engine::Node* child : node->getChildren()) {
            const std::string text = textOf(child);
            if (!text.empty()) out.push_back(text);
        }
        return out;
    }
    // The queued openings and closings as "push name" / "pop name".
    std::vector<std::string> queued() const {
        std::vector<std::string> out;
        for (engine::Object* object : *manager()->getOperatorArr()) {
            auto* record = static_cast<qorLayerOperatorRecord*>(object);
            out.push_back(
                std::string(record->getOperatorType() == qorLayerOperatorRecord::kPush ? "push " : "pop ") +
                record->getLayerName());
        }
        return out;
    }

    Wire* m_pWire = nullptr;
};

}  // namespace datatest
