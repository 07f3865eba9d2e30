// The paged mail list of the system tab against the loopback game server: the
// pages a reply builds, the page label, the first title selected and asked
// for, the page asked for when the player scrolls, taps and drags on titles,
// and replies a hostile server could send.
#include <gtest/gtest.h>

#include <climits>

#include "MailFixture.h"
#include "ui/base/qorUiScrollLayer.h"

namespace {

using mailtest::MailFixture;
using mailtest::Title;

const std::vector<Title> kPage0 = {
    {11, u8"系统奖励", false}, {12, u8"活动通知", true}, {13, u8"维护补偿", false}};

class xpMailListNodeTest : public MailFixture {};

TEST_F(xpMailListNodeTest, AnEmptyBoxBuildsNoPage) {
    xpMailSystem* tab = showTabWith(0, {});
    EXPECT_EQ(pageCount(tab), 0);
    EXPECT_EQ(pageLabel(tab), u8"＜1／1＞");
    EXPECT_TRUE(nothingSent(38, 7));
}

TEST_F(xpMailListNodeTest, EveryPageShowsTheFirstRepliesTitlesAndTheFirstIsAskedFor) {
    MAIL_SendMailList list;
    mailtest::fillList(list, 0, 3, kPage0);
    answer(15, list);
    xpMailSystem* tab = showTab();
    ASSERT_TRUE(framesUntil([&] { return tab->getListNode()->getScroll() != nullptr; }));
    EXPECT_EQ(pageCount(tab), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(idsOf(page(tab, i)), (std::vector<int>{11, 12, 13})) << "page " << i;
    EXPECT_EQ(pageLabel(tab), u8"＜1／3＞");
    EXPECT_EQ(selectedId(tab), 11);
    std::optional<peer::GameTestMessage> detail = received(38, 7);
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->as<MAIL_GetMailDetail>()->getMailId(), 11);
    EXPECT_TRUE(nothingSent(38, 7));
    // Titles stand 66 points apart from y 500, each at x 4.
    std::vector<xpMailTitleItem*> items = titlesOf(page(tab, 0));
    ASSERT_EQ(items.size(), 3u);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->getPosition(), engine::Point(4, 500 - 66 * static_cast<float>(i)));
    }
    // The selected title's envelope opened when it was asked for; the unread others stay closed.
    EXPECT_TRUE(items[0]->getTitleDesc().read);
    EXPECT_FALSE(items[2]->getTitleDesc().read);
}

TEST_F(xpMailListNodeTest, ScrollingAsksForThePageWithoutWaitingAndItsReplyReplacesItsTitles) {
    xpMailSystem* tab = showTabWith(3, kPage0);
    const unsigned int before = waiting();
    drag(titlesOf(page(tab, 0))[1], -250);
    std::optional<peer::GameTestMessage> request = received(38, 15);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->as<MAIL_GetMailList>()->getPageNo(), 1);
    EXPECT_EQ(request->as<MAIL_GetMailList>()->getType(), -1);
    EXPECT_EQ(waiting(), before);
    EXPECT_TRUE(nothingSent(38, 15));
    // The drag across the pages selected nothing.
    EXPECT_TRUE(nothingSent(38, 7));

    MAIL_SendMailList list;
    mailtest::fillList(list, 1, 3, {{21, u8"第二页一", false}, {22, u8"第二页二", false}});
    arrive(list);
    EXPECT_EQ(idsOf(page(tab, 1)), (std::vector<int>{21, 22}));
    EXPECT_EQ(idsOf(page(tab, 0)), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(pageLabel(tab), u8"＜2／3＞");
    EXPECT_EQ(tab->getListNode()->getCurPage(), 1);
    EXPECT_EQ(selectedId(tab), 21);
    std::optional<peer::GameTestMessage> detail = received(38, 7);
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->as<MAIL_GetMailDetail>()->getMailId(), 21);

    // A short drag snaps back to the page shown and asks for nothing.
    drag(titlesOf(page(tab, 1))[0], -60);
    EXPECT_TRUE(nothingSent(38, 15));

    // A reply without titles keeps the page but updates the label.
    MAIL_SendMailList empty;
    mailtest::fillList(empty, 2, 4, {});
    arrive(empty);
    EXPECT_EQ(idsOf(page(tab, 2)), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(pageLabel(tab), u8"＜3／4＞");
}

