/*
 * Tests the ordered dictionary: iteration order, reference counts and the rule that one dictionary
 * holds either text keys or integer keys. Values are retained while stored, and the counts show
 * when they are let go. allKeys wraps the keys in objects, which the tests leave to the pool
 * drain.
 */
#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "tests/engine/base/AssertRecorder.h"

using namespace engine;

namespace {

std::vector<std::string> keysOf(const Dictionary& dictionary) {
    std::vector<std::string> keys;
    for (const Dictionary::Element& element : dictionary) {
        keys.push_back(element.strKey);
    }
    return keys;
}

TEST(Dictionary, InsertionOrderAndAReplacedKeyKeepsItsPlace) {
    Dictionary dictionary;
    String zeta("z"), alpha("a"), mid("m"), again("a2");
    dictionary.setObject(&zeta, "zeta");
    dictionary.setObject(&alpha, "alpha");
    dictionary.setObject(&mid, "mid");
    // Replacing swaps the value inside the existing entry, so zeta stays first and is not moved to
    // the end.
    dictionary.setObject(&again, "zeta");
    EXPECT_EQ((std::vector<std::string>{"zeta", "alpha", "mid"}), keysOf(dictionary));
    EXPECT_EQ(&again, dictionary.objectForKey("zeta"));
    EXPECT_TRUE(zeta.isSingleReference());  // the replaced value was released

    dictionary.removeObjectForKey("alpha");
    dictionary.setObject(&alpha, "alpha");  // a removed key comes back at the end
    EXPECT_EQ((std::vector<std::string>{"zeta", "mid", "alpha"}), keysOf(dictionary));

    Array* keys = dictionary.allKeys();
    ASSERT_EQ(3u, keys->count());
    EXPECT_STREQ("mid", static_cast<String*>(keys->objectAtIndex(1))->getCString());
    // The strings are declared after the dictionary and so are destroyed before it; it must drop
    // its references while they still exist.
    dictionary.removeAllObjects();
    EXPECT_TRUE(alpha.isSingleReference());
    EXPECT_TRUE(again.isSingleReference());
    PoolManager::drainMainPool();
}

TEST(Dictionary, SettingTheSameObjectAgainChangesNothing) {
    Dictionary dictionary;
    Integer* value = new Integer(3);
    dictionary.setObject(value, 10);
    value->release();
    // The dictionary now holds the only reference. Releasing the old value before retaining the
    // new one would destroy the very object being stored.
    dictionary.setObject(value, 10);  // must not release it to zero first
    EXPECT_EQ(1u, value->retainCount());
    EXPECT_EQ(3, static_cast<Integer*>(dictionary.objectForKey(10))->getValue());
    EXPECT_EQ(nullptr, dictionary.objectForKey(11));
}

TEST(Dictionary, IntKeysKeepOrderAndOneKindPerDictionary) {
    enginetest::AssertRecorder asserts;
    Dictionary dictionary;
    Integer a(1), b(2);
    dictionary.setObject(&a, 30);
    dictionary.setObject(&b, -4);
    // The first key stored has made this a dictionary of integer keys.
    dictionary.setObject(&a, "text");  // other kind: refused
    dictionary.setObject(nullptr, 5);  // null: refused
    EXPECT_EQ(2, asserts.count());
    EXPECT_EQ(2u, dictionary.count());
    std::vector<int> keys;
    for (const Dictionary::Element& element : dictionary) {
        keys.push_back(element.intKey);
    }
    EXPECT_EQ((std::vector<int>{30, -4}), keys);
    EXPECT_EQ(-4, static_cast<Integer*>(dictionary.allKeys()->objectAtIndex(1))->getValue());
    dictionary.removeObjectForKey(30);
    // Removing the one entry for 30 brings the count back to 1, so the refused "text" call kept no
    // reference.
    EXPECT_TRUE(a.isSingleReference());
    // Still holds b, which would otherwise be destroyed before the dictionary that refers to it.
    dictionary.removeAllObjects();
    PoolManager::drainMainPool();
}

}  // namespace
