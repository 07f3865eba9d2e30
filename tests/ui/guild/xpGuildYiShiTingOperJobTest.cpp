// The guild hall's position popup: its buttons by the role's position, the
// requests they send, the questions before expelling and handing over,
// answers that come after the list changed, the hall's popups closing with
// it, and rights read at each press.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GuildHallFixture.h"
#include "engine/sprite/NineSliceSprite.h"
#include "qor/base/qorBgMask.h"
#include "ui/base/Input.h"
#include "ui/guild/KGuildData.h"
#include "ui/guild/xpGuildJiSiDonate.h"
#include "ui/guild/xpGuildYiShiTingEnterNotice.h"

namespace guildtest {
namespace {

class xpGuildYiShiTingOperJobTest : public GuildHallFixture {
  protected:
    // The hall of a role at that position on the position list, the popup open for member 702.
    xpGuildYiShiTingOperJob* popupFor(int position, xpGuildYiShiTing** hallOut = nullptr) {
        xpGuildYiShiTing* hall = openHall(position);
        if (hall == nullptr) return nullptr;
        if (hallOut != nullptr) *hallOut = hall;
        showMembers(hall, 2, {{701, u8"墨羽"}, {702, u8"青禾", 3}});
        return openPopup(hall, 1);
    }
    static std::vector<std::string> captions(xpGuildYiShiTingOperJob* popup) {
        std::vector<std::string> out;
        for (engine::MenuItemSprite* button : popup->getButtons()) {
            const std::vector<std::string> texts = textsUnder(button);
            out.push_back(texts.empty() ? "" : texts.front());
        }
        return out;
    }
    // The question queued last, taken out.
    static CQNotifyMsg* question() { return NotifyManager::shareNotifyManager()->popNotifyMsgBox(); }
    bool isOpen(xpGuildYiShiTingOperJob* popup) const { return popup->getParent() == root(); }
};

TEST_F(xpGuildYiShiTingOperJobTest, ThePositionDecidesTheButtons) {
    const struct {
        int position;
        std::vector<std::string> buttons;
    } cases[] = {
        {0, {u8"升职", u8"降职", u8"驱逐出会", u8"公会转让"}},
        {1, {u8"升职", u8"降职", u8"驱逐出会"}},
        {2, {u8"驱逐出会"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        xpGuildYiShiTingOperJob* popup = popupFor(c.position);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(captions(popup), c.buttons);
        // From the top slot down, five points apart.
        const float h = popup->getBg()->getContentSize().height;
        float y = static_cast<float>(static_cast<int>(h - 45));
        for (engine::MenuItemSprite* button : popup->getButtons()) {
            EXPECT_EQ(button->getPosition().y, y);
            y = static_cast<float>(static_cast<int>(y - button->getContentSize().height - 5));
        }
        popup->onClose(nullptr);
        frames(1);
        EXPECT_TRUE(popups<xpGuildYiShiTingOperJob>().empty());
        manager()->popLayerAtOnce(xpGuildYiShiTing::kName, false);
        frames(1);
    }
}

TEST_F(xpGuildYiShiTingOperJobTest, PromoteAndDemoteSendAtOnceAndClose) {
    for (int up : {1, 0}) {
        SCOPED_TRACE(up);
        xpGuildYiShiTingOperJob* popup = popupFor(0);
        ASSERT_NE(popup, nullptr);
        tapOn(popup->getButtons()[up == 1 ? 0 : 1]);
        auto asked = sent(32, 33);
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->as<COMMUNITY_ChangePosition>()->getPlayerId(), 702);
        EXPECT_EQ(asked->as<COMMUNITY_ChangePosition>()->getIsUp(), up);
        settle();
        EXPECT_EQ(NotifyManager::shareNotifyManager()->getNotifyMsgCount(), 0u) << "no question";
        EXPECT_TRUE(popups<xpGuildYiShiTingOperJob>().empty());
        manager()->popLayerAtOnce(xpGuildYiShiTing::kName, false);
        frames(1);
    }
}

// The popup takes every touch: it dims the hall under it, and its background (311 high) keeps its
// edges on whole points, where no blended line of the hall comes through.
TEST_F(xpGuildYiShiTingOperJobTest, ThePopupDimsTheHallAndItsEdgesStandOnWholePoints) {
    xpGuildYiShiTingOperJob* popup = popupFor(0);
    ASSERT_NE(popup, nullptr);
    std::vector<qorUtil::qorBgMask*> masks;
    for (engine::Node* child : popup->getChildren()) {
        if (auto* mask = dynamic_cast<qorUtil::qorBgMask*>(child)) masks.push_back(mask);
    }
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_LT(masks[0]->getZOrder(), popup->getBg()->getZOrder());
    engine::Node* bg = popup->getBg();
    const engine::Point low = bg->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point high =
        bg->convertToWorldSpace(engine::Point(bg->getContentSize().width, bg->getContentSize().height));
    for (float edge : {low.x, low.y, high.x, high.y}) EXPECT_EQ(edge, std::floor(edge));
    popup->onClose(nullptr);
    frames(1);
    manager()->popLayerAtOnce(xpGuildYiShiTing::kName, false);
    frames(1);
}

TEST_F(xpGuildYiShiTingOperJobTest, ExpellingAsksFirstAndGoesForTheMemberItWasMadeFor) {
    xpGuildYiShiTing* hall = nullptr;
    xpGuildYiShiTingOperJob* popup = popupFor(1, &hall);
    ASSERT_NE(popup, nullptr);
    tapOn(popup->getButtons()[2]);
    CQNotifyMsg* asked = question();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->getShowType(), 3);
    EXPECT_EQ(asked->getMsg(), u8"是否把<青禾>驱逐出会");
    // Cancelled or closed: nothing goes and the popup stays.
    for (int answer : {3, 4}) {
        asked->answer(answer);
        EXPECT_TRUE(nothingSent(32, 57));
        EXPECT_TRUE(isOpen(popup));
    }
    // Asked again; meanwhile the list comes back with other members in that place.
    tapOn(popup->getButtons()[2]);
    asked = question();
    ASSERT_NE(asked, nullptr);
    asked->retain();
    auto other = members({{801, "x"}, {802, "y"}});
    ASSERT_TRUE(arrives(*other));
    asked->answer(2);
    asked->release();
    auto fired = sent(32, 57);
    ASSERT_TRUE(fired.has_value());
    EXPECT_EQ(fired->as<COMMUNITY_FiredMemberNew>()->getPlayerId(), 702);
    EXPECT_EQ(fired->as<COMMUNITY_FiredMemberNew>()->getPageNumber(), 1);
    EXPECT_FALSE(isOpen(popup));
}

TEST_F(xpGuildYiShiTingOperJobTest, TheHandOverGoesFromTheRoleToTheMember) {
    xpGuildYiShiTingOperJob* popup = popupFor(0);
    ASSERT_NE(popup, nullptr);
    tapOn(popup->getButtons()[3]);
    CQNotifyMsg* asked = question();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->getMsg(), u8"是否转让会长给<青禾>");
    asked->answer(2);
    auto handed = sent(32, 24);
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->as<COMMUNITY_ChangePresident>()->getOldPresidentId(), kRole);
    EXPECT_EQ(handed->as<COMMUNITY_ChangePresident>()->getNewPresidentId(), 702);
    EXPECT_FALSE(isOpen(popup));
}

