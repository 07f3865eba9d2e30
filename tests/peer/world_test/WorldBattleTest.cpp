// The local world's battle played on the battle screen: the client asks to fight the
// hostile NPC, the loopback game server answers with the world's battle, the monster's
// figure comes from the world's files, and the battle plays on the engine clock to its
// result layer: won, with the experience and gold a person reads there. Cut short on the
// way, the battle ends where its rounds end, in the result layer of a battle not won.
// The handler's answers to bad or early requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BATTLE.h"
#include "engine/menu/Menu.h"
#include "gameunit/Npc.h"
#include "gameunit/Role.h"
#include "peer/world/WorldBattle.h"
#include "peer/world/WorldIds.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/qorBattleSucLayer.h"
#include "ui/battle/qorBattleUnit.h"

namespace {

using battletest::BattleScreenFixture;
using peer::world::WorldBattle;
using TOVRA::qorBattleUI;
using TOVRA::qorBattleUnit;
namespace world = peer::world;

class WorldBattleTest : public BattleScreenFixture {
  protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        for (const world::WorldFile& file : world::battleFiles()) serve(file.path, file.bytes);
        m_tServer.setHandler([this](const peer::GameTestMessage& m, peer::GameTestReply& r) {
            return m_tBattle.answer(m, r);
        });
    }

    static qorBattleSucLayer* resultLayer(qorBattleUI* ui) {
        for (engine::Node* child : ui->getChildren())
            if (auto* layer = dynamic_cast<qorBattleSucLayer*>(child)) return layer;
        return nullptr;
    }
    static qorBattleUnit* unit(engine::Array* list) {
        return list != nullptr && list->count() == 1 ? static_cast<qorBattleUnit*>(list->objectAtIndex(0)) : nullptr;
    }
    static int hp(qorBattleUnit* u) { return u->getAttribute(qorBattleUnit::kAttrHp); }

    // Touches the hostile NPC as the map scene does and waits until the battle is entered.
    qorBattleUI* fight() {
        serveMap();
        TOVRA::Npc* npc = TOVRA::Npc::create();
        npc->m_nId = world::kEnemyNpcId;
        if (!qorBattleUI::requestBattle(npc)) return nullptr;
        if (!framesUntil([] { return screen() != nullptr; })) return nullptr;
        qorBattleUI* ui = screen();
        return untilEntered(ui) ? ui : nullptr;
    }
    // Frames on the engine clock until the result layer is up (30 s of battle at most); when
    // a name is given, the battle is saved as that picture a moment after the first hit.
    qorBattleSucLayer* playToResult(qorBattleUI* ui, const std::string& midway = "") {
        bool saved = midway.empty();
        for (int i = 0; i < 60 * 30; ++i) {
            if (qorBattleSucLayer* layer = resultLayer(ui)) return layer;
            frame();
            qorBattleUnit* monster = unit(ui->getEnemyMonsterArr());
            if (!saved && monster != nullptr && hp(monster) < monster->getAttribute(qorBattleUnit::kAttrMaxHp)) {
                frames(12);  // the number is on its way up
                snapshot(midway);
                saved = true;
            }
        }
        return nullptr;
    }

    WorldBattle m_tBattle;
};

TEST_F(WorldBattleTest, TheHostileNpcsBattlePlaysToTheRolesWin) {
    const int32_t gold = TOVRA::Role::shareRole()->m_nGold;
    qorBattleUI* ui = fight();
    ASSERT_NE(ui, nullptr);
    std::optional<peer::GameTestMessage> asked = m_tServer.waitForMessage(24, 1, 100);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<BATTLE_Request>()->getMonsterId(), world::kEnemyNpcId);

    // The role with its job's figure against the monster with the world's figure.
    qorBattleUnit* role = unit(ui->getFriendArr());
    qorBattleUnit* monster = unit(ui->getEnemyMonsterArr());
    ASSERT_NE(role, nullptr);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(role->getID(), world::kRoleId);
    EXPECT_EQ(role->m_strName.getStlString(), world::kRoleName);
    EXPECT_EQ(monster->m_strName.getStlString(), world::kEnemyNpcName);
    ASSERT_NE(monster->getBodyPlayer(), nullptr);
    EXPECT_TRUE(monster->getBodyPlayer()->getAniReady());
    EXPECT_GT(monster->getBodyPlayer()->getOutRect().size.width, 90);  // the wolf, not a default box
    EXPECT_TRUE(monster->getIsFullAni());
    // The battle downloaded exactly the world's files besides its backdrop.
    std::set<std::string> figureNames;
    for (const auto& post : server().posts())
        for (const std::string& name : post)
            if (name.rfind("imageresource/", 0) == 0) figureNames.insert(name);
    std::set<std::string> served;
    for (const world::WorldFile& file : world::battleFiles()) served.insert(file.path);
    EXPECT_EQ(figureNames, served);

    snapshot("world_battle_entered");
    qorBattleSucLayer* layer = playToResult(ui, "world_battle_midway");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(ui->getRoundIndex(), 2);
    EXPECT_TRUE(layer->getWin());
    EXPECT_EQ(labels(layer), (std::vector<std::string>{u8"经验", std::to_string(world::kBattleExp), u8"金币",
                                                       std::to_string(world::kBattleGold)}));
    EXPECT_EQ(hp(monster), 0);
    EXPECT_EQ(hp(role), 860 - 96);
    EXPECT_EQ(role->getAttribute(qorBattleUnit::kAttrMp), 0);
    // The rewards also reached the role, through the game model's own handler.
    EXPECT_EQ(TOVRA::Role::shareRole()->m_nGold, gold + world::kBattleGold);
    snapshot("world_battle_won");
    EXPECT_TRUE(m_tServer.errors().empty());
    // One request and one ready report: one battle.
    for (int sub : {1, 10}) {
        const std::vector<peer::GameTestMessage> all = m_tServer.messages();
        EXPECT_EQ(std::count_if(all.begin(), all.end(),
                                [sub](const peer::GameTestMessage& m) { return m.mainType == 24 && m.subType == sub; }),
                  1)
            << sub;
    }
}

