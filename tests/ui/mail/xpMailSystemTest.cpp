// The system mail tab against the loopback game server (and the resource
// server for the attachment icon): deleting one mail or a page and the page
// asked for next, taking an attachment, and a picture of the tab.
#include <gtest/gtest.h>

#include "MailFixture.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiScrollLayer.h"

namespace {

using mailtest::MailFixture;
using mailtest::Title;

// Every test opens the system tab with a prepared list and mail, taps a deletion or attachment
// button and follows the result through the panel, the page of titles and the next request. The
// helpers find buttons by position, so they depend on the order in which the panel and the list
// add them.
class xpMailSystemTest : public MailFixture {
  protected:
    // The panel's buttons: "提取", then "删除".
    static std::vector<engine::MenuItemSprite*> panelButtons(xpMailSystem* tab) {
        return buttonsOf(tab->getContentNode());
    }
    // The list's "全部删除".
    static engine::MenuItemSprite* deletePageButton(xpMailSystem* tab) {
        // Deletion is the first list button here; the personal tab puts its writing button before
        // it.
        return listButtonsOf(tab->getListNode()).front();
    }
    // The option tells which deletion is answered: 11 for one mail, 18 for a whole page.
    static void result(MAIL_DeleteMailResult& answer, int code, int option) {
        answer.setCode(code);
        answer.setMsg(code == 0 ? u8"删除成功" : u8"删除失败");
        answer.setOption(option);
    }
};

TEST_F(xpMailSystemTest, DeletionsTakeTheTitleOffOrAskForThePageThatShouldShowNow) {
    const std::vector<Title> one = {{41, u8"最后一封", false}};
    const std::vector<Title> three = {{51, u8"一", false}, {52, u8"二", true}, {53, u8"三", false}};
    // When a page is emptied, the page asked for is the smaller of pageNo and pageCount - 2, and
    // none if that is negative. Page 1 of 3 gives 1, the page that moved up; page 2 of 3 gives 1,
    // the new last page; page 0 of 1 gives -1, so nothing is sent.
    const struct {
        const char* what;
        int pageNo, pageCount;
        std::vector<Title> titles;
        int shownId;     // the mail in the panel
        bool wholePage;  // "全部删除" rather than "删除"
        int code;
        int asked;              // the page asked for next; -1 none
        std::vector<int> left;  // the titles left on the page (when it stays)
        bool pagesDropped;
        int selectedNext;  // the title selected and asked for next; -1 none
    } cases[] = {
        {"the last mail of page 1 of 3", 1, 3, one, 41, false, 0, 1, {}, true, -1},
        {"the last mail of page 2 of 3", 2, 3, one, 41, false, 0, 1, {}, true, -1},
        {"the last mail of the only page", 0, 1, one, 41, false, 0, -1, {}, true, -1},
        {"a mail among others", 0, 1, three, 51, false, 0, -1, {52, 53}, false, 52},
        {"a mail not on the page", 0, 2, three, 99, false, 0, -1, {51, 52, 53}, false, -1},
        {"a refused deletion", 0, 2, one, 41, false, 7, -1, {41}, false, -1},
        {"the page, page 0 of 2", 0, 2, three, 51, true, 0, 0, {}, true, -1},
        {"the page, page 0 of 1", 0, 1, three, 51, true, 0, -1, {}, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In one case the panel shows mail 99 while the page holds 51 to 53, so the deletion
        // succeeds without any title to take off.
        xpMailSystem* tab = showTabWith(c.pageCount, c.titles, c.shownId, c.pageNo);
        ASSERT_EQ(tab->getContentNode()->getDetail().id, c.shownId);
        // Notices left from opening the tab are discarded, so the wait below ends on the
        // deletion's own notice.
        takeFloating();
        MAIL_DeleteMailResult answer;
        result(answer, c.code, c.wholePage ? 18 : 11);
        m_tServer.script(38, c.wholePage ? 18 : 11, peer::GameTestReply::of(answer));
        tap(c.wholePage ? static_cast<engine::Node*>(deletePageButton(tab)) : panelButtons(tab)[1]);
        std::optional<peer::GameTestMessage> request = received(38, c.wholePage ? 18 : 11);
        ASSERT_TRUE(request.has_value());
        if (c.wholePage) {
            // A page deletion names the page and mail type, not the mail in the panel.
            EXPECT_EQ(request->as<MAIL_DeletePageMail>()->getPage(), c.pageNo);
            EXPECT_EQ(request->as<MAIL_DeletePageMail>()->getType(), -1);
        } else {
            EXPECT_EQ(request->as<MAIL_DeleteMail>()->getMailId(), c.shownId);
        }
        // The notice shows that the result was handled; without this wait the nothingSent checks
        // could pass too early.
        ASSERT_TRUE(framesUntil([&] { return !takeFloating().empty(); }));

        if (c.asked >= 0) {
            std::optional<peer::GameTestMessage> list = received(38, 15);
            ASSERT_TRUE(list.has_value());
            EXPECT_EQ(list->as<MAIL_GetMailList>()->getPageNo(), c.asked);
            EXPECT_EQ(list->as<MAIL_GetMailList>()->getType(), -1);
        } else {
            EXPECT_TRUE(nothingSent(38, 15));
        }
        // The pages go as soon as the page is emptied, even when another one has been asked for
        // and is still to come.
        EXPECT_EQ(tab->getListNode()->getScroll() == nullptr, c.pagesDropped);
        if (!c.pagesDropped) {
            EXPECT_EQ(idsOf(page(tab, c.pageNo)), c.left);
            // The layer's own item count must follow the removal too, not only the titles found in
            // it.
            EXPECT_EQ(page(tab, c.pageNo)->getItemCount(), static_cast<int>(c.left.size()));
        }
        // Any successful deletion empties the panel, even when the next title's mail has already
        // been asked for; a refusal leaves the mail standing.
        EXPECT_EQ(tab->getContentNode()->isEmpty(), c.code == 0);
        if (c.selectedNext >= 0) {
            std::optional<peer::GameTestMessage> detail = received(38, 7);
            ASSERT_TRUE(detail.has_value());
            EXPECT_EQ(detail->as<MAIL_GetMailDetail>()->getMailId(), c.selectedNext);
            // Title 52 moves up from 434 to 500, the place 51 had, so no gap is left at the top.
            EXPECT_EQ(titlesOf(page(tab, c.pageNo))[0]->getPositionY(), 500);
        } else {
            EXPECT_TRUE(nothingSent(38, 7));
        }
        tab->removeFromParent();
        m_tServer.clearScript();
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        // Unread requests would otherwise be taken for those of the next case.
        while (m_tServer.nextMessage(0).has_value()) {
        }
    }
}

TEST_F(xpMailSystemTest, TakingTheAttachmentDrawsTheMailAgainWithoutItsBlock) {
    // The last argument is the attachment type, which the panel must report as 1 before the button
    // and block can be tested.
    xpMailSystem* tab = showTabWith(1, {{61, u8"附件", false}}, -1, 0, 1);
    xpMailContentNode* panel = tab->getContentNode();
    ASSERT_EQ(panel->getDetail().attachmentType, 1);
    ASSERT_TRUE(panelButtons(tab)[0]->isVisible());
    ASSERT_TRUE(shows(panel->getContentScroll(), u8"【附件】"));

    // A refusal changes nothing but its notice.
    MAIL_GetMailAttachmentResult refused;
    // The refusal comes first because a success removes the block and hides the button needed for
    // both taps.
    refused.setCode(3);
    refused.setMsg(u8"背包已满");
    m_tServer.script(38, 9, peer::GameTestReply::of(refused));
    tap(panelButtons(tab)[0]);
    ASSERT_TRUE(received(38, 9).has_value());
    std::vector<std::string> notices;
    ASSERT_TRUE(framesUntil([&] {
        // The batch is stored because taking notices removes them, and the comparison after the
        // wait still needs them.
        notices = takeFloating();
        return !notices.empty();
    }));
    EXPECT_EQ(notices, std::vector<std::string>{u8"背包已满"});
    EXPECT_TRUE(shows(panel->getContentScroll(), u8"【附件】"));

    MAIL_GetMailAttachmentResult taken;
    taken.setCode(0);
    taken.setMsg(u8"提取成功");
    // The scripted refusal is cleared so that the second tap gets the success.
    m_tServer.clearScript();
    m_tServer.script(38, 9, peer::GameTestReply::of(taken));
    tap(panelButtons(tab)[0]);
    ASSERT_TRUE(received(38, 9).has_value());
    ASSERT_TRUE(framesUntil([&] { return !shows(panel->getContentScroll(), u8"【附件】"); }));
    EXPECT_EQ(panel->getDetail().id, 61);
    // The id stays 61 and only the attachment is reset to -1: the panel redraws the detail it
    // already holds, which is why neither a detail nor a list is asked for below.
    EXPECT_EQ(panel->getDetail().attachmentType, -1);
    // The icon frame still exists but hangs under no parent, so callers can't take a non-null
    // frame as a sign of an attachment.
    EXPECT_EQ(panel->getIconFrame()->getParent(), nullptr);
    EXPECT_FALSE(panelButtons(tab)[0]->isVisible());
    EXPECT_FALSE(panelButtons(tab)[0]->isEnabled());
    EXPECT_TRUE(shows(panel->getContentScroll(), "2024-05-01 12:00"));
    EXPECT_TRUE(nothingSent(38, 7));
    EXPECT_TRUE(nothingSent(38, 15));
}

TEST_F(xpMailSystemTest, PictureOfTheTabWithThreeTitlesAndAMailWithItsAttachment) {
    // The resource server has to run before the tab is shown, since the attachment icon is loaded
    // from it.
    startResources();
    MAIL_SendMailList list;
    mailtest::fillList(
        list, 0, 2,
        {{71, u8"开服七日奖励", false}, {72, u8"维护补偿", true}, {73, u8"竞技场排名奖励", false}});
    answer(15, list);
    MAIL_SendMailDetail detail;
    mailtest::fillDetail(
        detail, 71, u8"亲爱的勇士：\\n感谢你参加开服活动，这是你的<cffcc00>七日奖励</c>，请在附件中提取。", 1,
        5, 2);
    answer(7, detail);
    xpMailSystem* tab = showTab();
    xpMailContentNode* panel = nullptr;
    // The content node may still be null in early frames, so it is fetched and tested anew each
    // time.
    ASSERT_TRUE(framesUntil([&] {
        panel = tab->getContentNode();
        if (panel == nullptr || panel->getDetail().id != 71 || waiting() != 0) return false;
        for (engine::Node* child : panel->getIconFrame()->getChildren()) {
            // A label in the frame is not the icon; only a child of another kind shows that the
            // picture has arrived and the snapshot will include it.
            if (dynamic_cast<engine::TtfLabel*>(child) == nullptr) return true;
        }
        return false;
    }));
    frames(2);
    snapshot("mail_system_tab");
    for (const char* title : {u8"开服七日奖励", u8"维护补偿", u8"竞技场排名奖励"}) {
        EXPECT_TRUE(shows(page(tab, 0), title)) << title;
    }
    // Title 71 came unread and opened when its mail was asked for, 72 came read, and 73 stays
    // closed because nobody selected it.
    EXPECT_TRUE(titlesOf(page(tab, 0))[0]->getTitleDesc().read);
    EXPECT_TRUE(titlesOf(page(tab, 0))[1]->getTitleDesc().read);
    EXPECT_FALSE(titlesOf(page(tab, 0))[2]->getTitleDesc().read);
    EXPECT_TRUE(shows(panel->getHeader(), u8"【发件人】"));
    EXPECT_TRUE(shows(panel->getHeader(), u8"系统管理员"));
    EXPECT_TRUE(shows(panel->getContentScroll(), u8"亲爱的勇士："));
    EXPECT_TRUE(shows(panel->getContentScroll(), u8"【附件】"));
    // Pages count from 0 in messages and from 1 in the label.
    EXPECT_EQ(pageLabel(tab), u8"＜1／2＞");
}

}  // namespace
