// Every record of the item, equipment, skill and buff readers cut at every
// byte offset: the reader reports failure, raises the past-the-end flag and
// builds no list entry from bytes past the end.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "gameunit/Friend.h"
#include "gameunit/GameItem.h"
#include "gameunit/ItemPrice.h"
#include "gameunit/RecordFixture.h"
#include "gameunit/Reputation.h"
#include "gameunit/Skill.h"
#include "support/records/GameRecords.h"

namespace recordtest {
namespace {

using records::i32;
using records::Rows;
using records::text;

// One record layout split at its list, so the test can note the offset where each entry ends. A
// record without a list keeps everything in head and leaves entries and tail empty.
struct CutCase {
    const char* name;
    Rows head;                  // the record up to its list
    std::vector<Rows> entries;  // the list's entries
    Rows tail;                  // the rest of the record
    // Reads the record; sets the number of list entries it built.
    std::function<bool(DataInputStream*, int&)> read;
};

// Byte length of the written form, found by writing the rows out. It turns a prefix of a record
// into an offset that a cut can be compared with.
size_t sizeOf(const Rows& rows) {
    return records::writeString(rows).size();
}

// Adds nothing to RecordFixture, but needs it: the item, equipment and skill readers below call
// the shared resource manager, which the fixture makes ready.
class RecordCutTest : public RecordFixture {};

TEST_F(RecordCutTest, EveryRecordCutAtEveryOffsetFailsAndKeepsNoEntryPastTheEnd) {
    auto item = [](DataInputStream* in, int& entries) {
        TOVRA::GameItem* object = TOVRA::GameItem::create();
        const bool whole = object->load(in);
        // A cut record may leave no price list object at all, which counts as zero entries.
        entries = object->getPriceList() != nullptr ? static_cast<int>(object->getPriceList()->count()) : 0;
        qorNetResMgr::sharedResMgr()->cancleCallBack(object);
        return whole;
    };
    auto equipment = [](DataInputStream* in, int& entries) {
        TOVRA::Equipment* object = TOVRA::Equipment::create();
        const bool whole = object->load(in);
        entries = object->m_arrPairKeys.length();
        // Keys and values sit in parallel arrays. A cut after a key but before its value must not
        // leave one array longer than the other, so this is checked at each cut, not just for the
        // whole record.
        EXPECT_EQ(object->m_arrPairValues.length(), entries);
        qorNetResMgr::sharedResMgr()->cancleCallBack(object);
        return whole;
    };
    // Builds the reader for either skill form. Both fill the same three dependency arrays, which
    // must stay equal in length wherever the record ends.
    auto skill = [](bool update) {
        return [update](DataInputStream* in, int& entries) {
            TOVRA::Skill* object = TOVRA::Skill::create();
            const bool whole = update ? object->loadByUpdate(in) : object->load(in, false);
            entries = object->m_arrDependIds.length();
            EXPECT_EQ(object->m_arrDependNames.length(), entries);
            EXPECT_EQ(object->m_arrDependLevels.length(), entries);
            qorNetResMgr::sharedResMgr()->cancleCallBack(object);
            return whole;
        };
    };
    // Wraps a reader of a record without a list. It reports zero entries, which matches the empty
    // entries vector of its case in the final count check.
    auto plain = [](std::function<bool(DataInputStream*)> load) {
        return [load](DataInputStream* in, int& entries) {
            entries = 0;
            return load(in);
        };
    };

    records::ItemRecord itemRecord;
    // Emptied so that rows() gives the fields around the list; the case adds the list's own rows
    // and its entries.
    itemRecord.prices = {};
    const Rows itemRows = itemRecord.rows();
    // The item's rows around its price list: 24 fields, the list, 7 fields.
    const Rows itemHead(itemRows.begin(), itemRows.begin() + 24);
    // The split goes by row position, so a field added before the price list in ItemRecord means
    // moving 24 here and above. The skill split at 11 has the same dependence.
    const Rows itemTail(itemRows.begin() + 24, itemRows.end());
    records::EquipmentRecord equipmentRecord;
    equipmentRecord.pairs = {};
    records::SkillRecord skillRecord;
    skillRecord.depends = {};
    const Rows skillRows = skillRecord.rows();
    const Rows skillHead(skillRows.begin(), skillRows.begin() + 11);
    const Rows skillTail(skillRows.begin() + 11, skillRows.end());
    // The update form is the skill record without its first row; the rest of the head is shared.
    const Rows updateHead(skillHead.begin() + 1, skillHead.end());
    const std::vector<Rows> depends = {{i32(1), i32(2), i32(3), text("Dep")},
                                       {i32(4), i32(5), i32(6), text("")}};

    // Where a case has a list, the last row of its head is the entry count and must agree with the
    // entries given: 3 for the item's prices, 2 for the equipment's pairs and 2 for the skill's
    // dependencies.
    const std::vector<CutCase> cases = {
        {"item",
         itemHead + Rows{i32(-1), records::i8(0), records::i8(3)},
         {records::itemPrice(88, 9, "Ore", 4), records::currencyPrice(30, "jade"), records::plainPrice(3)},
         itemTail,
         item},
        {"equipment",
         equipmentRecord.rows() + Rows{records::i16(2)},
         {{i32(1), i32(10)}, {i32(2), i32(20)}},
         {},
         equipment},
        {"equipment short form",
         records::equipmentSample(42, 3, "Ax", 6, 99, "t"),
         {},
         {},
         plain([](DataInputStream* in) { return TOVRA::Equipment::create()->loadSample(in); })},
        {"price", records::itemPrice(88, 9, "Ore", 4), {}, {}, plain([](DataInputStream* in) {
             return TOVRA::ItemPrice::create()->load(in);
         })},
        {"currency price", records::currencyPrice(30, "jade"), {}, {}, plain([](DataInputStream* in) {
             return TOVRA::ItemPrice::create()->load(in);
         })},
        {"reputation",
         records::reputationRecord(4, 250, "Hero", true),
         {},
         {},
         plain([](DataInputStream* in) { return TOVRA::Reputation::create()->load(in); })},
        {"friend",
         records::friendRecord(77, "Lin", 1, 9, true, -1, 35, 4, 2),
         {},
         {},
         plain([](DataInputStream* in) { return TOVRA::Friend::create()->initWithData(in); })},
        {"skill", skillHead + Rows{records::i8(2)}, depends, skillTail, skill(false)},
        {"skill update", updateHead + Rows{records::i8(2)}, depends, skillTail, skill(true)},
        {"skill short form with last byte",
         records::skillShort(5, 0, 1, 2, 3, 4, "L", 6),
         {},
         {},
         plain([](DataInputStream* in) { return TOVRA::Skill::create()->load(in, true); })},
        {"skill short form",
         records::skillShort(5, 1, 1, 2, 3, 4, "L", 6),
         {},
         {},
         plain([](DataInputStream* in) { return TOVRA::Skill::create()->load(in, true); })},
        {"buff", records::BuffRecord().rows(), {}, {}, plain([](DataInputStream* in) {
             return TOVRA::Buff::create()->load(in);
         })},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rows all = c.head;
        std::vector<size_t> entryEnds;
        for (const Rows& entry : c.entries) {
            all = all + entry;
            // Measured with the head included, so it is an offset from the start of the record.
            // Two pairs of 4-byte ints after a head of H bytes end at H+8 and H+16.
            entryEnds.push_back(sizeOf(all));
        }
        all = all + c.tail;
        const DynArray<signed char> bytes = records::write(all);
        // Runs from 0, an empty stream, up to and including the full length, where the same reader
        // has to succeed.
        for (int cut = 0; cut <= bytes.length(); ++cut) {
            SCOPED_TRACE(cut);
            records::RecordStream in(bytes, cut);
            // No reader reports -1, so one that forgot to set the count would fail the comparison
            // for the whole record.
            int entries = -1;
            const bool whole = c.read(in.get(), entries);
            int inside = 0;
            // Counts the entries that lie completely before the cut. With ends at H+8 and H+16, a
            // cut at H+12 gives 1, and a cut exactly at H+16 gives 2.
            for (size_t end : entryEnds) inside += end <= static_cast<size_t>(cut) ? 1 : 0;
            if (cut == bytes.length()) {
                EXPECT_TRUE(whole);
                EXPECT_FALSE(in.overRead());
                EXPECT_EQ(entries, static_cast<int>(c.entries.size()));
            } else {
                EXPECT_FALSE(whole);
                EXPECT_TRUE(in.overRead());
                // An upper bound, not an equality: a failing reader may keep fewer entries than
                // were complete, but not one that reached past the cut.
                EXPECT_LE(entries, inside);
            }
        }
        // Each cut creates a new object, so the pool is emptied after every case instead of
        // growing over the whole table.
        engine::PoolManager::drainMainPool();
    }
}

}  // namespace
}  // namespace recordtest
