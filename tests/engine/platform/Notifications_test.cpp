/*
 * Checks that posting an event runs the registered member functions in registration order,
 * narrowed by an optional sender, and that the observer list may change while a post is running.
 * Listeners append to one global list of strings, which the fixture empties before each test and
 * the tests compare with the expected sequence. The notification centre is a singleton shared by
 * the tests, so an observer left registered by one would also count in the next; two tests
 * therefore end by expecting zero observers.
 */
#include "engine/platform/Notifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Listener : public Object {
  public:
    explicit Listener(std::string name) : m_sName(std::move(name)) {}
    // The centre holds no reference to its observers, so a listener that died while registered
    // would leave a dangling pointer there.
    ~Listener() override { Notifications::getInstance().removeAllObservers(this); }
    void onEvent(Object* object) {
        g_calls.push_back(m_sName + (object ? "+object" : ""));
        // Removal comes before addition, so with both set the victim is already gone when the new
        // observer joins, all inside the running post.
        if (m_pRemoveOnCall != nullptr) {
            Notifications::getInstance().removeObserver(m_pRemoveOnCall, "event_come_to_foreground");
        }
        if (m_pAddOnCall != nullptr) {
            Notifications::getInstance().addObserver(m_pAddOnCall, &Listener::onEvent,
                                                     "event_come_to_foreground", nullptr);
        }
    }
    Listener* m_pRemoveOnCall = nullptr;
    Listener* m_pAddOnCall = nullptr;

  private:
    std::string m_sName;
};

class NotificationsTest : public ::testing::Test {
  protected:
    void SetUp() override { g_calls.clear(); }
    Notifications& centre() { return Notifications::getInstance(); }
};

TEST_F(NotificationsTest, DeliveredInRegistrationOrderToMatchingObservers) {
    Listener first("first"), second("second"), filtered("filtered"), other("other");
    Object sender, stranger;
    // Registered in the opposite order to their declaration, so the expected sequence can only
    // come from the order of registration.
    centre().addObserver(&second, &Listener::onEvent, "event_come_to_foreground", nullptr);
    centre().addObserver(&first, &Listener::onEvent, "event_come_to_foreground", nullptr);
    centre().addObserver(&filtered, &Listener::onEvent, "event_come_to_foreground", &sender);
    centre().addObserver(&other, &Listener::onEvent, "another", nullptr);
    centre().addObserver(&first, &Listener::onEvent, "event_come_to_foreground", nullptr);  // ignored

    centre().postNotification("event_come_to_foreground");
    EXPECT_EQ((std::vector<std::string>{"second", "first"}), g_calls);
    g_calls.clear();
    centre().postNotification("event_come_to_foreground", &sender);
    EXPECT_EQ((std::vector<std::string>{"second+object", "first+object", "filtered+object"}), g_calls);
    g_calls.clear();
    centre().postNotification("event_come_to_foreground", &stranger);
    // The filtered observer asked for another sender, which leaves the two that were registered
    // with a null one.
    EXPECT_EQ(2u, g_calls.size());
    EXPECT_EQ(1u, sender.retainCount());  // neither targets nor objects are retained
    EXPECT_EQ(1u, first.retainCount());
}

TEST_F(NotificationsTest, RemovalAndAdditionDuringAPostAreSafe) {
    Listener* remover = new Listener("remover");
    Listener* victim = new Listener("victim");
    Listener* late = new Listener("late");
    centre().addObserver(remover, &Listener::onEvent, "event_come_to_foreground", nullptr);
    centre().addObserver(victim, &Listener::onEvent, "event_come_to_foreground", nullptr);
    remover->m_pRemoveOnCall = victim;
    remover->m_pAddOnCall = late;

    centre().postNotification("event_come_to_foreground");
    EXPECT_EQ((std::vector<std::string>{"remover"}), g_calls);  // victim removed, late joins next time
    g_calls.clear();
    // Only the addition is switched off. The second post removes the victim again, and removing an
    // observer that is no longer registered must do no harm.
    remover->m_pAddOnCall = nullptr;
    centre().postNotification("event_come_to_foreground");
    EXPECT_EQ((std::vector<std::string>{"remover", "late"}), g_calls);

    victim->release();
    late->release();
    remover->release();  // its destructor removes it
    g_calls.clear();
    centre().postNotification("event_come_to_foreground");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(0u, centre().observerCount());
}

TEST_F(NotificationsTest, ObserverThatDestroysItselfInItsCallbackIsNotTouchedAfterwards) {
    struct SelfRemover : Object {
        ~SelfRemover() override { Notifications::getInstance().removeAllObservers(this); }
        void onEvent(Object*) {
            g_calls.push_back("self");
            // Drops the only reference, so the object is destroyed while its own callback runs.
            // The centre must not read it afterwards, yet must still reach the next observer.
            release();
        }
    };
    Listener after("after");
    centre().addObserver(new SelfRemover(), &SelfRemover::onEvent, "bye", nullptr);
    centre().addObserver(&after, &Listener::onEvent, "bye", nullptr);
    centre().postNotification("bye");
    EXPECT_EQ((std::vector<std::string>{"self", "after"}), g_calls);
    // This listener lives on the stack until the test ends, so it has to be removed by hand before
    // the count can be zero.
    centre().removeAllObservers(&after);
    EXPECT_EQ(0u, centre().observerCount());
}

}  // namespace
