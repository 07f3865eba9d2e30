// The personal mail tab against the loopback game server: the mail sent from
// the writing form (its title cut from the text, the fields, the reply wait,
// the form after each result), the answer form, and the panel and the page
// asked for after deletions.
#include <gtest/gtest.h>

#include "MailFixture.h"
#include "ui/base/qorUiScrollLayer.h"
#include "engine/base/Log.h"
#include "engine/ui/EditBox.h"
#include "ui/base/Input.h"
#include "ui/mail/xpMailPersonal.h"
#include "ui/mail/xpMailPersonalContentNode.h"

namespace {

using mailtest::MailFixture;
using mailtest::Title;

// Each test scripts the server's reply, taps a button of the panel or list, then checks both the
// request that reached the server and the form the reply leaves. The two show helpers give the
// starting states: an empty mailbox opens in writing mode, a mailbox with mail 81 opens in reading
// mode. What was scripted and what the server received outlive a single step, so helpers and loops
// clear both before the next check.
class xpMailPersonalTest : public MailFixture {
  protected:
    // The personal tab on an empty mailbox: the writing form opens.
    xpMailPersonal* showEmptyTab() {
        xpMailPersonal* tab = showTabWith<xpMailPersonal>(0, {});
        EXPECT_EQ(tab->getContentNode()->getMode(), xpMailContentNode::kWriting);
        return tab;
    }
    // The tab with one mail from a player shown.
    xpMailPersonal* showTabWithAMailFrom(const char* sender) {
        // Both replies are scripted before the tab is shown: showing it asks for the list, and the
        // first title of that list asks for its detail at once.
        MAIL_SendMailList list;
        mailtest::fillList(list, 0, 1, {{81, u8"明天一起去", false}});
        answer(15, list);
        MAIL_SendMailDetail detail;
        mailtest::fillDetail(detail, 81, u8"明天一起去山谷打狼王吧！");
        detail.setSourceName(sender);
        answer(7, detail);
        xpMailPersonal* tab = showTab<xpMailPersonal>();
        // Id 81 proves the detail reached the panel, and no open wait means the next tap is not
        // held up by the busy indicator. EXPECT stands here because gtest's ASSERT macros need a
        // function returning void.
        EXPECT_TRUE(framesUntil([&] { return waiting() == 0 && tab->getContentNode()->getDetail().id == 81; }));
        // Drops the replies and requests used to open the tab, so that a later nothingSent(38, 7)
        // judges the test's own taps.
        m_tServer.clearScript();
        drainRequests();
        return tab;
    }
    // Needs the panel in writing mode; in reading mode getInput() is null.
    static void fillForm(xpMailContentNode* panel, const char* receiver, const std::string& text) {
        panel->getReceiverBox()->setText(receiver);
        panel->getInput()->setString(text.c_str());
    }
    // Code 0 is success and any other code a refusal; the text set here is the one the player sees
    // as a floating notice.
    static void sendResult(MAIL_SendMailResult& result, int code) {
        result.setCode(code);
        result.setMsg(code == 0 ? u8"邮件已发送" : u8"收件人不存在");
    }
};

// Checks the title rule alone first, then the same rule through a mail really sent, and last a
// form with nothing in it.
TEST_F(xpMailPersonalTest, TheMailSentCarriesItsFieldsAndATitleOfTheFirstFiveCharacters) {
    // The cut counts characters, not bytes: "ab狼cde" keeps a, b, 狼, c, d, which are five
    // characters in seven bytes. Shorter texts are their own title, and an empty one gives an
    // empty title.
    const struct {
        const char* text;
        const char* title;
    } cases[] = {
        {u8"今天山谷里的狼王又出来", u8"今天山谷里"},
        {u8"你好吗", u8"你好吗"},
        {u8"ab狼cde", u8"ab狼cd"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(xpMailPersonalContentNode::titleOf(c.text), c.title);
    }

    xpMailPersonal* tab = showEmptyTab();
    xpMailContentNode* panel = tab->getContentNode();
    fillForm(panel, u8"青岚", cases[0].text);
    MAIL_SendMailResult refused;
    sendResult(refused, 3);
    m_tServer.script(38, 5, peer::GameTestReply::of(refused));
    // Capturing has to begin before the tap, or the lines logged while sending would be missed.
    engine::LogCapture log;
    EXPECT_TRUE(tapSendsWaiting(buttonsOf(panel).back()));
    std::optional<peer::GameTestMessage> request = received(38, 5);
    ASSERT_TRUE(request.has_value());
    const MAIL_SendMail* mail = request->as<MAIL_SendMail>();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getSendTo(), u8"青岚");
    EXPECT_EQ(mail->getTitle(), cases[0].title);
    EXPECT_EQ(mail->getContent(), cases[0].text);
    EXPECT_EQ(mail->getMoney(), 0);
    EXPECT_EQ(mail->getFee(), 0);
    // No attachment is written as -1 for type and index with a count of 0.
    EXPECT_EQ(mail->getAttachType(), -1);
    EXPECT_EQ(mail->getAttachIndex(), -1);
    EXPECT_EQ(mail->getAttachCount(), 0);
    // A player's mail is logged by its lengths, never its text.
    EXPECT_TRUE(log.contains("33 bytes"));
    // Each of these characters takes three bytes in UTF-8: eleven in the text make 33, the five of
    // the title make 15.
    EXPECT_TRUE(log.contains("15 bytes"));
    // "狼王" stands only in the text after the cut, while "今天" also opens the title, so the two
    // checks cover both fields.
    EXPECT_FALSE(log.contains(u8"狼王"));
    EXPECT_FALSE(log.contains(u8"今天"));

    // An empty form goes to the server unchanged: the server decides.
    settle();
    fillForm(panel, "", "");
    tap(buttonsOf(panel).back());
    request = received(38, 5);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->as<MAIL_SendMail>()->getSendTo(), "");
    EXPECT_EQ(request->as<MAIL_SendMail>()->getTitle(), "");
    EXPECT_EQ(request->as<MAIL_SendMail>()->getContent(), "");
}

