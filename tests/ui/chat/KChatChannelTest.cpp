// The chat window's world, area and guild pages: sender descriptions asked
// once and consumed by the first page that asked, the guild page's enter and
// member requests, its clearing on every guild change and its info lines,
// and a picture of the guild page.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "COMMUNITY.h"
#include "PLAYER.h"
#include "engine/label/TtfLabel.h"
#include "gameunit/Role.h"
#include "support/records/RecordWriter.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/CQChatSend.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/KChatBaseChannel.h"
#include "ui/chat/KChatGuildChannel.h"
#include "ui/chat/KChatMessageList.h"
#include "ui/chat/KChatPlayerList.h"
#include "ui/guild/KGuildData.h"
#include "ui/klib/KCocoUi.h"

namespace chattest {
namespace {

CQChatMsg* line(int src, const std::string& name, int dest = -1) {
    CHANNEL_Chat record;
    record.setSrc(src);
    record.setSrcName(name);
    record.setDest(dest);
    record.setMsg(u8"你好");
    record.setTaskId(-1);
    record.setGameitemId(-1);
    record.setGameitemType(-1);
    return CQChatMsg::create(&record);
}

std::vector<std::string> labelsOf(engine::Node* node) {
    std::vector<std::string> out;
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) out.push_back(label->getString());
    }
    return out;
}

// Members base, base + 1, ...: level 10 + i, online when i is even, positions 0 to 4 in turn.
std::unique_ptr<COMMUNITY_SendCommunityMemberList> members(int count, int base, int total) {
    auto reply = std::make_unique<COMMUNITY_SendCommunityMemberList>();
    DynArray<std::string> names(count), states(count);
    DynArray<int> ids(count), positions(count), zeros(count), levels(count);
    DynArray<unsigned char> online(count);
    DynArray<signed char> jobs(count);
    for (int i = 0; i < count; ++i) {
        names[i] = u8"成员" + std::to_string(base + i);
        states[i] = "";
        ids[i] = base + i;
        positions[i] = i % 5;
        zeros[i] = 0;
        levels[i] = 10 + i;
        online[i] = i % 2 == 0 ? 1 : 0;
        jobs[i] = 0;
    }
    reply->setPlayerName(names);
    reply->setPosition(positions);
    reply->setPlayerContribution(zeros);
    reply->setOnLine(online);
    reply->setRank(zeros);
    reply->setPlayerId(ids);
    reply->setLevel(levels);
    reply->setOnLineState(states);
    reply->setVip(zeros);
    reply->setJob(jobs);
    reply->setBattlePower(zeros);
    reply->setPageNumber(1);
    reply->setTotalNumber(total);
    return reply;
}

class KChatChannelTest : public ChatFixture {
  protected:
    void SetUp() override {
        ChatFixture::SetUp();
        resetGuild();
    }
    void TearDown() override {
        frames(1);
        resetGuild();
        ChatFixture::TearDown();
    }
    static void resetGuild() {
        KGuildData::getRoleGuildInfo() = KGuildData::GuildInfo();
        KGuildData::getRoleMemberItemData() = KGuildData::MemberItemData();
        TOVRA::Role::shareRole()->m_nGuildId = 0;
    }
    // The requests of that type the server got, once it got at least that many (a short
    // wait when none is expected).
    int sentCount(int mainType, int subType, int atLeast) {
        net()->sendNetData();
        auto count = [&] {
            int n = 0;
            for (const peer::GameTestMessage& m : m_tServer.messages()) {
                n += (m.mainType == mainType && m.subType == subType) ? 1 : 0;
            }
            return n;
        };
        framesUntil([&] { return count() >= atLeast && atLeast > 0; }, atLeast > 0 ? 10000 : 200);
        frames(2);
        return count();
    }
    // The server pushes the reply; true once the condition holds.
    bool arrives(AbstractData& reply, const std::function<bool()>& done) {
        if (!m_tServer.push(0, peer::GameTestReply::of(reply))) return false;
        return framesUntil(done);
    }
    static std::unique_ptr<PLAYER_RequestChatPlayerDescResult> describe(int id, const std::string& name) {
        using namespace records;
        auto reply = std::make_unique<PLAYER_RequestChatPlayerDescResult>();
        reply->setChatPlayerInfos(write({i32(1), i32(id), text(name), i32(30), i8(0), i8(2)}));
        return reply;
    }
};

