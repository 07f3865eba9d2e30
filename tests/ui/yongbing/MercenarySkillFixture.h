// Fixture for the mercenary skill windows: the mercenary fixture's scene and
// loopback game server, a host node at the middle of the window (the windows
// centre themselves on their parent's origin), the role's mercenaries with
// their skill slots, the slot lists packed as the server packs them, the
// cool-down and failure messages, and the client operation log.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MERCENARY.h"
#include "OPERATION.h"
#include "engine/base/Clock.h"
#include "engine/menu/MenuItem.h"
#include "qor/base/FloatingTexts.h"
#include "qor/base/qorErrProtocol.h"
#include "support/battle/BattleRecordWriter.h"
#include "ui/role/xpColdTimeManagement.h"
#include "ui/yongbing/KMercenarySkillData.h"
#include "ui/yongbing/YongBingFixture.h"

namespace yongbingtest {

class MercenarySkillFixture : public YongBingFixture {
  protected:
    static constexpr int kMercenary = 70;

    void SetUp() override {
        YongBingFixture::SetUp();
        role()->m_pMercenaries->removeAllObjects();
        xpColdTimeManagement::shareColdTimeManagement()->clearColdTimes();
        m_pHost = engine::Node::create();
        m_pHost->setPosition(engine::Point(480, 320));
        root()->addChild(m_pHost, 10);
    }
    void TearDown() override {
        m_pHost->removeFromParentAndCleanup(true);
        frames(2);
        role()->m_pMercenaries->removeAllObjects();
        xpColdTimeManagement::shareColdTimeManagement()->clearColdTimes();
        noticetest::takeFloatingTexts(root());
        YongBingFixture::TearDown();
    }

