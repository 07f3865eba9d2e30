// The battle screen under a server that starts, stores and sends rounds again
// or early: a second start while a battle plays, a second screen beside it
// and a screen that goes late leave the battle shown and its class-wide
// state alone; live rounds that come before playback wait for it; a stored
// battle is taken once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BATTLE.h"
#include "engine/base/Array.h"
#include "engine/sprite/SpriteFrames.h"
#include "gameunit/Npc.h"
#include "qor/speAction/qorActionList.h"
#include "qor/speAction/qorSortNodeMgr.h"
#include "qor/speAction/qorSpeNotify.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/qorBattleUnit.h"
#include "ui/pvp/KPvpVsAni.h"

namespace {

using battletest::BattleScreenFixture;
using TOVRA::qorBattleUI;

class BattleRepeatTest : public BattleScreenFixture {
  protected:
    void TearDown() override {
        qorSortNodeMgr::sharedSortNodeMgr()->destroy();
        KPvpVsAni::setStop();
        BattleScreenFixture::TearDown();
    }
    // Stored rounds 1 to n, each a pause and a skill banner (about 0.33 s).
    static std::vector<battlerec::StoredRound> rounds(int n) {
        std::vector<battlerec::StoredRound> out;
        for (int i = 1; i <= n; ++i) out.push_back(round(i, {battlerec::useSkill(1001, "x")}));
        return out;
    }
    static BATTLE_RoundEnd* liveRound(short number, const std::vector<std::string>& movies) {
        auto* message = new BATTLE_RoundEnd();
        message->setBattleId(41);
        message->setRound(number);
        message->setMovies(battlerec::toArray(battlerec::movieList(movies)));
        return message;
    }
    // The rounds shown, in order, from now until the end is scheduled.
    std::vector<int> roundsShownUntilTheEnd(qorBattleUI* ui) {
        std::vector<int> shown;
        EXPECT_TRUE(framesUntil([&] {
            if (shown.empty() || shown.back() != ui->getRound()) shown.push_back(ui->getRound());
            return ui->getIsBattleOver();
        }));
        return shown;
    }
    std::vector<std::string> shownNotices() {
        std::vector<std::string> out;
        for (engine::Node* child : manager()->getSharedLayer()->getChildren())
            if (auto* notice = dynamic_cast<qorSpeNotify*>(child)) out.push_back(notice->getText());
        while (qorSpeNotify* queued = qorSharedData::sharedData()->popNotifyMsg())
            out.push_back(queued->getText());
        return out;
    }

    // What the battle shown has set for the whole process.
    struct Shared {
        float timeScale;
        int battleId;
        bool fixedFacing;
        bool running;
        bool versusStopped;
        engine::Object* master;
        unsigned int sortRecords;
        bool buffFrames;
        bool operator==(const Shared& o) const {
            return timeScale == o.timeScale && battleId == o.battleId && fixedFacing == o.fixedFacing &&
                   running == o.running && versusStopped == o.versusStopped && master == o.master &&
                   sortRecords == o.sortRecords && buffFrames == o.buffFrames;
        }
    };
    static Shared shared() {
        engine::Array* records = qorSortNodeMgr::sharedSortNodeMgr()->getSortNodeArr();
        return Shared{director()->getScheduler()->getTimeScale(),
                      qorBattleUI::battleID,
                      TOVRA::Role::shareRole()->getFixedFacing(),
                      qorBattleUI::mIsRunning,
                      KPvpVsAni::isStop(),
                      qorSharedData::sharedData()->getBattleMaster(),
                      records != nullptr ? records->count() : 0u,
                      engine::SpriteFrames::getInstance().spriteFrameByName("buff_1.png") != nullptr};
    }
    // A battle entered and playing its first round, sped up, with an effect
    // record sorted against its own unit and its battle master.
    qorBattleUI* playing(int storedRounds) {
        TOVRA::Npc* master = TOVRA::Npc::create();
        qorSharedData::sharedData()->setBattleMaster(master);
        qorBattleUI* ui = enterWith(record(), rounds(storedRounds));
        if (ui == nullptr) return nullptr;
        EXPECT_TRUE(framesUntil([&] { return ui->getRoundIndex() >= 1; }));
        ui->onClickAccelerateBn(nullptr);
        qorSortNodeMgr::sharedSortNodeMgr()->addNode(ui->findBattleFriend(1001), engine::Node::create(), 0);
        frame();
        return ui;
    }
};

TEST_F(BattleRepeatTest, ASecondStartWhileABattlePlaysIsConsumedAndTheBattleShownGoesOn) {
    TOVRA::SceneLoader* map = openHeldMapScene();
    ASSERT_NE(map, nullptr);
    qorBattleUI* ui = playing(6);
    ASSERT_NE(ui, nullptr);
    const Shared before = shared();
    EXPECT_FLOAT_EQ(before.timeScale, 1.618f);
    EXPECT_EQ(before.battleId, 41);

    ASSERT_TRUE(sent(24, 10).has_value());  // the battle shown reported ready

    // The second battle's start and its stored rounds.
    battlerec::StartRecord other = record();
    other.battleId = 77;
    deliver(initMessage(other));
    frames(10);
    EXPECT_EQ(manager()->getLayerInstanceCount("qorBattleUI"), 1u);
    EXPECT_EQ(screen(), ui);
    EXPECT_TRUE(nothingSent(24, 10));  // no second ready report
    deliver(endMessage({round(1, {battlerec::battleResult(false)})}));
    EXPECT_EQ(ui->getRoundCount(), 6);
    EXPECT_EQ(ui->getRounds()->count(), 6u);

    // The six rounds play on in order, well past the load timer.
    const std::vector<int> shown = roundsShownUntilTheEnd(ui);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 6);
    seconds(9);
    EXPECT_EQ(screen(), ui);
    EXPECT_EQ(map->getGameState(), 4);  // the map stays held under the battle
    EXPECT_TRUE(shownNotices().empty());
    EXPECT_EQ(qorBattleSucLayer::s_nCreated, 1);
    EXPECT_TRUE(shared() == before);
}

