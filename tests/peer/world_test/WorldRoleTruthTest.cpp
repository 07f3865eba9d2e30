// The demo's road against the local world, with the game's own readers: what each reply says
// about the role (its level, battle power, guild and job, its bag's counts and what it buys, its
// mercenaries' jobs, attributes and skills, its task's progress) agrees with what the others
// say, and the next login carries what the replies told.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ACCOUNT.h"
#include "ARENA.h"
#include "BATTLE.h"
#include "ByteArrayInputStream.h"
#include "COMMUNITY.h"
#include "DataInputStream.h"
#include "LADDER.h"
#include "MERCENARY.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "TASK.h"
#include "SKILL.h"
#include "TEMPLEPRAY.h"
#include "TRADE.h"
#include "engine/base/Array.h"
#include "gameunit/Equipment.h"
#include "gameunit/Friend.h"
#include "gameunit/Requirement.h"
#include "gameunit/Reputation.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "gameunit/Task.h"
#include "net/socket/qorNetConnect.h"
#include "peer/world/WorldBattle.h"
#include "peer/world/WorldForge.h"
#include "peer/world/WorldMall.h"
#include "peer/world/WorldRanking.h"
#include "peer/world/WorldRecruit.h"
#include "peer/world_test/WorldLinkFixture.h"
#include "support/records/RecordWriter.h"
#include "support/records/RoleModel.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace worldtest {
namespace {

namespace ids = peer::world;

// Every message of a main type, handed to a function before the others see it.
class Taker : public engine::Object {
  public:
    std::function<void(AbstractData*)> take;
    bool onMessage(AbstractData* message) {
        take(message);
        return false;
    }
};

class WorldRoleTruthTest : public WorldLinkFixture {
  protected:
    void SetUp() override {
        WorldLinkFixture::SetUp();
        records::clearRoleModel();
    }
    void TearDown() override {
        for (Taker* taker : m_vTakers) {
            net()->unRegisterHandleSegment(taker);
            taker->release();
        }
        records::clearRoleModel();
        WorldLinkFixture::TearDown();
    }
    void take(int mainType, std::function<void(AbstractData*)> take) {
        auto* taker = new Taker();
        taker->take = std::move(take);
        net()->registerHandleSegment(handlesegment_selector(&Taker::onMessage), taker, mainType, 10);
        m_vTakers.push_back(taker);
    }
    // Sends the request; true once n more messages of the main and sub type came.
    bool ask(AbstractData* request, int main, int sub, int n = 1) {
        const int before = m_mSeen[{main, sub}];
        net()->sendRequest(request);
        net()->sendNetData();
        return framesUntil([&] { return m_mSeen[{main, sub}] >= before + n; });
    }
    void count(AbstractData* message) { ++m_mSeen[{message->getMainType(), message->getSubType()}]; }

    static TOVRA::Role* role() { return TOVRA::Role::shareRole(); }
    static xpYongBingDes* mercenary(int id) {
        for (engine::Object* object : *role()->getMercenaryList()) {
            auto* one = static_cast<xpYongBingDes*>(object);
            if (one->id == id) return one;
        }
        return nullptr;
    }
    static int goalDone() {
        TOVRA::Task* task = role()->findTask(ids::kMainTaskId);
        TOVRA::Requirement* goal = task != nullptr ? task->findCondition(ids::kMainTaskGoal) : nullptr;
        return goal != nullptr ? goal->m_nDoneCount : -1;
    }

