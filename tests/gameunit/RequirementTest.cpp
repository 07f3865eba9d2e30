// Requirement records of every kind: fields and description lines, the timed
// goal on the engine clock, and the written form read back.
#include <functional>
#include <string>
#include <vector>

#include "gameunit/GameItem.h"
#include "gameunit/RecordFixture.h"
#include "gameunit/Requirement.h"
#include "support/records/GameRecords.h"

namespace recordtest {
namespace {

using records::i16;
using records::i32;
using records::RecordStream;
using records::Rows;
using records::text;
using TOVRA::Requirement;

class RequirementTest : public RecordFixture {
  protected:
    // Reads a record and checks that no byte is left over, so a field the reader skips shows up
    // here even when the other fields look right.
    static Requirement* loaded(const Rows& rows) {
        RecordStream in(rows);
        Requirement* requirement = Requirement::create();
        EXPECT_TRUE(requirement->load(in.get()));
        EXPECT_EQ(in.left(), 0);
        return requirement;
    }
};

// A requirement's kind and state with the rows that follow them in the record. fields may be null
// when the description line is check enough.
struct KindCase {
    const char* name;
    int kind;
    // State 3 adds the finished suffix whatever the counts say: the first kind 1 case stands at 3
    // of 10 and still shows it. Kind 11 with a target of 0 shows neither counts nor suffix.
    int state;
    Rows body;
    std::string desc;
    std::function<void(Requirement*)> fields;
};

// Feeds both the field test and the write-back test, so a case added here goes through both. Kind
// 7 is left to the timed test, because the cases here must report a passed time of -1, while a
// timed goal reports 0 right after loading. Kind 40 stands for a kind the reader doesn't know: it
// loads from an empty body and has an empty description.
std::vector<KindCase> kindCases() {
    return {
        {"0 text with a place",
         0,
         2,
         {text(u8"找到村长"), i16(3), i16(10), i16(11), text("Village")},
         u8"找到村长",
         [](Requirement* r) {
             // The three shorts are read as map, x and y. Here the place text follows them; in
             // kinds 1, 2 and 6 it comes before them.
             EXPECT_EQ(r->m_nMapId, 3);
             EXPECT_EQ(r->m_nX, 10);
             EXPECT_EQ(r->m_nY, 11);
             EXPECT_EQ(r->m_strPlaceText, "Village");
         }},
        {"1 kill, finished",
         1,
         3,
         {text("Wolf"), i32(3), i32(10), text("Forest"), i16(4), i16(5), i16(6), i32(-1)},
         u8"杀死 Wolf [3/10](完成)",
         [](Requirement* r) {
             EXPECT_EQ(r->m_nMapId, 4);
             // -1 is also what m_nValueM holds when a record leaves it out, so it is the open case
             // below, with 8, that shows the last int is really read.
             EXPECT_EQ(r->m_nValueM, -1);
             EXPECT_EQ(r->m_strPlaceText, "Forest");
         }},
        {"1 kill, open",
         1,
         2,
         {text("Wolf"), i32(3), i32(10), text(""), i16(4), i16(5), i16(6), i32(8)},
         u8"杀死 Wolf [3/10]",
         [](Requirement* r) { EXPECT_EQ(r->m_nValueM, 8); }},
        {"2 items",
         2,
         2,
         {i32(71), i32(72), text("Herb"), i32(1), i32(4), text("Hill"), i16(7), i16(8), i16(9), text("Tom"),
          i32(12)},
         "Herb [1/4]",
         [](Requirement* r) {
             // Stops this lambda before a null item is used; it doesn't end the test that called
             // it.
             ASSERT_NE(r->getItem(), nullptr);
             EXPECT_EQ(r->getItem()->m_nMakeId, 71);
             EXPECT_EQ(r->getItem()->m_nIconId, 72);
             EXPECT_EQ(r->m_strTargetName, "Tom");
             EXPECT_EQ(r->m_nValueM, 12);
             EXPECT_EQ(r->m_nY, 9);
         }},
        {"3 none", 3, 2, {}, "", nullptr},
        {"4 action on a target",
         4,
         3,
         {text("Talk to"), text("Lin"), i32((5 << 16) | 0xBEEF), text("Town"), i32(-1)},
         u8"Talk to Lin(完成)",
         [](Requirement* r) {
             EXPECT_EQ(r->m_nMapId, 5);  // the high 16 bits, whatever the low ones hold
             // The int is kept whole as the target id, 376559, while the map is just its upper
             // half: 376559 >> 16 is 5.
             EXPECT_EQ(r->m_nTargetId, (5 << 16) | 0xBEEF);
             EXPECT_EQ(r->m_strPlaceText, "Town");
         }},
        {"5 none", 5, 2, {}, "", nullptr},
        {"6 items, short form",
         6,
         2,
         {i32(81), i32(82), text("Ore"), i32(2), i32(2), text(""), i16(1), i16(2), i16(3)},
         "Ore [2/2]",
         [](Requirement* r) {
             ASSERT_NE(r->getItem(), nullptr);
             EXPECT_EQ(r->getItem()->m_nMakeId, 81);
             // Kind 6 has the rows of kind 2 without the target name and the last int, so
             // m_nValueM keeps its default.
             EXPECT_EQ(r->m_nValueM, -1);
         }},
        {"8 camp 0", 8, 2, {i32(0), i32(1), i32(5)}, u8"杀死 人族玩家 [1/5]", nullptr},
        {"8 camp 1", 8, 2, {i32(1), i32(1), i32(5)}, u8"杀死 魔族玩家 [1/5]", nullptr},
        {"8 camp 4", 8, 3, {i32(4), i32(5), i32(5)}, u8"杀死 全部玩家 [5/5](完成)", nullptr},
        {"8 camp 7",
         8,
         2,
         {i32(7), i32(0), i32(5)},
         u8"杀死 其他玩家 [0/5]",
         [](Requirement* r) { EXPECT_EQ(r->m_nCamp, 7); }},
        {"9 level",
         9,
         2,
         {i32(30), text(u8"达到30级")},
         u8"达到30级",
         [](Requirement* r) { EXPECT_EQ(r->m_nTargetCount, 30); }},
        {"10 wanted", 10, 2, {i32(999), text("Bandit"), i32(0), i32(1)}, u8"通缉 Bandit [0/1]", nullptr},
        {"11 counted", 11, 2, {i32(2), i32(3), text("Gems")}, "Gems [2/3]", nullptr},
        {"11 without target", 11, 3, {i32(2), i32(0), text("Gems")}, "Gems", nullptr},
        {"12 counted with text",
         12,
         2,
         {i16(1), i16(6), text("Tower"), i32(0x70009), i32(4)},
         "Tower [1/6]",
         [](Requirement* r) {
             // 0x70009 has 7 in its upper half and 9 in its lower. Kind 4 takes its map from the
             // opposite half, so the two readers can't share that step.
             EXPECT_EQ(r->m_nMapId, 9);  // the low 16 bits
             EXPECT_EQ(r->m_nValueM, 4);
         }},
        {"13 without target", 13, 2, {i16(1), i16(0), text("Gate"), i32(2), i32(-1)}, "Gate", nullptr},
        {"14 without target", 14, 2, {i32(0), i32(0), text("Dice")}, "Dice", nullptr},
        {"15 counted", 15, 2, {i32(1), i32(2), text("Run")}, "Run [1/2]", nullptr},
        {"16 without target", 16, 2, {i32(1), i32(0), text("Pray")}, "Pray", nullptr},
        {"17 counted",
         17,
         2,
         {text("Star"), i32(6), i32(3), i32(1)},
         "Star [1/3]",
         [](Requirement* r) { EXPECT_EQ(r->m_nValueK, 6); }},
        {"17 without target", 17, 2, {text("Star"), i32(6), i32(0), i32(1)}, "Star", nullptr},
        {"18 without target",
         18,
         2,
         {text("Moon"), i32(6), i32(0), i32(3)},
         "Moon",
         [](Requirement* r) {
             // The rows are laid out as in kind 17, but the last int goes elsewhere. Here 3 lands
             // in m_nValueM and the done count stays 0, whereas in kind 17 the last int is the 1
             // of [1/3].
             EXPECT_EQ(r->m_nValueM, 3);
             EXPECT_EQ(r->m_nDoneCount, 0);
         }},
        {"unknown kind", 40, 2, {}, "", nullptr},
    };
}

TEST_F(RequirementTest, EveryKindReadsItsFieldsAndDescribesItself) {
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.name);
        Requirement* requirement = loaded(records::requirementRecord(61, c.kind, c.state, c.body));
        EXPECT_EQ(requirement->m_nId, 61);
        EXPECT_EQ(requirement->m_cKind, c.kind);
        EXPECT_EQ(requirement->m_cState, c.state);
        EXPECT_EQ(requirement->getDesc(), c.desc);
        EXPECT_EQ(requirement->getPassTime(), -1);
        if (c.fields) c.fields(requirement);
        // These are the kinds in the table that carry an item.
        if (c.kind == 2 || c.kind == 6) {
            // The drain drops what the pool still holds, so without this retain the requirement
            // would be gone before its item is looked at. The one reference left on the item is
            // then the requirement's own.
            requirement->retain();
            engine::PoolManager::drainMainPool();
            EXPECT_EQ(requirement->getItem()->retainCount(), 1u);  // no icon download holds it
            requirement->release();
        }
    }
}

