// The guild hall's pages: the buttons the role's position allows, the three
// lists (their columns, rows, stripes, paging and short replies), the taps
// on names and row buttons, and the dialogs of the info and approval pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuildHallFixture.h"
#include "engine/sprite/NineSliceSprite.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/xpNotifyDlgBox.h"
#include "ui/guild/xpGuildYiShiTingEnterNotice.h"
#include "ui/klib/kComPlayerInfoMenu.h"

namespace guildtest {
namespace {

// Drives the guild hall through its pages as a player and a server would: a test opens the hall
// for a position, feeds it a list or a reply, then reads the node tree, taps buttons and looks at
// the requests that went out. The position decides which buttons can be used, while the replies
// decide the rows. Row buttons carry an index into the reply, not a place on the screen, and much
// of what is checked here rests on that. Paging and approval answers go out as messages of group
// 32, and the page shown changes with the reply, not with the tap.
class xpGuildYiShiTingContentTest : public GuildHallFixture {
  protected:
    // The stripe is recognised as the row's first child being a nine-slice sprite. One added after
    // the other cells would not count, and an empty row is plainly not striped.
    static bool striped(engine::Node* row) {
        return !row->getChildren().empty() &&
               dynamic_cast<engine::NineSliceSprite*>(row->getChildren()[0]) != nullptr;
    }
    // Null, hidden and disabled all give false here, so a test that cares which of them it is
    // checks isVisible() on its own as well.
    static bool usable(engine::MenuItem* item) {
        return item != nullptr && item->isVisible() && item->isEnabled();
    }
    // The texts under the node, joined.
    static std::string joined(engine::Node* node) {
        // No separator is put between the pieces, so a sentence laid out as several text nodes
        // compares as one string.
        std::string out;
        for (const std::string& text : textsUnder(node)) out += text;
        return out;
    }
};

TEST_F(xpGuildYiShiTingContentTest, ThePositionDecidesWhatThePagesOffer) {
    // Writing needs position 0 or 1, the row buttons need 0 to 2, and quitting is open to all of
    // these but 0, the president.
    const struct {
        int position;
        bool write;  // "修改宣言" and "公会邮件"
        bool quit;
        bool rows;  // "职位调整" and "入会审批" enabled (always shown)
    } cases[] = {
        {0, true, false, true},  {1, true, true, true},   {2, false, true, true},
        {3, false, true, false}, {4, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        xpGuildYiShiTing* hall = openHall(c.position);
        ASSERT_NE(hall, nullptr);
        xpGuildYiShiTingContent* page = hall->getContent();
        EXPECT_EQ(usable(page->getModifyButton()), c.write);
        EXPECT_EQ(usable(page->getMailButton()), c.write);
        EXPECT_EQ(page->getMailButton()->isVisible(), c.write);
        EXPECT_EQ(usable(page->getQuitButton()), c.quit);
        EXPECT_EQ(page->getQuitButton()->isVisible(), c.quit);

        // One member other than the role is enough to get a row button at index 0. The button has
        // to exist for positions 3 and 4 too, where it is shown but disabled.
        showMembers(hall, 2, {{701, "a"}});
        engine::MenuItemSprite* job = rowButton(hall, 0);
        ASSERT_NE(job, nullptr);
        EXPECT_TRUE(job->isVisible());
        EXPECT_EQ(job->isEnabled(), c.rows);
        EXPECT_TRUE(shows(job, u8"职位调整"));
        showApplicants(hall, {{801, "b"}});
        engine::MenuItemSprite* answer = rowButton(hall, 0);
        ASSERT_NE(answer, nullptr);
        EXPECT_TRUE(answer->isVisible());
        EXPECT_EQ(answer->isEnabled(), c.rows);
        EXPECT_TRUE(shows(answer, u8"入会审批"));

        // Take this hall down before the next position opens its own, so that the buttons looked
        // at belong to the position of the pass.
        manager()->popLayerAtOnce(xpGuildYiShiTing::kName, false);
        frames(1);
    }
}

// The declaration is the server's text: cut before layout, whether it comes
// with the guild's details or in the answer to a change, a hostile one builds
// about what an ordinary one does.
TEST_F(xpGuildYiShiTingContentTest, AHostileDeclarationIsCutBeforeLayout) {
    xpGuildYiShiTing* hall = openHall(0);
    ASSERT_NE(hall, nullptr);
    xpGuildYiShiTingContent* page = hall->getContent();
    ASSERT_NE(page->getDeclarationText(), nullptr);
    // Measured while the ordinary declaration shows. The limits below are on the growth over these
    // two figures, so the page's own size does not matter.
    const int usual = scenesupport::countNodes(page->getDeclarationText());
    const double usualArea = scenesupport::labelArea(page);
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        COMMUNITY_ModifyDeclarationOk changed;
        changed.setDeclaration(hostile.text);
        ASSERT_TRUE(arrives(changed));
        EXPECT_LT(scenesupport::countNodes(page->getDeclarationText()) - usual, 120);
        COMMUNITY_EnterCommunityOk details;
        fillDetails(details, 0);
        details.setDeclaration(hostile.text);
        // The guild's and the president's names are hostile here too. They lie outside the
        // declaration's node count, so it is the label area of the whole page that covers them.
        details.setCommunityName(hostile.text);
        details.setPresidentName(hostile.text);
        ASSERT_TRUE(arrives(details));
        // Fetched again after the details arrive, as the page must still have a declaration node
        // then, whether or not it is the same one.
        ASSERT_NE(page->getDeclarationText(), nullptr);
        EXPECT_LT(scenesupport::countNodes(page->getDeclarationText()) - usual, 120);
        EXPECT_LT(scenesupport::labelArea(page) - usualArea, 300000);
    }
}

// A member's name and login state are the server's: each cell cuts its text
// before it lays it out, so a hostile one builds about what an ordinary one does.
TEST_F(xpGuildYiShiTingContentTest, HostileMemberTextsAreCutBeforeTheCellsLayThemOut) {
    xpGuildYiShiTing* hall = openHall(0);
    ASSERT_NE(hall, nullptr);
    showMembers(hall, 1, {Member{701, u8"墨羽", 1, 120, false, u8"1天前", 5, 3420}});
    ASSERT_EQ(rows(hall).size(), 1u);
    // The ordinary row is the yardstick: a hostile one may add fewer than 120 nodes and less than
    // 300000 of label area to it.
    const int usualNodes = scenesupport::countNodes(rows(hall)[0]);
    const double usualArea = scenesupport::labelArea(rows(hall)[0]);
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        // One field is hostile at a time while the other keeps its ordinary text, so a failure
        // tells which cell did not cut.
        for (bool name : {true, false}) {
            SCOPED_TRACE(std::string(hostile.name) + (name ? " in the name" : " in the login state"));
            showMembers(hall, 1, {Member{701, name ? hostile.text : u8"墨羽", 1, 120, false,
                                         name ? u8"1天前" : hostile.text, 5, 3420}});
            ASSERT_EQ(rows(hall).size(), 1u);
            EXPECT_LT(scenesupport::countNodes(rows(hall)[0]) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(rows(hall)[0]) - usualArea, 300000);
        }
    }
}

TEST_F(xpGuildYiShiTingContentTest, EachListHasItsColumns) {
    xpGuildYiShiTing* hall = openHall(0);
    ASSERT_NE(hall, nullptr);
    xpGuildYiShiTingContent* page = hall->getContent();
    const Member member{701, u8"墨羽", 1, 120, true, u8"在线", 5, 3420};
    // The second member differs where the cells take another form: VIP 0 instead of 5, and offline
    // instead of online.
    const Member away{702, u8"青禾", 4, 0, false, u8"1天前", 0, 1580};

    showMembers(hall, 1, {member, away});
    std::vector<engine::Node*> shown = rows(hall);
    ASSERT_EQ(shown.size(), 2u);
    // Five texts against six in the next row: VIP 5 is drawn as pictures and adds no text, while
    // VIP 0 is written as "--".
    EXPECT_EQ(textsUnder(shown[0]),
              (std::vector<std::string>{u8"墨羽", u8"副会长", "3420", "120", u8"在线"}));
    EXPECT_EQ(textsUnder(shown[1]),
              (std::vector<std::string>{"--", u8"青禾", u8"普通会员", "1580", "0", u8"1天前"}));
    EXPECT_TRUE(shows(page->getListFrame(), u8"登录时间"));
    // The online state in red, the other in the cell colour.
    const auto colourOf = [](engine::Node* row, const std::string& text) {
        // Looks at the row's direct children only and takes the first label with exactly this
        // text. A row without one yields a default Color3.
        for (engine::Node* child : row->getChildren()) {
            auto* label = dynamic_cast<engine::TtfLabel*>(child);
            if (label != nullptr && text == label->getString()) return label->getColor();
        }
        return engine::Color3();
    };
    EXPECT_EQ(colourOf(shown[0], u8"在线"), engine::Color3(150, 0, 0));
    EXPECT_EQ(colourOf(shown[1], u8"1天前"), engine::Color3(61, 42, 2));
    // VIP 5: the badge and the digits' picture, overlapping by 10.
    engine::Node* vip = shown[0]->getChildren()[0];
    ASSERT_EQ(vip->getChildrenCount(), 2u);
    const float badge = vip->getChildren()[0]->getContentSize().width;
    // The digits start 10 before the badge ends: with a badge 40 wide they would stand at x 30.
    EXPECT_EQ(vip->getChildren()[1]->getPosition().x, badge - 10);

    showMembers(hall, 2, {member, away});
    shown = rows(hall);
    ASSERT_EQ(shown.size(), 2u);
    // Only the last column changes against list 1: the button's caption takes the place of the
    // login time, and the title above it changes accordingly.
    EXPECT_EQ(textsUnder(shown[1]),
              (std::vector<std::string>{"--", u8"青禾", u8"普通会员", "1580", "0", u8"职位调整"}));
    EXPECT_TRUE(shows(page->getListFrame(), u8"操作"));
    EXPECT_FALSE(shows(page->getListFrame(), u8"登录时间"));

    showApplicants(hall, {{801, u8"新人", 18, 2, 0, 900}});
    shown = rows(hall);
    ASSERT_EQ(shown.size(), 1u);
    // The applicant's 2 is shown as a job name and the 0 as "--". The job comes before the 18,
    // though the entry above gives them the other way round.
    EXPECT_EQ(textsUnder(shown[0]), (std::vector<std::string>{"--", u8"新人", TOVRA::Role::getJobName(2),
                                                              "18", "900", u8"入会审批"}));
    EXPECT_TRUE(shows(page->getListFrame(), u8"职业"));
    EXPECT_EQ(page->getNextPageButton(), nullptr) << "the applicants are not paged";
}

TEST_F(xpGuildYiShiTingContentTest, PagingFollowsThePageOfPages) {
    // Next is offered while page is below pages, previous while page is above 1: 2 of 3 gives
    // both, 1 of 1 neither. The last case has to stay last, because the taps after the loop start
    // from page 2 of 3.
    const struct {
        int page, pages, names;
        bool next, previous;
    } cases[] = {
        {1, 1, 0, false, false}, {1, 1, 3, false, false}, {1, 3, 3, true, false},
        {3, 3, 3, false, true},  {2, 3, 3, true, true},
    };
    xpGuildYiShiTing* hall = openHall(0);
    ASSERT_NE(hall, nullptr);
    xpGuildYiShiTingContent* page = hall->getContent();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " of " + std::to_string(c.pages));
        std::vector<Member> list;
        for (int i = 0; i < c.names; ++i) list.push_back({700 + i, "m" + std::to_string(i)});
        showMembers(hall, 1, list, c.page, c.pages);
        EXPECT_EQ(rows(hall).size(), static_cast<size_t>(c.names));
        EXPECT_TRUE(shows(page->getListFrame(), u8"昵称")) << "the titles stand without rows too";
        EXPECT_EQ(xpGuildShareData::shareXpGuildShareData()->m_nCurPage, c.page);
        EXPECT_EQ(usable(page->getNextPageButton()), c.next);
        EXPECT_EQ(page->getNextPageButton()->isVisible(), c.next);
        EXPECT_EQ(usable(page->getPreviousPageButton()), c.previous);
    }
    // Page 2 of 3 shows: each button asks for its page, the page shown stays until the reply.
    const struct {
        // The buttons are fetched after the loop, so they are those of the list shown last. From
        // page 2 the previous one asks for 2 - 1 = 1 and the next one for 2 + 1 = 3.
        engine::MenuItemSprite* button;
        int asked;
    } taps[] = {{page->getPreviousPageButton(), 1}, {page->getNextPageButton(), 3}};
    for (const auto& t : taps) {
        tapOn(t.button);
        auto asked = sent(32, 56);
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->as<COMMUNITY_GetCommunityMemberListNew>()->getPageNumber(), t.asked);
        settle();
        // Were the tap itself to move the page, the first one would leave 1 here and the second
        // would ask for 2 instead of 3.
        EXPECT_EQ(xpGuildShareData::shareXpGuildShareData()->m_nCurPage, 2);
    }
}

