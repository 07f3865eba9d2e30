// Stepping through a battle on the screen: the pauses put into the stored
// rounds, a live round, the end and the end-now button, the replay, a long
// queue of silent cartoons; the drops, rewards, revive and task messages;
// the speed buttons; and the pictures of the entered battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BATTLE.h"
#include "OPERATION.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/speAction/qorActionList.h"
#include "scene/qorAppSceneLayer.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/qorBattleCartoon.h"
#include "ui/battle/qorBattleGuaiLayer.h"
#include "ui/battle/qorBattleUnit.h"
#include "ui/battle/xpBattleSkillBar.h"
#include "ui/guide/GuideTables.h"
#include "ui/klib/KNetPopupFixture.h"

namespace {

using battletest::BattleScreenFixture;
using TOVRA::qorBattleCartoon;
using TOVRA::qorBattleUI;
using TOVRA::qorBattleUnit;

class BattlePlaybackTest : public BattleScreenFixture {
  protected:
    static qorBattleSucLayer* resultLayer(qorBattleUI* ui) {
        qorBattleSucLayer* found = nullptr;
        for (engine::Node* child : ui->getChildren())
            if (auto* layer = dynamic_cast<qorBattleSucLayer*>(child)) found = layer;
        return found;
    }
    static std::string label(qorBattleUI* ui) { return ui->getRoundLabel()->getString(); }
    // The point of a bottom-panel item in scene points.
    static engine::Point onScreen(engine::Node* item) {
        return item->getParent()->convertToWorldSpace(item->getPosition());
    }
    static BATTLE_RoundEnd* liveRound(const std::vector<std::string>& movies) {
        auto* message = new BATTLE_RoundEnd();
        message->setBattleId(41);
        message->setRound(9);
        message->setMovies(battlerec::toArray(battlerec::movieList(movies)));
        return message;
    }
    // Waits through the start animation until stored round 1 has begun.
    bool untilFirstRound(qorBattleUI* ui) {
        return framesUntil([&] { return ui->getRoundIndex() >= 1; });
    }
};

TEST_F(BattlePlaybackTest, PausesGoBeforeSkillsAndBeforeMovesAfterAnAttackOrAReturnAcrossRounds) {
    serveMap();
    qorBattleUI* ui = openWith(initMessage(record()));
    ASSERT_NE(ui, nullptr);
    const int own = 1001, foe = 501, pause = qorBattleCartoon::kPause;
    const struct {
        std::vector<std::string> movies;
        std::vector<int> queued;
        int last;
    } rounds[] = {
        // The start of the battle: no pause before the first approach.
        {{battlerec::moveTo(own, {foe}), battlerec::attack(own, {foe}, 0, 0, ""), battlerec::moveBack(own),
          battlerec::moveTo(foe, {own}), battlerec::attack(foe, {own}, 0, 0, ""), battlerec::moveBack(foe)},
         {0, 1, 2, pause, 0, 1, 2},
         2},
        // Carried over: the return of the last round, then a skill banner.
        {{battlerec::useSkill(own, "x"), battlerec::attack(own, {foe}, 0, 0, ""), battlerec::showInfo("t")},
         {pause, 3, 1, 13},
         1},
        // An attack last: the next approach waits; a silent kind changes nothing.
        {{battlerec::showInfo("t"), battlerec::moveTo(own, {foe}), battlerec::attack(own, {foe}, 0, 0, ""),
          battlerec::attack(own, {foe}, 0, 0, "")},
         {13, pause, 0, 1, pause, 1},
         1},
    };
    for (const auto& r : rounds) {
        ui->readMovieList(battlerec::toArray(battlerec::movieList(r.movies)));
        ui->insertPauses();
        EXPECT_EQ(kinds(ui->getCartoonQueue()), r.queued);
        EXPECT_EQ(ui->getLastCartoonKind(), r.last);
    }
}

TEST_F(BattlePlaybackTest, StoredRoundsPlayInOrderThenALiveRoundThenTheEndWithTheResultLayer) {
    qorBattleUI* ui =
        enterWith(record(), {round(1, {battlerec::showInfo("a")}),
                             round(2, {battlerec::useSkill(1001, "x"), battlerec::showInfo("b")})});
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(untilFirstRound(ui));
    // Round 1 passes at once; round 2 waits on its pause before the skill.
    ASSERT_TRUE(framesUntil([&] { return ui->getRoundIndex() == 2; }));
    EXPECT_EQ(label(ui), "2");
    EXPECT_EQ(ui->getState(), 9);
    frames(8);  // the 0.1 s start of round 2: its pause now runs
    ASSERT_TRUE(ui->getActionList()->isStartRun());

    // A live round during the pause: its queue replaces the rest, unpaused.
    deliver(liveRound({battlerec::useSkill(1001, "y"), battlerec::showInfo("c")}));
    EXPECT_EQ(kinds(ui->getCartoonQueue()), (std::vector<int>{3, 13}));
    EXPECT_EQ(ui->getRound(), 9);
    EXPECT_FALSE(ui->getIsBattleOver());
    ASSERT_TRUE(framesUntil([&] { return ui->getIsBattleOver(); }));
    EXPECT_TRUE(ui->getCartoonQueue()->count() == 0);
    EXPECT_EQ(label(ui), "2");  // a live round leaves the counter alone
    // The end waits 0.9 s before the result layer.
    seconds(0.8f);
    EXPECT_EQ(qorBattleSucLayer::s_nCreated, 0);
    seconds(0.2f);
    EXPECT_EQ(qorBattleSucLayer::s_nCreated, 1);
    ASSERT_NE(resultLayer(ui), nullptr);
    EXPECT_EQ(resultLayer(ui)->getZOrder(), 10000);
}

TEST_F(BattlePlaybackTest, EndNowWorksOnlyOnceTheBattleIsEnteredAndOnlyOnce) {
    serveMap();
    qorBattleUI* ui = openWith(initMessage(record()));
    ASSERT_NE(ui, nullptr);
    ui->onClickDown_MenuItem(nullptr);
    EXPECT_FALSE(ui->getIsBattleOver());
    deliver(endMessage({round(1, {battlerec::useSkill(1001, "x"), battlerec::useSkill(1001, "y")}),
                        round(2, {battlerec::showInfo("b")})}));
    ASSERT_TRUE(untilEntered(ui));
    ASSERT_TRUE(untilFirstRound(ui));
    // Mid-round, by the button itself: the result layer comes without the wait.
    const engine::Point button = onScreen(ui->getEndNowBn());
    tap(button.x, button.y);
    EXPECT_TRUE(ui->getIsBattleOver());
    frames(2);
    EXPECT_EQ(qorBattleSucLayer::s_nCreated, 1);
    tap(button.x, button.y);
    seconds(2);
    EXPECT_EQ(qorBattleSucLayer::s_nCreated, 1);
}

TEST_F(BattlePlaybackTest, TheReplayStartsAgainAtRoundOneWithTheUnitsReset) {
    qorBattleUI* ui =
        enterWith(record(), {round(1, {battlerec::showInfo("a")}), round(2, {battlerec::showInfo("b")})});
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(framesUntil([&] { return resultLayer(ui) != nullptr; }));
    EXPECT_EQ(label(ui), "2");
    qorBattleUnit* own = ui->findBattleFriend(1001);
    ASSERT_NE(own, nullptr);
    const engine::Point slot = own->getPosition();
    own->setAttribute(qorBattleUnit::kAttrHp, 3);
    own->setPosition(engine::Point(5, 5));

    resultLayer(ui)->replay();
    EXPECT_FALSE(ui->getIsBattleOver());
    EXPECT_EQ(ui->getRoundIndex(), 1);
    EXPECT_EQ(label(ui), "1");
    EXPECT_EQ(ui->getLastCartoonKind(), -1);
    EXPECT_EQ(own->getAttribute(qorBattleUnit::kAttrHp), 100);
    EXPECT_TRUE(own->getPosition().equals(slot));
    ASSERT_TRUE(framesUntil([&] { return qorBattleSucLayer::s_nCreated == 2; }));
    EXPECT_EQ(label(ui), "2");
}

TEST_F(BattlePlaybackTest, ThousandsOfCartoonsThatScheduleNothingDrainInOneCall) {
    serveMap();
    qorBattleUI* ui = openWith(initMessage(record()));
    ASSERT_NE(ui, nullptr);
    // A live round before playback waits for it.
    std::vector<std::string> movies(5000, battlerec::showInfo("n"));
    deliver(liveRound(movies));
    EXPECT_EQ(ui->getCartoonQueue()->count(), 0u);
    deliver(endMessage({round(1, {battlerec::showInfo("a")})}));
    ASSERT_TRUE(untilEntered(ui));
    ASSERT_TRUE(framesUntil([&] { return ui->getCartoonQueue()->count() == 5000u; }));
    frames(2);
    // Drained in one call, and stored round 1 begun after it.
    EXPECT_LE(ui->getCartoonQueue()->count(), 1u);
    EXPECT_EQ(ui->getRoundIndex(), 1);
    EXPECT_TRUE(framesUntil([&] { return ui->getIsBattleOver(); }));
}

TEST_F(BattlePlaybackTest, DropsRewardsAndTaskProgressAreReadAsSentAndItemsPassOn) {
    serveMap();
    qorBattleUI* ui = openWith(initMessage(record()));
    ASSERT_NE(ui, nullptr);
    klibtest::PassedOn* witness = klibtest::PassedOn::attach(20);

    // Drops: the count runs past the bytes; a negative count reads nothing.
    const struct {
        records::Rows rows;
        unsigned int items;
    } drops[] = {
        {records::Rows{records::i16(3)} + records::ItemRecord().rows() + records::ItemRecord().rows(), 2},
        {records::Rows{records::i16(2)} + records::ItemRecord().rows() + records::Rows{records::i8(1)}, 1},
        {records::Rows{records::i16(-1)} + records::ItemRecord().rows(), 0},
        {records::Rows{}, 0},
    };
    for (const auto& d : drops) {
        auto* message = new BATTLE_BonusDrops();
        message->setDropItems(records::write(d.rows));
        deliver(message);
        ASSERT_NE(ui->getDropItems(), nullptr);
        EXPECT_EQ(ui->getDropItems()->count(), d.items);
    }

    // Rewards: property 65 is money, 70 experience; only from a battle.
    auto property = [](std::vector<std::pair<int, int> > values) {
        return records::write(records::propertyElement(values));
    };
    auto getItem = [&](int fromBattle, const std::vector<DynArray<signed char> >& elements) {
        auto* message = new OPERATION_GetItem();
        message->setFromBattle(static_cast<signed char>(fromBattle));
        DynArray<DynArray<signed char> > items(static_cast<int>(elements.size()));
        for (size_t i = 0; i < elements.size(); ++i) items[static_cast<int>(i)] = elements[i];
        message->setItems(items);
        deliver(message);
    };
    getItem(0, {property({{65, 500}})});
    EXPECT_EQ(ui->getPrise().money, 0);
    getItem(1, {DynArray<signed char>(0), property({{65, 500}, {70, 30}}), property({{70, 45}})});
    EXPECT_EQ(ui->getPrise().money, 500);
    EXPECT_EQ(ui->getPrise().exp, 45);
    EXPECT_EQ(witness->count(20, 52), 2);
    witness->detach();
}

TEST_F(BattlePlaybackTest, AReviveAfterTheLastCartoonAsksOnceForTheRevive) {
    TOVRA::Role::shareRole()->setMapId(kMapId);
    qorBattleUI* ui = enterWith(record(), {round(1, {battlerec::showInfo("a")})});
    ASSERT_NE(ui, nullptr);
    auto* revive = new OPERATION_Revive();
    revive->setMapID(12);
    deliver(revive);
    EXPECT_TRUE(ui->getIsRevivePending());
    ASSERT_TRUE(untilFirstRound(ui));
    frames(100);
    EXPECT_EQ(ui->getState(), 11);
    std::optional<peer::GameTestMessage> ask = sent(20, 81);
    ASSERT_TRUE(ask.has_value());
    // The packet's serial is given when it is written: the screen keeps none,
    // and never the send status.
    EXPECT_EQ(ui->getReviveSendResult(), qorBattleUI::kNoSerial);
    EXPECT_TRUE(nothingSent(20, 81));
    frames(100);
    EXPECT_TRUE(nothingSent(20, 81));
    EXPECT_FALSE(ui->getIsBattleFinished());
    // The battle's result ends it as any battle.
    auto* result = new BATTLE_Result();
    deliver(result);
    EXPECT_EQ(ui->getState(), -1);
    EXPECT_TRUE(ui->getIsBattleFinished());
}

TEST_F(BattlePlaybackTest, SpeedUpGivesOnePointSixOneEightAndALaterBattleStartsAtTwo) {
    qorBattleUI* ui = enterWith(record(), {round(1, {battlerec::useSkill(1001, "x")})});
    ASSERT_NE(ui, nullptr);
    engine::MenuItemSprite* faster = ui->getAccelerateBn();
    engine::MenuItemSprite* slower = ui->getUnaccelerateBn();
    ASSERT_NE(faster, nullptr);
    ASSERT_NE(slower, nullptr);
    EXPECT_TRUE(faster->isVisible());
    EXPECT_FALSE(slower->isVisible());
    const engine::Point at = onScreen(faster);
    tap(at.x, at.y);
    EXPECT_FLOAT_EQ(director()->getScheduler()->getTimeScale(), 1.618f);
    EXPECT_TRUE(slower->isVisible());
    EXPECT_FALSE(faster->isVisible());
    tap(at.x, at.y);
    EXPECT_FLOAT_EQ(director()->getScheduler()->getTimeScale(), 1.0f);
    tap(at.x, at.y);
    EXPECT_TRUE(qorBattleUI::mIsAccelerated);

    manager()->popLayerAtOnce("qorBattleUI", false);
    frames(2);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_FLOAT_EQ(director()->getScheduler()->getTimeScale(), 1.0f);
    EXPECT_FALSE(qorBattleUI::mIsRunning);

    qorBattleUI* next = enterWith(record(), {round(1, {battlerec::showInfo("a")})});
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(director()->getScheduler()->getTimeScale(), 2.0f);
    EXPECT_TRUE(next->getUnaccelerateBn()->isVisible());
}

TEST_F(BattlePlaybackTest, EndNowIsDisabledWhileTheTutorialHasNotUnlockedIt) {
    xpGuideManagement::sharedXpGuideManagement()->closeGuide(false);
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        guidetest::setMenuItemState(4603, unlocked);
        qorBattleUI* ui = enterWith(record(), {round(1, {battlerec::useSkill(1001, "x")})});
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->getEndNowBn()->isEnabled(), unlocked);
        const engine::Point at = onScreen(ui->getEndNowBn());
        tap(at.x, at.y);
        EXPECT_EQ(ui->getIsBattleOver(), unlocked);
        manager()->popLayerAtOnce("qorBattleUI", false);
        frames(2);
    }
    guidetest::setMenuItemState(4603, false);
}

