// The plain-function callback list kept beside the handler registry.
#include <gtest/gtest.h>

#include <vector>

#include "ProtocolReader.h"
#include "net/socket/ProtocolDispatchProcesser.h"

namespace {

// Travels through the list as the callbacks' user pointer, so the callbacks can record their order
// and reach the list itself.
struct Calls {
    std::vector<int> order;
    ProtocolDispatchProcesser* list = nullptr;
    bool removeSelf = false;
};

void first(ProtocolReader* reader, void* user) {
    Calls* calls = static_cast<Calls*>(user);
    calls->order.push_back(1);
    reader->readByte();  // moves the reader; the list resets it afterwards
    if (calls->removeSelf) {
        // Runs while ProcessProtocol is still going through the list. A record is named by its
        // pair, function and user together, so all four must equal those it was registered with.
        calls->list->unregisterProtocolProcesser(38, 1, &first, user);
    }
}

void second(ProtocolReader* reader, void* user) {
    // If the reader were not reset after first took a byte, 7 of the 8 bytes would be left and -2
    // would be recorded.
    static_cast<Calls*>(user)->order.push_back(reader->available() == 8 ? 2 : -2);
}

ProtocolReader* reader38() {
    signed char* bytes = new signed char[8]{0, 38, 1, 0, 0, 0, 8, 0};
    ProtocolReader* reader = new ProtocolReader(bytes, 0, 8);
    reader->setMainType(38);
    reader->setSubType(1);
    return reader;
}

TEST(ProtocolDispatchProcesserTest, CallsMatchingRecordsInOrderAndStopsWhenTheListChanges) {
    ProtocolDispatchProcesser list;
    Calls calls;
    calls.list = &list;
    EXPECT_TRUE(list.registerProtocolProcesser(38, 1, &first, &calls));
    EXPECT_FALSE(list.registerProtocolProcesser(38, 1, &first, &calls));  // identical: refused
    EXPECT_TRUE(list.registerProtocolProcesser(38, 1, &second, &calls));
    EXPECT_TRUE(list.registerProtocolProcesser(38, 2, &second, &calls));   // other pair
    EXPECT_TRUE(list.registerProtocolProcesser(38, 1, &second, nullptr));  // no user: skipped
    ProtocolReader* reader = reader38();
    list.ProcessProtocol(reader);
    // Four records are held, but the one for (38, 2) and the one without a user add nothing.
    EXPECT_EQ((std::vector<int>{1, 2}), calls.order);

    calls.order.clear();
    calls.removeSelf = true;
    list.ProcessProtocol(reader);
    // The removal inside first changes the list, so the run ends before second, which is still
    // registered until the clear below.
    EXPECT_EQ((std::vector<int>{1}), calls.order);
    EXPECT_FALSE(list.getIsRegisterProtocolProcesser(38, 1, &first, &calls));
    list.clearProtocolProcesser();
    EXPECT_FALSE(list.getIsRegisterProtocolProcesser(38, 1, &second, &calls));
    delete reader;
}

}  // namespace