TEST_F(xpGuildYiShiTingContentTest, ThePositionListLeavesTheRoleOutAndKeepsTheReplysStripes) {
    xpGuildYiShiTing* hall = openHall(0);
    ASSERT_NE(hall, nullptr);
    // The role itself is entry 1 of the reply and gets no row, so the three rows shown stand for
    // indexes 0, 2 and 3.
    showMembers(hall, 2, {{701, "a"}, {kRole, "me", 0}, {703, "c"}, {704, "d"}});
    const std::vector<engine::Node*> shown = rows(hall);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shows(shown[0], "a"));
    EXPECT_TRUE(shows(shown[1], "c"));
    // Stripes go by the index in the reply, odd ones having them: 0 and 2 are plain, 3 is striped.
    // Counting the shown rows instead would stripe the middle one.
    EXPECT_FALSE(striped(shown[0]));
    EXPECT_FALSE(striped(shown[1])) << "the third entry of the reply";
    EXPECT_TRUE(striped(shown[2]));
    // Rows stand one under another, the role's place taken by the next.
    EXPECT_EQ(shown[0]->getPosition().y - shown[1]->getPosition().y, 57);
    // The row buttons keep the reply's indexes; the popup reads its member there.
    for (int index : {0, 2, 3}) EXPECT_NE(rowButton(hall, index), nullptr) << index;
    // The skipped entry leaves a gap in the indexes. Renumbering the buttons would make a tap on
    // "c" act on the role's own entry.
    EXPECT_EQ(rowButton(hall, 1), nullptr);
    xpGuildYiShiTingOperJob* popup = openPopup(hall, 2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPlayerId(), 703);
    EXPECT_EQ(popup->getPlayerName(), "c");
    // This member was given with an id and a name only, so 4, the ordinary member, is what Member
    // fills in.
    EXPECT_EQ(hall->getContent()->getCurOperatingPosition(), 4);
    popup->onClose(nullptr);
}

