/*
 * Follows the reference counts of boxed values as qorDynObj holders take, share and drop them.
 * Boxes holds one reference to each object for the whole test, so a count of 1 means that no
 * holder is left. The inner blocks end the holders' lives before the final counts are read.
 */
#include <gtest/gtest.h>

#include "DynArray.h"
#include "qorDynObj.h"
#include "qorNorData.h"

namespace {

typedef qorNorData<unsigned int> Box;

// Keeps one reference of its own to each box, so counts can be read after the holders let go.
struct Boxes {
    Boxes() : first(new Box(1)), second(new Box(2)) {}
    ~Boxes() {
        first->release();
        second->release();
    }
    Box* first;
    Box* second;
};

}  // namespace

TEST(qorDynObj, HolderKeepsExactlyOneRetain) {
    Boxes boxes;
    {
        qorDynObj<Box> holder(boxes.first);
        EXPECT_EQ(2u, boxes.first->retainCount());
        // Setting the object already held must leave the count unchanged.
        holder.setValue(boxes.first);  // the same object again
        EXPECT_EQ(2u, boxes.first->retainCount());
        holder = boxes.second;
        EXPECT_EQ(1u, boxes.first->retainCount());
        EXPECT_EQ(2u, boxes.second->retainCount());
        EXPECT_EQ(2u, holder->m_value);

        qorDynObj<Box> other;
        other = holder;
        EXPECT_EQ(3u, boxes.second->retainCount());
        other = holder;  // holds the same object already
        EXPECT_EQ(3u, boxes.second->retainCount());
        qorDynObj<Box> copy(other);
        EXPECT_EQ(4u, boxes.second->retainCount());
        // The cast gives the null a Box pointer type. Boxes, other and copy still hold the second
        // box, hence 3.
        holder = static_cast<Box*>(nullptr);
        EXPECT_TRUE(holder.isNull());
        EXPECT_EQ(3u, boxes.second->retainCount());
        copy.destroy();
        EXPECT_EQ(nullptr, copy.Ptr());
    }
    EXPECT_EQ(1u, boxes.first->retainCount());
    EXPECT_EQ(1u, boxes.second->retainCount());
}

TEST(qorDynObj, ArrayOfHoldersReleasesEveryObjectAndComparesByPresence) {
    Boxes boxes;
    {
        DynArray<qorDynObj<Box> > a(2);
        DynArray<qorDynObj<Box> > b(2);
        EXPECT_TRUE(a[0].isNull());
        // Equality looks at whether each slot holds something, not at which object: empty against
        // empty matches, filled against empty does not.
        EXPECT_TRUE(a == b);
        a[0] = boxes.first;
        EXPECT_FALSE(a == b);
        b[0] = boxes.second;  // a different object, but both hold one
        EXPECT_TRUE(a == b);
        EXPECT_EQ(2u, boxes.first->retainCount());
    }
    EXPECT_EQ(1u, boxes.first->retainCount());
    EXPECT_EQ(1u, boxes.second->retainCount());
}