TEST_F(WorldBattleTest, CutShortTheBattleEndsAfterTheRoundThatCameWhole) {
    m_tBattle.setCutShort(true);
    qorBattleUI* ui = fight();
    ASSERT_NE(ui, nullptr);
    qorBattleUnit* monster = unit(ui->getEnemyMonsterArr());
    ASSERT_NE(monster, nullptr);
    qorBattleSucLayer* layer = playToResult(ui);
    ASSERT_NE(layer, nullptr);
    // Only the first round was read: its skill hit and nothing more; the lost last round
    // held the win, so the layer is the one of a battle not won, without rewards.
    EXPECT_EQ(ui->getRoundIndex(), 1);
    EXPECT_EQ(hp(monster), 900 - 420);
    EXPECT_FALSE(layer->getWin());
    EXPECT_TRUE(labels(layer).empty());
    EXPECT_EQ(ui->getPrise().exp, world::kBattleExp);  // the rewards still came
    snapshot("world_battle_cut_result");
    // Confirming leaves the battle as any result does.
    layer->onClickDown(layer->getMenu()->getChildByTag(qorBattleSucLayer::kConfirmTag));
    frames(3);
    EXPECT_EQ(screen(), nullptr);
}

// The handler on its own: what each request gets, by link.
TEST(WorldBattleAnswerTest, BadAndEarlyRequestsGetTheServersAnswers) {
    auto request = [](size_t client, signed char mainType, signed char subType, AbstractData* decoded) {
        peer::GameTestMessage m;
        m.client = client;
        m.mainType = mainType;
        m.subType = subType;
        m.message.reset(decoded);
        return m;
    };
    auto battleRequest = [](int id) {
        auto* ask = new BATTLE_Request();
        ask->setMonsterId(id);
        return ask;
    };
    // The head of the reply's first message: flag, main and sub type; and its message count.
    struct Head {
        int flag, mainType, subType;
        size_t messages;
        bool operator==(const Head& o) const {
            return flag == o.flag && mainType == o.mainType && subType == o.subType && messages == o.messages;
        }
    };
    auto head = [](const peer::GameTestReply& r) {
        size_t count = 0;
        for (const auto& p : r.packets) count += p.messages.size();
        if (count == 0) return Head{0, 0, 0, 0};
        const peer::Bytes& first = r.packets.front().messages.front();
        return Head{static_cast<signed char>(first[0]), first[1], first[2], count};
    };
    // The whole battle comes with its rewards, the monster's removal from the map and the main
    // task's goal met.
    const Head none{0, 0, 0, 0}, start{0, 24, 3, 1}, battle{0, 24, 13, 4}, refused{-1, 24, 1, 1};

    WorldBattle handler;
    const struct {
        const char* name;
        peer::GameTestMessage message;
        bool taken;
        Head reply;
    } kCases[] = {
        {"ready before any battle", request(0, 24, 10, nullptr), true, none},
        {"another monster", request(0, 24, 1, battleRequest(world::kEnemyNpcId + 1)), true, refused},
        {"a request that did not decode", request(0, 24, 1, nullptr), true, refused},
        {"the hostile NPC", request(0, 24, 1, battleRequest(world::kEnemyNpcId)), true, start},
        {"ready on another link", request(1, 24, 10, nullptr), true, none},
        {"ready", request(0, 24, 10, nullptr), true, battle},
        {"ready again", request(0, 24, 10, nullptr), true, none},
        {"another battle message", request(0, 24, 16, nullptr), false, none},
        {"another module", request(0, 20, 65, nullptr), false, none},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        peer::GameTestReply reply;
        EXPECT_EQ(handler.answer(c.message, reply), c.taken);
        EXPECT_TRUE(head(reply) == c.reply) << head(reply).mainType << "/" << head(reply).subType;
    }
    // Beaten once, the monster stays off the map; a battle cut short beats nothing.
    EXPECT_TRUE(handler.enemyBeaten());
    WorldBattle cut;
    cut.setCutShort(true);
    peer::GameTestReply reply;
    cut.answer(request(0, 24, 1, battleRequest(world::kEnemyNpcId)), reply);
    cut.answer(request(0, 24, 10, nullptr), reply);
    EXPECT_TRUE(head(reply) == (Head{0, 24, 13, 2}));
    EXPECT_FALSE(cut.enemyBeaten());
}

}  // namespace