TEST_F(RequirementTest, DefaultsForFieldsARecordLeavesOut) {
    Requirement* requirement = loaded(records::requirementRecord(1, 3, 2, {}));
    EXPECT_EQ(requirement->m_nX, -1);
    EXPECT_EQ(requirement->m_nY, -1);
    EXPECT_EQ(requirement->m_nMapId, -1);
    EXPECT_EQ(requirement->m_nValueM, -1);
    EXPECT_EQ(requirement->m_nDoneCount, 0);
    EXPECT_EQ(requirement->getItem(), nullptr);
    // Not timed: the passed time is -1, so the time is "up" only for a limit of -1 or less.
    EXPECT_FALSE(requirement->checkTime());
    // The done count doubles as the time limit, so lowering it to -1 makes the passed time of -1
    // reach it.
    requirement->m_nDoneCount = -1;
    EXPECT_TRUE(requirement->checkTime());
    // Reaching the limit finishes timed goals only; this kind 3 requirement stays open although
    // checkTime() is true.
    EXPECT_FALSE(requirement->isFinished());
    EXPECT_EQ(Requirement::create()->m_cState, 2);
}

TEST_F(RequirementTest, TimedGoalCountsDownOnTheEngineClock) {
    struct Case {
        int limit;
        // The description right after loading. Parts that are zero are left out: 3725 seconds is 1
        // hour, 2 minutes and 5 seconds, but 60 shows minutes alone and 7200 hours alone.
        std::string fresh;
    };
    for (const Case& c :
         std::vector<Case>{{3725, u8"1小时2分5秒 后完成"}, {60, u8"1分 后完成"}, {7200, u8"2小时 后完成"}}) {
        SCOPED_TRACE(c.limit);
        Requirement* requirement = loaded(records::requirementRecord(2, 7, 2, {i32(c.limit)}));
        EXPECT_EQ(requirement->m_nDoneCount, c.limit);
        // The manual clock doesn't move between loading and this check, so exactly 0 can be
        // expected.
        EXPECT_EQ(requirement->getPassTime(), 0);
        EXPECT_EQ(requirement->getDesc(), c.fresh);
        EXPECT_FALSE(requirement->isFinished());
        // Leaves one second of the limit, the last moment at which the goal must still be open.
        // For 3725 that is 3724 seconds passed.
        advanceMs((c.limit - 1) * 1000LL);
        EXPECT_EQ(requirement->getPassTime(), c.limit - 1);
        EXPECT_EQ(requirement->getDesc(), u8"1秒 后完成");
        EXPECT_FALSE(requirement->isFinished());
        advanceMs(1000);
        EXPECT_EQ(requirement->getDesc(), u8"完成");
        EXPECT_TRUE(requirement->checkTime());
        // Neither getDesc() nor checkTime() changes the state, even with the time up. isFinished()
        // is the call that moves it from 2 to 3, so this check has to come before it.
        EXPECT_EQ(requirement->m_cState, 2);
        EXPECT_TRUE(requirement->isFinished());
        EXPECT_EQ(requirement->m_cState, 3);
        advanceMs(5000);
        // Well past the limit the time text is empty, not a negative remainder.
        EXPECT_EQ(requirement->getTimeString(), "");
    }
}