TEST_F(xpGuildYiShiTingContentTest, ShortArraysGiveTheCommonRowsOnly) {
    xpGuildYiShiTing* hall = openHall(0);
    ASSERT_NE(hall, nullptr);
    tapTab(hall, 2);
    ASSERT_TRUE(sent(32, 56).has_value());
    // The reply is built by hand instead of through showMembers, so that one of its arrays can be
    // made shorter than the others.
    auto reply = members({{701, "a"}, {702, "b"}, {703, "c"}});
    // Three ids and names but two powers: rows are made for the common length, min(3, 2) = 2.
    DynArray<int> twoPowers(2);
    twoPowers[0] = 1;
    twoPowers[1] = 2;
    reply->setBattlePower(twoPowers);
    ASSERT_TRUE(arrives(*reply));
    EXPECT_EQ(rows(hall).size(), 2u);
    // A row button beyond every array: the popup's member is none.
    xpGuildYiShiTingContent* page = hall->getContent();
    xpGuildYiShiTingOperJob* popup = openPopup(hall, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPlayerId(), 702);
    popup->onClose(nullptr);
    const struct {
        // Index 2 has no row, yet its id, position and name are in the reply and are read. 3 lies
        // past the arrays and -1 before them; both must give -1, -1 and an empty name.
        int index, id, position;
        const char* name;
    } reads[] = {{2, 703, 4, "c"}, {3, -1, -1, ""}, {-1, -1, -1, ""}};
    for (const auto& r : reads) {
        SCOPED_TRACE(r.index);
        // The handler finds its member through the sender's tag alone, so a bare item with a tag
        // can stand in for a row button that the list would not make.
        engine::MenuItem* fake = engine::MenuItem::create();
        fake->setTag(r.index);
        page->onClickJob(fake);
        EXPECT_EQ(page->getCurOperatingPlayerId(), r.id);
        EXPECT_EQ(page->getCurOperatingPosition(), r.position);
        EXPECT_EQ(page->getCurOperatingPlayerName(), r.name);
        // Close what the call opened, so that no popup stays over the hall for the next index.
        for (xpGuildYiShiTingOperJob* open : popups<xpGuildYiShiTingOperJob>()) open->onClose(nullptr);
    }
}

