// A whole battle as the server sends it: the start message and two stored
// rounds pushed by the loopback game server, played on the engine clock to
// the result layer, and confirmed. Two runs of the same battle must give the
// same cartoons in the same frames and end on the same frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "BATTLE.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/qorBattleCartoon.h"
#include "ui/battle/qorBattleSucLayer.h"

namespace {

using battletest::BattleScreenFixture;
using TOVRA::qorBattleUI;
using Cartoon = TOVRA::qorBattleCartoon;

const int kOwn = 1001, kFoe = 501, kFoe2 = 502, kFoe3 = 503;

// (frame, cartoon kind) of each cartoon taken from the queue.
using Trace = std::vector<std::pair<int, int> >;

class BattleWholeBattleTest : public BattleScreenFixture {
  protected:
    static battlerec::StartRecord threeFoes() {
        battlerec::StartRecord r = record();
        for (int id : {kFoe2, kFoe3}) {
            battlerec::Player p = r.enemies[0];
            p.id = id;
            p.pos = id == kFoe2 ? 3 : 7;
            r.enemies.push_back(p);
        }
        return r;
    }
    // Round 1: approach, banner, a skill on three targets with their numbers
    // and hurts, one death, the return; round 2: the result.
    static std::vector<battlerec::StoredRound> rounds() {
        using namespace battlerec;
        return {round(1, {moveTo(kOwn, {kFoe}), useSkill(kOwn, u8"穿云箭"),
                          attack(kOwn, {kFoe, kFoe2, kFoe3}, 1, 0, u8"穿云箭"), flyString(kFoe, 120, 0, true, 1),
                          hurt(kFoe, 0), flyString(kFoe2, 80, 0, false, 1), hurt(kFoe2, 0),
                          flyString(kFoe3, 95, 0, false, 1), hurt(kFoe3, 0), die(kFoe3), moveBack(kOwn)}),
                round(2, {battleResult(true)})};
    }
    static qorBattleSucLayer* resultLayer(qorBattleUI* ui) {
        for (engine::Node* child : ui->getChildren())
            if (auto* layer = dynamic_cast<qorBattleSucLayer*>(child)) return layer;
        return nullptr;
    }

    // Pushes the battle from the server and plays it to its result layer:
    // the cartoons in the order they were taken from the queue, each with
    // the frame it was taken on, the queue of each round as it was loaded,
    // and the frame the result layer came on.
    bool run(Trace& played, std::vector<std::vector<int> >& loaded, int& endFrame) {
        serveMap();
        battlerec::StartRecord start = threeFoes();
        BATTLE_Init init;
        init.setBytes(battlerec::toArray(battlerec::gzip(battlerec::startBytes(start))));
        if (!m_tServer.push(0, peer::GameTestReply::of(init))) return false;
        if (!framesUntil([] { return screen() != nullptr; })) return false;
        qorBattleUI* ui = screen();
        BATTLE_BattleEnd* end = endMessage(rounds());
        const bool pushed = m_tServer.push(0, peer::GameTestReply::of(*end));
        delete end;
        if (!pushed || !untilEntered(ui)) return false;
        // From here on nothing waits for the sockets: count frames. The
        // queue is taken from its front; a new round replaces it once the
        // old one is over.
        std::vector<int> before = kinds(ui->getCartoonQueue());
        int round = ui->getRoundIndex();
        for (int frameIndex = 0; frameIndex < 60 * 30; ++frameIndex) {
            if (resultLayer(ui) != nullptr) {
                endFrame = frameIndex;
                return true;
            }
            frame();
            const std::vector<int> now = kinds(ui->getCartoonQueue());
            const bool newRound = ui->getRoundIndex() != round;
            const size_t taken = newRound || now.size() > before.size() ? 0 : before.size() - now.size();
            for (size_t i = 0; i < taken; ++i) played.emplace_back(frameIndex, before[i]);
            if (newRound) {
                round = ui->getRoundIndex();
                loaded.push_back(now);
            }
            before = now;
        }
        return false;
    }
    // Confirms the result: the screen closes on the next ticks.
    void confirm() {
        qorBattleUI* ui = screen();
        qorBattleSucLayer* layer = resultLayer(ui);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getZOrder(), 10000);
        layer->onClickDown(layer->getMenu()->getChildByTag(qorBattleSucLayer::kConfirmTag));
        frames(3);
        EXPECT_EQ(screen(), nullptr);
        EXPECT_FLOAT_EQ(director()->getScheduler()->getTimeScale(), 1.0f);
        EXPECT_FALSE(qorBattleSucLayer::getIsShowing());
    }
};

TEST_F(BattleWholeBattleTest, TwoStoredRoundsPlayToTheResultTheSameWayEveryRunAndConfirmCloses) {
    Trace first, second;
    std::vector<std::vector<int> > firstRounds, secondRounds;
    int firstEnd = -1, secondEnd = -1;
    ASSERT_TRUE(run(first, firstRounds, firstEnd));
    // The two rounds' cartoons, pauses among them, were played in their order, the result last.
    ASSERT_EQ(firstRounds.size(), 2u);
    std::vector<int> expected = firstRounds[0];
    expected.insert(expected.end(), firstRounds[1].begin(), firstRounds[1].end());
    std::vector<int> kindsPlayed;
    for (const auto& step : first) kindsPlayed.push_back(step.second);
    EXPECT_EQ(kindsPlayed, expected);
    for (int kind : {Cartoon::kMoveTo, Cartoon::kUseSkill, Cartoon::kAttack, Cartoon::kFlyString, Cartoon::kHurt,
                     Cartoon::kDie, Cartoon::kMoveBack, Cartoon::kBattleResult}) {
        EXPECT_NE(std::find(kindsPlayed.begin(), kindsPlayed.end(), kind), kindsPlayed.end()) << kind;
    }
    ASSERT_FALSE(kindsPlayed.empty());
    EXPECT_EQ(kindsPlayed.back(), Cartoon::kBattleResult);
    // The result comes 0.9 s after the last cartoon.
    EXPECT_GE(firstEnd - first.back().first, 54);
    confirm();

    ASSERT_TRUE(run(second, secondRounds, secondEnd));
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstEnd, secondEnd);
    confirm();
}

}  // namespace
