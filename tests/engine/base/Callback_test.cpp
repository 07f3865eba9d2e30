/*
 * Tests callbacks that pair a target object with a member function: calling them, comparing them
 * and leaving them empty. A callback does not retain its target, so whoever stores one must keep
 * the target alive for as long as it may be called.
 */
#include "engine/base/Callback.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Base : public Object {
  public:
    void tick(float dt) { m_fTotal += dt; }
    void ping() { ++m_nPings; }
    // A second member with the same signature as ping, so two callbacks can differ by member
    // alone.
    void pong() { m_nPings += 100; }
    float m_fTotal = 0.0f;
    int m_nPings = 0;
};

class Derived : public Base {
  public:
    void onObject(Object* object) { m_pSeen = object; }
    Object* m_pSeen = nullptr;
};

TEST(Callback, CallsTheMemberOnItsTargetIncludingInheritedOnes) {
    Derived target;
    FloatCallback tick(&target, &Base::tick);
    ObjectCallback seen = makeCallback(&target, &Derived::onObject);
    tick(0.25f);
    tick(0.5f);
    seen(&target);
    EXPECT_FLOAT_EQ(0.75f, target.m_fTotal);
    EXPECT_EQ(&target, target.m_pSeen);
    EXPECT_EQ(static_cast<Object*>(&target), tick.target());
    EXPECT_EQ(1u, target.retainCount());  // the pair itself holds no reference
}

TEST(Callback, EqualityIsSameTargetAndSameMember) {
    Base one, two;
    VoidCallback ping(&one, &Base::ping);
    EXPECT_TRUE(ping == VoidCallback(&one, &Base::ping));
    EXPECT_TRUE(ping != VoidCallback(&one, &Base::pong));
    EXPECT_TRUE(ping != VoidCallback(&two, &Base::ping));
    EXPECT_TRUE(VoidCallback() == VoidCallback());
    EXPECT_TRUE(ping != VoidCallback());
}

TEST(Callback, EmptyCallbackDoesNothing) {
    VoidCallback empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(nullptr, empty.target());
    empty();
    // A valid member is not enough: without a target the callback counts as empty.
    VoidCallback nullTarget(static_cast<Base*>(nullptr), &Base::ping);
    EXPECT_FALSE(nullTarget);
}

}  // namespace
