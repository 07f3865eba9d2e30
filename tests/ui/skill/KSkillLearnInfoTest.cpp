// The learning record: the skill record's fields in wire order, the
// prerequisite rows into their own members, a load that replaces, copies
// that stand alone, and bytes that end early.
#include <gtest/gtest.h>

#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"
#include "ui/skill/KSkillLearnInfo.h"

namespace {

using records::i32;
using records::i8;
using records::text;

// Loads a learning record from bytes that the test support writes and checks what ends up in its
// members. The base record holds a different number in every int field, so two reads that swap
// places cannot pass unseen. Each test adds its own prerequisite rows, turns the record into a
// stream, calls load and looks at the return value, the members and how far the stream was read.
records::SkillRecord learnable() {
    records::SkillRecord skill;
    skill.id = 3202;
    skill.iconId = 66;
    skill.name = u8"铁壁";
    skill.kind = -2;
    skill.curLevel = -1;
    skill.curEffect = u8"防御<c00ff00>5%</c>";
    skill.needLevel = 30;
    skill.upgradeCost = 700;
    skill.nextEffect = u8"防御8%";
    skill.desc = "second";
    skill.extraText = "third";
    skill.byteE = -7;
    skill.valueF = 123456;
    skill.learnItemId = 7001;
    skill.learnItemIconId = 69;
    skill.learnItemName = u8"技能书";
    skill.slot = 1;
    return skill;
}

TEST(KSkillLearnInfoTest, ReadsEveryFieldInWireOrder) {
    records::SkillRecord skill = learnable();
    // The count 2 is followed by four values a row. In the first row the further int is 55 and the
    // level is 4, so mixing up the two reads fails the checks on row 0.
    skill.withDepends(2, {i32(3101), i32(55), i32(4), text(u8"烈焰斩"), i32(3102), i32(66), i32(9), text("B")});
    records::RecordStream in(skill.rows());
    KSkillLearnInfo info;
    EXPECT_TRUE(info.load(*in.get()));
    // Nothing may be left over: a field that load skipped would leave bytes here and shift
    // whatever is read after it.
    EXPECT_EQ(in.left(), 0);
    EXPECT_EQ(info.m_nSkillId, 3202);
    EXPECT_EQ(info.m_nIconId, 66);
    EXPECT_EQ(info.m_strName, u8"铁壁");
    EXPECT_EQ(info.m_nKind, -2);
    EXPECT_EQ(info.m_nLevel, -1);
    EXPECT_EQ(info.m_strCurEffect, u8"防御<c00ff00>5%</c>");
    EXPECT_EQ(info.m_nNeedLevel, 30);
    EXPECT_EQ(info.m_nCost, 700);
    EXPECT_EQ(info.m_strNextEffect, u8"防御8%");
    EXPECT_EQ(info.m_strSecondText, "second");
    EXPECT_EQ(info.m_strThirdText, "third");
    ASSERT_EQ(info.m_vecDepends.size(), 2u);
    // Wire order id, further int, level, name; members id, name, level, further int.
    EXPECT_EQ(info.m_vecDepends[0].m_nSkillId, 3101);
    EXPECT_EQ(info.m_vecDepends[0].m_strName, u8"烈焰斩");
    EXPECT_EQ(info.m_vecDepends[0].m_nLevel, 4);
    EXPECT_EQ(info.m_vecDepends[0].m_nValue, 55);
    EXPECT_EQ(info.m_vecDepends[1].m_nSkillId, 3102);
    EXPECT_EQ(info.m_vecDepends[1].m_nValue, 66);
    EXPECT_EQ(info.m_nSpareByte, -7);
    EXPECT_EQ(info.m_nSpareInt, 123456);
    EXPECT_EQ(info.m_nCostItemId, 7001);
    EXPECT_EQ(info.m_nCostItemIconId, 69);
    EXPECT_EQ(info.m_strCostItemName, u8"技能书");
    EXPECT_EQ(info.m_nSlot, 1);
}

TEST(KSkillLearnInfoTest, ANoneOrNegativePrerequisiteCountReadsNoRowsAndTheSpareByteNext) {
    // With no rows to read, the spare byte comes straight after the texts and the count. Finding
    // -7 there and slot 1 at the end shows that a count of -3 neither moves the stream nor adds a
    // row.
    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        records::SkillRecord skill = learnable();
        skill.withDepends(count, {});
        records::RecordStream in(skill.rows());
        KSkillLearnInfo info;
        EXPECT_TRUE(info.load(*in.get()));
        EXPECT_TRUE(info.m_vecDepends.empty());
        EXPECT_EQ(info.m_nSpareByte, -7);
        EXPECT_EQ(info.m_nSlot, 1);
        EXPECT_EQ(in.left(), 0);
    }
}

