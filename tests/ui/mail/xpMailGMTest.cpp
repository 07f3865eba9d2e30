// The GM mail tab against the loopback game server: the report form and its
// receiver check, the title from the problem type chosen in the picker, the
// form after a report went out, the picker's touches, and a GM mail's
// attachment taken.
#include <gtest/gtest.h>

#include "MailFixture.h"
#include "ui/base/qorUiScrollLayer.h"
#include "engine/ui/EditBox.h"
#include "ui/base/Input.h"
#include "ui/mail/xpMailBugTypeLayer.h"
#include "ui/mail/xpMailGM.h"
#include "ui/mail/xpMailGMContentNode.h"

namespace {

using mailtest::MailFixture;

class xpMailGMTest : public MailFixture {
  protected:
    // The GM tab on an empty mailbox: the report form opens.
    xpMailGM* showEmptyTab() {
        xpMailGM* tab = showTabWith<xpMailGM>(0, {});
        EXPECT_EQ(tab->getContentNode()->getMode(), xpMailContentNode::kWriting);
        return tab;
    }
    static xpMailGMContentNode* panelOf(xpMailGM* tab) {
        return dynamic_cast<xpMailGMContentNode*>(tab->getContentNode());
    }
    // The picker open in the panel's header; null when none.
    static xpMailBugTypeLayer* pickerOf(xpMailContentNode* panel) {
        for (engine::Node* child : panel->getHeader()->getChildren()) {
            if (auto* picker = dynamic_cast<xpMailBugTypeLayer*>(child)) return picker;
        }
        return nullptr;
    }
    // The picker's buttons in the order they were laid out.
    static std::vector<engine::MenuItemSprite*> choicesOf(xpMailBugTypeLayer* picker) {
        std::vector<engine::MenuItemSprite*> items;
        for (engine::Node* child : picker->getBugTypeBg()->getChildren()) {
            if (auto* item = dynamic_cast<engine::MenuItemSprite*>(child)) items.push_back(item);
        }
        return items;
    }
    // The report sent with "发送", after the picker's choice (none for 0).
    std::optional<peer::GameTestMessage> report(xpMailGMContentNode* panel, int choice) {
        if (choice > 0) {
            tap(panel->getBugTypeItem());
            xpMailBugTypeLayer* picker = pickerOf(panel);
            if (picker == nullptr) return std::nullopt;
            tap(choicesOf(picker)[static_cast<size_t>(choice - 1)]);
        }
        // The report waits for its reply.
        EXPECT_TRUE(tapSendsWaiting(buttonsOf(panel).back()));
        return received(38, 17);
    }
};

TEST_F(xpMailGMTest, TheReportFormIsAddressedToGMAndRefusesAnyOtherReceiver) {
    xpMailGM* tab = showEmptyTab();
    xpMailGMContentNode* panel = panelOf(tab);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(shows(panel->getHeader(), u8"【收件人】"));
    EXPECT_EQ(std::string(panel->getReceiverBox()->getText()), "GM");
    EXPECT_EQ(std::string(panel->getReceiverBox()->getPlaceHolder()), "GM");
    EXPECT_EQ(panel->getReceiverBox()->getMaxLength(), 12);
    ASSERT_NE(panel->getBugTypeItem(), nullptr);
    EXPECT_EQ(captionOf(panel->getBugTypeItem()), u8"问题类型");
    EXPECT_EQ(panel->getBugTypeItem()->getTag(), 0);
    EXPECT_EQ(captionOf(buttonsOf(panel).back()), u8"发送");

    for (const char* receiver : {"gm", "GM ", " GM", "", u8"ＧＭ"}) {
        SCOPED_TRACE(receiver);
        panel->getReceiverBox()->setText(receiver);
        panel->getInput()->setString(u8"打不过狼王");
        tap(buttonsOf(panel).back());
        EXPECT_EQ(nextFloating(), std::vector<std::string>{u8"收件人应该为: GM"});
        EXPECT_TRUE(nothingSent(38, 17));
        EXPECT_EQ(panel->getInput()->getString(), u8"打不过狼王");
    }
}

TEST_F(xpMailGMTest, TheReportIsTitledWithTheTypeChosenAndASentOneLeavesAFreshForm) {
    xpMailGM* tab = showEmptyTab();
    xpMailGMContentNode* panel = panelOf(tab);
    const struct {
        int choice;  // 0: none
        const char* title;
    } cases[] = {{0, u8"问题类型"}, {2, u8"建议类"}, {1, u8"bug类"}, {3, u8"疑问类"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        panel->getInput()->setString(u8"地图上的门打不开");
        MAIL_SendMailResult result;
        result.setCode(0);
        result.setMsg(u8"感谢您的反馈");
        m_tServer.script(38, 17, peer::GameTestReply::of(result));
        std::optional<peer::GameTestMessage> sent = report(panel, c.choice);
        ASSERT_TRUE(sent.has_value());
        ASSERT_NE(sent->as<MAIL_SendGMMail>(), nullptr);
        EXPECT_EQ(sent->as<MAIL_SendGMMail>()->getTitle(), c.title);
        EXPECT_EQ(sent->as<MAIL_SendGMMail>()->getContent(), u8"地图上的门打不开");
        EXPECT_EQ(nextFloating(), std::vector<std::string>{u8"感谢您的反馈"});
        // A fresh form: no text, the receiver "GM" and no type.
        EXPECT_EQ(panel->getMode(), xpMailContentNode::kWriting);
        EXPECT_EQ(panel->getInput()->getString(), "");
        EXPECT_EQ(std::string(panel->getReceiverBox()->getText()), "GM");
        EXPECT_EQ(captionOf(panel->getBugTypeItem()), u8"问题类型");
        EXPECT_EQ(panel->getBugTypeItem()->getTag(), 0);
        m_tServer.clearScript();
    }

    // A refused report keeps the form as it was, its type too.
    MAIL_SendMailResult refused;
    refused.setCode(2);
    refused.setMsg(u8"发送过于频繁");
    m_tServer.script(38, 17, peer::GameTestReply::of(refused));
    panel->getInput()->setString(u8"还是打不开");
    ASSERT_TRUE(report(panel, 2).has_value());
    EXPECT_EQ(nextFloating(), std::vector<std::string>{u8"发送过于频繁"});
    EXPECT_EQ(panel->getInput()->getString(), u8"还是打不开");
    EXPECT_EQ(captionOf(panel->getBugTypeItem()), u8"建议类");
}

TEST_F(xpMailGMTest, ThePickerOffersThreeTypesTopDownAndATouchOutsideClosesItUnchanged) {
    xpMailGM* tab = showEmptyTab();
    xpMailGMContentNode* panel = panelOf(tab);
    tap(panel->getBugTypeItem());
    xpMailBugTypeLayer* picker = pickerOf(panel);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getPosition(), engine::Point(515, -25));
    std::vector<engine::MenuItemSprite*> choices = choicesOf(picker);
    ASSERT_EQ(choices.size(), 3u);
    const char* const names[] = {u8"bug类", u8"建议类", u8"疑问类"};
    for (size_t i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(captionOf(choices[i]), names[i]);
        EXPECT_EQ(choices[i]->getTag(), static_cast<int>(i) + 1);
        if (i > 0) {
            EXPECT_LT(choices[i]->convertToWorldSpace(engine::Point(0, 0)).y,
                      choices[i - 1]->convertToWorldSpace(engine::Point(0, 0)).y);
        }
    }
    // The board hangs below and to the left of the picker's point, inside the panel.
    const engine::Rect board = picker->getBugTypeBg()->boundingBox();
    EXPECT_EQ(board.getMaxX(), 0);
    EXPECT_EQ(board.getMaxY(), 0);

    // A touch that ends outside the board (on "发送") closes it and sends nothing.
    tap(buttonsOf(panel).back());
    EXPECT_EQ(pickerOf(panel), nullptr);
    EXPECT_TRUE(nothingSent(38, 17));
    EXPECT_EQ(captionOf(panel->getBugTypeItem()), u8"问题类型");
    EXPECT_EQ(panel->getBugTypeItem()->getTag(), 0);

    // A touch on the board between the buttons closes nothing and chooses nothing.
    tap(panel->getBugTypeItem());
    picker = pickerOf(panel);
    ASSERT_NE(picker, nullptr);
    const engine::Point corner =
        picker->getBugTypeBg()->convertToWorldSpace(engine::Point(4, 4));
    touchBegin(corner);
    frames(1);
    touchEnd(corner);
    frames(1);
    EXPECT_EQ(pickerOf(panel), picker);
    EXPECT_EQ(panel->getBugTypeItem()->getTag(), 0);
    // Choosing closes it.
    tap(choicesOf(picker)[1]);
    EXPECT_EQ(pickerOf(panel), nullptr);
    EXPECT_EQ(captionOf(panel->getBugTypeItem()), u8"建议类");
    EXPECT_EQ(panel->getBugTypeItem()->getTag(), 2);
}

TEST_F(xpMailGMTest, AGMMailWithAnAttachmentOffersItAndTakingItRemovesTheBlock) {
    xpMailGM* tab = showTabWith<xpMailGM>(1, {{95, u8"补偿", false}}, -1, 0, 1);
    xpMailContentNode* panel = tab->getContentNode();
    EXPECT_EQ(panel->getMode(), xpMailContentNode::kReading);
    EXPECT_TRUE(shows(panel->getHeader(), u8"【发件人】"));
    EXPECT_TRUE(shows(panel->getContentScroll(), u8"【附件】"));
    EXPECT_TRUE(shows(panel->getContentScroll(), "2024-05-01 12:00"));
    std::vector<engine::MenuItemSprite*> row = buttonsOf(panel);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(captionOf(row[0]), u8"提取");
    EXPECT_TRUE(row[0]->isVisible());
    std::vector<engine::MenuItemSprite*> list = listButtonsOf(tab->getListNode());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(captionOf(list[0]), u8"留言");
    EXPECT_EQ(list[1]->getTag(), -2);

    MAIL_GetMailAttachmentResult taken;
    taken.setCode(0);
    taken.setMsg(u8"提取成功");
    m_tServer.script(38, 9, peer::GameTestReply::of(taken));
    tap(row[0]);
    ASSERT_TRUE(received(38, 9).has_value());
    EXPECT_EQ(nextFloating(), std::vector<std::string>{u8"提取成功"});
    EXPECT_FALSE(shows(panel->getContentScroll(), u8"【附件】"));
    EXPECT_EQ(panel->getDetail().id, 95);
    EXPECT_FALSE(buttonsOf(panel)[0]->isVisible());
    EXPECT_FALSE(buttonsOf(panel)[0]->isEnabled());

    // "留言" opens the report form over the mail.
    tap(list[0]);
    EXPECT_EQ(panel->getMode(), xpMailContentNode::kWriting);
    EXPECT_EQ(std::string(panel->getReceiverBox()->getText()), "GM");
}

}  // namespace