TEST_F(KChatChannelTest, DescriptionsAreAskedOnceAndTakenByTheFirstPageThatAsked) {
    KChatWorldChannel* world = KChatWorldChannel::create();
    KChatAreaChannel* area = KChatAreaChannel::create();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(area, nullptr);
    root()->addChild(world);
    root()->addChild(area);
    klibtest::PassedOn* witness = klibtest::PassedOn::attach(21);

    world->addToListBox(line(kOwnId, "Me"));
    world->addToListBox(line(0, u8"系统"));
    world->addToListBox(line(-7, u8"系统"));
    EXPECT_EQ(0, sentCount(21, 45, 0));
    world->addToListBox(line(501, "Ann"));
    world->addToListBox(line(501, "Ann"));
    area->addToListBox(line(501, "Ann", -2));
    area->addToListBox(line(502, "Bo", -2));
    EXPECT_EQ(3, sentCount(21, 45, 3));
    EXPECT_EQ(std::deque<int>{501}, world->getPendingSenders());

    // The world page asked first and takes 501; the area page still waits for him.
    auto ann = describe(501, "Ann");
    ASSERT_TRUE(arrives(*ann, [&] { return world->getPlayerList()->getItemIndexById(501) == 0; }));
    EXPECT_TRUE(world->getPendingSenders().empty());
    EXPECT_EQ((std::deque<int>{501, 502}), area->getPendingSenders());
    EXPECT_EQ(0, witness->count(21, 46));
    // 502 is not the world page's: it passes the reply on to the area page.
    auto bo = describe(502, "Bo");
    ASSERT_TRUE(arrives(*bo, [&] { return area->getPlayerList()->getItemIndexById(502) == 0; }));
    EXPECT_EQ(-1, world->getPlayerList()->getItemIndexById(502));
    // Nobody waits for 503.
    auto stranger = describe(503, "Cy");
    ASSERT_TRUE(arrives(*stranger, [&] { return witness->count(21, 46) == 1; }));
    // A listed sender asks nothing more.
    world->addToListBox(line(501, "Ann"));
    EXPECT_EQ(3, sentCount(21, 45, 3));
    witness->detach();
}

TEST_F(KChatChannelTest, PendingSendersKeepTheNewestHundred) {
    KChatWorldChannel* world = KChatWorldChannel::create();
    root()->addChild(world);
    for (int id = 1; id <= 101; ++id) world->addToListBox(line(1000 + id, "P"));
    ASSERT_EQ(100u, world->getPendingSenders().size());
    EXPECT_EQ(1002, world->getPendingSenders().front());
    EXPECT_EQ(1101, world->getPendingSenders().back());
}

// A page not shown (behind another tab, or off the stage) makes no card for a sender described
// meanwhile: the card waits, counts as known so that he is not asked for again, and is made
// when the page shows, no more cards a frame than the frame allows.
TEST_F(KChatChannelTest, ADescribedSendersCardWaitsForTheHiddenPageToShow) {
    KChatWorldChannel* world = KChatWorldChannel::create();
    KChatAreaChannel* area = KChatAreaChannel::create();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(area, nullptr);
    area->retain();
    root()->addChild(world);
    world->setVisible(false);
    const int senders = KChatBaseChannel::kCardsPerFrame + 8;
    auto describeTo = [&](KChatBaseChannel* page, int id) {
        auto reply = describe(id, "P" + std::to_string(id));
        data()->onReceiveData(reply.get());
        return page->gPLAYER_RequestChatPlayerDescResult(reply.get());
    };
    for (int i = 0; i < senders; ++i) {
        world->addToListBox(line(600 + i, "P"));
        area->addToListBox(line(600 + i, "P", -2));
    }
    for (int i = 0; i < senders; ++i) {
        EXPECT_TRUE(describeTo(world, 600 + i)) << "taken by the page that asked";
        EXPECT_TRUE(describeTo(area, 600 + i));
    }
    frames(2);
    EXPECT_EQ(0, world->getPlayerList()->getItemCount()) << "behind another tab";
    EXPECT_EQ(0, area->getPlayerList()->getItemCount()) << "off the stage";
    EXPECT_EQ(size_t(senders), world->getWaitingCardCount());
    const int asked = sentCount(21, 45, 2 * senders);
    world->addToListBox(line(600, "P"));
    EXPECT_EQ(asked, sentCount(21, 45, asked)) << "a sender whose card waits is not asked for again";
    world->setVisible(true);
    root()->addChild(area);
    frames(1);
    EXPECT_EQ(KChatBaseChannel::kCardsPerFrame, world->getPlayerList()->getItemCount()) << "a frame's cards";
    EXPECT_EQ(KChatBaseChannel::kCardsPerFrame, area->getPlayerList()->getItemCount());
    frames(1);
    EXPECT_EQ(senders, world->getPlayerList()->getItemCount());
    EXPECT_EQ(600 + senders - 1, world->getPlayerList()->getPlayers().front().id) << "the newest first";
    EXPECT_EQ(senders, area->getPlayerList()->getItemCount());
    world->removeFromParent();
    area->removeFromParent();
    area->release();
}

