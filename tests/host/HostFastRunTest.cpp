// What a fast run waits for before it moves time on: the message waiting for the game
// server goes out while the clock stands still, and the server's answer is there for the
// next frame to read however long it takes within its limit, and so are the answers that follow it
// closely; a stepped connection writes between frames only; a hung HTTP transfer is waited for once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Host.h"
#include "HostOptions.h"
#include "ProtocolMessages.h"
#include "net/protocol/ProtocolCreator.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "net/socket/NetFixture.h"
#include "peer/http/HttpTestServer.h"

namespace {

class HostFastRun : public nettest::NetFixture {};

TEST_F(HostFastRun, TheWaitingMessageGoesOutAndItsAnswerIsReadInTheNextFrame) {
    connect();
    handler(38, 1, true);
    MAIL_SendMailResult result;
    m_tServer.script(38, 5, peer::GameTestReply::of(result));
    HostOptions options;
    options.fast = true;
    Host host(options);
    for (int round = 0; round < 3; ++round) {
        MAIL_SendMail* request = new MAIL_SendMail();
        request->setIsCheckReturnOverTime(true);
        net()->sendRequest(request);
        host.settleOutstandingWork();
        EXPECT_TRUE(m_tServer.waitForMessage(38, 5, 0).has_value()) << "round " << round;
        frame();
        EXPECT_EQ(m_vSeen.size(), size_t(round + 1)) << "round " << round;
        EXPECT_EQ(packets()->getWatchCount(), 0u);
    }
}

// A server slow to answer (starved of CPU) does not move the frame its answer is read in: the
// wait for a request that waits for its reply ends when the reply is there, not after a fixed time.
TEST_F(HostFastRun, ASlowReplyIsStillReadInTheNextFrame) {
    connect();
    handler(38, 1, true);
    MAIL_SendMailResult result;
    peer::GameTestReply slow = peer::GameTestReply::of(result);
    slow.delayMs = 400;
    m_tServer.script(38, 5, slow);
    HostOptions options;
    options.fast = true;
    Host host(options);
    MAIL_SendMail* request = new MAIL_SendMail();
    request->setIsCheckReturnOverTime(true);
    net()->sendRequest(request);
    host.settleOutstandingWork();
    frame();
    EXPECT_EQ(m_vSeen.size(), 1u);
    EXPECT_EQ(packets()->getWatchCount(), 0u);
}

// A message that waits for no reply: a slow answer is still read in the next frame, and a kind
// the server never answers is waited for once, then no more.
TEST_F(HostFastRun, AnswersToOtherMessagesAreWaitedForUntilTheServerShowsItGivesNone) {
    connect();
    handler(38, 1, true);
    MAIL_SendMailResult result;
    peer::GameTestReply slow = peer::GameTestReply::of(result);
    slow.delayMs = 200;
    m_tServer.script(38, 5, slow);
    HostOptions options;
    options.fast = true;
    Host host(options);
    Host::WaitLimits limits;
    limits.answerMillis = 3000;
    host.setWaitLimits(limits);
    net()->sendRequest(new MAIL_SendMail());
    host.settleOutstandingWork();
    frame();
    EXPECT_EQ(m_vSeen.size(), 1u);
    EXPECT_TRUE(host.awaitsAnswersTo(38, 5));
    // Nothing answers 38/1 here.
    limits.answerMillis = 100;
    host.setWaitLimits(limits);
    net()->sendRequest(ProtocolCreator::New(38, 1));
    host.settleOutstandingWork();
    EXPECT_FALSE(host.awaitsAnswersTo(38, 1));
    EXPECT_TRUE(host.awaitsAnswersTo(38, 5));
}

// Answers to several requests that the server writes one after another, the last one late, are
// all in before time moves on: the frames that follow read them one a frame, however the server
// paced them.
TEST_F(HostFastRun, EveryAnswerOnItsWayIsInBeforeTimeMovesOn) {
    connect();
    handler(38, 1, true);
    MAIL_SendMailResult result;
    m_tServer.script(38, 5, peer::GameTestReply::of(result));
    peer::GameTestReply late = peer::GameTestReply::of(result);
    late.delayMs = 150;
    m_tServer.script(38, 1, late);
    HostOptions options;
    options.fast = true;
    Host host(options);
    Host::WaitLimits limits;
    limits.quietMillis = 1000;
    host.setWaitLimits(limits);
    net()->sendRequest(new MAIL_SendMail());
    net()->sendRequest(ProtocolCreator::New(38, 1));
    host.settleOutstandingWork();
    frame();
    frame();
    EXPECT_EQ(m_vSeen.size(), 2u);
}

// While the frame loop steps the connection, a request made in a frame does not leave before the
// step between frames, neither from the requesting thread nor from the sending thread when the
// clock moves; the step sends the heartbeat when it is due.
TEST_F(HostFastRun, ASteppedConnectionSendsBetweenFramesOnly) {
    WNetSocketConnection::setSteppedByFrames(true);
    connect();
    net()->sendRequest(new MAIL_SendMail());
    net()->sendRequest(ProtocolCreator::New(38, 1));  // makes the first into its packet
    advanceSeconds(1.0);
    EXPECT_FALSE(m_tServer.waitForMessage(38, 5, 200).has_value());
    net()->stepBetweenFrames();
    net()->stepBetweenFrames();
    EXPECT_TRUE(m_tServer.waitForMessage(38, 5, 2000).has_value());
    EXPECT_TRUE(m_tServer.waitForMessage(38, 1, 2000).has_value());
    advanceSeconds(11.0);
    EXPECT_FALSE(m_tServer.waitForMessage(80, 4, 200).has_value());
    net()->stepBetweenFrames();
    net()->stepBetweenFrames();
    EXPECT_TRUE(m_tServer.waitForMessage(80, 4, 2000).has_value());
    WNetSocketConnection::setSteppedByFrames(false);
}

// A transfer that hangs holds time up once, for the HTTP limit, not in every frame until it ends.
TEST_F(HostFastRun, AHungTransferIsWaitedForOnce) {
    peer::HttpTestServer hung;
    hung.setHandler([](const peer::HttpTestRequest&) {
        peer::HttpTestReply reply = peer::HttpTestReply::withBody(200, "late");
        reply.delayMs = 20000;
        return reply;
    });
    ASSERT_TRUE(hung.start());
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    HostOptions options;
    options.fast = true;
    Host host(options);
    Host::WaitLimits limits;
    limits.httpMillis = 100;
    host.setWaitLimits(limits);
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setUrl(hung.url("/slow").c_str());
    request->setRequestType(engine::HttpRequest::Type::GET);
    engine::HttpClient::getInstance()->send(request);
    request->release();
    for (int i = 0; i < 5; ++i) host.settleOutstandingWork();
    EXPECT_EQ(host.httpWaits(), 1);
    EXPECT_NE(engine::HttpClient::getInstance()->transferInProgress(), 0u);
    hung.stop();
    engine::HttpClient::destroyInstance();
}

}  // namespace
