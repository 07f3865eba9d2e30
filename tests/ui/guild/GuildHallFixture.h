// Fixture for the guild hall: the guild screens' fixture with the hall opened
// by its own creator through the screen manager, for role 500 of guild 12,
// the replies the hall's requests get (the guild's details, member and
// applicant lists) and what the tests read off the hall: its tabs, its
// page's rows and the popups on the shared layer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "COMMUNITY.h"
#include "GuildScreenFixture.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Surface.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/guild/xpGuildYiShiTing.h"
#include "ui/guild/xpGuildYiShiTingContent.h"
#include "ui/guild/xpGuildYiShiTingList.h"
#include "ui/guild/xpGuildYiShiTingOperJob.h"

namespace guildtest {

// One member of a 32/11 reply.
struct Member {
    int id;
    std::string name;
    int position = 4;
    int contribution = 0;
    bool online = false;
    std::string state = u8"1天前";
    int vip = 0;
    int power = 1000;
};

// One applicant of a 32/13 reply.
struct Applicant {
    int id;
    std::string name;
    int level = 10;
    signed char job = 1;
    int vip = 0;
    int power = 800;
};

// Counts the join answers (32/31, which the hall passes on) that got past
// every screen, and takes only those: the group mail's answer, the guild
// screens' marker, is the hall's own.
class HallReplyMarker : public engine::Object {
  public:
    HallReplyMarker() {
        qorNetConnect::sharedNetConnect()->registerHandleSegment(
            handlesegment_selector(&HallReplyMarker::onMessage), this, 32, -1);
    }
    ~HallReplyMarker() override { qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this); }
    bool onMessage(AbstractData* message) {
        if (message->getSubType() != 31) return false;
        ++m_nSeen;
        return true;
    }
    int m_nSeen = 0;
};

class GuildHallFixture : public GuildScreenFixture {
  protected:
    static constexpr int kGuild = 12;
    static constexpr int kRole = 500;

    // The server answers the last request it got; true once the game has dispatched the answer.
    bool arrives(AbstractData& reply) {
        COMMUNITY_ApplyJoinCommunityOk marker;
        const int before = m_pHallMarker->m_nSeen;
        if (!m_tServer.push(0, answerTo(reply)) || !m_tServer.push(0, peer::GameTestReply::of(marker)))
            return false;
        return framesUntil([&] { return m_pHallMarker->m_nSeen > before; });
    }

    void SetUp() override {
        GuildScreenFixture::SetUp();
        manager()->unRegisterLayerCeateFunc(xpGuildYiShiTing::kName);
        manager()->registerLayerCreateFunc(xpGuildYiShiTing::kName, &qorCreateLayer<xpGuildYiShiTing>);
        // The registry's relations went with the test screen's creator: the heads-up layer hides again.
        for (const qorScreenRegistry::Relation& relation : qorScreenRegistry::relations()) {
            if (std::string(relation.owner) == xpGuildYiShiTing::kName) {
                manager()->setLayerRelation(relation.owner, relation.related, relation.type);
            }
        }
        TOVRA::Role* role = TOVRA::Role::shareRole();
        m_nOldRoleId = role->getRoleId();
        role->setRoleId(kRole);
        role->m_nGuildId = kGuild;
        m_pHallMarker = new HallReplyMarker();
    }
    void TearDown() override {
        m_pHallMarker->release();
        TOVRA::Role::shareRole()->setRoleId(m_nOldRoleId);
        GuildScreenFixture::TearDown();
    }

    // The last request answered with a reply no screen takes, so that its
    // wait ends and the busy spinner lets the next touches through.
    void settle() {
        COMMUNITY_ApproveMemberOk neutral;
        ASSERT_TRUE(arrives(neutral));
    }

