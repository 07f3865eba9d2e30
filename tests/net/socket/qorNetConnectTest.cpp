// The handler registry and dispatch of the network manager, and what a request
// turns into when there is no connection.
#include <gtest/gtest.h>

#include "ProtocolMessages.h"
#include "ProtocolReader.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "gameunit/Role.h"
#include "net/socket/NetFixture.h"
#include "net/socket/qorNetHandleNode.h"
#include "qor/base/qorRolePos.h"
#include "ui/copy/xpCopyEntranceShareData.h"

namespace nettest {
namespace {

// A recorder adds one entry to m_vSeen per call, in call order, so comparing tags() with a list
// checks both which handlers ran and in what sequence.
class qorNetConnectTest : public NetFixture {
  protected:
    // Goes straight into dispatch without a link. The message is a local, so it exists only until
    // this call returns.
    void offer(signed char mainType, signed char subType) {
        AbstractData message(mainType, subType);
        net()->processProtocol(&message);
    }
    std::vector<int> tags() const {
        std::vector<int> result;
        for (const Seen& seen : m_vSeen) {
            result.push_back(seen.tag);
        }
        return result;
    }
};

TEST_F(qorNetConnectTest, HandlersAreOfferedByPriorityUntilOneConsumes) {
    handler(60, 1, false, 0);
    Recorder* five = handler(60, 2, false, 5);
    handler(60, 3, false, 0);
    handler(60, 4, false, -1);
    offer(60, 1);
    // Tag 2 leads with priority 5, tags 1 and 3 share 0 and keep their order of registration, and
    // tag 4 comes last with -1.
    EXPECT_EQ((std::vector<int>{2, 1, 3, 4}), tags());

    m_vSeen.clear();
    // Consuming at the highest priority ends the dispatch there, so the other three handlers see
    // nothing of the second message.
    five->setConsume(true);
    offer(60, 1);
    EXPECT_EQ((std::vector<int>{2}), tags());
}

TEST_F(qorNetConnectTest, DroppedMessagesAreLoggedOnceASecondPerPair) {
    // A handler for main type 22 exists, so the empty m_vSeen below shows that the undecodable
    // message was dropped before dispatch, not that nobody was listening.
    handler(22, 1, true, 0);
    // A pair without a message class, and a known pair whose body is cut short.
    auto receive = [](signed char mainType, signed char subType) {
        ProtocolReader reader(nullptr, 0, 0);
        reader.setMainType(mainType);
        reader.setSubType(subType);
        net()->processProtocol(&reader);
    };
    auto count = [](const engine::LogCapture& log, const std::string& text) {
        int n = 0;
        for (const engine::LogLine& line : log.lines()) n += line.text == text ? 1 : 0;
        return n;
    };
    const std::string noClass = "received message 126/126 dropped: no message class";
    const std::string cut = "received message 22/1 dropped: does not decode";
    // Clear of any drop another test logged on the same manual clock.
    engine::Clock::getInstance().advance(int64_t(5000) * 1000 * 1000);
    engine::LogCapture log;
    receive(126, 126);
    receive(22, 1);
    receive(126, 126);
    receive(22, 1);
    // Each pair was received twice at the same clock time, and the second drop of each adds no
    // line.
    EXPECT_EQ(count(log, noClass), 1);
    EXPECT_EQ(count(log, cut), 1);
    EXPECT_TRUE(m_vSeen.empty());
    // One second on, the pair 126/126 may be logged again. The pair 22/1 is not received a second
    // time here, so its count has to stay at 1.
    engine::Clock::getInstance().advance(1000 * 1000);
    receive(126, 126);
    EXPECT_EQ(count(log, noClass), 2);
    EXPECT_EQ(count(log, cut), 1);
}

TEST_F(qorNetConnectTest, RegisteringAPairAgainKeepsOneEntryWithTheFirstPriority) {
    Recorder* first = handler(61, 1, false, 0);
    handler(61, 2, false, 3);
    // The same target and selector for main type 61 again, now with priority 10. Had that replaced
    // the first priority of 0, tag 1 would overtake tag 2, which has 3.
    net()->registerHandleSegment(handlesegment_selector(&Recorder::onMessage), first, 61, 10);
    EXPECT_EQ(2u, net()->getHandleNodeFromMainType(61)->getHandleCount());
    offer(61, 1);
    EXPECT_EQ((std::vector<int>{2, 1}), tags());
}

TEST_F(qorNetConnectTest, AHandlerUnregisteredDuringDispatchIsNotCalled) {
    Recorder* first = handler(62, 1, false);
    Recorder* second = handler(62, 2, false);
    handler(62, 3, false);
    // The first handler's screen closes the second one.
    first->m_fnAfter = [&](AbstractData*) { net()->unRegisterHandleSegment(second); };
    offer(62, 1);
    // Tag 2 was still registered when the dispatch began, so a dispatch working from an unchecked
    // copy of the handler list would have called it.
    EXPECT_EQ((std::vector<int>{1, 3}), tags());

    // A handler that unregisters itself does not stop the others, and is gone afterwards.
    m_vSeen.clear();
    first->m_fnAfter = [&](AbstractData*) { net()->unRegisterHandleSegment(first); };
    offer(62, 1);
    offer(62, 1);
    // The first offer gives 1 and 3, as tag 1 is recorded before it unregisters itself; the second
    // gives only 3. Tag 2 has been gone since the first half of the test.
    EXPECT_EQ((std::vector<int>{1, 3, 3}), tags());
}

TEST_F(qorNetConnectTest, AHandlerAddedDuringDispatchSeesOnlyLaterMessages) {
    Recorder* first = handler(63, 1, false);
    first->m_fnAfter = [&](AbstractData*) {
        first->m_fnAfter = nullptr;
        handler(63, 2, false, 9);
    };
    offer(63, 1);
    offer(63, 1);
    // The first message reaches tag 1 alone, even though the new handler has the higher priority
    // 9. The second message then meets tag 2 before tag 1.
    EXPECT_EQ((std::vector<int>{1, 2, 1}), tags());
}

TEST_F(qorNetConnectTest, UnregisteringOnePairLeavesTheTargetsOtherMainTypes) {
    Recorder* recorder = handler(64, 1, false);
    // One target listens to two main types, so unregistering has to match the main type as well as
    // the target and selector.
    net()->registerHandleSegment(handlesegment_selector(&Recorder::onMessage), recorder, 65, 0);
    net()->unRegisterHandleSegment(handlesegment_selector(&Recorder::onMessage), recorder, 64);
    offer(64, 1);
    offer(65, 1);
    ASSERT_EQ(1u, m_vSeen.size());
    EXPECT_EQ(65, m_vSeen[0].mainType);
}

TEST_F(qorNetConnectTest, WithoutAConnectionTheRequestsOwnHandlersGetTheSendFailure) {
    handler(38, 1, false);
    handler(38, 2, false);
    handler(qorErrProtocol::kMainType, 3, false);
    MAIL_NewMailNotify* request = new MAIL_NewMailNotify();
    EXPECT_TRUE(net()->sendRequest(request));
    // The failure is delivered inside sendRequest, so the tags can be compared at once. It goes to
    // the handlers of the request's main type 38; tag 3, registered for the error type, stays out.
    ASSERT_EQ((std::vector<int>{1, 2}), tags());
    for (const Seen& seen : m_vSeen) {
        // The report has its own pair, -127/2, and names the failed request 38/1 in the err
        // fields, which is how a handler can tell which request was lost.
        EXPECT_EQ(-127, seen.mainType);
        EXPECT_EQ(2, seen.subType);
        EXPECT_EQ(38, seen.errMainType);
        EXPECT_EQ(1, seen.errSubType);
        EXPECT_EQ(u8"网络连接超时，协议发送失败", seen.cause);
    }
    // No handler for the main type: nothing is reported.
    m_vSeen.clear();
    // The return value is true here as well, so it does not tell the caller that the request was
    // sent.
    EXPECT_TRUE(net()->sendRequest(new ACCOUNT_AccountActive()));
    EXPECT_TRUE(m_vSeen.empty());
}

TEST_F(qorNetConnectTest, RequestsAreDroppedSilentlyOnceTheLinkLossNoticeStoppedSending) {
    connect();
    handler(38, 1, false);
    net()->getNetSocketConnection()->setIsNetEffect(false);
    // Unlike the case without a connection, the result is false and the handler of the request's
    // main type gets no failure report.
    EXPECT_FALSE(net()->sendRequest(new MAIL_NewMailNotify()));
    EXPECT_EQ(0u, packets()->getSendQueueSize());
    EXPECT_TRUE(m_vSeen.empty());
}

TEST_F(qorNetConnectTest, ThePositionReportSendsTheStoredPointOrTheRolesWhenNoneIsStored) {
    connect();
    qorRolePos* rolePos = qorSharedData::sharedData()->getRolePos();
    xpCopyEntranceShareData* copy = xpCopyEntranceShareData::sharedxpCopyEntranceShareData();
    TOVRA::Role::shareRole()->setMapId(12);
    TOVRA::Role::shareRole()->setPixelPosition(100.7f, 200.2f);

    // While the role is inside a copy no report is queued at all, whatever position is stored.
    copy->setGoInCopy(true);
    net()->requestSendPosition();
    EXPECT_EQ(0u, packets()->getSendQueueSize());
    copy->setGoInCopy(false);

    // A map id of -1 marks that no point is stored, so this report takes map 12 and the pixel
    // position from the role.
    rolePos->setMapId(-1);
    net()->requestSendPosition();
    sendStep();
    rolePos->setMapId(7);
    rolePos->setMapPt(engine::Point(30.9f, 40.0f));
    net()->requestSendPosition();
    sendStep();

    // waitForMessage removes the earliest match from the queue, so the two calls return the
    // reports in the order they were sent.
    std::optional<peer::GameTestMessage> first = m_tServer.waitForMessage(21, 92, 2000);
    std::optional<peer::GameTestMessage> second = m_tServer.waitForMessage(21, 92, 2000);
    ASSERT_TRUE(first && second);
    PLAYER_SendPosition* fromRole = first->as<PLAYER_SendPosition>();
    PLAYER_SendPosition* stored = second->as<PLAYER_SendPosition>();
    ASSERT_TRUE(fromRole != nullptr && stored != nullptr);
    EXPECT_EQ(12, fromRole->getMapId());
    // Coordinates are cut to whole numbers, not rounded: 100.7 is sent as 100 and, below, 30.9 as
    // 30.
    EXPECT_EQ(100, fromRole->getX());
    EXPECT_EQ(200, fromRole->getY());
    EXPECT_EQ(7, stored->getMapId());
    EXPECT_EQ(30, stored->getX());
    EXPECT_EQ(40, stored->getY());
    EXPECT_EQ(0, stored->getActionState());
    // The copy data keeps the fraction that the sent message loses.
    EXPECT_FLOAT_EQ(30.9f, copy->getRolePoint().x);
    // The position belongs to the shared data, so the mark for no stored point is put back.
    rolePos->setMapId(-1);
}

}  // namespace
}  // namespace nettest
