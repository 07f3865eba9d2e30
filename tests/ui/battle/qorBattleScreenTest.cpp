// The battle screen from the server's start message to its end: the ready
// report, the backdrop from the resource server, the loading layer, entering
// once everything is ready, the load time-out, the stored rounds with their
// pauses, the end, the replay, the messages it keeps and passes on, the
// revive, the speed buttons and the pictures of the entered battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BATTLE.h"
#include "OPERATION.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/TempFolder.h"
#include "engine/sprite/SpriteFrames.h"
#include "gameunit/Npc.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/qorBattleReport.h"
#include "qor/speAction/qorActionList.h"
#include "qor/speAction/qorSpeNotify.h"
#include "scene/SceneLoader.h"
#include "scene/qorAppSceneLayer.h"
#include "support/records/RecordWriter.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/qorBattleCartoon.h"
#include "ui/battle/qorBattleGuaiLayer.h"
#include "ui/battle/qorBattleMp3Pool.h"
#include "ui/battle/qorBattleSkill.h"
#include "ui/battle/qorBattleSkillPool.h"
#include "ui/battle/qorBattleUnit.h"
#include "ui/klib/KNetPopupFixture.h"

namespace {

using battletest::BattleScreenFixture;
using TOVRA::qorBattleCartoon;
using TOVRA::qorBattleUI;

class BattleScreenTest : public BattleScreenFixture {
  protected:
    // The held map scene with its backdrop served, and the battle screen that the server's pushed
    // start opens over it through the message processor; null when none opened.
    qorBattleUI* pushedStartOverTheMap() {
        if (openHeldMapScene() == nullptr) return nullptr;
        serveMap();
        BATTLE_Init* init = initMessage(record());
        const bool pushed =
            m_tServer.push(0, peer::GameTestReply::withMessages({peer::GamePacketWriter::messageBytes(*init)}));
        delete init;
        if (!pushed || !framesUntil([&] { return screen() != nullptr; })) return nullptr;
        return screen();
    }
    std::vector<std::string> shownNotices() {
        std::vector<std::string> out;
        for (engine::Node* child : manager()->getSharedLayer()->getChildren())
            if (auto* notice = dynamic_cast<qorSpeNotify*>(child)) out.push_back(notice->getText());
        return out;
    }
};

TEST_F(BattleScreenTest, APushedStartOpensTheScreenReportsReadyAndEntersOnceAllIsLoaded) {
    qorBattleUI* ui = pushedStartOverTheMap();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->getState(), 4);
    EXPECT_TRUE(sent(24, 10).has_value());
    EXPECT_TRUE(nothingSent(24, 10));  // once
    ASSERT_NE(ui->getFriendArr(), nullptr);
    EXPECT_EQ(ui->getFriendArr()->count(), 1u);

    // Loading shows until the rounds arrive and the bar has run to 100.
    EXPECT_TRUE(TOVRA::qorBattleLoading::getIsShowing());
    ASSERT_NE(ui->getLoadingLayer(), nullptr);
    EXPECT_FALSE(ui->isVisible());
    ASSERT_TRUE(framesUntil([&] { return ui->getMapState() == 2; }));
    frames(30);
    EXPECT_FALSE(ui->getIsEnterBattle());  // no rounds yet: load state 0
    snapshot("battle_loading");

    deliver(endMessage({round(1, {battlerec::battleResult(true)})}));
    EXPECT_EQ(ui->getLoadState(), 1);
    EXPECT_TRUE(ui->getBattleWin());
    ASSERT_TRUE(untilEntered(ui));
    EXPECT_EQ(ui->getLoadState(), 3);
    EXPECT_TRUE(ui->isVisible());
    EXPECT_FALSE(TOVRA::qorBattleLoading::getIsShowing());
    EXPECT_EQ(ui->getActionByTag(qorBattleUI::kOvertimeTag), nullptr);
    EXPECT_EQ(engine::AudioEngine::getInstance()->currentMusic(), "sound/music6.mp3");
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isMusicLooping());
    EXPECT_FLOAT_EQ(director()->getScheduler()->getTimeScale(), 1.0f);
    EXPECT_TRUE(qorBattleUI::mIsRunning);

    // Well past the timer: the screen stays.
    seconds(9);
    EXPECT_EQ(screen(), ui);
    EXPECT_EQ(mapScene()->getGameState(), 4);  // not sent back to the map
}