TEST_F(KChatChannelTest, APageLaysOutWhatTheFrameAllowsAndOffTheStageNothingUntilShown) {
    KChatWorldChannel* world = KChatWorldChannel::create();
    ASSERT_NE(world, nullptr);
    world->retain();
    // Off the stage: every line waits, the newest the list holds.
    for (int i = 0; i < 150; ++i) world->addToListBox(line(kOwnId, "Me"));
    EXPECT_EQ(0, world->getMessageList()->getItemCount());
    EXPECT_EQ(size_t(world->getMessageList()->getItemCountMax()), world->getWaitingLineCount());
    root()->addChild(world);
    frames(60);
    EXPECT_EQ(world->getMessageList()->getItemCountMax(), world->getMessageList()->getItemCount());
    EXPECT_EQ(0u, world->getWaitingLineCount());

    // Shown: lines of 500 bytes, two to a frame's budget, which the lines that come in a frame
    // and the frame's update share; a hidden page waits again.
    world->getMessageList()->delAllMessage();
    frames(1);
    for (int i = 0; i < 5; ++i) {
        CQChatMsg* big = line(kOwnId, "Me");
        big->setMsg(std::string(500, 'w'));
        world->addToListBox(big);
    }
    EXPECT_EQ(2, world->getMessageList()->getItemCount());
    frames(1);
    EXPECT_EQ(2, world->getMessageList()->getItemCount()) << "the frame they came in has no budget left";
    frames(1);
    EXPECT_EQ(4, world->getMessageList()->getItemCount());
    world->setVisible(false);
    frames(3);
    EXPECT_EQ(4, world->getMessageList()->getItemCount());
    world->setVisible(true);
    frames(1);
    EXPECT_EQ(5, world->getMessageList()->getItemCount());
    world->removeFromParent();
    world->release();
}

