// Fixture for the forging screen, its side panel and its pages: the bag
// fixture's scene, loopback game server, download manager and fresh role,
// sound effects on and heard, the real "xpZhuangBei" registered under its name, a role of level 35 with
// gold and diamonds and worn pieces read from equipment records (its helmet
// in cell 0), mercenaries from their records on request, the tutorial closed
// unless a test opens it, and helpers that push server messages through the
// connection and look at what reached the handlers after the screen's.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "EQUIPMENT.h"
#include "OPERATION.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "gameunit/Equipment.h"
#include "gameunit/Role.h"
#include "net/socket/HandlersOf.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/FloatingTexts.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorGameMgr.h"
#include "support/records/GameRecords.h"
#include "ui/base/qorComMenuItemDelegate.h"
#include "ui/base/uiCircleLoading.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/BagFixture.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/yongbing/xpYongBingDes.h"
#include "ui/zhuangbei/JEquipmentLefPanel.h"
#include "ui/zhuangbei/JStrengthen.h"
#include "ui/zhuangbei/xpZhuangBei.h"

namespace forgingtest {

using records::i8;
using records::i16;
using records::i32;
using records::Rows;
using records::text;

// Make ids of the role's worn pieces, by slot.
constexpr int kHelmet = 300;     // slot 0, cell 0
constexpr int kArmour = 304;     // slot 4
constexpr int kWeapon = 306;     // slot 6
constexpr int kMount = 310;      // slot 10: past the grid
constexpr int kRoleLevel = 35;
constexpr int kRoleGold = 5000;
constexpr int kRoleDiamonds = 120;

// Counts the messages of one main type that reach it (registered after the
// screen's handlers, ahead of the message processor) and passes them on.
class Witness : public engine::Object {
  public:
    bool onMessage(AbstractData* message) {
        seen.emplace_back(message->getMainType(), message->getSubType());
        return false;
    }
    int count(int mainType, int subType) const {
        int n = 0;
        for (const auto& s : seen) n += (s.first == mainType && s.second == subType) ? 1 : 0;
        return n;
    }
    std::vector<std::pair<int, int>> seen;
};

class ForgingFixture : public bagtest::BagFixture {
  protected:
    void SetUp() override {
        BagFixture::SetUp();
        // Sound effects on, the audio log empty: what the screen plays is heard.
        m_bEffects = qorAudio::getEffectOpen();
        qorAudio::setEffectOpen(true);
        engine::AudioEngine::getInstance()->clearCallLog();
        manager()->getLayerInfo("xpZhuangBei")->setCreateLayerFunc(&qorCreateLayer<xpZhuangBei>);
        // As the launch does: the click of every menu item.
        qorComMenuItemDelegate::sharedComMenuItemDelegate();
        guide()->closeGuide(true);
        TOVRA::Role* r = role();
        r->m_strName = String(u8"流云");
        r->m_nJob = 1;
        r->setLevel(kRoleLevel);
        r->m_nGold = kRoleGold;
        r->m_nDiamond = kRoleDiamonds;
        wear(kHelmet, 0, u8"青铜头盔", 3);
        wear(kArmour, 4, u8"皮甲", 1);
        wear(kWeapon, 6, u8"铁剑", 0);
        wear(kMount, 10, u8"战马", 0);
        // Every detail asked for is answered (the busy spinner of the request would take the touches).
        EQUIPMENT_SendEquipStrengthenDetail detail;
        fillDetail(detail, kHelmet, 3, "10", 1200, u8"生命&+120;防御&+35", u8"+150;+42");
        answerDetails(detail);
    }
    void TearDown() override {
        takeFloating();
        net()->unRegisterHandleSegment(&m_tWitness);
        guide()->closeGuide(false);
        qorAudio::setEffectOpen(m_bEffects);
        BagFixture::TearDown();
    }

    static xpGuideManagement* guide() { return xpGuideManagement::sharedXpGuideManagement(); }