TEST_F(xpMailPersonalTest, ASentMailLeavesAnEmptyFormAndARefusedOneKeepsWhatWasTyped) {
    xpMailPersonal* tab = showEmptyTab();
    xpMailContentNode* panel = tab->getContentNode();
    // The refusal runs first and the success second on the same panel, which also shows that a
    // refused form can be sent again.
    for (int code : {3, 0}) {
        SCOPED_TRACE(code);
        fillForm(panel, u8"青岚", u8"一起去山谷");
        MAIL_SendMailResult result;
        sendResult(result, code);
        m_tServer.script(38, 5, peer::GameTestReply::of(result));
        tap(buttonsOf(panel).back());
        ASSERT_TRUE(received(38, 5).has_value());
        // Waiting for the notice makes sure the result was handled before the form is examined;
        // comparing the whole list also rules out a second notice.
        EXPECT_EQ(nextFloating(), std::vector<std::string>{result.getMsg()});
        EXPECT_EQ(panel->getMode(), xpMailContentNode::kWriting);
        ASSERT_NE(panel->getReceiverBox(), nullptr);
        ASSERT_NE(panel->getInput(), nullptr);
        // The boxes are fetched from the panel again, so the check doesn't depend on pointers
        // taken before the result.
        EXPECT_EQ(std::string(panel->getReceiverBox()->getText()), code == 0 ? "" : u8"青岚");
        EXPECT_EQ(panel->getInput()->getString(), code == 0 ? "" : u8"一起去山谷");
        m_tServer.clearScript();
    }
}

TEST_F(xpMailPersonalTest, ReplyAddressesTheFormToTheSenderAndTheReceiverBoxTakesTwelveCharacters) {
    xpMailPersonal* tab = showTabWithAMailFrom(u8"青岚");
    xpMailContentNode* panel = tab->getContentNode();
    EXPECT_EQ(panel->getMode(), xpMailContentNode::kReading);
    EXPECT_TRUE(shows(panel->getHeader(), u8"【发件人】"));
    EXPECT_TRUE(shows(panel->getHeader(), u8"青岚"));
    std::vector<engine::MenuItemSprite*> row = buttonsOf(panel);
    // Reading mode has two buttons, reply then delete; the deletion test relies on this order when
    // it taps index 1.
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(captionOf(row[0]), u8"回复");
    EXPECT_EQ(captionOf(row[1]), u8"删除");

    tap(row[0]);
    EXPECT_EQ(panel->getMode(), xpMailContentNode::kWriting);
    EXPECT_TRUE(shows(panel->getHeader(), u8"【收件人】"));
    ASSERT_NE(panel->getReceiverBox(), nullptr);
    EXPECT_EQ(std::string(panel->getReceiverBox()->getText()), u8"青岚");
    // The sender is set as placeholder too, so the name remains as a hint if the player clears the
    // box.
    EXPECT_EQ(std::string(panel->getReceiverBox()->getPlaceHolder()), u8"青岚");
    ASSERT_NE(panel->getInput(), nullptr);
    EXPECT_EQ(panel->getInput()->getString(), "");
    ASSERT_EQ(buttonsOf(panel).size(), 1u);
    EXPECT_EQ(captionOf(buttonsOf(panel)[0]), u8"发送");
    EXPECT_TRUE(nothingSent(38, 7));

    // Thirteen characters are typed and the last, 丙, is dropped. The earlier 青岚 is gone as well,
    // so typeText replaces the text instead of adding to it.
    panel->getReceiverBox()->typeText(u8"一二三四五六七八九十甲乙丙");
    EXPECT_EQ(std::string(panel->getReceiverBox()->getText()), u8"一二三四五六七八九十甲乙");

    // A detail that arrives ends writing.
    MAIL_SendMailDetail detail;
    mailtest::fillDetail(detail, 81, u8"又一封");
    arrive(detail);
    EXPECT_EQ(panel->getMode(), xpMailContentNode::kReading);
    // The input exists only while writing, so a pointer to it must not be kept across a change of
    // mode.
    EXPECT_EQ(panel->getInput(), nullptr);
    EXPECT_EQ(captionOf(buttonsOf(panel)[0]), u8"回复");
}