TEST_F(xpMailListNodeTest, ATouchOpensTheEnvelopeAndAsksForTheMailEveryTime) {
    xpMailSystem* tab = showTabWith(1, kPage0);
    xpMailTitleItem* third = titlesOf(page(tab, 0))[2];
    ASSERT_FALSE(third->getTitleDesc().read);
    // Each detail is answered, so the busy indicator is gone before the next touch.
    MAIL_SendMailDetail answered;
    mailtest::fillDetail(answered, 13, u8"第三封");
    answer(7, answered);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(framesUntil([] { return waiting() == 0; }));
        tap(third);
        EXPECT_TRUE(third->getTitleDesc().read);
        EXPECT_EQ(selectedId(tab), 13);
        std::optional<peer::GameTestMessage> detail = received(38, 7);
        ASSERT_TRUE(detail.has_value()) << "touch " << i;
        EXPECT_EQ(detail->as<MAIL_GetMailDetail>()->getMailId(), 13);
    }
    // A touch where no title stands asks for nothing.
    ASSERT_TRUE(framesUntil([] { return waiting() == 0; }));
    tap(tab->getListNode()->getPageLabel());
    EXPECT_TRUE(nothingSent(38, 7));
}

TEST_F(xpMailListNodeTest, HostileListsAreBounded) {
    xpMailSystem* tab = showTabWith(0, {});
    struct Case {
        const char* what;
        int pageNo;
        int pageCount;
        int ids, titles, read, senders, attachments, fees;
        int pages;     // page layers built
        size_t shown;  // titles on the first page
        const char* label;
    } cases[] = {
        {"arrays of unequal length", 0, 1, 5, 3, 4, 5, 5, 6, 1, 3, u8"＜1／1＞"},
        {"no mail ids", 0, 1, 0, 3, 3, 3, 3, 3, 1, 0, u8"＜1／1＞"},
        {"the largest page count", 0, INT_MAX, 2, 2, 2, 2, 2, 2, 100, 2, u8"＜1／2147483647＞"},
        {"a negative page count", 4, -3, 2, 2, 2, 2, 2, 2, 0, 0, u8"＜1／1＞"},
        {"the largest page number", INT_MAX, 2, 1, 1, 1, 1, 1, 1, 2, 1, u8"＜2／2＞"},
        {"a page past the end", 5, 3, 1, 1, 1, 1, 1, 1, 3, 1, u8"＜3／3＞"},
        {"a negative page number", -2147483647 - 1, 3, 1, 1, 1, 1, 1, 1, 3, 1, u8"＜1／3＞"},
        {"more titles than fit on a page", 0, 100, 1000, 1000, 1000, 1000, 1000, 1000, 100, 7,
         u8"＜1／100＞"},
    };
    for (const Case& c : cases) {
        tab->getListNode()->dropScrollLayer();
        MAIL_SendMailList list;
        auto ints = [](int n) { return DynArray<int>(n); };
        auto flags = [](int n) { return DynArray<unsigned char>(n); };
        auto strings = [](int n) { return DynArray<std::string>(n); };
        DynArray<int> ids = ints(c.ids);
        for (int i = 0; i < c.ids; ++i) ids[i] = 100 + i;
        list.setPageNo(c.pageNo);
        list.setPageCount(c.pageCount);
        list.setMailId(ids);
        list.setMailTitle(strings(c.titles));
        list.setRead(flags(c.read));
        list.setSender(strings(c.senders));
        list.setHasAttachment(flags(c.attachments));
        list.setIsFee(flags(c.fees));
        arrive(list);
        EXPECT_EQ(pageCount(tab), c.pages) << c.what;
        EXPECT_EQ(titlesOf(page(tab, 0)).size(), c.shown) << c.what;
        EXPECT_EQ(pageLabel(tab), c.label) << c.what;
    }
}

}  // namespace