// The hall's popups on the shared layer close with it, however it closes; a
// question left open then forgets its popup and sends nothing.
TEST_F(xpGuildYiShiTingOperJobTest, ThePopupsOfTheHallCloseWithItAndTheirQuestionsSendNothing) {
    for (const char* how : {"closed", "left the guild"}) {
        SCOPED_TRACE(how);
        xpGuildYiShiTing* hall = nullptr;
        xpGuildYiShiTingOperJob* popup = popupFor(0, &hall);
        ASSERT_NE(popup, nullptr);
        popup->retain();
        tapOn(popup->getButtons()[2]);
        CQNotifyMsg* asked = question();
        ASSERT_NE(asked, nullptr);
        asked->retain();
        hall->getContent()->onClickModifyGuild(nullptr);
        hall->getList()->onClickRecharge(nullptr);
        ASSERT_EQ(popups<xpGuildYiShiTingEnterNotice>().size(), 1u);
        ASSERT_EQ(popups<xpGuildJiSiDonate>().size(), 1u);
        if (std::string(how) == "closed") {
            hall->onClose(nullptr);
        } else {
            // The message processor closes the hall.
            COMMUNITY_ResetCommunityId reset;
            reset.setCommunityId(0);
            ASSERT_TRUE(arrives(reset));
        }
        frames(30);  // the closing fade
        EXPECT_EQ(manager()->getLayer(xpGuildYiShiTing::kName), nullptr);
        EXPECT_FALSE(isOpen(popup));
        EXPECT_TRUE(popups<xpGuildYiShiTingEnterNotice>().empty());
        EXPECT_TRUE(popups<xpGuildJiSiDonate>().empty());
        asked->answer(2);
        asked->release();
        EXPECT_TRUE(nothingSent(32, 57));
        popup->release();
        frames(1);
    }
}

