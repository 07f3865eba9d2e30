// Reply watches: answered, expired, refused by the server.
#include <gtest/gtest.h>

#include "ProtocolMessages.h"
#include "net/socket/NetFixture.h"
#include "peer/game/GamePacketWriter.h"

namespace nettest {
namespace {

using peer::GamePacketWriter;
using peer::GameTestReply;

// The exact cause text that a time-out has to carry to the error handlers.
const char kBusy[] = u8"网络繁忙，协议超时！";

// Time-outs run on the manual engine clock: nothing expires until a test advances it, and the
// expiry is delivered by the next frame. Answers come over the real socket and are waited for with
// framesUntil.
class ReplyTimeOutTest : public NetFixture {
  protected:
    // A watched mail request (38, 5), written at once.
    void sendWatched() {
        MAIL_SendMail* request = new MAIL_SendMail();
        request->setIsCheckReturnOverTime(true);
        net()->sendRequest(request);
        sendStep();
        ASSERT_TRUE(m_tServer.waitForMessage(38, 5, 2000).has_value());
    }
    static GameTestReply mailReply() {
        MAIL_SendMailResult result;
        return GameTestReply::of(result);
    }
    // Copies the entries of one main type in the order they were recorded; -127 selects the
    // errors, 38 the mail messages.
    std::vector<Seen> seenOf(signed char mainType) const {
        std::vector<Seen> result;
        for (const Seen& seen : m_vSeen) {
            if (seen.mainType == mainType) {
                result.push_back(seen);
            }
        }
        return result;
    }
};

TEST_F(ReplyTimeOutTest, AnAnsweredRequestEndsItsWatch) {
    connect();
    handler(38, 1, true);
    handler(qorErrProtocol::kMainType, 2, true);
    m_tServer.script(38, 5, mailReply());
    sendWatched();
    EXPECT_EQ(1u, packets()->getWatchCount());
    ASSERT_TRUE(framesUntil([&] { return !m_vSeen.empty(); }));
    EXPECT_EQ(0u, packets()->getWatchCount());
    // Goes past the 15 s limit, so a watch that had survived the answer would now report a
    // time-out.
    advanceSeconds(20);
    frame();
    EXPECT_TRUE(seenOf(-127).empty());
    EXPECT_EQ(1u, seenOf(38).size());
}

TEST_F(ReplyTimeOutTest, AnUnansweredRequestGivesOneTimeOutAfterFifteenSeconds) {
    connect();
    handler(38, 1, true);
    handler(qorErrProtocol::kMainType, 2, true);
    sendWatched();
    sendWatched();  // written in the same second: both expire in one frame, in order
    advanceSeconds(14);
    frame();
    EXPECT_TRUE(m_vSeen.empty());
    advanceSeconds(1);
    // 14 s brought nothing and 14 + 1 = 15 s brings both, so the limit itself already counts as
    // expired.
    frame();
    std::vector<Seen> errors = seenOf(-127);
    ASSERT_EQ(2u, errors.size());
    for (const Seen& seen : errors) {
        EXPECT_EQ(1, seen.subType);
        EXPECT_EQ(38, seen.errMainType);
        EXPECT_EQ(5, seen.errSubType);
        EXPECT_EQ(kBusy, seen.cause);
    }
    // Another 45 s in three steps: an expired watch is gone and must not report again.
    for (int i = 0; i < 3; ++i) {
        advanceSeconds(15);
        frame();
    }
    EXPECT_EQ(2u, seenOf(-127).size());
    EXPECT_TRUE(seenOf(38).empty());
}

TEST_F(ReplyTimeOutTest, AServerErrorReachesOnlyTheErrorHandlers) {
    connect();
    // Does not consume and has a tag of its own, so a refusal offered to the handlers of main type
    // 38 would leave a second entry.
    handler(38, 1, false);
    handler(qorErrProtocol::kMainType, 2, true);
    ERROR_ProtocolError refusal;
    refusal.setFlag(-1);
    // The refusal names the request it answers. The client delivers it under -127 with subtype 2,
    // and this pair comes back as the error's own types.
    refusal.setMainType(38);
    refusal.setSubType(5);
    refusal.setCode(17);
    refusal.setCause(u8"邮件已满");
    m_tServer.script(38, 5, GameTestReply::of(refusal));
    sendWatched();
    ASSERT_TRUE(framesUntil([&] { return !m_vSeen.empty(); }));
    ASSERT_EQ(1u, m_vSeen.size());
    EXPECT_EQ(-127, m_vSeen[0].mainType);
    EXPECT_EQ(2, m_vSeen[0].subType);
    EXPECT_EQ(38, m_vSeen[0].errMainType);
    EXPECT_EQ(5, m_vSeen[0].errSubType);
    EXPECT_EQ(u8"邮件已满", m_vSeen[0].cause);
    EXPECT_EQ(0u, packets()->getWatchCount());  // the reply's serial ended the watch
}

// Every answer of a request names it by the serial of the packet it went out in,
// which the sender learns as it sends: its reply, the server's refusal, its time-out.
TEST_F(ReplyTimeOutTest, EachAnswerCarriesTheSerialOfItsRequest) {
    enum class Answer { Reply, Refusal, TimeOut };
    // Registered once, before the first connect; the registrations have to outlast the
    // closeConnection at the end of each round.
    handler(38, 1, true);
    handler(qorErrProtocol::kMainType, 2, true);
    for (Answer answer : {Answer::Reply, Answer::Refusal, Answer::TimeOut}) {
        SCOPED_TRACE(static_cast<int>(answer));
        m_vSeen.clear();
        connect();
        ERROR_ProtocolError refusal;
        refusal.setFlag(-1);
        refusal.setMainType(38);
        refusal.setSubType(5);
        if (answer == Answer::Reply) m_tServer.script(38, 5, mailReply());
        if (answer == Answer::Refusal) m_tServer.script(38, 5, GameTestReply::of(refusal));
        // Two ahead of it, so that its serial is not the first packet's.
        for (int i = 0; i < 2; ++i) net()->sendRequest(new MAIL_NewMailNotify());
        MAIL_SendMail* request = new MAIL_SendMail();
        request->setIsCheckReturnOverTime(true);
        // The serial is known as soon as the call returns, before the steps below have made sure
        // the packet is written.
        const int32_t serial = net()->sendRequestForReply(request);
        sendStep();
        sendStep();
        const auto got = m_tServer.waitForMessage(38, 5, 2000);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->serial, serial);
        // Serials start at 0 on a new link and two packets went ahead. Seen::serial also defaults
        // to 0, so a serial of 0 could make the comparison below pass even if none had been set.
        EXPECT_GT(serial, 0);
        // Nothing was scripted in this round, so the clock has to end the watch.
        if (answer == Answer::TimeOut) {
            advanceSeconds(15);
            frame();
        } else {
            ASSERT_TRUE(framesUntil([&] { return !m_vSeen.empty(); }));
        }
        ASSERT_EQ(1u, m_vSeen.size());
        EXPECT_EQ(answer == Answer::Reply ? 38 : -127, m_vSeen[0].mainType);
        EXPECT_EQ(serial, m_vSeen[0].serial);
        // An answer left in the script would also reach the next round's request and spoil the
        // time-out case; closing the link makes the next round start with new serials.
        m_tServer.clearScript();
        net()->closeConnection();
    }
    // Nothing goes out without a connection: no serial, and its failure names none.
    m_vSeen.clear();
    // The last round closed the connection. The failure is reported from within this call, as the
    // entry is expected without running a frame.
    EXPECT_EQ(qorNetConnect::kNoSerial, net()->sendRequestForReply(new MAIL_SendMail()));
    ASSERT_EQ(1u, m_vSeen.size());
    EXPECT_EQ(qorNetConnect::kNoSerial, m_vSeen[0].serial);
}

// Both failures of a watched request go to the handlers registered for -127,
// never to those of the request's own main type.
class ErrorRoutingTest : public ReplyTimeOutTest, public ::testing::WithParamInterface<bool> {};

// Runs the same checks for both failures: true scripts a refusal, false leaves the request
// unanswered and advances the clock. Neither handler consumes, so each further delivery would add
// an entry.
TEST_P(ErrorRoutingTest, ReachesOnlyTheErrorHandlersWithTheRequestsTypes) {
    const bool serverError = GetParam();
    connect();
    handler(38, 1, false);
    handler(qorErrProtocol::kMainType, 2, false);
    if (serverError) {
        ERROR_ProtocolError refusal;
        refusal.setFlag(-1);
        refusal.setMainType(38);
        refusal.setSubType(5);
        refusal.setCause(u8"邮件已满");
        m_tServer.script(38, 5, GameTestReply::of(refusal));
    }
    sendWatched();
    if (serverError) {
        ASSERT_TRUE(framesUntil([&] { return !m_vSeen.empty(); }));
    } else {
        advanceSeconds(15);
        frame();
    }
    // Gives a second delivery the chance to show up before the entries are counted.
    frame();
    ASSERT_EQ(1u, m_vSeen.size());
    EXPECT_EQ(2, m_vSeen[0].tag);
    EXPECT_EQ(-127, m_vSeen[0].mainType);
    // The subtype is what tells the two failures apart; the main type and the request's pair are
    // the same for both.
    EXPECT_EQ(serverError ? qorErrProtocol::kSubError : qorErrProtocol::kSubOverTime, m_vSeen[0].subType);
    EXPECT_EQ(38, m_vSeen[0].errMainType);
    EXPECT_EQ(5, m_vSeen[0].errSubType);
}

INSTANTIATE_TEST_SUITE_P(Failures, ErrorRoutingTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ServerError" : "TimeOut";
                         });

