// The local world's offline sweep and the day's count of common-copy runs: a sweep's runs join
// the day's count once, when it ends, whether it is stopped or finished early, and the count
// the copy screen gets on opening again is the one the sweep left.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AbstractData.h"
#include "COMMONCOPY.h"
#include "ProtocolCatalogue.h"
#include "ProtocolReader.h"
#include "peer/world/WorldCommonCopy.h"

namespace {

using peer::world::WorldCommonCopy;

peer::GameTestMessage request(signed char subType, AbstractData* decoded) {
    peer::GameTestMessage m;
    m.mainType = WorldCommonCopy::kMainType;
    m.subType = subType;
    m.message.reset(decoded);
    return m;
}

peer::GameTestMessage sweep(int runs) {
    auto* hang = new COMMONCOPY_HangCommonCopy();
    hang->setCopyId((1 << 24) | (1 << 16));
    hang->setHangNum(static_cast<short>(runs));
    return request(26, hang);
}

// The day's counts the reply carries (107/6), in order, decoded as the client decodes them.
std::vector<int> dayCounts(const peer::GameTestReply& reply) {
    std::vector<int> counts;
    for (const auto& packet : reply.packets) {
        for (const peer::Bytes& message : packet.messages) {
            if (message.size() < 3 || message[1] != WorldCommonCopy::kMainType || message[2] != 6) continue;
            std::unique_ptr<AbstractData> data(ProtocolCatalogue::create(static_cast<signed char>(message[1]),
                                                                         static_cast<signed char>(message[2])));
            auto* day = dynamic_cast<COMMONCOPY_SendCommonCopyDayCount*>(data.get());
            if (day == nullptr) continue;
            signed char* copy = new signed char[message.size()];
            std::copy(message.begin(), message.end(), copy);
            ProtocolReader reader(copy, 0, static_cast<int>(message.size()));
            if (day->protocolReaderToAbstractData(&reader)) counts.push_back(day->getCurCount());
        }
    }
    return counts;
}

TEST(WorldCommonCopyTest, ASweepsRunsJoinTheDaysCountOnceWhenItEnds) {
    const int first = WorldCommonCopy::kRunsToday;
    WorldCommonCopy world;
    const struct {
        const char* name;
        peer::GameTestMessage message;
        std::vector<int> counts;
    } kCases[] = {
        {"the screen opens", request(2, nullptr), {first}},
        {"two runs start", sweep(2), {}},
        {"opened again while they run", request(2, nullptr), {first}},
        {"stopped", request(27, nullptr), {first + 2}},
        {"stopped twice", request(27, nullptr), {}},
        {"finished early once over", request(28, nullptr), {}},
        {"opened again before the reward", request(2, nullptr), {first + 2}},
        {"the reward", request(29, nullptr), {}},
        {"stopped with no sweep", request(27, nullptr), {}},
        {"three runs finished early", sweep(3), {}},
        {"finished early", request(28, nullptr), {first + 5}},
        {"opened once more", request(2, nullptr), {first + 5}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        peer::GameTestReply reply;
        EXPECT_TRUE(world.answer(c.message, reply));
        EXPECT_EQ(dayCounts(reply), c.counts);
    }
}

}  // namespace