TEST_F(RequirementTest, WrittenFormOfEveryKindReadsBackEqual) {
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.name);
        const Rows rows = records::requirementRecord(61, c.kind, c.state, c.body);
        Requirement* requirement = loaded(rows);
        DynArray<signed char> written = requirement->toByte();
        // Kind 10 keeps nothing of its skipped int, kind 12 only the low half of its map int.
        if (c.kind != 10 && c.kind != 12) {
            EXPECT_EQ(written, records::write(rows));
        }
        // This part covers kinds 10 and 12 as well. Whatever the first write dropped, the copy
        // must give the same description and write the same bytes again, so repeated saving loses
        // nothing more.
        RecordStream again(written);
        Requirement* copy = Requirement::create();
        ASSERT_TRUE(copy->load(again.get()));
        EXPECT_EQ(again.left(), 0);
        EXPECT_EQ(copy->getDesc(), requirement->getDesc());
        EXPECT_EQ(copy->toByte(), written);
    }
    // A timed goal with the clock not advanced writes its limit unchanged.
    const Rows timed = records::requirementRecord(2, 7, 2, {i32(3725)});
    EXPECT_EQ(loaded(timed)->toByte(), records::write(timed));
    Requirement* later = loaded(timed);
    // The written form holds the time that remains, not the original limit: 3725 - 725 = 3000
    // seconds. Writing 3725 again would give the copy its full time back.
    advanceMs(725000);
    RecordStream again(later->toByte());
    Requirement* copy = Requirement::create();
    ASSERT_TRUE(copy->load(again.get()));
    EXPECT_EQ(copy->m_nDoneCount, 3000);
}

}  // namespace
}  // namespace recordtest
