// The goal and note blocks of the login record: tabs and rows in the order
// they first appear, the current goal of a row, cut and negative blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/records/RecordWriter.h"
#include "ui/task/KTaskGoalData.h"

namespace {

using records::i16;
using records::i32;
using records::i8;
using records::RecordStream;
using records::Rows;
using records::text;

// The awards go last and start with their own count, so a goal without any still ends in a zero
// count. The tab's name is derived from the main type, giving "tab5" for 5, and is repeated in
// each goal of that tab.
Rows goal(int mainType, int subType, int id, int status, const Rows& awards = {i16(0)}) {
    return Rows{i32(mainType), text("tab" + std::to_string(mainType)), i8(status), i32(id), text("cond"),
                i32(77),       i32(subType), text("title"), text("des")} +
           awards;
}

class KTaskGoalDataTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Loading a block with the count 0 empties the shared goals, so the next test does not
        // start with this one's tabs.
        RecordStream in(Rows{i16(0)});
        data()->loadGoalWithData(in.get());
    }
    static KTaskGoalData* data() { return KTaskGoalData::shareData(); }
    static std::vector<int> loadGoals(const Rows& rows) {
        RecordStream in(rows);
        data()->loadGoalWithData(in.get());
        return data()->getMainTypes();
    }
};

TEST_F(KTaskGoalDataTest, GoalsGroupInFirstAppearanceOrder) {
    loadGoals(Rows{i16(1)} + goal(99, 1, 1, 0));  // a selection the next block does not hold
    const Rows awards = Rows{i16(2), i32(9001), i32(31), text("gold"), i32(5), i32(9002), i32(32), text("gem"), i32(1)};
    // Tabs come out as 5, 3 and the rows of tab 5 as 2, 4, although their goals are interleaved.
    // Row 2 holds goal 10 with status 2, which is done, and goal 11 with status 1, so goal 11 is
    // current and its awards make hasAward() true.
    EXPECT_EQ(loadGoals(Rows{i16(5)} + goal(5, 2, 10, 2) + goal(3, 1, 20, 0) + goal(5, 2, 11, 1, awards) +
                        goal(5, 4, 12, 0) + goal(3, 1, -1, 0)),
              (std::vector<int>{5, 3}));
    EXPECT_EQ(data()->getSelectedMainType(), 5);
    EXPECT_EQ(data()->getSelectedMainTypeIndex(), 0);
    KTaskGoalData::MainTypeData* five = data()->getMainTypeData(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->getName(), "tab5");
    EXPECT_EQ(five->getSubTypes(), (std::vector<int>{2, 4}));
    EXPECT_EQ(five->selectedSubType, 2);
    // The row shows the first goal not yet done.
    KTaskGoalData::Goal* current = data()->getSelectedGoal();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->id, 11);
    ASSERT_EQ(current->awards.size(), 2u);
    EXPECT_EQ(current->awards[1].getDes(), "gem");
    EXPECT_EQ(current->awards[1].getIconId(), 32);
    EXPECT_EQ(current->awards[0].getCount(), 5);
    EXPECT_TRUE(data()->hasAward());
    // A goal with a negative id is never current.
    EXPECT_EQ(data()->getMainTypeData(3)->getSubTypeData(1)->getCurGoal()->id, 20);

    data()->setSelectedMainType(8);  // not listed
    EXPECT_EQ(data()->getSelectedMainType(), 5);
    data()->setSelectedMainType(3);
    // Status 3 counts as done just like 2: the row is still listed, but it has no current goal and
    // no award to take.
    EXPECT_FALSE(loadGoals(Rows{i16(1)} + goal(3, 1, 30, 3)).empty());
    EXPECT_EQ(data()->getSelectedMainType(), 3);  // kept while listed
    EXPECT_EQ(data()->getSelectedGoal(), nullptr);  // every goal done
    EXPECT_FALSE(data()->hasAward());
}

TEST_F(KTaskGoalDataTest, CutAndNegativeGoalBlocksKeepOnlyWholeGoals) {
    const Rows awards = Rows{i16(1), i32(1), i32(2), text("x"), i32(3)};
    // The two goals have different main types, so the number of tabs equals the number of whole
    // goals read. The second one carries an award, so cuts inside an award list are covered too
    // and must drop the entire goal.
    const Rows two = Rows{i16(2)} + goal(1, 1, 1, 0) + goal(2, 1, 2, 0, awards);
    const DynArray<signed char> bytes = records::write(two);
    // The count stays 2 here, which makes these bytes an exact front part of the full block.
    const int whole = records::write(Rows{i16(2)} + goal(1, 1, 1, 0)).length();
    for (int cut = 0; cut <= bytes.length(); ++cut) {
        RecordStream in(bytes, cut);
        data()->loadGoalWithData(in.get());
        const size_t expected = cut == bytes.length() ? 2u : cut >= whole ? 1u : 0u;
        EXPECT_EQ(data()->getMainTypes().size(), expected) << cut;
    }
    EXPECT_TRUE(loadGoals(Rows{i16(-3)} + goal(1, 1, 1, 0)).empty());
}

TEST_F(KTaskGoalDataTest, NotesOfUnknownTypesAreDroppedAndLaterOnesRead) {
    // Notes are attached to main types already listed, so the goals must be loaded first.
    loadGoals(Rows{i16(2)} + goal(5, 1, 1, 0) + goal(3, 1, 2, 0));
    // The text "lost" of the unlisted type 9 must still be read, or the pairs after it would be
    // taken from the wrong place. The count promises four pairs, but the last ends after its type,
    // so "five" stays.
    RecordStream in(Rows{i16(4), i32(9), text("lost"), i32(3), text("three"), i32(5), text("five"), i32(5)});
    data()->loadNoteWithData(in.get());
    EXPECT_EQ(data()->getMainTypeData(3)->note, "three");
    EXPECT_EQ(data()->getMainTypeData(5)->note, "five");  // the cut last pair changes nothing
}

}  // namespace