// The battle's result pushed while the screen stands over the map reaches both: the map shows
// its text and forgets the enemy, the screen ends its battle.
TEST_F(BattleScreenTest, AResultPushedOverTheMapEndsTheBattleOnTheScreenAndIsShownByTheMap) {
    qorBattleUI* ui = pushedStartOverTheMap();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->getIsBattleFinished());
    qorSharedData::sharedData()->setBattleMaster(TOVRA::Npc::create());

    BATTLE_Result result;
    result.setResult("won");
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(result)));
    // Unended, the screen would close at its load time-out.
    ASSERT_TRUE(framesUntil([&] { return screen() != ui || ui->getIsBattleFinished(); }));
    ASSERT_EQ(screen(), ui);
    EXPECT_TRUE(ui->getIsBattleFinished());
    EXPECT_EQ(qorSharedData::sharedData()->getBattleMaster(), nullptr);
    // The map's floating notice of the result waits in the queue while the battle is shown.
    CQNotifyMsg* notice = NotifyManager::shareNotifyManager()->frontNotifyMsgStringOnly();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMsg(), "won");
}

TEST_F(BattleScreenTest, EnteringWaitsForEveryPartThatIsNotReady) {
    // Each row leaves one thing missing; entering happens only once it comes.
    enum Missing { kNoRounds, kNoMapTiles, kFigure, kBarNotAtHundred };
    for (Missing missing : {kNoMapTiles, kNoRounds, kFigure, kBarNotAtHundred}) {
        SCOPED_TRACE(static_cast<int>(missing));
        manager()->popLayerAtOnce("qorBattleUI", false);
        frames(2);
        battlerec::StartRecord r = record();
        battlerec::Pet monster;
        monster.id = 2001;
        monster.icon = 3100 + static_cast<int>(missing);
        monster.pos = 6;
        r.enemyPets = {monster};
        if (missing != kNoMapTiles) serveMap();
        if (missing != kFigure) serveFigure(monster.icon);
        qorBattleUI* ui = openWith(initMessage(r));
        ASSERT_NE(ui, nullptr);
        if (missing != kNoRounds) deliver(endMessage({round(1, {battlerec::battleResult(false)})}));
        if (missing == kBarNotAtHundred) ui->getLoadingLayer()->getProgressBar()->setPercent(0);
        frames(3);
        if (missing == kBarNotAtHundred) {
            // 8 a frame from 0: not yet 100 after three frames.
            EXPECT_FALSE(ui->getIsEnterBattle());
            EXPECT_TRUE(untilEntered(ui));
            continue;
        }
        seconds(2);
        EXPECT_FALSE(ui->getIsEnterBattle());
    }
}

TEST_F(BattleScreenTest, ARefusedOrMissingStartSendsNoReadyAndTimesOutAfterEightSeconds) {
    TOVRA::SceneLoader* map = openHeldMapScene();
    ASSERT_NE(map, nullptr);
    serveMap();
    BATTLE_Init* refused = new BATTLE_Init();
    refused->setBytes(battlerec::toArray("not gzip"));
    for (BATTLE_Init* init : {refused, static_cast<BATTLE_Init*>(nullptr)}) {
        SCOPED_TRACE(init == nullptr ? "missing" : "refused");
        map->setGameState(4);
        qorSharedData::sharedData()->setBattleInitProtocol(init);
        manager()->pushLayerAtOnce("qorBattleUI", 0, false);
        qorSharedData::sharedData()->setBattleInitProtocol(nullptr);
        qorBattleUI* ui = screen();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->getFriendArr(), nullptr);
        seconds(7.9f);
        EXPECT_EQ(screen(), ui);
        seconds(0.2f);
        EXPECT_EQ(screen(), nullptr);
        EXPECT_EQ(map->getGameState(), 3);  // the map plays again
        EXPECT_EQ(shownNotices(), std::vector<std::string>{"网络不给力"});
        for (engine::Node* child : manager()->getSharedLayer()->getChildren())
            if (dynamic_cast<qorSpeNotify*>(child) != nullptr) child->removeFromParent();
        qorSpeNotify::setIsShowing(false);
    }
    delete refused;
    EXPECT_TRUE(nothingSent(24, 10));
    EXPECT_FALSE(TOVRA::qorBattleLoading::getIsShowing());
}

