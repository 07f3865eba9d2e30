// Shared by the temple prayer tests: the loopback game server connected (the
// K popup fixture), a tap on the wire that sees every prayer message and
// failure before any screen (and can hand them to a data object, as a screen
// would), builders of the prayer replies, the queued screen operations, and a
// role, bag and prayer data left as they were found.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TEMPLEPRAY.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/render/Renderer.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorLayerOperatorRecord.h"
#include "support/records/PrayRecords.h"
#include "ui/divine/KPrayData.h"
#include "ui/klib/KNetPopupFixture.h"

namespace praytest {

// Registered above the screens (priority 1): counts what arrives, takes nothing,
// and hands each message to the data when it has one.
class Wire : public engine::Object {
  public:
    static Wire* attach() {
        Wire* wire = new Wire();
        qorNetConnect* net = qorNetConnect::sharedNetConnect();
        for (int type : {KPrayData::kMainType, static_cast<int>(qorErrProtocol::kMainType)}) {
            net->registerHandleSegment(handlesegment_selector(&Wire::onMessage), wire, type, 1);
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
    KPrayData* data = nullptr;  // not held
};

class PrayFixture : public klibtest::KNetPopupFixture {
  protected:
    void SetUp() override {
        KNetPopupFixture::SetUp();
        // Frames nobody looks at draw no pixels (a picture test may have left
        // the software renderer under the director).
        engine::Renderer::instance().setRasterEnabled(false);
        ASSERT_EQ(KPrayData::getShared(), nullptr);
        m_pWire = Wire::attach();
        resetRole();
    }
    void TearDown() override {
        m_pWire->detach();
        resetRole();
        engine::Renderer::instance().setRasterEnabled(true);
        KNetPopupFixture::TearDown();
        // Every holder gave its hold back.
        EXPECT_EQ(KPrayData::getShared(), nullptr);
        KPrayData::retainData(true);
    }
    static void resetRole() {
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setBagItemList(engine::Array::create());
        role->m_nGold = 0;
        role->m_nFaith = 0;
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
        m_tServer.script(KPrayData::kMainType, static_cast<signed char>(subType), peer::GameTestReply::of(reply));
    }
    // The prayer requests the server got so far, in order, as sub types.
    std::vector<int> prayRequests() {
        net()->sendNetData();
        std::vector<int> subs;
        for (const peer::GameTestMessage& message : m_tServer.messages()) {
            if (message.mainType == KPrayData::kMainType) subs.push_back(message.subType);
        }
        return subs;
    }
    static void failure(int subType, int failedMain, int failedSub) {
        qorErrProtocol error;
        error.setMainType(qorErrProtocol::kMainType);
        error.setSubType(static_cast<signed char>(subType));
        error.setErrMainType(static_cast<signed char>(failedMain));
        error.setErrSubType(static_cast<signed char>(failedSub));
        deliver(error);
    }

    // ---- replies ----
    static void fill(TEMPLEPRAY_ResponseTemplePray& day, int templeId, int comeTime,
                     const std::vector<records::RiteRecord>& rites, const std::string& award = u8"神恩宝箱") {
        day.setTempleId(static_cast<signed char>(templeId));
        day.setComeTime(comeTime);
        day.setPrayStyleNum(static_cast<int>(rites.size()));
        day.setPrayStyles(records::write(records::rowsOf(rites)));
        day.setTempleAwardIconId(77);
        day.setTempleAwardName(award);
    }
    struct PlayerState {
        int totalTimes = 10;
        int dayTimes = 0;
        int week[3] = {0, 0, 0};
        int lastDrawFlag = 3;
        int prayTemple = -1;
        int weekRanking = 0;
        int lastWeekRanking = 0;
    };
    static void fill(TEMPLEPRAY_ResponsePlayerPray& message, const PlayerState& state) {
        message.setTotalTimes(state.totalTimes);
        message.setDayTimes(state.dayTimes);
        message.setMaxTimes(20);
        message.setWeekContribution1(state.week[0]);
        message.setWeekContribution2(state.week[1]);
        message.setWeekContribution3(state.week[2]);
        message.setLastPrayTemple(static_cast<signed char>(-1));
        message.setLastDrawFlag(static_cast<signed char>(state.lastDrawFlag));
        message.setPrayTemple(static_cast<signed char>(state.prayTemple));
        message.setPrayStyle(2);
        message.setLastWeekRanking(state.lastWeekRanking);
        message.setWeekRanking(state.weekRanking);
        message.setNextToken(4);
        message.setNextFatigue(6);
    }
    static void fill(TEMPLEPRAY_UpdatePrayCD& message, int seconds, bool cooling, int step, int fee) {
        message.setCdTime(seconds);
        message.setCdCold(cooling ? 1 : 0);
        message.setColdTime(seconds);
        message.setClearFeeUnit(step);
        message.setClearFee(static_cast<signed char>(fee));
    }
    static void fill(TEMPLEPRAY_ResponseRanking& message, const std::vector<records::PrayRankRecord>& rows) {
        message.setCount(static_cast<int>(rows.size()));
        message.setRankings(records::write(records::rowsOf(rows)));
    }
    // Five rites: gold 100 x (i + 1), offering item 7000 + i, faith 10 x (i + 1).
    static std::vector<records::RiteRecord> fiveRites() {
        std::vector<records::RiteRecord> rites;
        for (int i = 0; i < 5; ++i) {
            records::RiteRecord rite;
            rite.id = i + 1;
            rite.gold = 100 * (i + 1);
            rite.itemId = 7000 + i;
            rite.resourceId = i + 1;
            rite.faithPoint = 10 * (i + 1);
            rites.push_back(rite);
        }
        return rites;
    }
    static void putInBag(int itemId, int count) {
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        item->setItemId(itemId);
        item->setCount(static_cast<int16_t>(count));
        TOVRA::Role::shareRole()->getBagItemList()->addObject(item);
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

}  // namespace praytest
