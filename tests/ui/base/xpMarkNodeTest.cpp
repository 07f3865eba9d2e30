// The help mark against the loopback game server: its operation id goes to
// the server and the help box opens on the root layer at the window centre.
#include <gtest/gtest.h>

#include <optional>

#include "ProtocolMessages.h"
#include "engine/scene/Surface.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/shell/ShellFixture.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpMarkNode.h"
#include "ui/base/xpNotifyMarkBox.h"
#include "ui/base/xpOperLog.h"

namespace {

// Each test runs the real client connection against a server of its own, so a report is checked as
// the server receives it and not as the client meant to send it.
class xpMarkNodeTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(m_tServer.start());
        // The server has to be running first, since the connection needs its port. Waiting for the
        // client ensures that no test touches a mark before the link is up.
        net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
    }
    void TearDown() override {
        // The client closes before its server stops, and both before the shell goes down. This
        // also runs when an assertion in SetUp fails.
        net()->closeConnection();
        m_tServer.stop();
        ShellFixture::TearDown();
    }
    static qorNetConnect* net() { return qorNetConnect::sharedNetConnect(); }
    // The id of the next report the server receives; none within the bound.
    std::optional<int> nextReport() {
        net()->sendNetData();
        std::optional<peer::GameTestMessage> message = m_tServer.waitForMessage(20, 120, 2000);
        if (!message) return std::nullopt;
        OPERATION_ClientOperLog* report = message->as<OPERATION_ClientOperLog>();
        // A message of another type gives the same empty result as a timeout. An empty optional
        // never equals an int, so both fail the comparisons in the tests.
        return report != nullptr ? std::optional<int>(report->getOperId()) : std::nullopt;
    }
    // A mark on the root layer, touched at its centre; the box it opened, or null.
    xpNotifyMarkBox* touchMark(int32_t operId) {
        DynArray<std::string> lines(2);
        lines[0] = u8"第一段";
        lines[1] = u8"<c00FF00>第二段</c>";
        xpMarkNode* mark = xpMarkNode::create(lines, operId);
        mark->setPosition(100, 100);
        root()->addChild(mark);
        frames(1);
        engine::Surface* surface = engine::Surface::getInstance();
        const float x = 100 + mark->getContentSize().width / 2, y = 100 + mark->getContentSize().height / 2;
        // Surface touches count y from the top of the 640 high window and nodes from the bottom: a
        // scene y of 120 is passed as 520.
        surface->handleTouchesBegin(1, x, 640 - y);
        surface->handleTouchesEnd(1, x, 640 - y);
        xpNotifyMarkBox* box = nullptr;
        for (engine::Node* child : root()->getChildren())
            if (auto* found = dynamic_cast<xpNotifyMarkBox*>(child)) box = found;
        return box;
    }

    peer::GameTestServer m_tServer;
};

TEST_F(xpMarkNodeTest, TouchLogsTheIdAndOpensTheBoxAtTheWindowCentre) {
    const int32_t id = xpOperLog::toOperId(2, 1, 4, 3);
    xpNotifyMarkBox* box = touchMark(id);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPosition(), engine::Point(480, 320));
    ASSERT_NE(box->getScrollLayer(), nullptr);
    int paragraphs = 0;
    for (engine::Node* child : box->getScrollLayer()->getChildren())
        paragraphs += dynamic_cast<qorHyperTextLayer*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(paragraphs, 2);
    // Each argument of toOperId fills one byte, the first the highest, so 2, 1, 4, 3 become
    // 0x02010403.
    EXPECT_EQ(nextReport(), 0x02010403);
}

TEST_F(xpMarkNodeTest, MarkWithMinusOneOpensTheBoxAndSendsNothing) {
    ASSERT_NE(touchMark(-1), nullptr);
    // Silence can't be shown by waiting for nothing. This known report is sent after the touch, so
    // one sent for -1 would arrive ahead of it and be read in its place.
    xpOperLog::sharedXpOperLog()->clientOperLog(xpOperLog::toOperId(9, 9, 9, 9));
    EXPECT_EQ(nextReport(), 0x09090909) << "the marker is the first report";
}

}  // namespace
