/*
 * Checks an array type whose handles share one block of storage, and the checks it makes on its
 * arguments. Copying a handle adds a user of the storage, and the last handle to let go destroys
 * the elements. A null handle is kept distinct from an array of length zero. Helpers build arrays
 * from lists and turn them into vectors for comparison, while a type that logs its construction
 * and destruction shows when storage is freed. Refused calls are observed through a capture
 * object, which must be alive before the call it is to record.
 */
#include <gtest/gtest.h>

#include <string>

#include "AssertCapture.h"
#include "DynArray.h"
#include "Object.h"
#include "SmartPointer.h"
#include "String.h"

namespace {

// Counts live instances so that construction and destruction order can be checked.
struct Tracked {
    // The text and the counter behind next() are shared by all instances and outlast a test, so a
    // test resets both before it compares the log.
    static std::string& log() {
        static std::string s;
        return s;
    }
    static int& next() {
        static int n = 0;
        return n;
    }
    Tracked() : id(next()++) { log() += "c" + std::to_string(id); }
    ~Tracked() { log() += "d" + std::to_string(id); }
    // Assignment leaves id alone, so an element keeps the number it was constructed with and the
    // destruction log stays readable.
    Tracked& operator=(const Tracked&) { return *this; }
    int id;
};

DynArray<int> ints(std::initializer_list<int> values) {
    DynArray<int> a(static_cast<int>(values.size()));
    int i = 0;
    for (int v : values) {
        a[i++] = v;
    }
    return a;
}

// A null array has length -1, so the loop does not run and the result is empty, the same as for a
// zero-length array. Use isNull to tell them apart.
std::vector<int> contents(const DynArray<int>& a) {
    std::vector<int> out;
    for (int i = 0; i < a.length(); ++i) {
        out.push_back(a[i]);
    }
    return out;
}

}  // namespace

TEST(DynArray, NullAndEmptyAreDifferentStates) {
    DynArray<int> null;
    DynArray<int> nullToo(NullObjectType{});
    DynArray<int> empty(0);
    EXPECT_TRUE(null.isNull());
    EXPECT_TRUE(null == NullObjectType());
    EXPECT_FALSE(null != NullObjectType());
    EXPECT_EQ(-1, null.length());
    EXPECT_EQ(nullptr, null.getPtr());

    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty != NullObjectType());
    EXPECT_EQ(0, empty.length());
    // An empty array has no element pointer either, so a null getPtr does not prove that the
    // handle is null.
    EXPECT_EQ(nullptr, empty.getPtr());

    EXPECT_TRUE(null == nullToo);
    EXPECT_TRUE(empty == DynArray<int>(0));
    EXPECT_FALSE(empty == null);
    EXPECT_FALSE(null == empty);
}

TEST(DynArray, CopiesShareStorageAndTheLastHandleFreesIt) {
    Tracked::log().clear();
    Tracked::next() = 0;
    {
        // Declared outside the inner block so that b outlives a and becomes the last holder of the
        // storage.
        DynArray<Tracked> b;
        {
            DynArray<Tracked> a(3);
            EXPECT_EQ("c0c1c2", Tracked::log());
            b = a;
            EXPECT_EQ(a[1].id, b[1].id);
            EXPECT_EQ(a.getPtr(), b.getPtr());
        }
        EXPECT_EQ("c0c1c2", Tracked::log()) << "storage freed while a handle still refers to it";
        b = b;  // self-assignment keeps the storage
        DynArray<Tracked> c(b);
        c = b;  // already sharing
        // Drops only c's share; b still holds the elements, so nothing is added to the log.
        c = NullObjectType();
        EXPECT_TRUE(c.isNull());
        EXPECT_EQ("c0c1c2", Tracked::log());
        EXPECT_EQ(2, b[2].id);
    }
    EXPECT_EQ("c0c1c2d2d1d0", Tracked::log()) << "elements destroyed once, last to first";
}