TEST_F(BattleRepeatTest, ASecondScreenBesideTheBattleAndAScreenThatGoesLateResetNothingOfIt) {
    TOVRA::SceneLoader* map = openHeldMapScene();
    ASSERT_NE(map, nullptr);
    qorBattleUI* ui = playing(40);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->ownsSharedState());
    const Shared before = shared();

    // The registry lets the name open twice: the second screen is never
    // entered, its load timer closes it quietly.
    manager()->pushLayerAtOnce("qorBattleUI", 0, false);
    qorBattleUI* second = screen();
    ASSERT_NE(second, ui);
    EXPECT_FALSE(second->ownsSharedState());
    EXPECT_TRUE(shared() == before);
    seconds(8.2f);
    EXPECT_EQ(manager()->getLayerInstanceCount("qorBattleUI"), 1u);
    EXPECT_EQ(screen(), ui);
    EXPECT_EQ(map->getGameState(), 4);
    EXPECT_TRUE(shownNotices().empty());
    EXPECT_TRUE(shared() == before);

    // The battle shown closes but something still holds it; the next battle
    // is entered before it goes, and its going leaves the next one alone.
    ui->retain();
    manager()->popLayerAtOnce("qorBattleUI", false);
    frames(2);
    EXPECT_FLOAT_EQ(director()->getScheduler()->getTimeScale(), 1.0f);
    EXPECT_FALSE(TOVRA::Role::shareRole()->getFixedFacing());
    KPvpVsAni::setStatus(1);
    qorBattleUI* next = playing(20);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->ownsSharedState());
    const Shared nextState = shared();
    EXPECT_TRUE(nextState.fixedFacing);
    ui->release();
    engine::PoolManager::drainMainPool();
    EXPECT_TRUE(shared() == nextState);
}

TEST_F(BattleRepeatTest, LiveRoundsBeforePlaybackWaitForItAndPlayFirstInTheirOrder) {
    serveMap();
    manager()->pushLayerAtOnce("CQMainSceneLayer", 0, false);
    engine::Layer* main = manager()->getLayer("CQMainSceneLayer");
    ASSERT_NE(main, nullptr);
    qorBattleUI* ui = openWith(initMessage(record()));
    ASSERT_NE(ui, nullptr);
    deliver(liveRound(31, {battlerec::useSkill(1001, "x"), battlerec::showInfo("a")}));
    deliver(liveRound(32, {battlerec::showInfo("b")}));
    frames(30);
    // Nothing plays, nothing ends, nothing covers the screens below.
    EXPECT_FALSE(ui->getIsBattleOver());
    EXPECT_EQ(qorBattleSucLayer::s_nCreated, 0);
    EXPECT_TRUE(main->isVisible());
    ASSERT_NE(ui->getHeldRounds(), nullptr);
    EXPECT_EQ(ui->getHeldRounds()->count(), 2u);
    EXPECT_EQ(ui->getCartoonQueue()->count(), 0u);

    deliver(endMessage(rounds(2)));
    ASSERT_TRUE(untilEntered(ui));
    EXPECT_FALSE(ui->getIsPlaybackStarted());
    const std::vector<int> shown = roundsShownUntilTheEnd(ui);
    // The start record's round, the live rounds as they came, then the stored ones.
    EXPECT_EQ(shown, (std::vector<int>{1, 31, 32, 1, 2}));
    EXPECT_EQ(ui->getHeldRounds()->count(), 0u);
    seconds(1);
    EXPECT_EQ(qorBattleSucLayer::s_nCreated, 1);
}

TEST_F(BattleRepeatTest, AStoredBattleIsTakenOnceBeforePlaybackAndTheRoundsPlayInOrder) {
    serveMap();
    qorBattleUI* ui = openWith(initMessage(record()));
    ASSERT_NE(ui, nullptr);
    deliver(endMessage(rounds(6)));
    // Again before entering, and again while a round plays.
    deliver(endMessage({round(1, {battlerec::battleResult(true)})}));
    EXPECT_EQ(ui->getRoundCount(), 6);
    EXPECT_FALSE(ui->getBattleWin());
    ASSERT_TRUE(untilEntered(ui));
    ASSERT_TRUE(framesUntil([&] { return ui->getRoundIndex() == 2; }));
    frames(9);  // into round 2's pause
    ASSERT_TRUE(ui->getActionList()->isStartRun());
    deliver(endMessage({round(1, {battlerec::useSkill(1001, "y")})}));
    EXPECT_EQ(ui->getRoundIndex(), 2);
    EXPECT_EQ(ui->getRounds()->count(), 6u);
    EXPECT_EQ(ui->getCartoonQueue()->count(), 1u);  // round 2's banner, no stale record
    const std::vector<int> shown = roundsShownUntilTheEnd(ui);
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6}));
    seconds(1);
    EXPECT_EQ(qorBattleSucLayer::s_nCreated, 1);
}

}  // namespace
