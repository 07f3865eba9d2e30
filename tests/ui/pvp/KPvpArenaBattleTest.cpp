// The arena and the battle screen together: an accepted challenge's battle
// start opens "qorBattleUI", which shows the versus entrance and goes on at
// 1.5 s; the arena stays open under it, waits with the settlement notice, and
// the battle's end puts the versus status back to 0; a report's view button
// replays its battle.
#include <string>
#include <vector>

#include "ARENA.h"
#include "support/records/PvpRecords.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/pvp/KPvpArenaChallengeLayer.h"
#include "ui/pvp/KPvpData.h"
#include "ui/pvp/KPvpVsAni.h"
#include "ui/task/DailyScreenFixture.h"

namespace {

using TOVRA::qorBattleUI;
using Screen = KPvpArenaChallengeLayer;

class KPvpArenaBattleTest : public battletest::BattleScreenFixture {
  protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 1;
        m_pHud = dailytest::openHud();
        manager()->unRegisterLayerCeateFunc(Screen::kName);
        manager()->registerLayerCreateFunc(Screen::kName, &qorCreateLayer<Screen>);
        manager()->pushLayerAtOnce(Screen::kName, 0, false);
        m_pArena = dynamic_cast<Screen*>(manager()->getLayer(Screen::kName));
    }
    void TearDown() override {
        manager()->popLayerAtOnce("qorBattleUI", false);
        manager()->popLayerAtOnce(Screen::kName, false);
        frames(2);
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 0;
        KPvpVsAni::setStop();
        BattleScreenFixture::TearDown();
        KPvpData::retainData(true);
    }
    // The server pushes the message; frames run until it has been handled.
    bool push(AbstractData& message) {
        return m_tServer.push(0, peer::GameTestReply::withMessages({peer::GamePacketWriter::messageBytes(message)}));
    }

    dailytest::BadgeHud* m_pHud = nullptr;
    Screen* m_pArena = nullptr;
};

TEST_F(KPvpArenaBattleTest, AnAcceptedChallengeShowsTheVersusEntranceAndTheBattlesEndFreesTheArena) {
    ASSERT_NE(m_pArena, nullptr);
    ARENA_UpdateArenaChallenge challengers;
    challengers.setCount(1);
    challengers.setChallengedPlayers(records::write(records::ArenaChallengerRecord().rows()));
    ASSERT_TRUE(push(challengers));
    ASSERT_TRUE(framesUntil([&] { return m_pArena->getChallengerButtons()->getItemCount() == 1; }));
    m_pArena->onClickChallengeBtn(m_pArena->getChallengerButtons()->objectAtIndex(0));
    ASSERT_TRUE(sent(101, 9).has_value());
    ASSERT_EQ(KPvpVsAni::getStatus(), 1);

    // The server accepts: its battle start opens the battle screen, which shows the entrance.
    serveMap();
    battlerec::StartRecord r = record();
    r.battleType = 1;
    BATTLE_Init* init = initMessage(r);
    ASSERT_TRUE(push(*init));
    delete init;
    ASSERT_TRUE(framesUntil([&] { return screen() != nullptr; }));
    qorBattleUI* ui = screen();
    ASSERT_NE(ui->getVsAni(), nullptr);
    EXPECT_EQ(KPvpVsAni::getStatus(), 2);
    EXPECT_EQ(KPvpVsAni::getDstName(), u8"铁壁");
    EXPECT_NE(manager()->getLayer(Screen::kName), nullptr) << "the arena stays open under the battle";
    frames(80);
    EXPECT_FALSE(KPvpVsAni::isActionEnd());
    EXPECT_EQ(ui->getLoadingLayer(), nullptr);
    frames(12);
    EXPECT_TRUE(KPvpVsAni::isActionEnd());
    EXPECT_NE(ui->getLoadingLayer(), nullptr) << "the rounds are not here yet: the bar after the entrance";

    // The settlement while the battle runs: the arena waits for the battle to end.
    ARENA_NotifyQuitArena quit;
    ASSERT_TRUE(push(quit));
    ASSERT_TRUE(framesUntil([&] { return KPvpData::getShared()->getArenaInfo().getIsMaintain(); }));
    frames(5);
    EXPECT_FALSE(m_pArena->isExiting());
    manager()->popLayerAtOnce("qorBattleUI", false);
    EXPECT_EQ(KPvpVsAni::getStatus(), 0) << "the battle's end frees the arena";
    ASSERT_TRUE(framesUntil([&] { return manager()->getLayer(Screen::kName) == nullptr; }));
    EXPECT_TRUE(m_pHud->isVisible());
}

TEST_F(KPvpArenaBattleTest, TheViewButtonReplaysTheReportsBattleBehindTheVersusEntrance) {
    ASSERT_NE(m_pArena, nullptr);
    serveMap();
    battlerec::StartRecord r = record();
    r.battleType = 1;
    // The stored battle: the start block, then the end block with one round.
    auto be32 = [](size_t n) {
        const uint32_t v = static_cast<uint32_t>(n);
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    const std::string start = battlerec::gzip(battlerec::startBytes(r));
    const std::string rounds = battlerec::gzip(battlerec::storedRound(round(1, {battlerec::battleResult(true)})));
    const std::string end = std::string{0, 1} + be32(rounds.size()) + rounds;
    records::ArenaReportRecord entry;
    entry.battle = be32(start.size()) + start + be32(end.size()) + end;
    ARENA_NotifyArenaReport notify;
    DynArray<DynArray<signed char> > reports(1);
    reports[0] = records::write(entry.rows());
    notify.setReports(reports);
    notify.setReportsText(records::arrayOf(std::vector<std::string>{u8"你挑战了铁壁"}));
    ASSERT_TRUE(push(notify));
    ASSERT_TRUE(framesUntil([&] { return m_pArena->getReportButtons()->getItemCount() == 1; }));

    m_pArena->onClickPlaybackReport(m_pArena->getReportButtons()->objectAtIndex(0));
    EXPECT_EQ(KPvpVsAni::getStatus(), 1);
    ASSERT_TRUE(framesUntil([&] { return screen() != nullptr; }));
    qorBattleUI* ui = screen();
    EXPECT_EQ(ui->getRoundCount(), 1) << "the stored rounds came with it";
    ASSERT_NE(ui->getVsAni(), nullptr);
    EXPECT_EQ(KPvpVsAni::getSrcName(), u8"勇者");
    EXPECT_EQ(KPvpVsAni::getDstName(), u8"铁壁");
    ASSERT_TRUE(untilEntered(ui));
    manager()->popLayerAtOnce("qorBattleUI", false);
    EXPECT_EQ(KPvpVsAni::getStatus(), 0);
}

}  // namespace
