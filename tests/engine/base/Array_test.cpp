/*
 * Tests the reference-counted array by watching when its elements die. The fixture fills it with
 * three objects that it alone owns, so dropping one from the array destroys it at once and its id
 * lands in a shared death list. Comparing that list and the remaining ids shows both the order and
 * the number of releases. Arrays made by the create functions live until the main pool is drained.
 */
#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"
#include "tests/engine/base/AssertRecorder.h"

using namespace engine;

namespace {

class Counted : public Object {
  public:
    explicit Counted(int id) : m_nId(id) {}
    // Deaths are recorded in order, which lets a test check the sequence of releases as well as
    // their number.
    ~Counted() override { s_vDeaths.push_back(m_nId); }
    int id() const { return m_nId; }
    static inline std::vector<int> s_vDeaths;

  private:
    int m_nId;
};

// Three objects owned only by the array under test.
class ArrayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The list is static and also collects the ids that die with the previous test's array, so
        // it must be emptied first.
        Counted::s_vDeaths.clear();
        for (int i = 0; i < 3; ++i) {
            m_pItems[i] = new Counted(i);
            m_array.addObject(m_pItems[i]);
            // Gives up the reference from new and leaves the array's as the only one. The pointers
            // in m_pItems do not own anything and dangle once the array lets go.
            m_pItems[i]->release();
        }
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (Object* object : m_array) {
            out.push_back(static_cast<Counted*>(object)->id());
        }
        return out;
    }

    Array m_array;
    Counted* m_pItems[3];
};

TEST_F(ArrayTest, InsertAtCountAppendsAndInsertBeyondIsRefused) {
    enginetest::AssertRecorder asserts;
    // Lives on the stack, so the array must have released it before the test returns.
    Counted extra(7);
    m_array.insertObject(&extra, 3);
    m_array.insertObject(&extra, 0);
    m_array.insertObject(&extra, 9);
    EXPECT_EQ((std::vector<int>{7, 0, 1, 2, 7}), ids());
    // One reference of its own plus one per entry; the refused insert at 9 took none.
    EXPECT_EQ(3u, extra.retainCount());
    EXPECT_EQ(1, asserts.count());
    m_array.removeObject(&extra);  // first occurrence only
    EXPECT_EQ((std::vector<int>{0, 1, 2, 7}), ids());
    m_array.removeObject(&extra);
    EXPECT_TRUE(extra.isSingleReference());
}

TEST_F(ArrayTest, EachRemovalReleasesOnce) {
    m_array.removeObjectAtIndex(1);
    EXPECT_EQ((std::vector<int>{1}), Counted::s_vDeaths);
    m_array.removeLastObject();
    EXPECT_EQ((std::vector<int>{1, 2}), Counted::s_vDeaths);
    EXPECT_EQ((std::vector<int>{0}), ids());

    Counted* fresh = new Counted(5);
    // The replaced object 0 dies here, while the array takes its own reference to the new one.
    m_array.replaceObjectAtIndex(0, fresh);
    fresh->release();
    EXPECT_EQ((std::vector<int>{1, 2, 0}), Counted::s_vDeaths);
    EXPECT_EQ(fresh, m_array.lastObject());
}

TEST_F(ArrayTest, RemoveAllGoesFrontToBack) {
    m_array.removeAllObjects();
    EXPECT_EQ((std::vector<int>{0, 1, 2}), Counted::s_vDeaths);
    EXPECT_EQ(0u, m_array.count());
    EXPECT_EQ(nullptr, m_array.lastObject());
    EXPECT_EQ(nullptr, m_array.randomObject());
}

TEST_F(ArrayTest, RemoveObjectsInArrayIncludingItself) {
    Array* some = Array::create();
    some->addObject(m_pItems[2]);
    some->addObject(m_pItems[0]);
    m_array.removeObjectsInArray(some);
    EXPECT_EQ((std::vector<int>{1}), ids());
    // The list of things to remove shrinks while it is being worked through, and the array must
    // still end up empty.
    m_array.removeObjectsInArray(&m_array);
    EXPECT_EQ(0u, m_array.count());
    // Objects 2 and 0 are still held by the temporary array, so they die only when the pool
    // releases it.
    PoolManager::drainMainPool();
    EXPECT_EQ(3u, Counted::s_vDeaths.size());
}

TEST_F(ArrayTest, NullAndOutOfRangeAreReportedAndChangeNothing) {
    enginetest::AssertRecorder asserts;
    m_array.addObject(nullptr);
    m_array.insertObject(nullptr, 0);
    m_array.replaceObjectAtIndex(0, nullptr);
    EXPECT_EQ(nullptr, m_array.objectAtIndex(3));
    m_array.removeObjectAtIndex(3);
    m_array.exchangeObjectAtIndex(0, 3);
    // One report per call: three nulls, then three uses of index 3, where the valid range is 0 to
    // 2.
    EXPECT_EQ(6, asserts.count());
    EXPECT_EQ((std::vector<int>{0, 1, 2}), ids());
    EXPECT_TRUE(Counted::s_vDeaths.empty());
}

TEST_F(ArrayTest, LookupsExchangeAndCopies) {
    Counted stranger(9);
    EXPECT_EQ(2, m_array.indexOfObject(m_pItems[2]));
    EXPECT_EQ(-1, m_array.indexOfObject(&stranger));
    EXPECT_FALSE(m_array.containsObject(&stranger));
    m_array.exchangeObjectAtIndex(0, 2);
    EXPECT_EQ((std::vector<int>{2, 1, 0}), ids());

    Array* copy = Array::createWithArray(&m_array);
    EXPECT_EQ(3u, copy->count());
    // The copy shares the objects and retains them, so the count is 2 until the drain destroys the
    // copy.
    EXPECT_EQ(2u, m_pItems[1]->retainCount());
    PoolManager::drainMainPool();
    EXPECT_TRUE(m_pItems[1]->isSingleReference());
}

TEST_F(ArrayTest, RandomObjectFollowsTheSeededGenerator) {
    random::srand48(42);
    std::vector<Object*> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(m_array.randomObject());
    }
    // The same seed must repeat the same eight picks, so the choice may depend on nothing but the
    // generator and the contents.
    random::srand48(42);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(first[i], m_array.randomObject());
        EXPECT_NE(nullptr, first[i]);
    }
}

}  // namespace
