#include <gtest/gtest.h>

#include <map>

#include "Hashtable.h"
#include "SmartPointer.h"
#include "String.h"

namespace {

template <typename K, typename V>
std::vector<K> keysInOrder(Hashtable<K, V>& table) {
    std::vector<K> keys;
    for (HashtableEnumeration<K, V> e = table.entries(); e.hasMoreElements();) {
        keys.push_back(e.nextElement().key);
    }
    return keys;
}

}  // namespace

TEST(Hashtable, MissingKeysGiveTheDefaultAndAddNothing) {
    Hashtable<int, int> ints(101);
    EXPECT_EQ(0, ints.get(7));
    EXPECT_EQ(0, ints.remove(7));
    EXPECT_EQ(0, ints.size());

    Hashtable<int32_t, String> texts(101);
    EXPECT_TRUE(texts.get(7) == "0");
    EXPECT_TRUE(texts.remove(7) == "0");
    EXPECT_EQ(0, texts.size());

    Hashtable<int, SmartPointer<int> > pointers(101);
    EXPECT_TRUE(pointers.get(7).isNull());
    EXPECT_EQ(nullptr, pointers.findEntry(7));
}

TEST(Hashtable, AWriteThroughAMissReachesNoLaterResult) {
    Hashtable<int, int> ints(101);
    ints.get(7) = 99;
    EXPECT_EQ(0, ints.get(8));
    ints.get(7) = 99;
    EXPECT_EQ(0, ints.remove(8));
    ints.get(7) = 99;
    EXPECT_EQ(0, ints.put(9, 1));
    EXPECT_EQ(0, ints.size() == 1 ? 0 : 1);

    Hashtable<int32_t, String> texts(101);
    texts.get(1) = String("changed");
    EXPECT_TRUE(texts.get(2) == "0");
}

TEST(Hashtable, PutGivesThePreviousValue) {
    Hashtable<int, int> table(101);
    EXPECT_EQ(0, table.put(5, 1));
    EXPECT_EQ(1, table.put(5, 2));
    EXPECT_EQ(1, table.size());
    EXPECT_EQ(2, table.get(5));
    table.get(5) = 3;  // get gives the stored value itself
    EXPECT_EQ(3, table.remove(5));
    EXPECT_EQ(0, table.size());
    EXPECT_EQ(0, table.get(5));
}

TEST(Hashtable, KeysOfOneBucketKeepInsertionOrder) {
    Hashtable<int, int> table(101);
    table.put(104, 1);
    table.put(-3, 2);
    table.put(3, 3);
    table.put(0, 4);
    table.put(101, 5);
    table.put(50, 6);
    // Bucket 0 holds 0 and 101, bucket 3 holds 104, -3 and 3.
    EXPECT_EQ((std::vector<int>{0, 101, 104, -3, 3, 50}), keysInOrder(table));
    table.remove(-3);
    EXPECT_EQ((std::vector<int>{0, 101, 104, 3, 50}), keysInOrder(table));
    Hashtable<int, int> empty(101);
    EXPECT_FALSE(empty.entries().hasMoreElements());
}

TEST(Hashtable, RehashesBeforeTheputThatReachesThreeQuarters) {
    Hashtable<int, int> single(1);
    single.put(4, 40);
    EXPECT_EQ(3, single.bucketCount());

    Hashtable<int, int> table(101);
    for (int k = 0; k < 75; ++k) {
        table.put(k * 7 - 200, k);
    }
    EXPECT_EQ(101, table.bucketCount());
    table.put(75 * 7 - 200, 75);  // count 75 >= 75
    EXPECT_EQ(203, table.bucketCount());
    EXPECT_EQ(76, table.size());

    std::map<int, int> seen;
    for (HashtableEnumeration<int, int> e = table.entries(); e.hasMoreElements();) {
        HashtableEntry<int, int>& entry = e.nextElement();
        ++seen[entry.key];
        EXPECT_EQ(entry.value, (entry.key + 200) / 7);
    }
    EXPECT_EQ(76u, seen.size());
    for (const auto& kv : seen) {
        EXPECT_EQ(1, kv.second);
        EXPECT_EQ((kv.first + 200) / 7, table.get(kv.first));
    }
}

TEST(Hashtable, NegativeKeysUseTheirAbsoluteRemainder) {
    Hashtable<int, int> table(5);
    table.put(-2147483647 - 1, 1);  // remainder -3
    table.put(3, 2);
    EXPECT_EQ((std::vector<int>{-2147483647 - 1, 3}), keysInOrder(table));
    EXPECT_EQ(1, table.get(-2147483647 - 1));
}
