// The main star level request reaches the game server without a reply watch.
#include <gtest/gtest.h>

#include "gameunit/Role.h"
#include "net/socket/NetFixture.h"

namespace {

class RoleStarRequestTest : public nettest::NetFixture {};

TEST_F(RoleStarRequestTest, RequestGoesOutUnwatched) {
    connect();
    TOVRA::Role::shareRole()->rSTAR_GetMainStarLevel();
    EXPECT_EQ(packets()->getWatchCount(), 0u);
    sendStep();
    EXPECT_TRUE(m_tServer.waitForMessage(75, 6, 2000).has_value());
}

}  // namespace
