// A large request against servers that read slowly or not at all: the frames
// of the main thread go on (its wait is measured with a generous bound), the
// packet leaves whole or the link goes down through the link-loss path, and
// the sending thread gives up within a bound.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "ProtocolMessages.h"
#include "net/socket/NetFixture.h"

namespace nettest {
namespace {

struct SlowPeer {
    const char* name;
    int receiveBuffer;  // bytes; 0 leaves the system's
    size_t readBytes;   // per read; 0 stops reading
    int readEveryMs;
    bool delivered;     // the request arrives whole; otherwise the link goes down
};

class SlowReaderTest : public NetFixture, public ::testing::WithParamInterface<SlowPeer> {};

using SteadyClock = std::chrono::steady_clock;

int64_t millisSince(SteadyClock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count();
}

ACCOUNT_CreateRoleActorOk* largeRequest(DynArray<signed char>& data) {
    const int size = 8 * 1024 * 1024;
    data = DynArray<signed char>(size);
    for (int i = 0; i < size; ++i) {
        data[i] = static_cast<signed char>(i * 13);
    }
    ACCOUNT_CreateRoleActorOk* big = new ACCOUNT_CreateRoleActorOk();
    big->setData(data);
    return big;
}

TEST_P(SlowReaderTest, FramesGoOnWhileALargeRequestWaitsForThePeer) {
    const SlowPeer& peer = GetParam();
    m_tServer.setReceiveBuffer(peer.receiveBuffer);
    m_tServer.setReadPace(peer.readBytes, peer.readEveryMs);
    connect();
    DynArray<signed char> data;
    net()->sendRequest(largeRequest(data));

    qorReConnect* reConnect = qorSharedData::sharedData()->getReConnect();
    const SteadyClock::time_point start = SteadyClock::now();
    int64_t longestFrameMs = 0;
    bool done = false;
    for (int i = 0; !done && millisSince(start) < 30000; ++i) {
        const SteadyClock::time_point frameStart = SteadyClock::now();
        if (packets() != nullptr && packets()->getSendQueueSize() > 0 && i < 200) {
            advanceSeconds(0.03);  // wakes the sending thread for the large request
        }
        if (i % 25 == 0) {
            SYSTEM_ShakeHands* shake = new SYSTEM_ShakeHands();
            shake->setCode(1);
            net()->sendRequest(shake);  // queued behind it, never waited for
        }
        frame();
        longestFrameMs = std::max(longestFrameMs, millisSince(frameStart));
        // The large request is the first message the server can see.
        done = peer.delivered ? m_tServer.queuedMessageCount() > 0 : reConnect->getIsRoleReLogin();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
    // A frame normally takes well under a millisecond; the sending thread waits
    // for seconds. The bound only has to tell the two apart on a loaded machine.
    EXPECT_LT(longestFrameMs, 1000);
    if (peer.delivered) {
        std::optional<peer::GameTestMessage> arrived = m_tServer.waitForMessage(10, 11, 0);
        ASSERT_TRUE(arrived.has_value());
        ASSERT_NE(nullptr, arrived->as<ACCOUNT_CreateRoleActorOk>());
        EXPECT_TRUE(arrived->as<ACCOUNT_CreateRoleActorOk>()->getData() == data);
        EXPECT_FALSE(reConnect->getIsRoleReLogin());
        EXPECT_TRUE(m_tServer.errors().empty());
    } else {
        // Given up within the test's bound, and the link is closed.
        ASSERT_NE(nullptr, packets());
        EXPECT_FALSE(packets()->isWriteable());
    }
}

// A re-login or the login screen closes the connection while the sending
// thread waits for a peer that stopped reading: the close does not wait for it.
TEST_F(SlowReaderTest, ClosingWhileTheSenderWaitsDoesNotWaitForThePeer) {
    m_tServer.setReceiveBuffer(4096);
    m_tServer.setReadPace(0, 0);
    connect();
    DynArray<signed char> data;
    net()->sendRequest(largeRequest(data));
    const SteadyClock::time_point drained = SteadyClock::now() + std::chrono::seconds(10);
    while (packets()->getSendQueueSize() > 0 && SteadyClock::now() < drained) {
        advanceSeconds(0.03);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(0u, packets()->getSendQueueSize());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // well into its wait
    const SteadyClock::time_point start = SteadyClock::now();
    net()->closeConnection();
    EXPECT_LT(millisSince(start), 1000);  // generous: the sender's own bound is 5 s
    EXPECT_EQ(nullptr, net()->getNetSocketConnection());
}

INSTANTIATE_TEST_SUITE_P(Peers, SlowReaderTest,
                         ::testing::Values(SlowPeer{"TinyReceiveBuffer", 2048, SIZE_MAX, 0, true},
                                           SlowPeer{"StopsReading", 4096, 0, 0, false},
                                           SlowPeer{"ReadsALittleEvery700ms", 4096, 4096, 700, false}),
                         [](const ::testing::TestParamInfo<SlowPeer>& info) { return info.param.name; });

}  // namespace
}  // namespace nettest