    // The hall opened as the guild main screen opens it, its first request
    // checked and, with a position, answered with the guild's details.
    xpGuildYiShiTing* openHall(int position = 0) {
        manager()->pushLayerAtOnce(xpGuildYiShiTing::kName, 0, true);
        auto* hall = dynamic_cast<xpGuildYiShiTing*>(manager()->getLayer(xpGuildYiShiTing::kName));
        EXPECT_NE(hall, nullptr);
        auto asked = sent(32, 8);
        EXPECT_TRUE(asked.has_value());
        if (asked) {
            EXPECT_EQ(asked->as<COMMUNITY_EnterCommunity>()->getCommunityId(), kGuild);
        }
        if (hall != nullptr && position >= 0) {
            COMMUNITY_EnterCommunityOk details;
            fillDetails(details, position);
            EXPECT_TRUE(arrives(details));
        }
        frames(30);  // the opening's scale and fade
        return hall;
    }
    static void fillDetails(COMMUNITY_EnterCommunityOk& reply, int position, int experience = 250,
                            int nextExperience = 1000) {
        reply.setCommunityId(kGuild);
        reply.setCommunityName(u8"青龙");
        reply.setPresidentName("boss");
        reply.setMemberCount(12);
        reply.setTotalMember(30);
        reply.setLevel(3);
        reply.setMoney(500);
        reply.setExperience(experience);
        reply.setNextExperience(nextExperience);
        reply.setPosition(position);
        reply.setContribute(40);
        reply.setDeclaration(u8"同心协力，共创辉煌");
    }

    static std::unique_ptr<COMMUNITY_SendCommunityMemberList> members(const std::vector<Member>& rows,
                                                                      int page = 1, int pages = 1) {
        auto reply = std::make_unique<COMMUNITY_SendCommunityMemberList>();
        const int n = static_cast<int>(rows.size());
        DynArray<std::string> names(n), states(n);
        DynArray<int> positions(n), contributions(n), ranks(n), ids(n), levels(n), today(n), vips(n),
            powers(n);
        DynArray<unsigned char> online(n);
        DynArray<signed char> jobs(n);
        for (int i = 0; i < n; ++i) {
            const Member& m = rows[static_cast<size_t>(i)];
            names[i] = m.name;
            states[i] = m.state;
            positions[i] = m.position;
            contributions[i] = m.contribution;
            ranks[i] = i + 1;
            ids[i] = m.id;
            levels[i] = 20;
            today[i] = 0;
            vips[i] = m.vip;
            powers[i] = m.power;
            online[i] = m.online ? 1 : 0;
            jobs[i] = 1;
        }
        reply->setPlayerName(names);
        reply->setPosition(positions);
        reply->setPlayerContribution(contributions);
        reply->setOnLine(online);
        reply->setRank(ranks);
        reply->setPlayerId(ids);
        reply->setLevel(levels);
        reply->setOnLineState(states);
        reply->setPageNumber(page);
        reply->setTotalNumber(pages);
        reply->setTodayContribution(today);
        reply->setVip(vips);
        reply->setJob(jobs);
        reply->setBattlePower(powers);
        return reply;
    }
    static std::unique_ptr<COMMUNITY_SendApprovingMemberList> applicants(const std::vector<Applicant>& rows) {
        auto reply = std::make_unique<COMMUNITY_SendApprovingMemberList>();
        const int n = static_cast<int>(rows.size());
        DynArray<int> ids(n), levels(n), vips(n), powers(n);
        DynArray<std::string> names(n);
        DynArray<signed char> jobs(n);
        for (int i = 0; i < n; ++i) {
            const Applicant& a = rows[static_cast<size_t>(i)];
            ids[i] = a.id;
            names[i] = a.name;
            levels[i] = a.level;
            jobs[i] = a.job;
            vips[i] = a.vip;
            powers[i] = a.power;
        }
        reply->setPlayerId(ids);
        reply->setPlayerName(names);
        reply->setPlayerLevel(levels);
        reply->setAcceptMemberOr(1);
        reply->setJob(jobs);
        reply->setVip(vips);
        reply->setBattlePower(powers);
        return reply;
    }