TEST_F(xpGuildYiShiTingContentTest, AStillTapOnANameOpensThePlayerMenu) {
    xpGuildYiShiTing* hall = openHall(0);
    ASSERT_NE(hall, nullptr);
    std::vector<Member> many;
    // Nine rows are more than the list can show at once, which the last part of this test needs in
    // order to find a name outside the clip rectangle.
    for (int i = 0; i < 9; ++i) many.push_back({700 + i, "p" + std::to_string(i)});
    showMembers(hall, 1, many);
    // A still tap opens the menu of that row's player.
    tapOn(nameItem(hall, 1));
    std::vector<kComPlayerInfoMenu*> menus = popups<kComPlayerInfoMenu>();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->getPlayerId(), 701);
    menus[0]->removeFromParent();
    // A moved finger is a scroll: nothing opens (the list flings to its end).
    dragOn(nameItem(hall, 1));
    frames(60);
    EXPECT_TRUE(popups<kComPlayerInfoMenu>().empty());
    // A name scrolled out of the list's clip rectangle is out of reach.
    qorUiScrollLayer* list = hall->getContent()->getScrollLayer();
    engine::MenuItem* outside = nullptr;
    for (int i = 0; i < 9 && outside == nullptr; ++i) {
        engine::MenuItem* name = nameItem(hall, i);
        // The name's centre goes through world space into the list's own space, because it is
        // compared with a rectangle given in the list's coordinates.
        const engine::Point centre = list->convertToNodeSpace(name->convertToWorldSpace(
            engine::Point(name->getContentSize().width / 2, name->getContentSize().height / 2)));
        if (!list->getClipRect().containsPoint(centre)) outside = name;
    }
    // Without this the final check could pass with no name tapped out of reach at all.
    ASSERT_NE(outside, nullptr);
    tapOn(outside);
    EXPECT_TRUE(popups<kComPlayerInfoMenu>().empty());
}

