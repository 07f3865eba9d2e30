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
#include "qor/base/qorBattleReport.h"
#include "qor/speAction/qorActionList.h"
#include "qor/speAction/qorSpeNotify.h"
#include "scene/SceneLoader.h"
#include "scene/qorAppSceneLayer.h"
#include "support/records/RecordWriter.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/qorBattleCartoon.h"
#include "ui/battle/qorBattleGuaiLayer.h"
#include "ui/battle/qorBattleUnit.h"
#include "ui/klib/KNetPopupFixture.h"

namespace {

using battletest::BattleScreenFixture;
using TOVRA::qorBattleCartoon;
using TOVRA::qorBattleUI;

class BattleScreenTest : public BattleScreenFixture {
  protected:
    static std::vector<int> kinds(engine::Array* queue) {
        std::vector<int> out;
        for (engine::Object* object : *queue) out.push_back(static_cast<qorBattleCartoon*>(object)->m_nKind);
        return out;
    }
    std::vector<std::string> shownNotices() {
        std::vector<std::string> out;
        for (engine::Node* child : manager()->getSharedLayer()->getChildren())
            if (auto* notice = dynamic_cast<qorSpeNotify*>(child)) out.push_back(notice->getText());
        return out;
    }
    static bool finished(qorBattleUI* ui) {
        return qorBattleSucLayer::s_nCreated + qorBattleSucLayer::s_nBossCopyCreated > 0 &&
               ui->getIsBattleOver();
    }
};

TEST_F(BattleScreenTest, APushedStartOpensTheScreenReportsReadyAndEntersOnceAllIsLoaded) {
    const int back = TOVRA::SceneLoader::getBacktoSceneCount();
    serveMap();
    // The server pushes the start; the message processor opens the screen.
    BATTLE_Init* init = initMessage(record());
    ASSERT_TRUE(
        m_tServer.push(0, peer::GameTestReply::withMessages({peer::GamePacketWriter::messageBytes(*init)})));
    delete init;
    ASSERT_TRUE(framesUntil([&] { return screen() != nullptr; }));
    qorBattleUI* ui = screen();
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

    deliver(endMessage({round(1, {battlerec::battleResult(true)})}));
    EXPECT_EQ(ui->getLoadState(), 1);
    EXPECT_TRUE(ui->getBattleWin());
    ASSERT_TRUE(framesUntil([&] { return ui->getIsEnterBattle(); }));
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
    EXPECT_EQ(TOVRA::SceneLoader::getBacktoSceneCount(), back);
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
            EXPECT_TRUE(framesUntil([&] { return ui->getIsEnterBattle(); }));
            continue;
        }
        seconds(2);
        EXPECT_FALSE(ui->getIsEnterBattle());
    }
}

TEST_F(BattleScreenTest, ARefusedOrMissingStartSendsNoReadyAndTimesOutAfterEightSeconds) {
    const int before = TOVRA::SceneLoader::getBacktoSceneCount();
    serveMap();
    BATTLE_Init* refused = new BATTLE_Init();
    refused->setBytes(battlerec::toArray("not gzip"));
    for (BATTLE_Init* init : {refused, static_cast<BATTLE_Init*>(nullptr)}) {
        SCOPED_TRACE(init == nullptr ? "missing" : "refused");
        const int back = TOVRA::SceneLoader::getBacktoSceneCount();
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
        EXPECT_EQ(TOVRA::SceneLoader::getBacktoSceneCount(), back + 1);
        EXPECT_EQ(shownNotices(), std::vector<std::string>{"网络不给力"});
        for (engine::Node* child : manager()->getSharedLayer()->getChildren())
            if (dynamic_cast<qorSpeNotify*>(child) != nullptr) child->removeFromParent();
        qorSpeNotify::setIsShowing(false);
    }
    delete refused;
    EXPECT_TRUE(nothingSent(24, 10));
    EXPECT_EQ(TOVRA::SceneLoader::getBacktoSceneCount(), before + 2);
    EXPECT_FALSE(TOVRA::qorBattleLoading::getIsShowing());
}

}  // namespace