    // ---- the role's pieces and mercenaries ----
    static records::EquipmentRecord piece(int makeId, int slot, const std::string& name, int level) {
        records::EquipmentRecord record;
        record.makeId = makeId;
        record.itemId = 6000 + makeId;
        record.slot = slot;
        record.name = name;
        record.strengthenWord = level;
        record.quality = 2;
        return record;
    }
    void wear(int makeId, int slot, const std::string& name, int level) {
        role()->m_pEquipments->setObject(equipment(piece(makeId, slot, name, level)), slot);
    }
    // A mercenary of that id wearing the pieces given.
    xpYongBingDes* mercenary(int id, const std::string& name, const std::vector<records::EquipmentRecord>& worn) {
        records::MercenaryRecord record;
        record.id = id;
        record.name = name;
        Rows equipments{i8(static_cast<int>(worn.size()))};
        for (const records::EquipmentRecord& w : worn) equipments = equipments + w.rows();
        record.equipments = equipments;
        records::RecordStream in(record.rows());
        xpYongBingDes* read = keep(xpYongBingDes::create());
        read->load(in.get());
        return read;
    }
    static void hire(const std::vector<xpYongBingDes*>& mercenaries) {
        engine::Array* list = engine::Array::create();
        for (xpYongBingDes* m : mercenaries) list->addObject(m);
        role()->setMercenaryList(list);
    }

    // ---- the screen ----
    // Opened as the heads-up layer does (queued), with the frame that opens it.
    xpZhuangBei* openScreen() {
        manager()->pushLayer("xpZhuangBei", 0, true);
        frames(1);
        return dynamic_cast<xpZhuangBei*>(manager()->getLayer("xpZhuangBei"));
    }
    // Opened, its first request (70/3 for the helmet) taken from the server's
    // queue, its answer shown and its opening scale run out.
    xpZhuangBei* openSettled() {
        xpZhuangBei* screen = openScreen();
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(sent(70, 3).has_value());
        settle();
        frames(30);
        return screen;
    }
    // Every later request of 70/3 is answered with the detail (what was scripted before goes).
    void answerDetails(EQUIPMENT_SendEquipStrengthenDetail& detail) {
        m_tServer.clearScript();
        m_tServer.script(70, 3, peer::GameTestReply::of(detail));
        // The refine tab waits for its detail too: an empty one of the helmet.
        EQUIPMENT_SendEquipRefineDetail refine;
        refine.setMakeId(kHelmet);
        m_tServer.script(70, 15, peer::GameTestReply::of(refine));
    }
    // Frames until no request waits for its reply and the busy spinner is gone.
    void settle() {
        EXPECT_TRUE(framesUntil([] { return waiting() == 0 && !spinnerShown(); }, 30000));
    }
    static unsigned int waiting() {
        NetSocketConnection* connection = net()->getNetSocketConnection();
        return connection != nullptr ? connection->getConnection()->getWatchCount() : 0;
    }
    static bool spinnerShown() {
        ErrShowLayer* layer = NotifyManager::shareNotifyManager()->getErrShowLayer();
        return layer != nullptr && layer->getCircleLoading() != nullptr &&
               layer->getCircleLoading()->getParent() != nullptr;
    }

