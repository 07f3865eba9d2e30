// The shared mercenary skill data: its holders, its requests to the loopback
// game server, and its reading of the skill, cool-down and inheritance
// replies, whole records only.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MERCENARY.h"
#include "engine/base/Array.h"
#include "gameunit/Skill.h"
#include "support/battle/BattleRecordWriter.h"
#include "ui/yongbing/KMercenarySkillData.h"
#include "ui/yongbing/YongBingFixture.h"

namespace {

using records::i8;
using records::Rows;

// Holds one reference to the shared data for the length of a test. A test that lets go of it must
// retain again before it ends, since TearDown releases through m_pData.
class KMercenarySkillDataTest : public yongbingtest::YongBingFixture {
  protected:
    void SetUp() override {
        YongBingFixture::SetUp();
        m_pData = KMercenarySkillData::retainData();
    }
    // The hold taken in SetUp has to be the last one, so a test that retains without releasing
    // fails here instead of passing its state on to the next. The data goes before the base
    // fixture is torn down, the reverse of SetUp.
    void TearDown() override {
        m_pData->release();
        EXPECT_EQ(KMercenarySkillData::getData(), nullptr);
        YongBingFixture::TearDown();
    }
    // The slot list as the server packs it.
    static DynArray<signed char> packed(const Rows& rows) {
        return battlerec::toArray(battlerec::gzip(records::writeString(rows)));
    }
    // Drops bytes from the end of an unpacked record list, so that the last record is incomplete
    // while the count in front still promises it. The number dropped must not exceed the length:
    // the unsigned subtraction would wrap and substr would return the whole string.
    static DynArray<signed char> cut(const Rows& rows, int dropped) {
        const std::string bytes = records::writeString(rows);
        return records::bytesOf(bytes.substr(0, bytes.size() - static_cast<size_t>(dropped)));
    }
    // Writes an empty slot as -1, which lets the tables below describe slots as plain lists of
    // ids.
    static int skillId(TOVRA::Skill* skill) { return skill != nullptr ? skill->getId() : -1; }
    std::vector<int> canLearn() const {
        std::vector<int> ids;
        // Walks up to the first null, so it relies on an index past the end giving null and needs
        // no separate count.
        for (int i = 0; m_pData->getCanLearnSkillByIndex(i) != nullptr; ++i) {
            ids.push_back(m_pData->getCanLearnSkillByIndex(i)->getId());
        }
        return ids;
    }
    // Keeps the empty slots as -1 instead of skipping them, so that a skill landing in the wrong
    // slot shows up in the comparison.
    static std::vector<int> slots(xpYongBingDes* mercenary) {
        std::vector<int> ids;
        for (int i = 0; i < mercenary->skills.length(); ++i) ids.push_back(skillId(mercenary->skills[i].Ptr()));
        return ids;
    }
    KMercenarySkillData* m_pData = nullptr;
};

TEST_F(KMercenarySkillDataTest, TwoHoldersShareOneObjectUntilTheLastLetsGo) {
    // The fixture's own hold is dropped first. Otherwise the object would outlive both holders and
    // the checks for a null pointer would fail.
    m_pData->release();
    ASSERT_EQ(KMercenarySkillData::getData(), nullptr);
    KMercenarySkillData* first = KMercenarySkillData::retainData();
    KMercenarySkillData* second = KMercenarySkillData::retainData();
    ASSERT_EQ(first, second);
    first->m_mercenaryId = 7;
    first->release();
    ASSERT_EQ(KMercenarySkillData::getData(), second);
    EXPECT_EQ(second->m_mercenaryId, 7) << "the state stays for the holder left";
    second->release();
    EXPECT_EQ(KMercenarySkillData::getData(), nullptr);

    // A new one starts afresh.
    m_pData = KMercenarySkillData::retainData();
    EXPECT_EQ(m_pData->m_mercenaryId, -1);
    EXPECT_EQ(m_pData->m_skillPos, -1);
    EXPECT_EQ(m_pData->m_selectIndex, -1);
    EXPECT_EQ(m_pData->m_targetMercenaryId, -1);
    EXPECT_EQ(m_pData->m_pillInfo.itemId, -1);
    EXPECT_EQ(m_pData->m_pillInfo.needCount, 1);
    EXPECT_FALSE(m_pData->m_isUsePill);
    EXPECT_EQ(m_pData->m_inheritPreview.skillLevels.length(), 0);

    // The engine's own release (a pool's or a container's) clears the pointer too.
    KMercenarySkillData* pooled = KMercenarySkillData::retainData();
    pooled->release();
    static_cast<engine::Object*>(m_pData)->release();
    EXPECT_EQ(KMercenarySkillData::getData(), nullptr);
    m_pData = KMercenarySkillData::retainData();
}

TEST_F(KMercenarySkillDataTest, RequestsWaitForTheirReplies) {
    struct Case {
        int sub;
        std::function<int()> send;
        std::function<void(const peer::GameTestMessage&)> check;
    };
    // Each row pairs a sub type with the call that should send it, and with a check of its fields
    // where the request has some. The ids, slots and skills differ within a row so that swapped
    // arguments show. The use of the pill travels as a number: true arrives as 1, false as 0.
    const Case cases[] = {
        {30, [] { return KMercenarySkillData::sMERCENARY_GetMercenarySkillCd(); }, nullptr},
        {40, [] { return KMercenarySkillData::sMERCENARY_ResetMercenarySkillCd(); }, nullptr},
        {32, [] { return KMercenarySkillData::sMERCENARY_GetMercenaryPosSkillList(7, 3); },
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<MERCENARY_GetMercenaryPosSkillList>()->getMerId(), 7);
             EXPECT_EQ(m.as<MERCENARY_GetMercenaryPosSkillList>()->getPosIdx(), 3);
         }},
        {34, [] { return KMercenarySkillData::sMERCENARY_LearnMercenarySkill(7, 2, 301); },
         [](const peer::GameTestMessage& m) {
             auto* learn = m.as<MERCENARY_LearnMercenarySkill>();
             EXPECT_EQ(learn->getMerId(), 7);
             EXPECT_EQ(learn->getPosIdx(), 2);
             EXPECT_EQ(learn->getSkillId(), 301);
         }},
        {37, [] { return KMercenarySkillData::sMERCENARY_ReplaceMercenarySkill(7, 1, 302); },
         [](const peer::GameTestMessage& m) {
             auto* replace = m.as<MERCENARY_ReplaceMercenarySkill>();
             EXPECT_EQ(replace->getMerId(), 7);
             EXPECT_EQ(replace->getPosIdx(), 1);
             EXPECT_EQ(replace->getSkillId(), 302);
         }},
        {45, [] { return KMercenarySkillData::sMERCENARY_GetMercenaryInheritDetail(7); },
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<MERCENARY_GetMercenaryInheritDetail>()->getMerId(), 7);
         }},
        {47, [] { return KMercenarySkillData::sMERCENARY_GetMercenaryInheritPreview(7, 8, true); },
         [](const peer::GameTestMessage& m) {
             auto* preview = m.as<MERCENARY_GetMercenaryInheritPreview>();
             EXPECT_EQ(preview->getMerId(), 7);
             EXPECT_EQ(preview->getTargetMerId(), 8);
             EXPECT_EQ(preview->getUseItem(), 1);
         }},
        {49, [] { return KMercenarySkillData::sMERCENARY_MercenaryInherit(7, 8, false); },
         [](const peer::GameTestMessage& m) {
             auto* inherit = m.as<MERCENARY_MercenaryInherit>();
             EXPECT_EQ(inherit->getMerId(), 7);
             EXPECT_EQ(inherit->getTargetMerId(), 8);
             EXPECT_EQ(inherit->getUseItem(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        // No reply comes in this test, so the holds on the spinner pile up from case to case.
        // Comparing with the count just before the send keeps the cases independent of one
        // another.
        const int holds = spinnerHolds();
        EXPECT_EQ(c.send(), 0);
        auto got = sent(60, static_cast<signed char>(c.sub));
        ASSERT_TRUE(got.has_value());
        ASSERT_NE(got->message, nullptr);
        // The requests without fields have an empty function here, and calling that would throw.
        if (c.check) c.check(*got);
        EXPECT_EQ(spinnerHolds(), holds + 1) << "it waits for its reply";
    }
    // The notify manager is shared, so the holds left without an answer are cleared before the
    // test ends.
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
}

TEST_F(KMercenarySkillDataTest, ASlotListKeepsItsWholeRecordsForTheCurrentSlotOnly) {
    mercenaryWithSlots(7, 6);
    m_pData->m_mercenaryId = 7;
    m_pData->m_skillPos = 2;
    struct Case {
        const char* name;
        int merId, posIdx;
        DynArray<signed char> bytes;
        std::vector<int> listed;
    };
    // The list starts with a count byte, followed by that many records. The reply carries it
    // gzipped, unlike the single skill and whole-mercenary replies further down, which carry plain
    // bytes.
    const Rows two = Rows{i8(2)} + skill(501, 2) + skill(502, 2);
    const std::string whole = records::writeString(two);
    // Mercenary 7 and slot 2 are current, so the second and third rows are dropped for not
    // matching. In the cut row the count still says two but the last three bytes are gone: 501 is
    // whole and stays, 502 is left out. That row is cut before packing, so the gzip data itself is
    // sound and the shortage shows up in the records.
    const Case cases[] = {
        {"two records", 7, 2, packed(two), {501, 502}},
        {"another slot", 7, 3, packed(two), {}},
        {"another mercenary", 8, 2, packed(two), {}},
        {"none", 7, 2, packed({i8(0)}), {}},
        {"a negative count", 7, 2, packed(Rows{i8(-1)} + skill(501, 2)), {}},
        {"the second cut short", 7, 2,
         battlerec::toArray(battlerec::gzip(whole.substr(0, whole.size() - 3))), {501}},
        {"not packed", 7, 2, records::write(two), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever the reply, the list and its selection are emptied first.
        MERCENARY_SendMercenaryPosSkillList earlier;
        earlier.setMerId(7);
        earlier.setPosIdx(2);
        earlier.setSkillBytes(packed(Rows{i8(1)} + skill(500, 2)));
        // Skill 500 is in no expected list. Filling the list and the selection beforehand makes an
        // empty result prove that the reply cleared them, and not that they were empty all along.
        m_pData->netProtocolCallback(&earlier);
        m_pData->m_selectIndex = 0;
        MERCENARY_SendMercenaryPosSkillList list;
        list.setMerId(c.merId);
        list.setPosIdx(static_cast<signed char>(c.posIdx));
        list.setSkillBytes(c.bytes);
        EXPECT_FALSE(m_pData->netProtocolCallback(&list));
        EXPECT_EQ(canLearn(), c.listed);
        EXPECT_EQ(m_pData->m_selectIndex, -1);
    }
    // Both ends are tried: -1, and the index just past the last entry, which is 0 here because the
    // last case leaves the list empty.
    EXPECT_EQ(m_pData->getCanLearnSkillByIndex(-1), nullptr);
    EXPECT_EQ(m_pData->getCanLearnSkillByIndex(static_cast<int>(canLearn().size())), nullptr);
}

TEST_F(KMercenarySkillDataTest, ASkillUpdateFillsTheCurrentSlotPlaysAndAsksForItsListAgain) {
    // The cases share this mercenary, whose slot 2 starts empty. The row that succeeds has to come
    // last, because its skill stays in the slot and would spoil the -1 expected by the others.
    xpYongBingDes* mercenary = mercenaryWithSlots(7, 6);
    m_pData->m_mercenaryId = 7;
    struct Case {
        const char* name;
        int skillPos, merId, posIdx;
        DynArray<signed char> bytes;
        int slot2;  // the skill in slot 2 after it
        bool asks;
    };
    // In the row for slot 9 the chosen position is 9 too, so the reply matches the current slot
    // and is turned away by the number of slots alone. The slot array must keep its length of 6
    // and not grow to fit.
    const Case cases[] = {
        {"another mercenary", 2, 8, 2, records::write(skill(601, 2)), -1, false},
        {"another slot", 2, 7, 3, records::write(skill(601, 2)), -1, false},
        {"cut short", 2, 7, 2, cut(skill(601, 2), 2), -1, false},
        {"slot 9 of six", 9, 7, 9, records::write(skill(601, 9)), -1, false},
        {"the current slot", 2, 7, 2, records::write(skill(602, 2)), 602, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a done sound logged by an earlier case would count for the current one.
        engine::AudioEngine::getInstance()->clearCallLog();
        m_pData->m_skillPos = c.skillPos;
        MERCENARY_MercenarySkillUpdate update;
        update.setMerId(c.merId);
        update.setPosIdx(static_cast<signed char>(c.posIdx));
        update.setSkillBytes(c.bytes);
        EXPECT_FALSE(m_pData->netProtocolCallback(&update));
        EXPECT_EQ(skillId(mercenary->skills[2].Ptr()), c.slot2);
        EXPECT_EQ(mercenary->skills.length(), 6);
        EXPECT_EQ(played(KMercenarySkillData::kDoneSound), c.asks);
        // Filling the slot makes the old list of learnable skills out of date, so the same
        // mercenary and slot are asked for again. A reply that was turned away must not cause that
        // request.
        if (c.asks) {
            auto asked = sent(60, 32);
            ASSERT_TRUE(asked.has_value());
            EXPECT_EQ(asked->as<MERCENARY_GetMercenaryPosSkillList>()->getMerId(), 7);
            EXPECT_EQ(asked->as<MERCENARY_GetMercenaryPosSkillList>()->getPosIdx(), 2);
        } else {
            EXPECT_TRUE(nothingSent(60, 32));
        }
    }
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
}

TEST_F(KMercenarySkillDataTest, AllSkillsReplaceTheSlotsTheyNameAndNoOthers) {
    // A count comes first, then for each entry a flag byte, with a record behind it when the flag
    // is 1. Here five entries are named and the second is absent: 701, nothing, 703, 704, 705.
    const Rows five = Rows{i8(5), i8(1)} + skill(701, 0) + Rows{i8(0), i8(1)} + skill(703, 2) + Rows{i8(1)} +
                      skill(704, 3) + Rows{i8(1)} + skill(705, 4);
    struct Case {
        const char* name;
        int merId;
        DynArray<signed char> bytes;
        bool result;
        std::vector<int> slots;
    };
    // The slots start as -1, 700, -1. With five entries, 701 goes to slot 0, the absent entry
    // leaves 700 alone, 703 goes to slot 2, and the last two have no slot and are passed over,
    // still with a true result. In the cut row 701 is already placed when 702 turns out
    // incomplete, so it stays although the result is false.
    const Case cases[] = {
        {"more entries than slots", 7, records::write(five), true, {701, 700, 703}},
        {"every entry absent", 7, records::write({i8(3), i8(0), i8(0), i8(0)}), true, {-1, 700, -1}},
        {"a negative count", 7, records::write({i8(-2)}), true, {-1, 700, -1}},
        {"the second cut short", 7, cut(Rows{i8(2), i8(1)} + skill(701, 0) + Rows{i8(1)} + skill(702, 1), 4),
         false, {701, 700, -1}},
        {"a mercenary not held", 9, records::write(five), false, {-1, 700, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may fill slots, so the next one starts from a newly built mercenary. The pointer
        // has to be taken anew as well, because the old list is cleared.
        records::clearRoleModel();
        records::MercenaryRecord record;
        record.id = 7;
        record.skills = Rows{i8(3), i8(0), i8(1)} + skill(700, 1) + Rows{i8(0)};
        xpYongBingDes* mercenary = addMercenary(record);
        MERCENARY_SendMercenarySkill all;
        all.setMerId(c.merId);
        all.setSkillBytes(c.bytes);
        // m_mercenaryId is still -1 here. The mercenary is found by the id in the reply, unlike
        // the slot list and the skill update, which have to match the current one.
        EXPECT_EQ(m_pData->netProtocolCallback(&all), c.result);
        EXPECT_EQ(slots(mercenary), c.slots);
    }
}

TEST_F(KMercenarySkillDataTest, InheritanceRepliesCoolDownAndResults) {
    m_pData->m_mercenaryId = 7;
    // A pill reply for mercenary 8 while 7 is current must leave the defaults as they were. The
    // same item and count are then sent for 7, so the id is what decides.
    MERCENARY_SendMercenaryInheritDetail other;
    other.setMerId(8);
    other.setItemId(9001);
    other.setNeedCount(3);
    EXPECT_FALSE(m_pData->netProtocolCallback(&other));
    EXPECT_EQ(m_pData->m_pillInfo.itemId, -1);
    EXPECT_EQ(m_pData->m_pillInfo.needCount, 1);
    MERCENARY_SendMercenaryInheritDetail detail;
    detail.setMerId(7);
    detail.setDefaultRate(60);
    detail.setItemId(9001);
    detail.setNeedCount(3);
    detail.setDesc(u8"传承丹");
    EXPECT_TRUE(m_pData->netProtocolCallback(&detail));
    EXPECT_EQ(m_pData->m_pillInfo.defaultRate, 60);
    EXPECT_EQ(m_pData->m_pillInfo.itemId, 9001);
    EXPECT_EQ(m_pData->m_pillInfo.needCount, 3);
    EXPECT_EQ(m_pData->m_pillInfo.desc, u8"传承丹");

    MERCENARY_SendMercenaryInheritPreview preview;
    preview.setMerId(1);  // compared with nothing
    preview.setVeinsLevel(4);
    // A negative level is stored as it came; the data does not clamp it.
    preview.setTargetVeinsLevel(-2);
    preview.setSkillLevels(records::arrayOf<int>({3, 4}));
    preview.setTargetSkillLevels(records::arrayOf<int>({5}));
    EXPECT_TRUE(m_pData->netProtocolCallback(&preview));
    EXPECT_EQ(m_pData->m_inheritPreview.veinsLevel, 4);
    EXPECT_EQ(m_pData->m_inheritPreview.targetVeinsLevel, -2);
    ASSERT_EQ(m_pData->m_inheritPreview.skillLevels.length(), 2);
    EXPECT_EQ(m_pData->m_inheritPreview.skillLevels[1], 4);
    ASSERT_EQ(m_pData->m_inheritPreview.targetSkillLevels.length(), 1);

    MERCENARY_SendMercenarySkillCd cd;
    // 90 seconds at 60 a step is one full step and a started second one, so 2 × 2 gives 4;
    // rounding down would give 2.
    cd.setCdTime(90);
    cd.setCdCold(1);
    cd.setColdTime(5);
    cd.setClearFeeUnit(60);
    cd.setClearFee(2);
    EXPECT_FALSE(m_pData->netProtocolCallback(&cd));
    EXPECT_EQ(m_pData->m_cd.getCdTime(), 90);
    EXPECT_TRUE(m_pData->m_cd.isCold());
    EXPECT_EQ(m_pData->m_cd.computeToken(), 4) << "two started steps of 60 s at 2 each";

    struct Result {
        const char* name;
        std::function<bool()> deliver;
        bool answer;
        std::string notice;
        bool sound;
    };
    // The two results differ in what they show. Learning is silent on success apart from the sound
    // and gives its message on failure; inheritance gives its message both times and returns true
    // even when it failed. In the last row a main type of 61 makes the same message class pass
    // without any effect.
    const Result results[] = {
        {"learnt", [this] { MERCENARY_MercenarySkillResult r; r.setResult(1); r.setMsg(u8"成功");
                            return m_pData->netProtocolCallback(&r); }, false, "", true},
        {"not learnt", [this] { MERCENARY_MercenarySkillResult r; r.setResult(0); r.setMsg(u8"历练不足");
                                return m_pData->netProtocolCallback(&r); }, false, u8"历练不足", false},
        {"inherited", [this] { MERCENARY_MercenaryInheritResult r; r.setResult(1); r.setMsg(u8"传承成功");
                               return m_pData->netProtocolCallback(&r); }, true, u8"传承成功", true},
        {"not inherited", [this] { MERCENARY_MercenaryInheritResult r; r.setResult(0); r.setMsg(u8"失败");
                                   return m_pData->netProtocolCallback(&r); }, true, u8"失败", false},
        {"another main type", [this] { MERCENARY_MercenaryInheritResult r; r.setMainType(61);
                                       return m_pData->netProtocolCallback(&r); }, false, "", false},
    };
    for (const Result& r : results) {
        SCOPED_TRACE(r.name);
        engine::AudioEngine::getInstance()->clearCallLog();
        // The first row expects no notice, so messages left from before have to go first, and the
        // sound log likewise.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        EXPECT_EQ(r.deliver(), r.answer);
        EXPECT_EQ(floatingNotice(), r.notice);
        EXPECT_EQ(played(KMercenarySkillData::kDoneSound), r.sound);
    }
}

TEST_F(KMercenarySkillDataTest, TheCurrentMercenarysSlots) {
    records::MercenaryRecord record;
    record.id = 7;
    // Two slots, the first empty and the second holding 801.
    record.skills = Rows{i8(2), i8(0), i8(1)} + skill(801, 1);
    addMercenary(record);
    struct Case {
        int mercenaryId, pos;
        int count, skill;
    };
    // For mercenary 7 the count stays 2 whatever the position, and position 1 alone yields a
    // skill; 0 is empty, while 2 and -1 lie outside the slots. An id that is not held, 8 or -1,
    // gives a count of 0 and no skill, even at position 1.
    const Case cases[] = {{7, 1, 2, 801}, {7, 0, 2, -1}, {7, 2, 2, -1}, {7, -1, 2, -1}, {8, 1, 0, -1},
                          {-1, 1, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mercenaryId) + "/" + std::to_string(c.pos));
        m_pData->m_mercenaryId = c.mercenaryId;
        // hasSkillInCurPos takes no argument and goes by this field, while getSkillByPos is handed
        // the position. Setting both to the same value lets one expected skill check the two.
        m_pData->m_skillPos = c.pos;
        EXPECT_EQ(m_pData->getSkillCount(), c.count);
        EXPECT_EQ(skillId(m_pData->getSkillByPos(c.pos)), c.skill);
        EXPECT_EQ(m_pData->hasSkillInCurPos(), c.skill != -1);
    }
    // The id stays at 7 while the mercenary behind it is gone, so the count has to come from a
    // fresh look at the list and not from what the loop above found.
    records::clearRoleModel();
    m_pData->m_mercenaryId = 7;
    EXPECT_EQ(m_pData->getSkillCount(), 0) << "an empty list";
}

}  // namespace
