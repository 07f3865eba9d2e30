// The depth records of battle effects: adding, moving, marking and dropping.
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "qor/speAction/qorSortNode.h"
#include "qor/speAction/qorSortNodeMgr.h"

namespace {

// The manager is one shared object, so each test starts from the empty state that the TearDown
// before it left behind.
class SortNodeMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (engine::Node*& node : m_aNodes) {
            node = engine::Node::create();
            node->retain();
        }
        // Drops the reference from creation, so that each node has a retain count of exactly 1.
        // The counts checked in the tests build on that.
        engine::PoolManager::drainMainPool();
    }
    void TearDown() override {
        // Comes before the nodes are released, so the records give up their references first and
        // nothing is carried over into the next test.
        mgr()->destroy();
        for (engine::Node* node : m_aNodes) node->release();
        engine::PoolManager::drainMainPool();
    }
    static qorSortNodeMgr* mgr() { return qorSortNodeMgr::sharedSortNodeMgr(); }
    // Records are found by the order in which they were added. The index is not checked here, so
    // tests assert the count first where it may have changed.
    static qorSortNode* record(unsigned int i) {
        return static_cast<qorSortNode*>(mgr()->getSortNodeArr()->objectAtIndex(i));
    }
    static unsigned int count() { return mgr()->getSortNodeArr()->count(); }
    // Two units and three effects.
    engine::Node* m_aNodes[5] = {};
    // These names are aliases of the array elements. They see the nodes that SetUp creates later,
    // since they refer to the slots and not to the null pointers first stored there.
    engine::Node*& unitA = m_aNodes[0];
    engine::Node*& unitB = m_aNodes[1];
    engine::Node*& hit = m_aNodes[2];
    engine::Node*& buff = m_aNodes[3];
    engine::Node*& other = m_aNodes[4];
};

// addNode is given no point, so the record's position must come from the effect node itself. The
// retain count of 3 is the test's own reference plus one for each record.
TEST_F(SortNodeMgrTest, RecordsKeepTheEffectsPositionAndMoveToUpdatesEveryRecordOfIt) {
    hit->setPosition(10, 20);
    mgr()->addNode(unitA, hit, 20002);
    mgr()->addNode(unitB, hit, 0);
    ASSERT_EQ(count(), 2u);
    EXPECT_EQ(record(0)->getAttackNode(), unitA);
    EXPECT_EQ(record(0)->getMyselfNode(), hit);
    EXPECT_EQ(record(0)->getSortAdd(), 20002);
    EXPECT_EQ(record(0)->getMySelPt(), engine::Point(10, 20));
    EXPECT_FALSE(record(0)->getIsUnuse());
    EXPECT_EQ(hit->retainCount(), 3u);  // both records hold it

    mgr()->moveTo(hit, engine::Point(5, 6));
    mgr()->moveTo(other, engine::Point(99, 99));  // no record: nothing changes
    EXPECT_EQ(record(0)->getMySelPt(), engine::Point(5, 6));
    EXPECT_EQ(record(1)->getMySelPt(), engine::Point(5, 6));
    EXPECT_EQ(hit->getPosition(), engine::Point(10, 20));  // moved only by the next pass
}

TEST_F(SortNodeMgrTest, MarkingThenDroppingTakesOnlyTheMarkedRecords) {
    mgr()->addNode(unitA, hit, 0);
    mgr()->addNode(unitA, buff, 0);
    mgr()->addNode(unitB, other, 0);
    // Null arguments mark nothing, and a sweep with nothing marked removes nothing, so all three
    // records stay.
    mgr()->removeByMyselfNode(nullptr);
    mgr()->removeByAttackNode(nullptr);
    mgr()->removeAllUnused();
    EXPECT_EQ(count(), 3u);

    // Marking leaves the records in the array, where they can still be read; removeAllUnused is
    // what takes them out.
    mgr()->removeByAttackNode(unitA);  // the unit's hit and buff icon
    EXPECT_TRUE(record(0)->getIsUnuse());
    EXPECT_TRUE(record(1)->getIsUnuse());
    EXPECT_FALSE(record(2)->getIsUnuse());
    mgr()->removeAllUnused();
    ASSERT_EQ(count(), 1u);
    // The remaining record has moved up from index 2 to index 0.
    EXPECT_EQ(record(0)->getMyselfNode(), other);

    mgr()->addNode(unitB, hit, 0);
    mgr()->removeByMyselfNode(other);
    mgr()->removeAllUnused();
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(record(0)->getMyselfNode(), hit);

    mgr()->addNode(unitA, buff, 0);
    // Unlike the sweep, this drops records that were never marked. The array can be asked for its
    // count afterwards.
    mgr()->destroy();
    EXPECT_EQ(count(), 0u);
    engine::PoolManager::drainMainPool();  // the records made this frame
    // Only the test's own reference is left, so every record that held the node has let it go.
    EXPECT_EQ(hit->retainCount(), 1u);
}

}  // namespace