    // ---- records ----
    static records::SkillRecord skillRecord(int id, const std::string& name, int slot, int level = 2) {
        records::SkillRecord record;
        record.id = id;
        record.iconId = 61 + id % 5;
        record.name = name;
        record.curLevel = level;
        record.slot = slot;
        record.curEffect = u8"造成<cff0000>120%</c>的伤害";
        record.nextEffect = u8"造成<cff0000>150%</c>的伤害";
        record.upgradeCost = 800;
        record.valueF = 3600;
        record.learnItemId = 5001;
        record.learnItemIconId = 16;
        record.learnItemName = u8"技能书";
        return record;
    }
    // The mercenary with one entry per slot: a skill, or none for an empty slot.
    xpYongBingDes* mercenaryWith(const std::vector<std::optional<records::SkillRecord>>& slots,
                                 int id = kMercenary) {
        records::MercenaryRecord record;
        record.id = id;
        record.name = u8"山鹰";
        record.skills = records::Rows{records::i8(static_cast<int>(slots.size()))};
        for (const auto& slot : slots) {
            record.skills.push_back(records::i8(slot ? 1 : 0));
            if (slot) record.skills = record.skills + slot->rows();
        }
        return addMercenary(record);
    }
    // Four slots: two active skills, an empty active slot, a passive skill.
    xpYongBingDes* fourSlots() {
        return mercenaryWith({skillRecord(700, u8"烈焰斩", 0, 3), skillRecord(701, u8"疾风", 1), std::nullopt,
                              skillRecord(703, u8"坚韧", 3, 1)});
    }
    static DynArray<signed char> packed(const records::Rows& rows) {
        return battlerec::toArray(battlerec::gzip(records::writeString(rows)));
    }
    static void fillSlotList(MERCENARY_SendMercenaryPosSkillList& list, int pos,
                             const std::vector<records::SkillRecord>& skills, int merId = kMercenary) {
        records::Rows rows{records::i8(static_cast<int>(skills.size()))};
        for (const records::SkillRecord& skill : skills) rows = rows + skill.rows();
        list.setMerId(merId);
        list.setPosIdx(static_cast<signed char>(pos));
        list.setSkillBytes(packed(rows));
    }
    // The slot's list as the server answers 60/32.
    static peer::GameTestReply slotList(int pos, const std::vector<records::SkillRecord>& skills,
                                        int merId = kMercenary) {
        MERCENARY_SendMercenaryPosSkillList list;
        fillSlotList(list, pos, skills, merId);
        return peer::GameTestReply::of(list);
    }
    static std::vector<records::SkillRecord> candidates() {
        return {skillRecord(801, u8"寒冰箭", 2, 1), skillRecord(802, u8"雷霆一击", 2, 1)};
    }
    static void fillCoolDown(MERCENARY_SendMercenarySkillCd& cd, int seconds, bool cold, int unit, int fee) {
        cd.setCdTime(seconds);
        cd.setCdCold(cold ? 1 : 0);
        cd.setColdTime(0);
        cd.setClearFeeUnit(unit);
        cd.setClearFee(static_cast<signed char>(fee));
    }
    static peer::GameTestReply coolDown(int seconds, bool cold, int unit = 60, int fee = 5) {
        MERCENARY_SendMercenarySkillCd cd;
        fillCoolDown(cd, seconds, cold, unit, fee);
        return peer::GameTestReply::of(cd);
    }
    // A 60/31 dispatched as the connection dispatches a received one.
    static void deliverCoolDown(int seconds, bool cold, int unit = 60, int fee = 5) {
        MERCENARY_SendMercenarySkillCd cd;
        fillCoolDown(cd, seconds, cold, unit, fee);
        deliver(cd);
    }
    // The network layer's failure message for a request of 60/sub: a reply time-out (1) or a failed send (2),
    // of a request written at that second (-1: the clock's now).
    static void failure(int kind, int sub, int64_t sentSeconds = -1) {
        qorErrProtocol error;
        error.setMainType(qorErrProtocol::kMainType);
        error.setSubType(static_cast<signed char>(kind));
        error.setErrMainType(60);
        error.setErrSubType(static_cast<signed char>(sub));
        error.setSendTime(static_cast<int32_t>(sentSeconds >= 0 ? sentSeconds : nowSeconds()));
        deliver(error);
    }
    static int64_t nowSeconds() { return engine::Clock::getInstance().micros() / 1000000; }
    // Every request of that type sent so far, taken from the server's queue.
    int drain(signed char mainType, signed char subType, int waitMs = 150) {
        net()->sendNetData();
        int n = 0;
        while (m_tServer.waitForMessage(mainType, subType, waitMs)) ++n;
        return n;
    }
    // The operation log ids sent so far.
    std::vector<int> operLogs() {
        net()->sendNetData();
        std::vector<int> ids;
        while (std::optional<peer::GameTestMessage> log = m_tServer.waitForMessage(20, 120, 150)) {
            ids.push_back(log->as<OPERATION_ClientOperLog>()->getOperId());
        }
        return ids;
    }
    static int operId(int n) { return 2 << 24 | 5 << 16 | 2 << 8 | n; }
    static void advanceSeconds(double seconds) {
        engine::Clock::getInstance().advance(static_cast<int64_t>(seconds * 1000000));
    }
    // The text of the message box on the screen, "" when none.
    static std::string shownBox() {
        ErrShowLayer* boxes = NotifyManager::shareNotifyManager()->getErrShowLayer();
        CQNotifyMsg* box = boxes != nullptr ? boxes->getNotifyMsgBox() : nullptr;
        return box != nullptr ? box->getMsg() : std::string();
    }
    static bool isChildOf(engine::Node* node, engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (child == node) return true;
        }
        return false;
    }
    // The innermost menu item below the node that shows the caption (a cell's button, not the cell).
    static engine::MenuItem* itemWithCaption(engine::Node* node, const std::string& caption) {
        for (engine::Node* child : node->getChildren()) {
            if (engine::MenuItem* found = itemWithCaption(child, caption)) return found;
            auto* item = dynamic_cast<engine::MenuItem*>(child);
            if (item != nullptr && showsText(item, caption)) return item;
        }
        return nullptr;
    }

    engine::Node* m_pHost = nullptr;  // a child of the root
};

}  // namespace yongbingtest
