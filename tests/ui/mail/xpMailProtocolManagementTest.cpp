// The mail tabs' common base against the loopback game server: registered for
// main type 38 only while shown, page 0 asked for once, the MAIL messages it
// acts on consumed and every other message passed on to the message processor.
#include <gtest/gtest.h>

#include "MailFixture.h"
#include "gameunit/Role.h"
#include "qor/base/qorErrProtocol.h"

namespace {

using mailtest::MailFixture;

class xpMailProtocolManagementTest : public MailFixture {};

TEST_F(xpMailProtocolManagementTest, ShowingTheTabAsksForPageZeroOnceWaitingAndLeavingUnregisters) {
    xpMailSystem* tab = showTab();
    EXPECT_TRUE(registered(tab));
    ASSERT_NE(tab->getListNode(), nullptr);
    ASSERT_NE(tab->getContentNode(), nullptr);
    EXPECT_EQ(tab->getListNode()->getMailType(), -1);
    std::optional<peer::GameTestMessage> request = received(38, 15);
    ASSERT_TRUE(request.has_value());
    ASSERT_NE(request->as<MAIL_GetMailList>(), nullptr);
    EXPECT_EQ(request->as<MAIL_GetMailList>()->getPageNo(), 0);
    EXPECT_EQ(request->as<MAIL_GetMailList>()->getType(), -1);
    EXPECT_EQ(waiting(), 1u);
    EXPECT_TRUE(nothingSent(38, 15));

    tab->retain();
    tab->removeFromParentAndCleanup(false);
    EXPECT_FALSE(registered(tab));
    EXPECT_EQ(tab->getListNode(), nullptr);
    EXPECT_EQ(tab->getChildrenCount(), 0u);
    // Shown again: fresh widgets, page 0 asked for again.
    m_pFrame->addChild(tab);
    tab->release();
    EXPECT_TRUE(registered(tab));
    EXPECT_TRUE(received(38, 15).has_value());
}

TEST_F(xpMailProtocolManagementTest, PushesWhileShownReachTheModelOnceAndOtherMessagesPassOn) {
    xpMailSystem* tab = showTab();
    ASSERT_TRUE(received(38, 15).has_value());
    mailtest::Witness& passed = watchPassedOn();

    // The unread count reaches the role through the tab.
    MAIL_NewMailNotify notify;
    notify.setCount(4);
    arrive(notify);
    EXPECT_EQ(TOVRA::Role::shareRole()->m_nNewMailCount, 4);
    EXPECT_FALSE(passed.saw(38, 1));

    // A page deletion's own result changes nothing and goes no further.
    MAIL_DeletePageMailResult pageDeleted;
    pageDeleted.setCode(0);
    arrive(pageDeleted);
    EXPECT_FALSE(passed.saw(38, 19));
    EXPECT_EQ(tab->getListNode()->getScroll(), nullptr);
    EXPECT_FALSE(tab->getContentNode()->isEmpty());

    // A MAIL message the tab does not act on is passed on.
    MAIL_GetMailDetail stray;
    stray.setMailId(3);
    arrive(stray);
    EXPECT_TRUE(passed.saw(38, 7));
}

TEST_F(xpMailProtocolManagementTest, ARequestWithoutAConnectionReachesTheProcessorsNotice) {
    xpMailSystem* tab = showTab();
    ASSERT_TRUE(received(38, 15).has_value());
    mailtest::Witness& passed = watchPassedOn();
    net()->closeConnection();
    const unsigned int before = qorSharedData::sharedData()->getNotifyMsgCount();
    EXPECT_EQ(tab->rMAIL_GetMailList(1, -1), 1);
    EXPECT_TRUE(passed.saw(qorErrProtocol::kMainType, qorErrProtocol::kSubError));
    // The message processor behind the witness showed its cause.
    EXPECT_EQ(qorSharedData::sharedData()->getNotifyMsgCount(), before + 1);
}

}  // namespace