    std::vector<Taker*> m_vTakers;
    std::map<std::pair<int, int>, int> m_mSeen;
};

TEST_F(WorldRoleTruthTest, EveryReplyOnTheDemosRoadTellsOfOneRole) {
    // The role as the replies tell it: the player data of a login, then the pushes on it.
    int logins = 0;
    take(10, [&](AbstractData* m) {
        count(m);
        if (auto* ok = dynamic_cast<ACCOUNT_RoleActorLoginOk*>(m)) {
            records::clearRoleModel();
            role()->loadPlayerData(ok->getPlayerData());
            ++logins;
        }
    });
    // The pushes (items and properties, task progress, a new mercenary) reach the role through
    // the game's own processor, which the connection registers.
    for (int main : {19, 20, 24, 28, 32, 42, 60, 101, 102, 104}) take(main, [&](AbstractData* m) { count(m); });

    auto* login = new ACCOUNT_Login();
    login->setAccountName(ids::kAccount);
    login->setPassword(ids::kPassword);
    login->setUdid("udid");
    ASSERT_TRUE(ask(login, 10, 21));
    auto* roleLogin = new ACCOUNT_RoleActorLogin();
    roleLogin->setPlayerName(ids::kRoleName);
    ASSERT_TRUE(ask(roleLogin, 10, 23));
    EXPECT_EQ(role()->getLevel(), ids::kRoleLevel);
    EXPECT_EQ(role()->getJob(), TOVRA::Role::getJobName(ids::kRoleJob));
    const int holyWater = role()->getItemCount(ids::WorldForge::kHolyWaterItem);
    const int tokens = role()->getItemCount(ids::WorldRecruit::kMaterialItemId);
    EXPECT_EQ(holyWater, 9);
    EXPECT_EQ(tokens, 9);
    EXPECT_EQ(goalDone(), 0);
    // The role fights alone, as its stance says: its own power is the power the world sends.
    EXPECT_EQ(role()->getSelfPower(), role()->m_nPower);
    // The skill it opens its battle with is one it has learned.
    std::vector<std::string> learned;
    for (engine::Object* object : *role()->m_pSkills) learned.push_back(static_cast<TOVRA::Skill*>(object)->getName());
    EXPECT_NE(std::find(learned.begin(), learned.end(), ids::WorldBattle::kRoleSkill), learned.end());

    // Into the valley, where the wolf king falls: a level, more power, the task's goal met.
    auto* door = new OPERATION_TouchDoor();
    door->setDoorId(ids::kDoorId);
    ASSERT_TRUE(ask(door, 20, 40));
    auto* battle = new BATTLE_Request();
    battle->setMonsterId(ids::kEnemyNpcId);
    ASSERT_TRUE(ask(battle, 24, 3));
    ASSERT_TRUE(ask(new BATTLE_RoundReady(), 19, 12));
    const int level = role()->getLevel();
    const int power = role()->m_nPower;
    EXPECT_EQ(level, ids::kRoleLevel + 1);
    EXPECT_EQ(goalDone(), 1);
    EXPECT_EQ(role()->getSelfPower(), power);

    // The guild the role founds.
    const std::string guild = u8"晨曦盟";
    auto* found = new COMMUNITY_CreateCommunity();
    found->setCommunityName(guild);
    found->setDeclaration(u8"同心协力");
    ASSERT_TRUE(ask(found, 32, 32));
    // The first of the role's friends who ask to join is let in.
    const int friendId = static_cast<TOVRA::Friend*>(role()->m_pFriends->objectAtIndex(0))->m_nId;
    auto* approve = new COMMUNITY_ApproveMember();
    approve->setCommunityId(ids::kFoundedGuildId);
    DynArray<int> applicant(1);
    applicant[0] = friendId;
    approve->setPlayerId(applicant);
    approve->setIsApproved(1);
    ASSERT_TRUE(ask(approve, 32, 15));

    // The arena's standing: the role's power, and a rank the arena board agrees with.
    int arenaRank = 0;
    take(101, [&](AbstractData* m) {
        if (auto* detail = dynamic_cast<ARENA_UpdatePlayerArenaDetail*>(m)) {
            EXPECT_EQ(detail->getBattlepower(), power) << "the arena card";
            arenaRank = detail->getRanking();
        }
    });
    auto* arena = new ARENA_RequestPlayerArenaDetail();
    arena->setPlayerId(ids::kRoleId);
    ASSERT_TRUE(ask(arena, 101, 2));
    EXPECT_GT(arenaRank, 0);

    // The rankings: the role's own rows at its level, power and guild, on the arena board at its
    // arena rank; no other player bears a mercenary's name.
    std::vector<std::string> mercenaryNames;
    for (engine::Object* object : *role()->getMercenaryList())
        mercenaryNames.push_back(static_cast<xpYongBingDes*>(object)->name);
    int ownRows = 0;
    // A player's level, power, guild and title by name, as the first board that listed it.
    using Figures = std::vector<std::string>;
    std::map<std::string, Figures> players;
    // The role's title: the one of its login's titles it bears.
    std::string borne;
    for (engine::Object* object : *role()->m_pTitles) {
        auto* title = static_cast<TOVRA::Reputation*>(object);
        if (title->m_bFlag) borne = title->m_strName.getStlString();
    }
    EXPECT_FALSE(borne.empty());
    take(20, [&](AbstractData* m) {
        auto* page = dynamic_cast<OPERATION_SendRankList*>(m);
        if (page == nullptr) return;
        for (int i = 0; i < page->getName().length(); ++i) {
            const std::string& name = page->getName()[i];
            for (const std::string& taken : mercenaryNames) EXPECT_NE(name, taken) << "a player named as a mercenary";
            // A name stands for one player, the same on every board, each with a title.
            const Figures figures{page->getLevel()[i], page->getPlayerBattlePower()[i], page->getGuildName()[i],
                                  page->getInfo()[i]};
            auto seen = players.emplace(name, figures);
            EXPECT_EQ(seen.first->second, figures) << name;
            EXPECT_FALSE(page->getInfo()[i].empty()) << name << " bears no title";
            if (name != ids::kRoleName) continue;
            ++ownRows;
            SCOPED_TRACE(std::to_string(page->getSubValue()));
            EXPECT_EQ(page->getLevel()[i], std::to_string(level));
            EXPECT_EQ(page->getPlayerBattlePower()[i], std::to_string(power));
            EXPECT_EQ(page->getGuildName()[i], guild);
            EXPECT_EQ(page->getInfo()[i], borne);
            EXPECT_EQ(page->getPlayerRank(), u8"我的排名: " + std::to_string(page->getStart() + i + 1));
            if (page->getSubValue() == 4) {
                EXPECT_EQ(page->getStart() + i + 1, arenaRank);
            }
        }
    });
    const struct {
        int main, sub, start;
    } boards[] = {{0, 1, 0}, {0, 2, 0}, {1, 4, 40}, {1, 4, 60}};
    for (const auto& board : boards) {
        auto* list = new OPERATION_GetRankList();
        list->setMainValue(static_cast<signed char>(board.main));
        list->setSubValue(static_cast<signed char>(board.sub));
        list->setStart(board.start);
        list->setCount(20);
        ASSERT_TRUE(ask(list, 20, 76));
    }
    EXPECT_EQ(ownRows, 2);
    // The role's friends and the players who speak in the chat are players of the boards, at the
    // levels the friend list and the chat's descriptions give them; the friend let in is of the
    // role's guild there.
    std::map<std::string, std::string> levels;
    for (engine::Object* object : *role()->m_pFriends) {
        auto* known = static_cast<TOVRA::Friend*>(object);
        levels[known->m_strName.getStlString()] = std::to_string(known->m_nLevel);
        if (known->m_nId == friendId) {
            ASSERT_EQ(players.count(known->m_strName.getStlString()), 1u);
            EXPECT_EQ(players[known->m_strName.getStlString()][2], guild);
        }
    }
    take(21, [&](AbstractData* m) {
        count(m);
        auto* described = dynamic_cast<PLAYER_RequestChatPlayerDescResult*>(m);
        if (described == nullptr) return;
        DynArray<signed char> bytes = described->getChatPlayerInfos();
        ByteArrayInputStream source(bytes);
        DataInputStream in(&source, false);
        const int count = in.readInt();
        for (int i = 0; i < count; ++i) {
            in.readInt();
            const std::string name = in.readString();
            levels[name] = std::to_string(in.readInt());
            in.readByte();
            in.readByte();
        }
    });
    auto* speakers = new PLAYER_RequestChatPlayerDesc();
    speakers->setPlayerIds(records::arrayOf<int>({20001, 20002, 20003}));
    ASSERT_TRUE(ask(speakers, 21, 46));
    EXPECT_EQ(levels.size(), 5u);
    for (const auto& [name, known] : levels) {
        auto listed = players.find(name);
        ASSERT_NE(listed, players.end()) << name << " is on no board";
        EXPECT_EQ(listed->second[0], known) << name;
    }

    // A prayer of the first rite takes one holy water from the bag and brings the faith its
    // result names.
    const int faith = role()->m_nFaith;
    int faithGained = -1;
    take(104, [&](AbstractData* m) {
        if (auto* prayed = dynamic_cast<TEMPLEPRAY_ResponsePray*>(m))
            faithGained = prayed->getFaithPoints() + prayed->getExtraFaithPoints();
    });
    auto* temple = new TEMPLEPRAY_RequestSelectTemple();
    temple->setTempleId(1);
    ASSERT_TRUE(ask(temple, 104, 6));
    auto* pray = new TEMPLEPRAY_RequestPray();
    pray->setPrayStyle(1);
    ASSERT_TRUE(ask(pray, 104, 8));
    EXPECT_EQ(role()->getItemCount(ids::WorldForge::kHolyWaterItem), holyWater - 1)
        << "the offering leaves the bag before the result comes";
    EXPECT_GT(faithGained, 0);
    EXPECT_EQ(role()->m_nFaith, faith + faithGained);

    // The week's prayer ranking: the role at its level, power and guild, the others the area's
    // players as the rankings list them.
    int prayerRows = 0;
    take(104, [&](AbstractData* m) {
        auto* ranking = dynamic_cast<TEMPLEPRAY_ResponseRanking*>(m);
        if (ranking == nullptr) return;
        DynArray<signed char> bytes = ranking->getRankings();
        ByteArrayInputStream source(bytes);
        DataInputStream in(&source, false);
        for (int i = 0; i < ranking->getCount(); ++i, ++prayerRows) {
            const int id = in.readInt();
            in.readInt();
            in.readInt();
            const std::string name = in.readString();
            const std::string rowLevel = std::to_string(in.readInt());
            const std::string rowGuild = in.readString();
            const std::string rowPower = std::to_string(in.readInt());
            in.readInt();
            if (id == ids::kRoleId) {
                EXPECT_EQ(name, ids::kRoleName);
                EXPECT_EQ(rowLevel, std::to_string(level));
                EXPECT_EQ(rowPower, std::to_string(power));
                EXPECT_EQ(rowGuild, guild);
                continue;
            }
            auto listed = players.find(name);
            ASSERT_NE(listed, players.end()) << name << " is none of the area's players";
            EXPECT_EQ(listed->second[0], rowLevel) << name;
            EXPECT_EQ(listed->second[1], rowPower) << name;
            EXPECT_EQ(listed->second[2], rowGuild) << name;
        }
    });
    ASSERT_TRUE(ask(new TEMPLEPRAY_RequestRanking(), 104, 15));
    EXPECT_EQ(prayerRows, 4);

    // A mercenary's star detail shows the attributes its record carries.
    std::vector<int> star;
    take(60, [&](AbstractData* m) {
        if (auto* detail = dynamic_cast<MERCENARY_SendMercenaryStarDetail*>(m)) {
            star = {detail->getCurStar(), detail->getCurStrength(), detail->getCurConstitution(),
                    detail->getCurDexterity(), detail->getCurIntelligence()};
            // Its costs as the bag holds them.
            for (int i = 0; i < detail->getNeedItemIds().length() && i < detail->getHaveItemCount().length(); ++i)
                EXPECT_EQ(detail->getHaveItemCount()[i], role()->getItemCount(detail->getNeedItemIds()[i]));
        }
    });
    xpYongBingDes* wall = mercenary(77);
    ASSERT_NE(wall, nullptr);
    EXPECT_FALSE(wall->getBattle());
    auto* starAsk = new MERCENARY_GetMercenaryStarDetail();
    starAsk->setMerId(77);
    ASSERT_TRUE(ask(starAsk, 60, 71));
    EXPECT_EQ(star, (std::vector<int>{wall->stars, wall->strength, wall->constitution, wall->agility, wall->wisdom}));

    // Its skill lists hold the skills of its record's slots.
    std::vector<std::string> listed;
    take(42, [&](AbstractData* m) {
        auto* lists = dynamic_cast<SKILL_SendAllSkill*>(m);
        if (lists == nullptr) return;
        for (bool passive : {false, true}) {
            DynArray<signed char> bytes = passive ? lists->getPassiveSkillBytes() : lists->getActiveSkillBytes();
            ByteArrayInputStream source(bytes);
            DataInputStream in(&source, false);
            const int entries = in.readByte();
            for (int i = 0; i < entries; ++i) {
                if (passive && in.readByte() != 0) continue;
                TOVRA::Skill* skill = TOVRA::Skill::create();
                if (skill->load(&in, false)) listed.push_back(skill->getName());
            }
        }
    });
    auto* skills = new SKILL_GetAllSkill();
    skills->setMerId(77);
    ASSERT_TRUE(ask(skills, 42, 2));
    int slotted = 0;
    for (int i = 0; i < wall->skills.length(); ++i) {
        if (!wall->skills[i]) continue;
        ++slotted;
        EXPECT_NE(std::find(listed.begin(), listed.end(), wall->skills[i]->getName()), listed.end())
            << wall->skills[i]->getName();
    }
    EXPECT_GT(slotted, 0) << "the mercenary's skills fill its slots";

    // The recruiter's list names jobs as the game names them; the first kind, recruited, comes
    // with that job and takes its tokens from the bag.
    std::map<int, std::string> recruitJobs;
    std::map<int, int> recruitStars;
    take(60, [&](AbstractData* m) {
        auto* list = dynamic_cast<MERCENARY_SendAllRecruitDetail*>(m);
        if (list == nullptr) return;
        for (bool known : {true, false}) {
            DynArray<signed char> bytes = known ? list->getKnownBytes() : list->getUnKnownBytes();
            ByteArrayInputStream source(bytes);
            DataInputStream in(&source, false);
            const int entries = in.readShort();
            for (int i = 0; i < entries; ++i) {
                const int id = in.readInt();
                const std::string name = in.readString();
                const std::string extra = in.readString();
                int stars = 0;
                for (size_t at = extra.find(u8"★"); at != std::string::npos; at = extra.find(u8"★", at + 1)) ++stars;
                recruitStars[id] = stars;
                in.readInt();
                recruitJobs[id] = in.readString();
                in.readByte();
                EXPECT_EQ(std::find(mercenaryNames.begin(), mercenaryNames.end(), name), mercenaryNames.end())
                    << "the recruiter offers " << name << ", whom the role has";
                EXPECT_EQ(players.count(name), 0u) << "the recruiter offers " << name << ", a player of the area";
            }
        }
    });
    ASSERT_TRUE(ask(new MERCENARY_GetAllRecruitDetail(), 60, 61));
    ASSERT_EQ(recruitJobs.size(), 4u);
    auto* recruit = new MERCENARY_RecruitMercenary();
    recruit->setMerId(ids::WorldRecruit::kFirstKnown);
    ASSERT_TRUE(ask(recruit, 60, 1));
    xpYongBingDes* hired = mercenary(ids::WorldRecruit::kFirstKnown);
    ASSERT_NE(hired, nullptr);
    EXPECT_EQ(hired->getJob(), recruitJobs[ids::WorldRecruit::kFirstKnown]);
    EXPECT_EQ(hired->stars, recruitStars[ids::WorldRecruit::kFirstKnown]);
    ASSERT_TRUE(framesUntil([&] { return role()->getItemCount(ids::WorldRecruit::kMaterialItemId) < tokens; }));
    const int tokensLeft = role()->getItemCount(ids::WorldRecruit::kMaterialItemId);

    // What the mystery shop sells for the role's gold lies in its bag; the sold offer, bought
    // again, takes and gives nothing.
    const int gold = role()->m_nGold;
    for (int round = 0; round < 2; ++round) {
        auto* buy = new TRADE_BuySecretShopItem();
        buy->setId(ids::WorldMall::kFirstOffer);
        ASSERT_TRUE(ask(buy, 28, 107));
        EXPECT_EQ(role()->m_nGold, gold - ids::WorldMall::kFirstOfferPrice) << "round " << round;
        EXPECT_EQ(role()->getItemCount(ids::WorldMall::kFirstOfferItem), 5) << "round " << round;
    }

    // The helmet taken off takes its rating from the role's power, and put on again gives it back;
    // a second take-off of a piece no longer worn changes nothing.
    TOVRA::Equipment* helmet = role()->fineEquip(1);
    ASSERT_NE(helmet, nullptr);
    const int helmetId = helmet->m_nMakeId;
    const int rating = helmet->m_nBattlePower;
    ASSERT_GT(rating, 0);
    const struct {
        int mode, power;
    } changes[] = {{0, power - rating}, {0, power - rating}, {1, power}, {1, power}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.mode);
        auto* wear = new PLAYER_TakeOnOffEquipment();
        wear->setMode(static_cast<signed char>(change.mode));
        wear->setItemid(helmetId);
        wear->setPosition(1);
        ASSERT_TRUE(ask(wear, 21, 21));
        EXPECT_TRUE(framesUntil([&] { return role()->m_nPower == change.power; })) << role()->m_nPower;
        EXPECT_EQ(role()->getSelfPower(), change.power);
    }

    // The next login carries what the replies told.
    const int mercenaries = static_cast<int>(role()->getMercenaryList()->count());
    auto* again = new ACCOUNT_RoleActorLogin();
    again->setPlayerName(ids::kRoleName);
    ASSERT_TRUE(ask(again, 10, 23));
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(role()->getLevel(), level);
    EXPECT_EQ(role()->m_nPower, power);
    EXPECT_EQ(role()->getSelfPower(), power);
    EXPECT_EQ(role()->getItemCount(ids::WorldForge::kHolyWaterItem), holyWater - 1);
    EXPECT_EQ(role()->getItemCount(ids::WorldRecruit::kMaterialItemId), tokensLeft);
    EXPECT_EQ(role()->getItemCount(ids::WorldMall::kFirstOfferItem), 5);
    EXPECT_EQ(role()->m_nGold, gold - ids::WorldMall::kFirstOfferPrice);
    EXPECT_EQ(role()->m_nFaith, faith + faithGained);
    EXPECT_EQ(goalDone(), 1);
    EXPECT_EQ(static_cast<int>(role()->getMercenaryList()->count()), mercenaries);
}

}  // namespace
}  // namespace worldtest