TEST_F(xpGuildYiShiTingContentTest, TheInfoPagesButtonsOpenTheirDialogs) {
    KGuildData::getRoleGuildInfo().name = u8"青龙";
    // Position 1 is the one that has all three buttons: 0 may not quit, and 2 and below in rank
    // may not write.
    xpGuildYiShiTing* hall = openHall(1);
    ASSERT_NE(hall, nullptr);
    xpGuildYiShiTingContent* page = hall->getContent();
    tapOn(page->getModifyButton());
    std::vector<xpGuildYiShiTingEnterNotice*> entries = popups<xpGuildYiShiTingEnterNotice>();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->getType(), xpGuildYiShiTingEnterNotice::kDeclaration);
    entries[0]->onClickCancel(nullptr);
    tapOn(page->getMailButton());
    entries = popups<xpGuildYiShiTingEnterNotice>();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->getType(), xpGuildYiShiTingEnterNotice::kGroupMail);
    entries[0]->onClickCancel(nullptr);

    // Leaving asks first; only OK sends.
    for (int answer : {3, 4, 2}) {
        // The answer that sends, 2, comes last, so its request cannot be there when the other two
        // check that nothing went out.
        SCOPED_TRACE(answer);
        tapOn(page->getQuitButton());
        CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getShowType(), 3);
        EXPECT_EQ(box->getMsg(), u8"是否退出<青龙>公会");
        box->answer(answer);
        if (answer == 2) {
            EXPECT_TRUE(sent(32, 26).has_value());
        } else {
            EXPECT_TRUE(nothingSent(32, 26));
        }
    }
}