// Rights are those of the role's position at the press: a position without them
// (an unknown one too) is offered nothing, and a demotion while the list shows
// takes the rights of the buttons already made.
TEST_F(xpGuildYiShiTingOperJobTest, RightsFollowTheRolesPositionAtEachPress) {
    xpGuildYiShiTing* hall = nullptr;
    xpGuildYiShiTingOperJob* popup = popupFor(0, &hall);
    ASSERT_NE(popup, nullptr);
    for (int position : {3, 4, -1, 9}) {
        SCOPED_TRACE(position);
        KGuildData::getRoleMemberItemData().position = position;
        xpGuildYiShiTingOperJob* made = xpGuildYiShiTingOperJob::create(hall->getContent());
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->getButtons().empty());
    }
    KGuildData::getRoleMemberItemData().position = 0;
    engine::MenuItemSprite* row = rowButton(hall, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isEnabled());

    popup->retain();
    COMMUNITY_EnterCommunityOk demoted;
    fillDetails(demoted, 4);
    ASSERT_TRUE(arrives(demoted));
    EXPECT_FALSE(row->isEnabled()) << "the details bring the new position";
    EXPECT_FALSE(isOpen(popup)) << "the popup closes with the right";
    popup->onClickUp(nullptr);
    EXPECT_TRUE(nothingSent(32, 33));
    popup->release();
    hall->getContent()->onClickJob(row);
    EXPECT_TRUE(popups<xpGuildYiShiTingOperJob>().empty());
}

// Leaving the guild or losing a right takes effect at once, not after the hall's fade: the
// role's guild and position change with the message, the popups that act for the lost right
// close, and one still held sends nothing when pressed.
TEST_F(xpGuildYiShiTingOperJobTest, LeavingOrLosingTheRightClosesThePopupsAtOnce) {
    struct Case {
        const char* what;
        int guildAfter;
        int positionAfter;
        bool donationStays;
    };
    for (const Case& c : {Case{"left the guild", 0, -1, false}, Case{"demoted to member", kGuild, 4, true}}) {
        SCOPED_TRACE(c.what);
        xpGuildYiShiTing* hall = nullptr;
        xpGuildYiShiTingOperJob* popup = popupFor(0, &hall);
        ASSERT_NE(popup, nullptr);
        popup->retain();
        hall->retain();
        hall->getContent()->onClickModifyGuild(nullptr);
        hall->getList()->onClickRecharge(nullptr);
        ASSERT_EQ(popups<xpGuildYiShiTingEnterNotice>().size(), 1u);
        xpGuildYiShiTingEnterNotice* entry = popups<xpGuildYiShiTingEnterNotice>().front();
        entry->retain();
        entry->getInput()->setString(u8"同心协力");
        if (c.guildAfter == 0) {
            COMMUNITY_ResetCommunityId reset;
            reset.setCommunityId(0);
            ASSERT_TRUE(arrives(reset));
        } else {
            // The member list shows the role's own row with its new position.
            auto list = members({{kRole, u8"流云", 4}, {702, u8"青禾", 3}});
            ASSERT_TRUE(arrives(*list));
        }
        EXPECT_EQ(TOVRA::Role::shareRole()->m_nGuildId, c.guildAfter);
        EXPECT_EQ(KGuildData::getRoleMemberItemData().position, c.positionAfter);
        EXPECT_FALSE(isOpen(popup)) << "closed with the message, not after a fade";
        EXPECT_TRUE(popups<xpGuildYiShiTingEnterNotice>().empty());
        EXPECT_EQ(popups<xpGuildJiSiDonate>().size(), c.donationStays ? 1u : 0u);
        // Pressed by another road all the same: the right is read when the request is sent.
        popup->onClickUp(nullptr);
        entry->onEnterCodeOk(nullptr);
        EXPECT_TRUE(nothingSent(32, 33));
        EXPECT_TRUE(nothingSent(32, 20));
        entry->release();
        popup->release();
        if (manager()->getLayer(xpGuildYiShiTing::kName) != nullptr) hall->onClose(nullptr);
        hall->release();
        frames(30);
        EXPECT_TRUE(popups<xpGuildJiSiDonate>().empty()) << "the rest close with the hall";
        TOVRA::Role::shareRole()->m_nGuildId = kGuild;
    }
}

TEST_F(xpGuildYiShiTingOperJobTest, APopupGoneBeforeItsAnswerIsForgottenByTheBox) {
    xpGuildYiShiTingOperJob* popup = popupFor(0);
    ASSERT_NE(popup, nullptr);
    tapOn(popup->getButtons()[3]);
    CQNotifyMsg* queuedQuestion = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(queuedQuestion, nullptr);
    EXPECT_EQ(queuedQuestion->getListener(), popup);
    popup->onClose(nullptr);
    frames(1);  // the popup is gone
    EXPECT_EQ(queuedQuestion->getListener(), nullptr);
    queuedQuestion->answer(2);
    EXPECT_TRUE(nothingSent(32, 24));
}

}  // namespace
}  // namespace guildtest