TEST(KSkillLearnInfoTest, ASecondLoadReplacesAndACopyStandsAlone) {
    records::SkillRecord first = learnable();
    first.withDepends(2, {i32(1), i32(0), i32(1), text("a"), i32(2), i32(0), i32(2), text("b")});
    records::SkillRecord second = learnable();
    second.id = 3203;
    second.withDepends(1, {i32(9), i32(0), i32(9), text("z")});
    // Both records lie back to back in one stream, so the second load starts where the first one
    // stopped. The lists hold two rows and then one: a load that appended would end with three.
    records::RecordStream in(first.rows() + second.rows());
    KSkillLearnInfo info;
    ASSERT_TRUE(info.load(*in.get()));
    ASSERT_TRUE(info.load(*in.get()));
    EXPECT_EQ(info.m_nSkillId, 3203);
    ASSERT_EQ(info.m_vecDepends.size(), 1u);
    EXPECT_EQ(info.m_vecDepends[0].m_nSkillId, 9);

    // Changes to the copy's text, to a row inside its list and to the list's length must all stay
    // out of the source, so the rows have to be copied and not shared.
    KSkillLearnInfo copy(info);
    copy.m_strName = "changed";
    copy.m_vecDepends[0].m_strName = "changed";
    copy.m_vecDepends.push_back(KSkillLearnInfo::DependSkill());
    EXPECT_EQ(info.m_strName, u8"铁壁");
    EXPECT_EQ(info.m_vecDepends.size(), 1u);
    EXPECT_EQ(info.m_vecDepends[0].m_strName, "z");
    KSkillLearnInfo assigned;
    assigned = info;
    assigned.m_vecDepends.clear();
    EXPECT_EQ(info.m_vecDepends.size(), 1u);
    EXPECT_EQ(KSkillLearnInfo().m_nSkillId, -1);
}

TEST(KSkillLearnInfoTest, BytesCutAnywhereReportTheRecordUnfinishedAndKeepOnlyWholePrerequisites) {
    records::SkillRecord skill = learnable();
    skill.withDepends(3, {i32(1), i32(0), i32(1), text("a"), i32(2), i32(0), i32(2), text("b"), i32(3), i32(0),
                          i32(3), text("c")});
    const DynArray<signed char> bytes = records::write(skill.rows());
    // The loop stops one short of the full length, so each prefix lacks at least one byte and load
    // has to return false.
    for (int cut = 0; cut < bytes.length(); ++cut) {
        SCOPED_TRACE(cut);
        records::RecordStream in(bytes, cut);
        KSkillLearnInfo info;
        EXPECT_FALSE(info.load(*in.get()));
        EXPECT_TRUE(in.overRead());
        EXPECT_LE(info.m_vecDepends.size(), 3u);
        for (size_t i = 0; i < info.m_vecDepends.size(); ++i) {
            // Row i was written with id i + 1 and the letter 'a' + i. A row whose id arrived but
            // whose name did not would fail here, so a partly read row must not stay in the list.
            EXPECT_EQ(info.m_vecDepends[i].m_nSkillId, static_cast<int>(i) + 1);
            EXPECT_EQ(info.m_vecDepends[i].m_strName, std::string(1, static_cast<char>('a' + i)));
        }
    }
}

}  // namespace