TEST_F(xpGuildYiShiTingContentTest, AnApplicationIsAnsweredForItsApplicant) {
    xpGuildYiShiTing* hall = openHall(0);
    ASSERT_NE(hall, nullptr);
    // The left button, 1, approves and the right one, 2, refuses; both send the same message and
    // differ in the flag alone.
    for (int button : {1, 2}) {
        SCOPED_TRACE(button);
        showApplicants(hall, {{801, u8"新人"}, {802, u8"旧友"}});
        // Row 1 is the second applicant, 802, so an answer that took the first entry by mistake
        // would show.
        tapOn(rowButton(hall, 1));
        std::vector<xpNotifyDlgBox*> boxes = popups<xpNotifyDlgBox>();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(joined(boxes[0]->getMessageHolder()), u8"<旧友>申请加入公会");
        EXPECT_TRUE(shows(boxes[0]->getLeftButton(), u8"同意申请"));
        EXPECT_TRUE(shows(boxes[0]->getRightButton(), u8"取消申请"));
        // Another list in the meantime does not change whom the answer is for.
        auto other = applicants({{901, "x"}, {902, "y"}});
        ASSERT_TRUE(arrives(*other));
        frames(20);  // the dialog's opening
        tapOn(button == 1 ? boxes[0]->getLeftButton() : boxes[0]->getRightButton());
        auto answered = sent(32, 14);
        ASSERT_TRUE(answered.has_value());
        const auto* approve = answered->as<COMMUNITY_ApproveMember>();
        EXPECT_EQ(approve->getCommunityId(), kGuild);
        // The message carries a list of ids, and an answer from this dialog puts exactly one into
        // it.
        ASSERT_EQ(approve->getPlayerId().length(), 1);
        EXPECT_EQ(approve->getPlayerId()[0], 802);
        EXPECT_EQ(approve->getIsApproved(), button == 1 ? 1 : 0);
        settle();
        EXPECT_EQ(rows(hall).size(), 2u) << "the list is not rebuilt by the answer";
        frames(30);
        EXPECT_TRUE(popups<xpNotifyDlgBox>().empty());
    }
    // A dialog still open when the hall goes goes with it, unanswered.
    showApplicants(hall, {{801, u8"新人"}});
    tapOn(rowButton(hall, 0));
    ASSERT_EQ(popups<xpNotifyDlgBox>().size(), 1u);
    // Removing the hall must take the dialog along at once: the check follows with no frame run in
    // between.
    manager()->popLayerAtOnce(xpGuildYiShiTing::kName, false);
    EXPECT_TRUE(popups<xpNotifyDlgBox>().empty());
    EXPECT_TRUE(nothingSent(32, 14));
}

}  // namespace
}  // namespace guildtest