TEST(DynArray, WritesThroughOneHandleAreSeenThroughTheOther) {
    DynArray<int> a(2);
    DynArray<int> b = a;
    b[0] = 5;
    EXPECT_EQ(5, a[0]);
    // Making one handle null detaches that handle and leaves the storage to the other.
    a = NullObjectType();
    EXPECT_EQ(5, b[0]);
}

TEST(DynArray, ArrayOfArraysStartsWithNullInnerArrays) {
    DynArray<DynArray<int> > outer(3);
    outer[1] = DynArray<int>(3, 7, 8, 9);
    EXPECT_TRUE(outer[0].isNull());
    EXPECT_EQ(-1, outer[2].length());
    // Reading through a const reference exercises the const form of the index operator.
    const DynArray<DynArray<int> >& view = outer;
    EXPECT_EQ((std::vector<int>{7, 8, 9}), contents(view[1]));

    // Assigning an inner handle over the outer one must not free it first.
    DynArray<DynArray<int> > nested(1);
    nested[0] = DynArray<int>(1);
    // The inner storage now has two holders: the outer element and this handle. Dropping the outer
    // array destroys its element, yet the write below must still reach live storage.
    DynArray<int> inner = nested[0];
    nested = NullObjectType();
    inner[0] = 4;
    EXPECT_EQ(4, inner[0]);
}

TEST(DynArray, ClassElementsStartDefaultConstructed) {
    DynArray<std::string> texts(2);
    EXPECT_TRUE(texts[1].empty());
    DynArray<String> strings(2);
    EXPECT_TRUE(strings[0].isNull());
    DynArray<SmartPointer<Object> > handles(2);
    EXPECT_TRUE(handles[1].isNull());
    handles[0] = new Object();  // freed with the storage
    DynArray<Object*> raw(1);
    raw[0] = nullptr;
    const char text[] = "abc";
    // Takes exactly three bytes; the terminating zero of the literal is not part of the array.
    DynArray<signed char> fromText(reinterpret_cast<const signed char*>(text), 3);
    EXPECT_EQ('c', fromText[2]);
}

TEST(DynArray, ConstructorsFromValues) {
    EXPECT_EQ((std::vector<int>{7, 8, 9}), contents(DynArray<int>(3, 7, 8, 9)));
    // The first argument is the count and the rest are the elements: this is one element of value
    // 4.
    EXPECT_EQ((std::vector<int>{4}), contents(DynArray<int>(1, 4)));
    const int source[] = {1, 2, 3};
    DynArray<int> copy(source, 3);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), contents(copy));
    // The values are copied, so the array does not depend on the lifetime of the source.
    EXPECT_NE(source, copy.getPtr());

    DynArray<signed char> bytes(1);
    bytes[0] = static_cast<signed char>(0xFF);
    EXPECT_EQ(-1, bytes[0]);
    EXPECT_EQ(255, bytes[0] & 0xFF);
}

TEST(DynArray, EqualityComparesElements) {
    EXPECT_TRUE(ints({1, 2, 3}) == ints({1, 2, 3}));
    EXPECT_FALSE(ints({1, 2, 3}) == ints({1, 2, 4}));
    EXPECT_FALSE(ints({1, 2}) == ints({1, 2, 3}));
    // Both handles reach the same storage here, whereas the checks above compare separate blocks
    // by content.
    DynArray<int> a = ints({1});
    DynArray<int> b = a;
    EXPECT_TRUE(a == b);
}

