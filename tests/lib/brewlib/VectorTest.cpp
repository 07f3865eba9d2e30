/*
 * Exercises Vector's growth, editing, deep copying, null state and index checks. Strings are
 * compared through texts, which copies a vector's elements into standard strings. The bad-index
 * test needs an AssertCapture alive before the first faulty call, since it reads the reports back
 * afterwards.
 */
#include <gtest/gtest.h>

#include "AssertCapture.h"
#include "String.h"
#include "Vector.h"

// createNull drops the element array without freeing it; the leak checker is
// told to ignore the one array the test gives up that way.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

std::vector<std::string> texts(Vector<String>& v) {
    std::vector<std::string> out;
    for (int i = 0; i < v.size(); ++i) {
        out.push_back(v[i].getStlString());
    }
    return out;
}

}  // namespace

TEST(Vector, GrowsToTwiceTheSize) {
    Vector<int> v(2);
    for (int i = 0; i < 3; ++i) {
        v.addElement(i * 10);
    }
    EXPECT_EQ(4, v.capacity());
    EXPECT_EQ(3, v.size());
    EXPECT_EQ(20, v.elementAt(2));

    // Doubling zero would stay at zero, so the first add must yield capacity 1; the fifth add then
    // takes 4 to 8.
    Vector<int> fromZero(0);
    std::vector<int> capacities;
    for (int i = 0; i < 5; ++i) {
        fromZero.addElement(i);
        capacities.push_back(fromZero.capacity());
    }
    EXPECT_EQ((std::vector<int>{1, 2, 4, 4, 8}), capacities);
}

TEST(Vector, InsertRemoveAndClear) {
    Vector<String> v(1);
    v.addElement("a");
    v.addElement("b");
    v.insertElementAt("x", 0);
    EXPECT_EQ((std::vector<std::string>{"x", "a", "b"}), texts(v));
    v.removeElementAt(1);
    EXPECT_EQ((std::vector<std::string>{"x", "b"}), texts(v));
    DynArray<String> array = v.toArray();
    ASSERT_EQ(2, array.length());
    EXPECT_TRUE(array[1] == "b");
    v.removeAllElements();
    // Clearing also gives up the grown storage, which held three elements before.
    EXPECT_EQ(1, v.capacity());
    EXPECT_EQ(0, v.size());
    EXPECT_TRUE(v.isEmpty());
    EXPECT_EQ(0, v.toArray().length());
}

TEST(Vector, AssignmentCopiesDeeplyAndNullPropagates) {
    Vector<String> a(1);
    a.addElement("one");
    Vector<String> b(4);
    b = a;
    b[0] = "changed";
    EXPECT_TRUE(a[0] == "one");
    // Assignment takes over the source's capacity as well, replacing b's 4.
    EXPECT_EQ(1, b.capacity());

    // The weak hooks are null unless a leak checker is linked in, so each is tested before the
    // call. The array is allocated in the constructor, so that is what the pair must enclose.
    if (__lsan_disable) __lsan_disable();
    Vector<String> null(1);
    if (__lsan_enable) __lsan_enable();
    null.createNull();
    b = null;
    EXPECT_TRUE(b.isNull());
    // Size -1 marks null, as distinct from an empty vector's 0.
    EXPECT_EQ(-1, b.size());
    null = a;  // a null vector owns nothing, so it can be filled again
    EXPECT_EQ(1, null.size());
}

TEST(Vector, BadIndicesAreReportedAndChangeNothing) {
    AssertCapture capture;
    Vector<int> v(2);
    v.addElement(7);
    v[1] = 9;
    v.insertElementAt(5, 2);
    v.removeElementAt(-1);
    EXPECT_EQ(0, v.elementAt(1));
    EXPECT_EQ(1, v.size());
    EXPECT_EQ(7, v[0]);
    // One entry per faulty call, in call order: the write to v[1], the insert at 2, the removal at
    // -1 and the read of element 1.
    EXPECT_EQ((std::vector<std::string>{"i <= last", "i <= last", "i >= 0", "i <= last"}),
              AssertCapture::expressions());
    EXPECT_EQ("Classes/lib/brewlib/Vector", AssertCapture::reports()[0].file);
}