TEST_F(xpMailPersonalTest, DeletionsLeaveTheEmptyReadingFormAndAskForThePageBefore) {
    const struct {
        const char* what;
        int pageNo, pageCount;
        int asked;  // the page asked for next; -1 none
    } cases[] = {
        {"the last mail of the only page", 0, 1, -1},
        {"the last mail of page 1 of 2", 1, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With -1 as the shown id the first title's mail is opened, here 91.
        xpMailPersonal* tab = showTabWith<xpMailPersonal>(c.pageCount, {{91, u8"最后一封", false}}, -1, c.pageNo);
        xpMailContentNode* panel = tab->getContentNode();
        ASSERT_EQ(panel->getDetail().id, 91);
        MAIL_DeleteMailResult result;
        result.setCode(0);
        result.setMsg(u8"删除成功");
        // The option repeats the message number of the request answered, 11 for a single mail.
        result.setOption(11);
        m_tServer.script(38, 11, peer::GameTestReply::of(result));
        tap(buttonsOf(panel)[1]);
        ASSERT_TRUE(received(38, 11).has_value());
        EXPECT_EQ(nextFloating(), std::vector<std::string>{u8"删除成功"});
        // Emptying page 1 of 2 leaves only page 0, which is asked for; emptying the only page
        // leaves nothing to ask for.
        if (c.asked >= 0) {
            std::optional<peer::GameTestMessage> list = received(38, 15);
            ASSERT_TRUE(list.has_value());
            EXPECT_EQ(list->as<MAIL_GetMailList>()->getPageNo(), c.asked);
            // This tab's mail type is 0, where the system tab sends -1.
            EXPECT_EQ(list->as<MAIL_GetMailList>()->getType(), 0);
        } else {
            EXPECT_TRUE(nothingSent(38, 15));
        }
        // The empty reading form, not the writing form.
        EXPECT_EQ(panel->getMode(), xpMailContentNode::kReading);
        EXPECT_TRUE(panel->isEmpty());
        EXPECT_EQ(panel->getInput(), nullptr);
        std::vector<engine::MenuItemSprite*> row = buttonsOf(panel);
        ASSERT_EQ(row.size(), 2u);
        EXPECT_EQ(captionOf(row[0]), u8"回复");

        if (c.asked < 0) {
            // Replying to nobody: a form with an empty receiver.
            tap(row[0]);
            EXPECT_EQ(panel->getMode(), xpMailContentNode::kWriting);
            ASSERT_NE(panel->getReceiverBox(), nullptr);
            EXPECT_EQ(std::string(panel->getReceiverBox()->getText()), "");
            EXPECT_EQ(std::string(panel->getReceiverBox()->getPlaceHolder()), "");
        }
        // Taking the tab off unregisters it, so it can't act on the replies meant for the next
        // case's tab.
        tab->removeFromParent();
        m_tServer.clearScript();
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        drainRequests();
    }
}

TEST_F(xpMailPersonalTest, WriteOpensAnEmptyFormOverTheMailShown) {
    xpMailPersonal* tab = showTabWithAMailFrom(u8"青岚");
    std::vector<engine::MenuItemSprite*> list = listButtonsOf(tab->getListNode());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(captionOf(list[0]), u8"写信");
    EXPECT_EQ(captionOf(list[1]), u8"全部删除");
    // The tag equals the mail type 0 used in this tab's list requests.
    EXPECT_EQ(list[1]->getTag(), 0);
    tap(list[0]);
    xpMailContentNode* panel = tab->getContentNode();
    EXPECT_EQ(panel->getMode(), xpMailContentNode::kWriting);
    ASSERT_NE(panel->getReceiverBox(), nullptr);
    // Unlike a reply, writing ignores the mail shown: its sender 青岚 is not filled in.
    EXPECT_EQ(std::string(panel->getReceiverBox()->getText()), "");
    EXPECT_FALSE(shows(panel->getContentScroll(), u8"明天一起去山谷打狼王吧！"));
}

}  // namespace