TEST_F(KChatChannelTest, GuildPageEntersFetchesMembersAndStartsAgainOnEveryChange) {
    TOVRA::Role::shareRole()->m_nGuildId = 7;
    KChatGuildChannel* guild = KChatGuildChannel::create();
    ASSERT_NE(guild, nullptr);
    root()->addChild(guild);
    frames(3);
    EXPECT_EQ(1, sentCount(32, 8, 1));
    EXPECT_EQ(1, sentCount(32, 56, 1));
    auto enter = m_tServer.waitForMessage(32, 8, 1000);
    ASSERT_TRUE(enter.has_value());
    EXPECT_EQ(7, enter->as<COMMUNITY_EnterCommunity>()->getCommunityId());
    auto page = m_tServer.waitForMessage(32, 56, 1000);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(1, page->as<COMMUNITY_GetCommunityMemberListNew>()->getPageNumber());

    // Info lines from the enter reply.
    COMMUNITY_EnterCommunityOk entered;
    entered.setCommunityId(7);
    entered.setCommunityName(u8"龙门");
    entered.setLevel(3);
    entered.setMemberCount(12);
    entered.setTotalMember(40);
    engine::Node* info = KCocoUi::findNodeByTagBreadthFirst(guild, KChatBaseChannel::kInfoPanelTag);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(arrives(entered, [&] { return info->getChildrenCount() == 3; }));
    EXPECT_EQ((std::vector<std::string>{u8"公会名称: 龙门", u8"公会等级: 3", u8"公会人数: 12/40"}),
              labelsOf(info));
    std::vector<float> ys;
    for (engine::Node* label : info->getChildren()) ys.push_back(label->getPositionY());
    EXPECT_EQ((std::vector<float>{50, 30, 10}), ys);

    // Page 1 of 2: five members; the list shows them all, within 10 of its end, so page 2 follows.
    std::unique_ptr<COMMUNITY_SendCommunityMemberList> first = members(5, 900, 2);
    ASSERT_TRUE(arrives(*first, [&] { return guild->getPlayerList()->getItemCount() == 5; }));
    frames(2);
    EXPECT_EQ(2, guild->getMemberPagesAsked());
    EXPECT_EQ(2, sentCount(32, 56, 2));
    std::unique_ptr<COMMUNITY_SendCommunityMemberList> second = members(3, 905, 2);
    ASSERT_TRUE(arrives(*second, [&] { return guild->getPlayerList()->getItemCount() == 8; }));
    frames(2);
    // Every page asked: no third request.
    EXPECT_EQ(2, sentCount(32, 56, 2));
    KChatData::PlayerInfo member;
    ASSERT_TRUE(guild->getPlayerList()->getPlayerInfoById(member, 901));
    EXPECT_EQ(0, member.state);
    EXPECT_EQ(1, member.position);
    EXPECT_EQ(11, member.playerLevel);
    // Guild lines list no players.
    guild->addToListBox(line(555, "Dee", -3));
    EXPECT_EQ(-1, guild->getPlayerList()->getItemIndexById(555));
    EXPECT_EQ(1, guild->getMessageList()->getItemCount());
    snapshot("chat_guild_page");

    // 7 -> 9: cleared and entered again at once.
    TOVRA::Role::shareRole()->m_nGuildId = 9;
    frames(1);
    EXPECT_EQ(0, guild->getPlayerList()->getItemCount());
    EXPECT_EQ(0, guild->getMessageList()->getItemCount());
    EXPECT_EQ(2, sentCount(32, 8, 2));
    EXPECT_EQ(3, sentCount(32, 56, 3));
    // 9 -> 0: cleared, the not-in-guild text, no input bar.
    TOVRA::Role::shareRole()->m_nGuildId = 0;
    frames(1);
    EXPECT_EQ(std::vector<std::string>{u8"您未加入公会!"}, labelsOf(info));
    EXPECT_FALSE(guild->getInputBar()->isVisible());
    EXPECT_TRUE(guild->isMemberRequestPending());
    EXPECT_EQ(3, sentCount(32, 56, 3));
    guild->removeFromParent();
}

TEST_F(KChatChannelTest, AMemberReplyLongerThanTheMembersHeldAddsNothing) {
    TOVRA::Role::shareRole()->m_nGuildId = 7;
    KChatGuildChannel* guild = KChatGuildChannel::create();
    root()->addChild(guild);
    frames(2);
    std::unique_ptr<COMMUNITY_SendCommunityMemberList> reply = members(2, 900, 3);
    KGuildData* data = KGuildData::retainData();
    guild->gCOMMUNITY_SendCommunityMemberList(reply.get());  // nothing held by the data
    EXPECT_EQ(0, guild->getPlayerList()->getItemCount());
    EXPECT_TRUE(guild->isMemberRequestPending());
    data->release();
    guild->removeFromParent();
}

}  // namespace
}  // namespace chattest

#include "scene/SceneLoaderFixture.h"
#include "ui/klib/KChatFixture.h"

namespace chattest {
namespace {

class KChatAreaChannelTest : public scenetest::SceneLoaderFixture {
  protected:
    void SetUp() override {
        SceneLoaderFixture::SetUp();
        klibtest::useChatFixtures(false);
    }
    void TearDown() override {
        klibtest::dropChatFixtures();
        SceneLoaderFixture::TearDown();
    }
};

TEST_F(KChatAreaChannelTest, EachEntryShowsTheOpenMapsName) {
    KChatAreaChannel* area = KChatAreaChannel::create();
    ASSERT_NE(area, nullptr);
    area->retain();
    engine::Node* info = KCocoUi::findNodeByTagBreadthFirst(area, KChatBaseChannel::kInfoPanelTag);
    ASSERT_NE(info, nullptr);
    // No map scene yet: an empty name.
    root()->addChild(area);
    EXPECT_EQ(std::vector<std::string>{""}, labelsOf(info));
    area->removeFromParent();
    ASSERT_NE(enter(), nullptr);
    root()->addChild(area);
    EXPECT_EQ(std::vector<std::string>{u8"\u7fe0\u8c37"}, labelsOf(info));
    area->removeFromParent();
    area->release();
}

}  // namespace
}  // namespace chattest