TEST_F(ReplyTimeOutTest, AnErrorIsJudgedByTheHeadFlagNotByABodyFieldOfThatName) {
    connect();
    handler(109, 1, true);
    handler(qorErrProtocol::kMainType, 2, true);
    // A message whose one body field is called Flag, holding -1: an ordinary answer.
    BOSS_ResponseInspire inspire;
    inspire.setFlag(-1);
    ASSERT_TRUE(m_tServer.push(0, GameTestReply::of(inspire)));
    ASSERT_TRUE(framesUntil([&] { return !m_vSeen.empty(); }));
    ASSERT_EQ(1u, m_vSeen.size());
    // Had the body field been taken for the head flag, the entry would stand under -127 with tag
    // 2.
    EXPECT_EQ(109, m_vSeen[0].mainType);
}

TEST_F(ReplyTimeOutTest, AnErrorAnswerThatDoesNotDecodeIsNotDispatched) {
    connect();
    handler(qorErrProtocol::kMainType, 2, true);
    handler(38, 1, true);
    // Flag -1 and a body whose string runs past the message.
    peer::Bytes broken = {0xFF, 38, 5, 0, 0, 0, 13, 1, 6, 0x00, 0x40, 'a', 'b'};
    MAIL_NewMailNotify notify;
    // The valid mail follows the broken answer in the same packet. Its arrival shows that the
    // broken one was passed over at its full length and did not stop the rest.
    ASSERT_TRUE(
        m_tServer.push(0, GameTestReply::withMessages({broken, GamePacketWriter::messageBytes(notify)})));
    ASSERT_TRUE(framesUntil([&] { return !m_vSeen.empty(); }));
    // A late error from the broken answer would be recorded here and make the count 2.
    frame();
    ASSERT_EQ(1u, m_vSeen.size());
    EXPECT_EQ(38, m_vSeen[0].mainType);
}

}  // namespace
}  // namespace nettest
