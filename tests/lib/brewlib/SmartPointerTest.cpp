#include <gtest/gtest.h>

#include "SmartPointer.h"

namespace {

struct Base {
    explicit Base(int* deletions) : m_deletions(deletions) {}
    virtual ~Base() { ++*m_deletions; }
    int* m_deletions;
};

struct Derived : Base {
    explicit Derived(int* deletions) : Base(deletions) {}
    int value = 42;
};

}  // namespace

TEST(SmartPointer, OwningPointerDeletesOnceWhenTheLastCopyGoes) {
    int deletions = 0;
    {
        SmartPointer<Base> p(new Base(&deletions));
        EXPECT_EQ(1, p.Ref()->load());
        EXPECT_EQ(0, p.InitRef());
        {
            SmartPointer<Base> q = p;
            SmartPointer<Base> r;
            r = q;
            EXPECT_EQ(3, p.Ref()->load());
        }
        EXPECT_EQ(1, p.Ref()->load());
        EXPECT_EQ(0, deletions);
    }
    EXPECT_EQ(1, deletions);
}

TEST(SmartPointer, NullAssignmentReleasesOnlyThisHandle) {
    int deletions = 0;
    SmartPointer<Base> p(new Base(&deletions));
    SmartPointer<Base> q = p;
    q = NullObjectType();
    EXPECT_TRUE(q.isNull());
    EXPECT_TRUE(q == NullObjectType());
    EXPECT_EQ(nullptr, q.Ref());
    EXPECT_EQ(1, p.Ref()->load());
    EXPECT_EQ(0, deletions);
    p = NullObjectType();
    EXPECT_EQ(1, deletions);
}

TEST(SmartPointer, ViewNeverDeletesItsObject) {
    int deletions = 0;
    Base* owned = new Base(&deletions);
    {
        SmartPointer<Base> view(owned, 1);
        EXPECT_EQ(2, view.Ref()->load());
        SmartPointer<Base> copy = view;
        EXPECT_EQ(3, view.Ref()->load());
    }
    EXPECT_EQ(0, deletions);
    delete owned;
    EXPECT_TRUE(SmartPointer<Base>(static_cast<Base*>(nullptr), 1).isNull());
}

TEST(SmartPointer, RawAssignment) {
    int deletions = 0;
    Base* first = new Base(&deletions);
    SmartPointer<Base> p;
    p = first;
    ShareCount* cell = p.Ref();
    p = first;  // the object already held changes nothing
    EXPECT_EQ(cell, p.Ref());
    EXPECT_EQ(1, p.Ref()->load());
    SmartPointer<Base> other = p;
    p = new Base(&deletions);  // p now owns the new object alone
    EXPECT_EQ(1, p.Ref()->load());
    EXPECT_EQ(1, other.Ref()->load());
    other = static_cast<Base*>(nullptr);
    EXPECT_TRUE(other.isNull());
    EXPECT_EQ(1, deletions);
}

TEST(SmartPointer, HandlesCompareByTruthValue) {
    int deletions = 0;
    SmartPointer<Base> a(new Base(&deletions));
    SmartPointer<Base> b(new Base(&deletions));
    SmartPointer<Base> none;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == none);
    EXPECT_TRUE(none == SmartPointer<Base>(NullObjectType()));
    EXPECT_TRUE(a != NullObjectType());
}

TEST(SmartPointer, ForceConvertSharesTheCount) {
    int deletions = 0;
    SmartPointer<Base> base(new Derived(&deletions));
    {
        SmartPointer<Derived> derived = Utilities::ForceConvert<Base, Derived>(base, 0);
        EXPECT_EQ(42, derived->value);
        EXPECT_EQ(base.Ref(), derived.Ref());
        EXPECT_EQ(2, base.Ref()->load());
        base = NullObjectType();
        EXPECT_EQ(0, deletions);
    }
    EXPECT_EQ(1, deletions);
    EXPECT_TRUE((Utilities::ForceConvert<Base, Derived>(SmartPointer<Base>(), 0).isNull()));
}