    // A still tap on the tab, inside the list's clip rectangle.
    static void tapTab(xpGuildYiShiTing* hall, int index) {
        engine::MenuItem* item = hall->getList()->getVirtualMenu()->getMenuItemByTag(index);
        ASSERT_NE(item, nullptr);
        tapOn(item);
    }
    // The tab chosen and its list reply delivered (tab 1 or 2: a page of members; 3: the applicants).
    void showMembers(xpGuildYiShiTing* hall, int tab, const std::vector<Member>& rows, int page = 1,
                     int pages = 1) {
        tapTab(hall, tab);
        ASSERT_TRUE(sent(32, 56).has_value());
        auto reply = members(rows, page, pages);
        ASSERT_TRUE(arrives(*reply));
    }
    void showApplicants(xpGuildYiShiTing* hall, const std::vector<Applicant>& rows) {
        tapTab(hall, 3);
        ASSERT_TRUE(sent(32, 12).has_value());
        auto reply = applicants(rows);
        ASSERT_TRUE(arrives(*reply));
    }

    // The rows of the list on the page, top first.
    static std::vector<engine::Node*> rows(xpGuildYiShiTing* hall) {
        std::vector<engine::Node*> out;
        qorUiScrollLayer* list = hall->getContent()->getScrollLayer();
        for (engine::Node* child : list->getChildren()) {
            if (child != list->getMover()) out.push_back(child);
        }
        return out;
    }
    // The row items of the list with that tag: a name (0, -1, -2 ...) or a row button (0, 1, 2 ...).
    static engine::MenuItemSprite* rowButton(xpGuildYiShiTing* hall, int index) {
        for (engine::Object* object : hall->getContent()->getVirtualMenu()->getItemArray()->objects()) {
            auto* item = dynamic_cast<engine::MenuItemSprite*>(object);
            if (item != nullptr && item->getTag() == index && item->getNormalImage() != nullptr &&
                dynamic_cast<engine::Sprite*>(item->getNormalImage()) != nullptr) {
                return item;
            }
        }
        return nullptr;
    }
    static engine::MenuItem* nameItem(xpGuildYiShiTing* hall, int index) {
        for (engine::Object* object : hall->getContent()->getVirtualMenu()->getItemArray()->objects()) {
            auto* item = dynamic_cast<engine::MenuItemSprite*>(object);
            if (item != nullptr && item->getTag() == -index &&
                dynamic_cast<engine::Sprite*>(item->getNormalImage()) == nullptr) {
                return item;
            }
        }
        return nullptr;
    }
    // A finger that moves by 30 points between going down and up on the node's centre.
    static void dragOn(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Point at = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        engine::Surface* surface = engine::Surface::getInstance();
        surface->handleTouchesBegin(1, at.x, 640 - at.y);
        surface->handleTouchesMove(1, at.x, 640 - at.y - 30);
        surface->handleTouchesEnd(1, at.x, 640 - at.y - 30);
    }

    // The popups of that class on the shared layer.
    template <typename T>
    std::vector<T*> popups() const {
        std::vector<T*> out;
        for (engine::Node* child : root()->getChildren()) {
            if (auto* popup = dynamic_cast<T*>(child)) out.push_back(popup);
        }
        return out;
    }
    // The position popup for the row button with that reply index.
    xpGuildYiShiTingOperJob* openPopup(xpGuildYiShiTing* hall, int index) {
        engine::MenuItemSprite* button = rowButton(hall, index);
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return nullptr;
        tapOn(button);
        const std::vector<xpGuildYiShiTingOperJob*> open = popups<xpGuildYiShiTingOperJob>();
        return open.empty() ? nullptr : open.back();
    }

  private:
    int m_nOldRoleId = 0;
    HallReplyMarker* m_pHallMarker = nullptr;
};

}  // namespace guildtest
