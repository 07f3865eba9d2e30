// The guild hall's tab list: the request each tab sends, which touches fire
// a tab, the role's position and contribution, and the donation button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuildHallFixture.h"
#include "engine/base/Array.h"
#include "ui/guild/xpGuildJiSiDonate.h"
#include "ui/guild/xpGuildYiShiTingListDesc.h"

namespace guildtest {
namespace {

// Opens the hall at a chosen position through the fixture, touches the tab list, then reads what
// came of it in the shared page data, the requests sent and the popups. A request is named by two
// numbers: 32 with 56 is the member list, 32 with 12 the applicants, 32 with 8 the guild itself.
// The shared data and the role's records come from static accessors, so a test sets the values it
// depends on before it acts.
class xpGuildYiShiTingListTest : public GuildHallFixture {};

TEST_F(xpGuildYiShiTingListTest, EachTabSendsItsRequestEvenWhenItShows) {
    xpGuildYiShiTing* hall = openHall(0);
    ASSERT_NE(hall, nullptr);
    xpGuildYiShiTingList* list = hall->getList();
    ASSERT_EQ(list->getItemArray()->count(), 4u);
    // The order is a rule: the index of a caption is also the menu item's tag and the value that
    // m_nCurTab takes.
    const char* const captions[] = {u8"公会宣言", u8"成员列表", u8"职位任免", u8"入会审批"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(shows(static_cast<engine::Node*>(list->getItemArray()->objectAtIndex(i)), captions[i]));
    }
    const struct {
        int tab;
        // Tabs 1 and 2 both ask for the member list, so request 56 alone does not tell them apart;
        // m_nCurTab does. Tab 0 comes twice in a row to show that tapping the tab already shown
        // sends its request again.
        int sub;
    } cases[] = {{1, 56}, {2, 56}, {3, 12}, {0, 8}, {0, 8}, {2, 56}};
    xpGuildShareData* shared = xpGuildShareData::shareXpGuildShareData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        // Starting from page 7 proves that the tap itself puts the page back to 1.
        shared->m_nCurPage = 7;
        tapTab(hall, c.tab);
        EXPECT_EQ(shared->m_nCurTab, c.tab);
        EXPECT_EQ(shared->m_nCurPage, 1);
        auto asked = sent(32, static_cast<signed char>(c.sub));
        ASSERT_TRUE(asked.has_value());
        if (c.sub == 56) {
            EXPECT_EQ(asked->as<COMMUNITY_GetCommunityMemberListNew>()->getCommunityId(), kGuild);
            EXPECT_EQ(asked->as<COMMUNITY_GetCommunityMemberListNew>()->getPageNumber(), 1);
        } else if (c.sub == 12) {
            EXPECT_EQ(asked->as<COMMUNITY_GetApprovingMemberList>()->getCommunityId(), kGuild);
        } else {
            EXPECT_EQ(asked->as<COMMUNITY_EnterCommunity>()->getCommunityId(), kGuild);
        }
        settle();
        // The tapped tab alone shows chosen.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(list->getVirtualMenu()->getMenuItemByTag(i)->isSelected(), i == c.tab) << i;
        }
    }
}

TEST_F(xpGuildYiShiTingListTest, AMovedTouchOrOneOutsideTheClipFiresNoTab) {
    xpGuildYiShiTing* hall = openHall(0);
    ASSERT_NE(hall, nullptr);
    xpGuildYiShiTingList* list = hall->getList();
    dragOn(list->getVirtualMenu()->getMenuItemByTag(3));
    // Sixty frames give a wrongly fired tab time to act, so the two checks below do not pass
    // merely by looking too early.
    frames(60);
    EXPECT_EQ(xpGuildShareData::shareXpGuildShareData()->m_nCurTab, 0);
    EXPECT_TRUE(nothingSent(32, 12));
    // The last tab scrolled down below the list's clip: drawn there, out of reach.
    list->getScrollLayer()->setChildOffset(engine::Point(0, -200));
    engine::MenuItem* last = list->getVirtualMenu()->getMenuItemByTag(3);
    const engine::Point at = last->convertToWorldSpace(
        engine::Point(last->getContentSize().width / 2, last->getContentSize().height / 2));
    const engine::Point clipBottom = list->getScrollLayer()->convertToWorldSpace(engine::Point(0, 0));
    // World y grows upward, so a smaller y means below the clip. Were the tab still inside it, the
    // tap would prove nothing, hence the ASSERT.
    ASSERT_LT(at.y, clipBottom.y);
    tapOn(last);
    EXPECT_EQ(xpGuildShareData::shareXpGuildShareData()->m_nCurTab, 0);
    EXPECT_TRUE(nothingSent(32, 12));
    EXPECT_TRUE(popups<xpGuildJiSiDonate>().empty()) << "nothing else under the finger";
}

TEST_F(xpGuildYiShiTingListTest, TheRowsShowTheRolesPositionAndContributionEachFrame) {
    xpGuildYiShiTing* hall = openHall(4);
    ASSERT_NE(hall, nullptr);
    KGuildData::getRoleMemberItemData().contribution = 0;
    // The labels are rewritten from the role's records once a frame, so each change of a record
    // needs a frame before its text is read.
    frames(1);
    xpGuildYiShiTingList* list = hall->getList();
    EXPECT_STREQ(list->getJobLabel()->getString(), u8"普通会员");
    EXPECT_STREQ(list->getContributeLabel()->getString(), "0");
    EXPECT_TRUE(shows(list, u8"我的职位"));
    EXPECT_TRUE(shows(list, u8"我的贡献"));
    KGuildData::getRoleMemberItemData().position = 0;
    KGuildData::getRoleMemberItemData().contribution = 1234;
    frames(1);
    EXPECT_STREQ(list->getJobLabel()->getString(), u8"会长");
    EXPECT_STREQ(list->getContributeLabel()->getString(), "1234");
    // 9 follows a valid position on purpose: the label has to be emptied, not left showing the
    // name for position 0.
    KGuildData::getRoleMemberItemData().position = 9;
    frames(1);
    EXPECT_STREQ(list->getJobLabel()->getString(), "") << "no name for an unknown position";
}

TEST_F(xpGuildYiShiTingListTest, TheDonationButtonOpensTheDialogInTheMiddle) {
    xpGuildYiShiTing* hall = openHall(0);
    ASSERT_NE(hall, nullptr);
    // The button on the panel under the rows: the panel's middle, 37 points up.
    engine::Node* container = hall->getList()->getContainer();
    const engine::Point at =
        container->convertToWorldSpace(engine::Point(container->getContentSize().width / 2, 51));
    // The tap goes to a point on the screen instead of calling the handler, so it also checks
    // where the button stands and that no tab takes the touch.
    tap(at.x, at.y);
    const std::vector<xpGuildJiSiDonate*> open = popups<xpGuildJiSiDonate>();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(xpGuildShareData::shareXpGuildShareData()->m_nCurTab, 0) << "no tab fired";
    open[0]->onClickCancel(nullptr);
}

}  // namespace
}  // namespace guildtest