namespace {

std::string be32(size_t n) {
    const uint32_t v = static_cast<uint32_t>(n);
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

// A stored report of the start record and the rounds.
qorBattleReport* report(const battlerec::StartRecord& r, const std::vector<battlerec::StoredRound>& rounds) {
    const std::string init = battlerec::gzip(battlerec::startBytes(r));
    std::string battle;
    for (const battlerec::StoredRound& round : rounds) battle += battlerec::storedRound(round);
    battle = battlerec::gzip(battle);
    const std::string count{0, static_cast<char>(rounds.size())};
    const std::string end = count + be32(battle.size()) + battle;
    qorBattleReport* stored = qorBattleReport::create();
    EXPECT_TRUE(stored->initWithData(battlerec::toArray(be32(init.size()) + init + be32(end.size()) + end)));
    return stored;
}

}  // namespace

TEST_F(BattleScreenTest, AStoredReportReplaysAndReportsReadyLikeALiveBattle) {
    // An ordinary battle runs its bar to 100 when it comes up; a battle
    // against a player shows the versus animation and needs no bar.
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        serveMap();
        battlerec::StartRecord r = record();
        r.battleType = type;
        qorSharedData::sharedData()->setBattleReport(report(r, {round(1, {battlerec::battleResult(true)})}));
        manager()->pushLayerAtOnce("qorBattleUI", 0, false);
        qorBattleUI* ui = screen();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(qorSharedData::sharedData()->getBattleReport(), nullptr);
        EXPECT_TRUE(sent(24, 10).has_value());
        EXPECT_EQ(ui->getRoundCount(), 1);
        EXPECT_EQ(ui->getLoadingLayer() != nullptr, type == 0);
        EXPECT_EQ(ui->getVsAni() != nullptr, type == 1);
        ASSERT_TRUE(untilEntered(ui));
        EXPECT_EQ(ui->getVsAni(), nullptr);
        EXPECT_EQ(engine::AudioEngine::getInstance()->currentMusic(),
                  type == 1 ? "sound/music5.mp3" : "sound/music6.mp3");
        manager()->popLayerAtOnce("qorBattleUI", false);
        frames(2);
    }
}

TEST_F(BattleScreenTest, AVersusBattleWithoutItsRoundsShowsTheLoadingBarAfterTheAnimation) {
    serveMap();
    battlerec::StartRecord r = record();
    r.battleType = 1;
    qorBattleUI* ui = openWith(initMessage(r));
    ASSERT_NE(ui, nullptr);
    // The versus animation plays for 1.5 s; once it has ended without the
    // rounds, the bar.
    ASSERT_NE(ui->getVsAni(), nullptr);
    EXPECT_EQ(ui->getLoadingLayer(), nullptr);
    frames(80);
    EXPECT_EQ(ui->getLoadingLayer(), nullptr);
    frames(12);
    ASSERT_NE(ui->getLoadingLayer(), nullptr);
    deliver(endMessage({round(1, {battlerec::battleResult(false)})}));
    ASSERT_TRUE(untilEntered(ui));
    EXPECT_FALSE(ui->getBattleWin());
}

TEST_F(BattleScreenTest, ALostWorldBossBattleRaisesTheDefeatFlagAndEndsWithTheBossResult) {
    qorSharedData* shared = qorSharedData::sharedData();
    const struct {
        int copyType;
        bool win;
        bool defeated;
    } cases[] = {{2, false, true}, {2, true, false}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copyType * 10 + c.win);
        shared->m_nCopyType = c.copyType;
        shared->setWorldBossDefeated(false);
        qorBattleSucLayer::s_nCreated = qorBattleSucLayer::s_nBossCopyCreated = 0;
        serveMap();
        qorBattleUI* ui = openWith(initMessage(record()));
        ASSERT_NE(ui, nullptr);
        deliver(endMessage({round(1, {battlerec::battleResult(c.win)})}));
        EXPECT_EQ(shared->getWorldBossDefeated(), c.defeated);
        ASSERT_TRUE(framesUntil([&] { return ui->getIsBattleOver(); }));
        seconds(1);
        EXPECT_EQ(qorBattleSucLayer::s_nBossCopyCreated, c.copyType == 2 ? 1 : 0);
        EXPECT_EQ(qorBattleSucLayer::s_nCreated, c.copyType == 2 ? 0 : 1);
        manager()->popLayerAtOnce("qorBattleUI", false);
        frames(2);
    }
}

