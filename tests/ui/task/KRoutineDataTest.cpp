/*
 * Exercises the shared routine list in two ways: filled by hand through its accessors, and filled
 * by parsing a binary block. The tests work on one process-wide KRoutineData, so the teardowns
 * empty the list between them. The selected id is not reset there, so a test either records the
 * value it finds or lets a load choose a new one. Block tests build rows, write them into a
 * stream, load that and compare the resulting ids in order. The role level and the current server
 * are shared state too, and are put back after a block test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameunit/Role.h"
#include "support/records/RecordWriter.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/task/KRoutineData.h"

namespace {

class KRoutineDataTest : public ::testing::Test {
  protected:
    void TearDown() override {
        data()->getItemDatas().clear();
        data()->setNotifyFlag(false);
    }
    static KRoutineData* data() { return KRoutineData::shareData(); }
    static KRoutineData::ItemData entry(int id, const char* name) {
        KRoutineData::ItemData item;
        item.setId(id);
        item.setName(name);
        return item;
    }
};

TEST_F(KRoutineDataTest, TheListIsTheDataOwnAndSelectionNeedsAListedId) {
    const KRoutineData::ItemData fresh;
    EXPECT_EQ(fresh.getId(), -1);
    EXPECT_EQ(fresh.getActiveLevel(), 0);
    EXPECT_EQ(fresh.getAwardDes(), "");
    EXPECT_FALSE(data()->getNotifyFlag());

    // An earlier test may have left a selection behind, so the current value is recorded here
    // instead of expecting -1.
    const int selected = data()->getSelectedItemId();
    data()->setSelectedItemId(3);  // nothing listed yet
    EXPECT_EQ(data()->getSelectedItemId(), selected);

    data()->getItemDatas().push_back(entry(3, "boss"));
    data()->getItemDatas().push_back(entry(7, "arena"));
    data()->getItemDatas()[1].setActiveLevel(30);  // changed in place
    EXPECT_EQ(data()->getItemDatas()[1].getActiveLevel(), 30);

    KRoutineData::ItemData copy = data()->getItemDatas()[0];
    copy.setName("changed");
    EXPECT_EQ(data()->getItemDatas()[0].getName(), "boss");  // the list holds values

    data()->setSelectedItemId(7);
    EXPECT_EQ(data()->getSelectedItemId(), 7);
    data()->setSelectedItemId(99);
    EXPECT_EQ(data()->getSelectedItemId(), 7);
    data()->setSelectedItemId(-1);  // the starting value is no entry's id either
    EXPECT_EQ(data()->getSelectedItemId(), 7);
}

}  // namespace

namespace {

using records::i16;
using records::i32;
using records::i8;
using records::RecordStream;
using records::Rows;
using records::text;

// The icon id is derived as 500 + id, so entry -2 must report icon 498. The id itself comes last,
// as one signed byte, which is why a negative one survives the trip.
Rows routineEntry(int id, const std::string& name, int level) {
    return Rows{i32(99), text(name), i32(500 + id), i32(level), text("t"), text("d"), text("a"), i8(id)};
}

class KRoutineBlockTest : public ::testing::Test {
  protected:
    void TearDown() override {
        KRoutineData::shareData()->getItemDatas().clear();
        CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
        TOVRA::Role::shareRole()->m_nLevel = 0;
    }
    static std::vector<int> load(const Rows& rows) {
        RecordStream in(rows);
        KRoutineData::shareData()->loadItemWithData(in.get());
        return KRoutineData::shareData()->getItemIds();
    }
};

TEST_F(KRoutineBlockTest, EntriesKeepTheirOrderAndTheFirstIsSelected) {
    KRoutineData* data = KRoutineData::shareData();
    EXPECT_EQ(load(Rows{i16(3)} + routineEntry(4, "boss", 30) + routineEntry(0, "arena", 20) +
                   routineEntry(-2, "far", 10)),
              (std::vector<int>{4, 0, -2}));
    EXPECT_EQ(data->getSelectedItemId(), 4);
    const KRoutineData::ItemData* item = data->getItemData(-2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getName(), "far");
    EXPECT_EQ(item->getIconId(), 498);
    EXPECT_EQ(item->getActiveLevel(), 10);
    // Joining the one-letter texts in the order time, item, award gives "tda" only if none of the
    // three was swapped on reading.
    EXPECT_EQ(item->getTimeDes() + item->getItemDes() + item->getAwardDes(), "tda");
    EXPECT_EQ(data->getItemData(5), nullptr);

    data->setSelectedItemId(0);
    // A later block that still holds the selection keeps it; one without it selects its first.
    EXPECT_EQ(load(Rows{i16(2)} + routineEntry(8, "x", 1) + routineEntry(0, "y", 1)), (std::vector<int>{8, 0}));
    EXPECT_EQ(data->getSelectedItemData()->getName(), "y");
    EXPECT_EQ(load(Rows{i16(1)} + routineEntry(6, "z", 1)), (std::vector<int>{6}));
    EXPECT_EQ(data->getSelectedItemId(), 6);
}

TEST_F(KRoutineBlockTest, CutAndNegativeBlocksKeepOnlyWholeEntries) {
    const Rows two = Rows{i16(2)} + routineEntry(1, "a", 1) + routineEntry(2, "b", 1);
    const DynArray<signed char> bytes = records::write(two);
    // The count still says 2 although one entry follows, so these bytes are exactly the front part
    // of the full block. Their length is therefore the first cut at which entry 1 is complete.
    const int whole = records::write(Rows{i16(2)} + routineEntry(1, "a", 1)).length();
    for (int cut = 0; cut <= bytes.length(); ++cut) {
        RecordStream in(bytes, cut);
        KRoutineData::shareData()->loadItemWithData(in.get());
        const size_t expected = cut == bytes.length() ? 2u : cut >= whole ? 1u : 0u;
        EXPECT_EQ(KRoutineData::shareData()->getItemIds().size(), expected) << cut;
    }
    // Fills the list first, so the empty result for the count -1 shows that a bad block also drops
    // what was loaded before.
    load(two);
    EXPECT_TRUE(load(Rows{i16(-1)} + routineEntry(1, "a", 1)).empty());
    KRoutineData::shareData()->loadItemWithData(nullptr);
    EXPECT_TRUE(KRoutineData::shareData()->getItemIds().empty());
}

TEST_F(KRoutineBlockTest, ReviewModeDropsEntryZeroAndLevelMatchIsExact) {
    CQDataServerList* server = CQDataServerList::create();
    // With this value on the current server, entry 0 disappears on load. The teardown sets the
    // server back to null, otherwise later loads would lose their entry 0 as well.
    server->setOpenUdid("0");
    CQDataGlobal::sharedData()->setCurrentServerList(server);
    EXPECT_EQ(load(Rows{i16(3)} + routineEntry(0, "a", 20) + routineEntry(3, "b", 30) + routineEntry(5, "c", 40)),
              (std::vector<int>{3, 5}));
    struct Case {
        int level;
        bool match;
    };
    // Level 20 fails because its entry, id 0, was dropped; 31 fails although it is above 30, so
    // the match is equality and not "at least".
    for (const Case& c : {Case{30, true}, Case{40, true}, Case{20, false}, Case{31, false}}) {
        TOVRA::Role::shareRole()->m_nLevel = static_cast<int16_t>(c.level);
        EXPECT_EQ(KRoutineData::shareData()->hasItemActiveLevelMatchRoleLevel(), c.match) << c.level;
    }
}

}  // namespace

namespace {

TEST_F(KRoutineBlockTest, ALevelThatOpensAnEntrySetsTheNotifyFlag) {
    load(Rows{i16(2)} + routineEntry(1, "a", 20) + routineEntry(2, "b", 30));
    KRoutineData* data = KRoutineData::shareData();
    data->setNotifyFlag(false);
    // 25 lies between the two opening levels 20 and 30. Entry 1 is already open there, but no
    // entry opens at exactly 25, so the flag stays down.
    TOVRA::Role::shareRole()->m_nLevel = 25;
    data->NotifyRoleLevelChanged();
    EXPECT_FALSE(data->getNotifyFlag());
    TOVRA::Role::shareRole()->m_nLevel = 30;
    data->NotifyRoleLevelChanged();  // no heads-up layer open: only the flag
    EXPECT_TRUE(data->getNotifyFlag());
    // This fixture's teardown leaves the flag alone, and another test expects it to be false at
    // its start.
    data->setNotifyFlag(false);
}

}  // namespace