TEST_F(BattlePlaybackTest, PicturesOfTheEnteredBattleAndATouchOnAUnit) {
    for (float width : {960.0f, 1136.0f}) {
        SCOPED_TRACE(width);
        engine::Surface::getInstance()->setFrameSize(width, 640);
        engine::Surface::getInstance()->setDesignResolutionSize(width, 640);
        qorUtil::setWinSize(engine::Size(width, 640));
        battlerec::StartRecord r = record();
        battlerec::Player second = r.players[0];
        second.id = 1002;
        second.job = 12;
        second.pos = 8;
        r.players.push_back(second);
        // Five skill banners, each with its pause before: round 1 lasts over a second.
        const std::vector<std::string> skills(5, battlerec::useSkill(1001, "x"));
        qorBattleUI* ui = enterWith(r, {round(1, skills), round(2, {})});
        ASSERT_NE(ui, nullptr);
        ASSERT_TRUE(untilFirstRound(ui));
        seconds(0.7f);
        EXPECT_EQ(label(ui), "1");
        EXPECT_TRUE(ui->getAccelerateBn()->isVisible());
        EXPECT_FALSE(ui->getUnaccelerateBn()->isVisible());
        EXPECT_FLOAT_EQ(ui->getBottomPanel()->getPositionX(), width / 2);
        snapshot("battle_screen_" + std::to_string(static_cast<int>(width)));

        // A touch on the own unit shows its panel 64 below it; the button
        // beneath still gets the touch.
        qorBattleUnit* own = ui->findBattleFriend(1001);
        ASSERT_NE(own, nullptr);
        const engine::Rect box = own->getOutRect();
        const engine::Point centre = own->convertToWorldSpace(
            engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
        tap(centre.x, centre.y);
        ASSERT_NE(ui->getTouchInfo(), nullptr);
        const engine::Point foot = own->getParent()->convertToWorldSpace(own->getPosition());
        const engine::Point panel = ui->convertToWorldSpace(ui->getTouchInfo()->getPosition());
        EXPECT_NEAR(panel.x, foot.x, 0.5f);
        EXPECT_NEAR(panel.y, foot.y - 64, 0.5f);
        snapshot("battle_screen_touch_" + std::to_string(static_cast<int>(width)));
        tap(width / 2, 400);  // empty ground
        EXPECT_EQ(ui->getTouchInfo(), nullptr);
        // A touch on a unit above the speed button: the button still switches.
        const engine::Point button = onScreen(ui->getAccelerateBn());
        tap(button.x, button.y);
        EXPECT_TRUE(qorBattleUI::mIsAccelerated);
        qorBattleUI::mIsAccelerated = false;
        manager()->popLayerAtOnce("qorBattleUI", false);
        frames(2);
    }
}

}  // namespace