    // ---- messages ----
    // The server pushes the message (in a packet of that serial: the answer to the request
    // sent in it); frames until the client has dispatched it.
    void arrive(AbstractData& message, std::optional<int32_t> serial = std::nullopt) {
        peer::GameTestReply reply = peer::GameTestReply::of(message);
        if (serial.has_value()) reply.packets[0].serial = *serial;
        ASSERT_TRUE(m_tServer.push(0, reply));
        const size_t before = m_nArrived;
        Counter probe(&m_nArrived, message.getMainType(), message.getSubType());
        net()->registerHandleSegment(handlesegment_selector(&Counter::onMessage), &probe, message.getMainType(), 1);
        nettest::HandlersOf registered(&probe);
        EXPECT_TRUE(framesUntil([&] { return m_nArrived > before; })) << "the message never arrived";
        net()->unRegisterHandleSegment(&probe);
        frames(1);
    }
    // A witness behind the screen's handlers for the main type.
    Witness& watch(int mainType) {
        net()->registerHandleSegment(handlesegment_selector(&Witness::onMessage), &m_tWitness, mainType, 0);
        return m_tWitness;
    }
    static DynArray<DynArray<signed char>> elements(const std::vector<DynArray<signed char>>& list) {
        DynArray<DynArray<signed char>> out(static_cast<int>(list.size()));
        for (size_t i = 0; i < list.size(); ++i) out[static_cast<int>(i)] = list[i];
        return out;
    }
    // The role's changed pieces (kind 12).
    static DynArray<signed char> changedPieces(const std::vector<records::EquipmentRecord>& pieces) {
        Rows body{i8(static_cast<int>(pieces.size()))};
        for (const records::EquipmentRecord& p : pieces) body = body + p.rows();
        return records::itemElement(12, body);
    }
    // The role's gold raised (kind 1, attribute 65 is the gold).
    static DynArray<signed char> goldAdded(int amount) {
        return records::itemElement(1, {i8(1), i8(65), i32(amount)});
    }
    static void fillDetail(EQUIPMENT_SendEquipStrengthenDetail& detail, int makeId, int level,
                           const std::string& required, int cost, const std::string& now,
                           const std::string& next) {
        detail.setMakeId(makeId);
        detail.setCurStrengthLev(static_cast<signed char>(level));
        detail.setStrengthLevDesc(required);
        detail.setNeedMoney(cost);
        detail.setCurPropDesc(now);
        detail.setNextPropDesc(next);
    }

    // ---- looking ----
    static std::string captionOf(engine::Node* item) {
        std::vector<std::string> texts;
        labelTexts(item, texts);
        return texts.empty() ? std::string() : texts.front();
    }
    static engine::Point middleOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    void tap(engine::Node* node) {
        const engine::Point at = middleOf(node);
        press(at.x, at.y);
        frames(1);
        release(at.x, at.y);
        frames(1);
    }
    // A drag from the node's middle by dx, 10 points a frame, lifted, and the page snap run out.
    void drag(engine::Node* node, float dx) {
        const engine::Point from = middleOf(node);
        press(from.x, from.y);
        frames(1);
        const int steps = static_cast<int>(std::abs(dx) / 10);
        for (int i = 1; i <= steps; ++i) {
            move(from.x + dx * i / steps, from.y);
            frames(1);
        }
        release(from.x + dx, from.y);
        frames(90);
    }
    // The floating texts of the notice manager, shown or queued (both emptied).
    std::vector<std::string> takeFloating() { return noticetest::takeFloatingTexts(root()); }
    static engine::Color3 colourOf(engine::Node* node) {
        auto* tint = dynamic_cast<engine::Tintable*>(node);
        return tint != nullptr ? tint->getColor() : engine::Color3();
    }

    // The effects played whose file holds the name.
    static int effectsPlayed(const char* name) {
        int n = 0;
        for (const std::string& call : engine::AudioEngine::getInstance()->callLog()) {
            n += call.find(name) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    Witness m_tWitness;

  private:
    // Notes the arrival of one message type and passes it on.
    class Counter : public engine::Object {
      public:
        Counter(size_t* count, int mainType, int subType) : m_pCount(count), m_nMain(mainType), m_nSub(subType) {}
        bool onMessage(AbstractData* message) {
            if (message->getMainType() == m_nMain && message->getSubType() == m_nSub) ++*m_pCount;
            return false;
        }

      private:
        size_t* m_pCount;
        int m_nMain;
        int m_nSub;
    };
    size_t m_nArrived = 0;
    bool m_bEffects = true;
};

}  // namespace forgingtest