TEST(DynArray, ArraycopyHandlesOverlapInEitherDirection) {
    struct Case {
        int from, to, count;
        std::vector<int> expected;
    };
    // In the first row 1, 2, 3 move onto positions 2 to 4. Copying upwards one by one would
    // overwrite the 3 before it was read and end in 1, 2, 1, 2, 1. The second row needs the
    // opposite direction. The last shows that a start equal to the length is valid when the count
    // is zero.
    const Case cases[] = {
        {0, 2, 3, {1, 2, 1, 2, 3}}, {2, 0, 3, {3, 4, 5, 4, 5}}, {0, 1, 4, {1, 1, 2, 3, 4}},
        {1, 1, 4, {1, 2, 3, 4, 5}}, {5, 5, 0, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        DynArray<int> a = ints({1, 2, 3, 4, 5});
        DynArray<int> alias = a;  // one storage reached through two handles
        DynArray<int>::arraycopy(a, c.from, alias, c.to, c.count);
        EXPECT_EQ(c.expected, contents(a)) << c.from << "->" << c.to << " x" << c.count;
    }
    DynArray<int> src = ints({1, 2, 3});
    DynArray<int> dst(3);
    DynArray<int>::arraycopy(src, 0, dst, 0, 3);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), contents(dst));
}

TEST(DynArray, PreconditionsAreReportedInOrderAndTouchNothing) {
    AssertCapture capture;
    DynArray<signed char> null;
    // The index is wrong too, but the null check comes first and is the only one reported.
    null[-1] = 3;
    DynArray<signed char> a(2);
    a[0] = 1;
    a[1] = 2;
    a[-1] = 9;
    a[2] = 9;
    const DynArray<signed char>& ca = a;
    // A refused read through the const operator yields 0 and adds a second "i < m_length" to the
    // list, after the one from a[2].
    EXPECT_EQ(0, ca[5]);
    EXPECT_EQ(1, a[0]);
    EXPECT_EQ(2, a[1]);

    DynArray<int> negative(-1);
    EXPECT_TRUE(negative.isNull());
    // A null source is refused even though there are no elements to copy.
    DynArray<int> noSource(static_cast<const int*>(nullptr), 0);
    EXPECT_TRUE(noSource.isNull());
    DynArray<int> noList(0, 1);
    EXPECT_TRUE(noList.isNull());

    EXPECT_EQ((std::vector<std::string>{"!isNull()", "i >= 0", "i < m_length", "i < m_length", "length >= 0",
                                        "other!=NULL", "length >= 1"}),
              AssertCapture::expressions());
    const CapturedAssert& first = AssertCapture::reports()[0];
    EXPECT_EQ("Classes/lib/brewlib/DynArray", first.file);
    EXPECT_EQ("T& DynArray<T>::operator[](int) [with T = signed char]", first.function);
}

TEST(DynArray, ArraycopyChecksInOrderAndCopiesNothingOnFailure) {
    struct Case {
        bool srcNull, dstNull;
        int from, to, count;
        const char* expected;
    };
    // Several rows break more than one rule, and only the first in the checking order may be
    // reported. In the last row 1 + 2147483647 does not fit in an int; a plain sum could wrap to a
    // negative number and pass the comparison.
    const Case cases[] = {
        {true, true, 0, 0, 1, "!src.isNull()"},
        {false, true, -1, 0, 1, "!dst.isNull()"},
        {false, false, -1, -1, -1, "src_position >= 0"},
        {false, false, 0, -1, -1, "dst_position >= 0"},
        {false, false, 0, 0, -1, "count >= 0"},
        {false, false, 2, 9, 2, "src_position + count <= src.length()"},
        {false, false, 0, 2, 2, "dst_position + count <= dst.length()"},
        {false, false, 1, 0, 2147483647, "src_position + count <= src.length()"},
    };
    for (const Case& c : cases) {
        // A new capture empties the shared report list, so each row is compared with its own
        // report alone.
        AssertCapture capture;
        DynArray<int> src = c.srcNull ? DynArray<int>() : ints({1, 2, 3});
        DynArray<int> dst = c.dstNull ? DynArray<int>() : ints({7, 8, 9});
        DynArray<int>::arraycopy(src, c.from, dst, c.to, c.count);
        EXPECT_EQ(std::vector<std::string>{c.expected}, AssertCapture::expressions());
        if (!c.dstNull) {
            EXPECT_EQ((std::vector<int>{7, 8, 9}), contents(dst));
        }
    }
}
