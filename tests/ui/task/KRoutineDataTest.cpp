#include <gtest/gtest.h>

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