TEST_F(BattleScreenTest, TheRoundsArrivingPreloadTheSkillEffectsAndApplyTheStatusReports) {
    enginetest::TempFolder tables;
    tables.write("battle/aniEffect.json",
                 u8R"({
        "设置": {"职业名称": ["战士"], "动画类型": [], "攻击方式": []},
        "角色列表": {"战士": {"旋风": "w.json"}, "普通技能": {"旋风": "w.json"}}})");
    tables.write("battle/skilljson/w.json",
                 u8R"({"光效": [
        {"aniPath": "animate/ztdh/ztdh.ani", "aniName": "a", "srcOffset": "{0,0}"},
        {"aniPath": "animate/ztdh/ztdh.ani", "aniName": "b", "desOffset": "{1,2}"},
        {"aniPath": "animate/none/none.ani", "aniName": "c"}]})");
    const std::string oldRoot = engine::Files::getInstance().getResourceRoot();
    engine::Files::getInstance().setResourceRoot(tables.path());
    qorBattleSkillPool pool;
    engine::Files::getInstance().setResourceRoot(oldRoot);

    serveMap();
    qorBattleUI* ui = openWith(initMessage(record()));
    ASSERT_NE(ui, nullptr);
    ui->setSkillPool(&pool);
    // The known skill in a thousand attacks over the rounds.
    const std::vector<std::string> attacks(1000, battlerec::attack(1001, {501}, 7, 0, "旋风"));
    std::vector<std::string> first = attacks;
    first.push_back(battlerec::attack(1001, {501}, 0, 0, ""));
    deliver(endMessage(
        {round(1, first), round(2, attacks),
         round(3, {battlerec::statusReport({501}, {4}), battlerec::attack(1001, {501}, 7, 0, "无名"),
                   battlerec::battleResult(true)})}));
    // One player per file of the known skill's effects (two of its three
    // share one); the unknown skill and the plain attack load nothing.
    EXPECT_EQ(ui->getPreloadedEffects()->count(), 2u);
    EXPECT_EQ(ui->findBattleEnemy(501)->getStatus(), 4);
    EXPECT_TRUE(ui->getBattleWin());
    EXPECT_EQ(ui->getCartoonQueue()->count(), 0u);  // the win check leaves nothing queued
    ui->setSkillPool(qorBattleSkillPool::sharedSkillPool());
}

}  // namespace

namespace {

TEST_F(BattleScreenTest, TheShippedTablesAndTheBuffFramesLoad) {
    // The buff frames live as long as a battle screen does.
    serveMap();
    qorBattleUI* ui = openWith(initMessage(record()));
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(engine::SpriteFrames::getInstance().spriteFrameByName("buff_1.png"), nullptr);
    manager()->popLayerAtOnce("qorBattleUI", false);
    for (int i = 0; i < 20; ++i) frame();
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(screen(), nullptr);

    // The skill and sound tables of the package.
    qorBattleSkillPool pool;
    for (const char* job : {"战士", "牧师", "法师", "游侠"}) {
        SCOPED_TRACE(job);
        EXPECT_EQ(pool.getImageSet(job, "旋风斩") != nullptr, std::string(job) == "战士");
    }
    qorBattleSkill* fire = pool.getImageSetByPool_skillName("火球术");
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(fire->getEffArr(), nullptr);
    EXPECT_EQ(fire->getEffArr()->count(), 2u);
    EXPECT_TRUE(fire->getIsFarAttack());
    auto* sounds = new qorBattleMp3Pool();
    ASSERT_NE(sounds->getMp3BySkill("旋风斩"), nullptr);
    EXPECT_FLOAT_EQ(sounds->getMp3BySkill("旋风斩")->getDelayTime(), 0.5f);
    sounds->release();
}

}  // namespace

namespace {

TEST(qorBattleLoadingTest, TheShowingFlagHoldsWhileAnyLoadingLayerLives) {
    TOVRA::qorBattleLoading::setIsShowing(false);
    TOVRA::qorBattleLoading* first = TOVRA::qorBattleLoading::create();
    TOVRA::qorBattleLoading* second = TOVRA::qorBattleLoading::create();
    first->retain();
    second->retain();
    engine::PoolManager::drainMainPool();
    EXPECT_TRUE(TOVRA::qorBattleLoading::getIsShowing());
    first->release();
    EXPECT_TRUE(TOVRA::qorBattleLoading::getIsShowing());  // the other still shows
    second->release();
    EXPECT_FALSE(TOVRA::qorBattleLoading::getIsShowing());
}

}  // namespace
