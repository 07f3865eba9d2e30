// The cartoons that draw something, played on an entered battle screen whose
// stored round is over: approach and return with facing, timing and the
// banner's mask and spark; numbers and marks with their stacking; hurt,
// death, buffs and the victory pose; plain and skill attacks with their
// effect instances, the hit look-ahead and the sounds; the HP bars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/scene/ColorLayer.h"
#include "qor/speAction/qorActionList.h"
#include "qor/speAction/qorSortNode.h"
#include "qor/speAction/qorSortNodeMgr.h"
#include "qor/speAction/qorSpeActionAniPlay.h"
#include "qor/speAction/qorSpeFlySprite.h"
#include "qor/speAction/qorSpePlayEffect.h"
#include "qor/speAction/qorSpeSkill.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "scene/qorAppSceneLayer.h"
#include "gameunit/Role.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/BattleBuffer.h"
#include "ui/battle/qorBattleCartoon.h"
#include "ui/battle/qorBattleNum.h"
#include "ui/battle/qorBattlePositionDes.h"
#include "ui/battle/qorBattleSucLayer.h"
#include "ui/battle/qorBattleUnit.h"

namespace {

using battletest::BattleScreenFixture;
using TOVRA::qorBattleCartoon;
using TOVRA::qorBattleUI;
using TOVRA::qorBattleUnit;

const int kOwn = 1001, kFoe = 501, kFoe2 = 502, kFoe3 = 503, kNobody = 9999;

class BattleCartoonPlayTest : public BattleScreenFixture {
  protected:
    // Entered with one silent stored round, which is over, and the result
    // layer it put up taken away again: the cartoons under test are queued
    // by hand.
    qorBattleUI* stage() {
        battlerec::StartRecord r = record();
        for (int id : {kFoe2, kFoe3}) {
            battlerec::Player p = r.enemies[0];
            p.id = id;
            p.pos = id == kFoe2 ? 3 : 7;
            r.enemies.push_back(p);
        }
        qorBattleUI* ui = enterWith(r, {round(1, {battlerec::showInfo("t")})});
        if (ui == nullptr) return nullptr;
        if (!framesUntil([&] { return resultLayer(ui) != nullptr; })) return nullptr;
        resultLayer(ui)->removeFromParent();
        frame();
        engine::AudioEngine::getInstance()->clearCallLog();
        return ui;
    }
    static qorBattleSucLayer* resultLayer(qorBattleUI* ui) {
        for (engine::Node* child : ui->getChildren())
            if (auto* layer = dynamic_cast<qorBattleSucLayer*>(child)) return layer;
        return nullptr;
    }
    static void play(qorBattleUI* ui, const std::vector<std::string>& movies) {
        ui->readMovieList(battlerec::toArray(battlerec::movieList(movies)));
        ui->qorNextCartoon();
    }
    static qorBattleUnit* unit(qorBattleUI* ui, int id) { return ui->findBattleUnit(id); }
    static bool running(qorBattleUI* ui) { return ui->getActionList()->isStartRun(); }
    static int queued(qorBattleUI* ui) { return static_cast<int>(ui->getCartoonQueue()->count()); }
    static int sortRecords() {
        engine::Array* records = qorSortNodeMgr::sharedSortNodeMgr()->getSortNodeArr();
        return records == nullptr ? 0 : static_cast<int>(records->count());
    }
    // Attack sounds asked for (each waits its delay on the root layer).
    int effectSounds() {
        int n = 0;
        for (engine::Node* child : manager()->getSharedLayer()->getChildren())
            if (dynamic_cast<qorSpePlayEffect*>(child) != nullptr) ++n;
        return n;
    }
    static int hurtFlashes(qorBattleUnit* unit) {
        int n = 0;
        for (engine::Node* child : unit->getChildren())
            if (dynamic_cast<qorSpeActionAniPlay*>(child) != nullptr) ++n;
        return n;
    }
    static engine::Node* mask(qorBattleUI* ui) { return ui->getSceneLayer()->getChildByTag(qorBattleUI::kMaskTag); }
};

TEST_F(BattleCartoonPlayTest, MoveToGoesBesideItsTargetAtItsSpeedFacingItAndMoveBackReturns) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    qorBattleUnit* mover = unit(ui, kOwn);
    qorBattleUnit* target = unit(ui, kFoe);
    const struct {
        float moverX, targetX;
        float destinationX;
        bool negativeScale;
    } cases[] = {
        {600, 300, 300 + 96, true},   // right of it: comes from the right, faces left
        {100, 300, 300 - 96, false},  // left of it
        {300, 300, 300 - 96, false},  // level with it: from the left, not mirrored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moverX);
        mover->setPosition(engine::Point(c.moverX, 200));
        target->setPosition(engine::Point(c.targetX, 250));
        play(ui, {battlerec::moveTo(kOwn, {kFoe})});
        const engine::Point to(c.destinationX, 248);
        const float duration = qorBattleUI::getMoveTime(engine::Point(c.moverX, 200), to);
        EXPECT_FLOAT_EQ(duration, static_cast<float>(qorUtil::getDis(engine::Point(c.moverX, 200), to)) / 2100);
        EXPECT_TRUE(running(ui));
        EXPECT_EQ(mover->getBodyPlayer()->getScaleX() < 0, c.negativeScale);
        EXPECT_EQ(mover->getBodyPlayer()->getAnimateIndex(), qorBattleUI::getActID_move(mover));
        frames(static_cast<int>(duration * 60) - 2);
        EXPECT_GT(std::fabs(mover->getPositionX() - to.x), 0.5f);
        frames(4);
        EXPECT_NEAR(mover->getPositionX(), to.x, 0.01f);
        EXPECT_NEAR(mover->getPositionY(), to.y, 0.01f);
        EXPECT_FALSE(running(ui));
        // The return to where it left.
        play(ui, {battlerec::moveBack(kOwn)});
        seconds(qorBattleUI::getMoveTime(to, engine::Point(c.moverX, 200)) + 0.1f);
        EXPECT_NEAR(mover->getPositionX(), c.moverX, 0.01f);
        EXPECT_NEAR(mover->getPositionY(), 200, 0.01f);
        EXPECT_FALSE(running(ui));
        // Standing: own side unmirrored.
        EXPECT_GT(mover->getBodyPlayer()->getScaleX(), 0);
    }
    // A null first target: the point is saved, nothing is scheduled.
    mover->setPosition(engine::Point(150, 210));
    play(ui, {battlerec::moveTo(kOwn, {kNobody})});
    EXPECT_FALSE(running(ui));
    EXPECT_EQ(mover->getMoveSavedPoint().x, 150);
    EXPECT_EQ(mover->getMoveSavedPoint().y, 210);
}

TEST_F(BattleCartoonPlayTest, ABannerBeforeTheMoveDarkensTheFieldSparksAndWaitsFirst) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    qorBattleUnit* mover = unit(ui, kOwn);
    mover->setPosition(engine::Point(100, 200));
    unit(ui, kFoe)->setPosition(engine::Point(600, 200));
    // An unknown skill name shows no banner and arms nothing.
    play(ui, {battlerec::useSkill(kOwn, "无此技能")});
    EXPECT_FALSE(ui->getIsMaskPending());
    play(ui, {battlerec::useSkill(kOwn, "旋风斩"), battlerec::moveTo(kOwn, {kFoe})});
    bool banner = false;
    for (engine::Node* child : ui->getChildren()) banner = banner || dynamic_cast<qorSpeSkill*>(child) != nullptr;
    EXPECT_TRUE(banner);
    EXPECT_FALSE(ui->getIsMaskPending());
    ASSERT_NE(mask(ui), nullptr);
    EXPECT_EQ(mask(ui)->getZOrder(), qorBattleUI::kMaskZ);
    EXPECT_NE(dynamic_cast<engine::ColorLayer*>(mask(ui)), nullptr);
    frames(2);
    // The spark on the figure; the mover waits 0.7 s and stands above the mask.
    EXPECT_GT(mover->getBodyPlayer()->getChildrenCount(), 0u);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(mover->getPositionX(), 100);
    EXPECT_GT(mover->getZOrder(), qorBattleUI::kMaskZ);
    seconds(0.2f + qorBattleUI::getMoveTime(engine::Point(100, 200), engine::Point(504, 198)));
    EXPECT_NEAR(mover->getPositionX(), 504, 0.01f);
    // The mask stays until a rage skill or the replay takes it away.
    EXPECT_NE(mask(ui), nullptr);
    ui->RemoveMaskShadow();
    EXPECT_EQ(mask(ui), nullptr);
}

TEST_F(BattleCartoonPlayTest, SilentKindsPassInOneFrameWhileADyingUnitBlinksAndGoesLater) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    qorBattleUnit* foe = unit(ui, kFoe);
    foe->setAttribute(qorBattleUnit::kAttrHp, 100);
    play(ui, {battlerec::changeProperty(kFoe, {{32, -130}, {33, 20}}), battlerec::hurt(kFoe, 0),
              battlerec::die(kFoe), battlerec::buffChg(kFoe, true, false, 7, "buff", 1),
              battlerec::battleResult(true), battlerec::moveTo(kFoe2, {kOwn})});
    // Everything up to the move played at once; the move runs.
    EXPECT_EQ(queued(ui), 0);
    EXPECT_TRUE(running(ui));
    EXPECT_EQ(foe->getAttribute(qorBattleUnit::kAttrHp), 0);
    EXPECT_EQ(foe->getAttribute(qorBattleUnit::kAttrMp), 20);
    EXPECT_NE(foe->findBuffer(7), nullptr);
    EXPECT_EQ(unit(ui, kOwn)->getBodyPlayer()->getAnimateIndex(), 10);
    EXPECT_NE(foe->getBodyPlayer()->getAnimateIndex(), 10);
    seconds(0.5f);
    EXPECT_TRUE(foe->isVisible());
    EXPECT_EQ(foe->getOpacity(), 255);
    seconds(0.05f + 0.15f);
    EXPECT_LT(foe->getOpacity(), 60);
    seconds(0.15f);
    EXPECT_GT(foe->getOpacity(), 195);
    seconds(0.85f);
    EXPECT_TRUE(foe->isVisible());
    seconds(0.1f);
    EXPECT_FALSE(foe->isVisible());
    // A buff taken off again, and one with a negative icon changes nothing.
    play(ui, {battlerec::buffChg(kFoe, false, false, 7, "", 1), battlerec::buffChg(kFoe, true, false, 8, "", -1)});
    EXPECT_EQ(foe->findBuffer(7), nullptr);
    EXPECT_EQ(foe->findBuffer(8), nullptr);
}

TEST_F(BattleCartoonPlayTest, NumbersAndMarksFlyByTypeStyleAndCriticalAndStackBelowEachOther) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    qorBattleUnit* foe = unit(ui, kFoe);
    foe->setPosition(engine::Point(500, 200));
    const engine::Point offset = ui->getMapOffset();
    const struct {
        int type, style;
        bool critical;
        int nodes;          // new flying nodes
        float numberScale;  // 0: no number
        bool dodge;
    } cases[] = {
        {0, 0, false, 1, 1, false}, {0, 2, true, 2, 2, false}, {0, 1, false, 1, 1, false},
        {1, 0, false, 1, 0, true},  {8, 0, false, 1, 0, true}, {5, 0, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.style);
        ui->getFlyStrArr()->removeAllObjects();
        // A running buff effect 40102 (the effect files are not shipped).
        foe->removeBuffEff(40102);
        engine::Node* effect = engine::Node::create();
        effect->setTag(40102);
        foe->addChild(effect);
        foe->getBuffEffArr()->addObject(effect);
        // The outline follows the figure's current frame.
        const engine::Rect rect = foe->getOutRect();
        const float top = 200 + rect.origin.y + rect.size.height;
        const float middleX = offset.x + 500 + rect.origin.x + rect.size.width / 2;
        play(ui, {battlerec::flyString(kFoe, 37, c.type, c.critical, c.style)});
        EXPECT_FALSE(running(ui));
        engine::Array* fly = ui->getFlyStrArr();
        ASSERT_EQ(static_cast<int>(fly->count()), c.nodes);
        if (c.numberScale > 0) {
            auto* number = dynamic_cast<qorBattleNum*>(fly->lastObject());
            ASSERT_NE(number, nullptr);
            EXPECT_FLOAT_EQ(number->getScale(), c.numberScale);
            EXPECT_FLOAT_EQ(number->getPositionX(), 500 + offset.x);
            EXPECT_FLOAT_EQ(number->getPositionY(), top + offset.y);
            // Style 0 replays the buff effect 40102: the running one is taken off first.
            EXPECT_EQ(effect->getParent() == nullptr, c.style == 0);
        }
        if (c.critical) {
            auto* mark = dynamic_cast<qorSpeFlySprite*>(fly->objectAtIndex(0));
            ASSERT_NE(mark, nullptr);
            EXPECT_FLOAT_EQ(mark->getPositionX(), middleX);
            EXPECT_FLOAT_EQ(mark->getPositionY(), 200 + rect.origin.y + rect.size.height / 2);
        }
        if (c.dodge) {
            auto* mark = static_cast<engine::Node*>(fly->objectAtIndex(0));
            EXPECT_FLOAT_EQ(mark->getPositionX(), middleX);
            EXPECT_FLOAT_EQ(mark->getPositionY(), top);
            // The enemy side faces 1: it steps 64 to the right and back.
            frames(3);
            EXPECT_NEAR(foe->getPositionX(), 500 + 64, 8.0f);
        }
        seconds(0.3f);
        EXPECT_FLOAT_EQ(foe->getPositionX(), 500);
    }
    // Two numbers for the unit in one moment: the second goes below the first.
    ui->getFlyStrArr()->removeAllObjects();
    play(ui, {battlerec::flyString(kFoe, 5, 0, false, 1), battlerec::flyString(kFoe, 6, 0, false, 1)});
    engine::Array* fly = ui->getFlyStrArr();
    ASSERT_EQ(fly->count(), 2u);
    auto* first = static_cast<engine::Node*>(fly->objectAtIndex(0));
    auto* second = static_cast<engine::Node*>(fly->objectAtIndex(1));
    const float h1 = first->getContentSize().height, h2 = second->getContentSize().height;
    EXPECT_FLOAT_EQ(second->getPositionY(), first->getPositionY() - ((h1 + h2 + 25) / 2 + 25) - 4);
    EXPECT_FLOAT_EQ(second->getPositionX(), first->getPositionX());
}

TEST_F(BattleCartoonPlayTest, HpBarsFollowHitPointsFullAboveTheMaximumEmptyWithoutOne) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    qorBattleUnit* foe = unit(ui, kFoe);
    ASSERT_NE(foe->getHpBar(), nullptr);
    const struct {
        int hp, max;
        float percent;
    } cases[] = {{50, 200, 25}, {300, 200, 100}, {40, 0, 0}, {40, -5, 0}};
    for (const auto& c : cases) {
        foe->setAttribute(qorBattleUnit::kAttrMaxHp, c.max);
        foe->setAttribute(qorBattleUnit::kAttrHp, c.hp);
        frame();
        EXPECT_FLOAT_EQ(foe->getHpBar()->getPercent(), c.percent) << c.hp << "/" << c.max;
    }
}

TEST_F(BattleCartoonPlayTest, TheMiddleEffectReleasesTheHitsBehindTheAttackByTheLookAheadTable) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    using battlerec::flyString;
    using battlerec::hurt;
    const std::string attack = battlerec::attack(kOwn, {kFoe}, 1, 0, "旋风斩");
    const struct {
        std::vector<std::string> behind;
        int leftAtTheStrike;
        int shakes;
    } cases[] = {
        {{hurt(kFoe, 0), flyString(kFoe, 3, 0, false, 1), hurt(kFoe, 0), flyString(kFoe, 3, 0, false, 1),
          battlerec::moveBack(kOwn)},
         1, 2},
        {{hurt(kFoe, 0), flyString(kFoe, 3, 0, false, 1)}, 1, 1},
        {{flyString(kFoe, 3, 0, false, 1), hurt(kFoe, 0)}, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behind.size());
        ui->getSceneLayer()->stopAllActions();
        std::vector<std::string> movies{attack};
        movies.insert(movies.end(), c.behind.begin(), c.behind.end());
        play(ui, movies);
        EXPECT_TRUE(running(ui));
        EXPECT_EQ(queued(ui), static_cast<int>(c.behind.size()));
        frames(3);
        EXPECT_EQ(queued(ui), c.leftAtTheStrike);
        EXPECT_EQ(static_cast<int>(ui->getSceneLayer()->numberOfRunningActions()), c.shakes);
        EXPECT_TRUE(running(ui));
        seconds(3);
        EXPECT_FALSE(running(ui));
        EXPECT_EQ(queued(ui), 0);
    }
}

TEST_F(BattleCartoonPlayTest, SkillEffectInstancesFollowPlacementAndModeAndRageSetsTheDepths) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    const struct {
        const char* skill;
        std::vector<int> targets;
        int instances;
        int sortAdd;
        bool rage;
        int sounds;  // the sound table has no fallback for skills
    } cases[] = {
        {"旋风斩", {kFoe, kFoe2, kFoe3}, 3, 20002, true, 1},  // mode 0, placed at the targets
        {"旋风斩", {kFoe, kNobody}, 2, 20002, true, 1},       // a null entry keeps its point
        {"火球术", {kFoe, kFoe2, kFoe3}, 4, 20002, true, 0},  // one at the attacker, three at the targets
        {"穿云箭", {kFoe, kFoe2, kFoe3}, 1, 0, false, 0},     // one point for the row; an ordinary skill
        {"无此技能", {kFoe, kFoe2}, 0, 0, false, 1},          // a plain attack, with the plain sound
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        qorSortNodeMgr::sharedSortNodeMgr()->destroy();
        seconds(3);  // the sounds of the case before are gone
        const int sounds = effectSounds();
        const int flashes = hurtFlashes(unit(ui, kFoe));
        play(ui, {battlerec::useSkill(kOwn, "圣光术"), battlerec::attack(kOwn, c.targets, 1, 0, c.skill)});
        EXPECT_EQ(sortRecords(), c.instances);
        if (c.instances > 0) {
            auto* record =
                static_cast<qorSortNode*>(qorSortNodeMgr::sharedSortNodeMgr()->getSortNodeArr()->objectAtIndex(0));
            EXPECT_EQ(record->getSortAdd(), c.sortAdd);
        }
        EXPECT_EQ(effectSounds(), sounds + c.sounds);
        // A plain attack flashes each target at once (shown 0.7 s later); a skill leaves it to the hits.
        EXPECT_EQ(hurtFlashes(unit(ui, kFoe)), flashes + (c.instances == 0 ? 1 : 0));
        frames(2);
        qorBattleUnit* attacker = unit(ui, kOwn);
        EXPECT_EQ(attacker->getZOrder() > qorBattleUI::kMaskZ, c.rage);
        seconds(3);
        EXPECT_FALSE(running(ui));
        // A rage skill takes the mask away after its effects; an ordinary one leaves it.
        EXPECT_EQ(mask(ui) != nullptr, c.instances > 0 && !c.rage);
        EXPECT_LT(attacker->getZOrder(), qorBattleUI::kMaskZ);
        ui->RemoveMaskShadow();
    }
}

TEST_F(BattleCartoonPlayTest, SkillPointsFollowTheModeAndASlotOffTheGridCountsAsTheMiddle) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    qorBattleUnit* foe = unit(ui, kFoe);
    foe->setPosition(engine::Point(640, 230));
    const engine::Point offset = ui->getMapOffset();
    const qorBattlePositionDes* grid = ui->getPositionDes();
    auto gridAt = [&](int slot) { return grid->getPos(slot, 1); };
    const struct {
        int mode, slot;
        std::vector<int> targets;
        std::vector<engine::Point> points;
    } cases[] = {
        {0, 5, {kNobody, kFoe}, {engine::Point(0, 0), engine::Point(640, 230)}},
        {1, 5, {kNobody, kFoe}, {gridAt(4) - offset}},
        {2, 1, {kFoe}, {engine::Point(640, gridAt(2).y - offset.y)}},
        {2, 7, {kFoe}, {engine::Point(640, gridAt(8).y - offset.y)}},
        {3, 7, {kFoe}, {engine::Point(gridAt(1).x - offset.x, 230)}},
        // Off the grid: slot 4, the middle row and column.
        {2, 12, {kFoe}, {engine::Point(640, gridAt(5).y - offset.y)}},
        {3, -3, {kFoe}, {engine::Point(gridAt(1).x - offset.x, 230)}},
        {1, 5, {kNobody}, {}},
        {4, 5, {kFoe}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.slot);
        foe->setBattlePos(static_cast<signed char>(c.slot));
        ui->readMovieList(battlerec::toArray(battlerec::movieList({battlerec::attack(kOwn, c.targets, 1, 0, "x")})));
        auto* cartoon = static_cast<qorBattleCartoon*>(ui->getCartoonQueue()->objectAtIndex(0));
        const std::vector<engine::Point> points = ui->skillTargetPoints(cartoon, c.mode);
        ASSERT_EQ(points.size(), c.points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_FLOAT_EQ(points[i].x, c.points[i].x);
            EXPECT_FLOAT_EQ(points[i].y, c.points[i].y);
        }
    }
    ui->getCartoonQueue()->removeAllObjects();
}

TEST_F(BattleCartoonPlayTest, TheOwnRolesAttackCountsAsADoneSkillASecondLater) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->getSkillBar(), nullptr);
    TOVRA::Role* role = TOVRA::Role::shareRole();
    const int oldId = role->getRoleId();
    role->setRoleId(kOwn);
    const int before = ui->getSkillDoneCount();
    play(ui, {battlerec::attack(kFoe, {kOwn}, 0, 0, ""), battlerec::attack(kOwn, {kFoe}, 0, 0, "")});
    seconds(0.9f);
    EXPECT_EQ(ui->getSkillDoneCount(), before);
    seconds(2);
    EXPECT_EQ(ui->getSkillDoneCount(), before + 1);
    role->setRoleId(oldId);
    // A hurt with its flag set shows nothing.
    seconds(2);
    const int flashes = hurtFlashes(unit(ui, kFoe2));
    play(ui, {battlerec::hurt(kFoe2, 1)});
    EXPECT_EQ(hurtFlashes(unit(ui, kFoe2)), flashes);
    EXPECT_EQ(unit(ui, kFoe2)->numberOfRunningActions(), 0u);
}

TEST_F(BattleCartoonPlayTest, NoAttackSoundPlaysWhileAResultLayerShows) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    ui->qorCBackBattleOver();
    ASSERT_NE(resultLayer(ui), nullptr);
    seconds(3);
    const int sounds = effectSounds();
    play(ui, {battlerec::attack(kOwn, {kFoe}, 0, 0, "")});
    EXPECT_EQ(effectSounds(), sounds);
    seconds(2);
    play(ui, {battlerec::attack(kOwn, {kFoe}, 1, 0, "旋风斩")});
    EXPECT_EQ(effectSounds(), sounds);
}

TEST_F(BattleCartoonPlayTest, PictureOfASkillMidwayWithBannerAndMask) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    // An ordinary skill: its mask stays up after the effect.
    play(ui, {battlerec::useSkill(kOwn, "穿云箭"), battlerec::attack(kOwn, {kFoe, kFoe2, kFoe3}, 1, 0, "穿云箭"),
              battlerec::hurt(kFoe, 0), battlerec::flyString(kFoe, 120, 0, true, 1), battlerec::hurt(kFoe2, 0),
              battlerec::flyString(kFoe2, 80, 0, false, 1), battlerec::hurt(kFoe3, 0),
              battlerec::flyString(kFoe3, 95, 0, false, 1), battlerec::moveBack(kOwn)});
    // The effect strikes after the spark's wait and its delay: the hits fly with it.
    seconds(0.8f);
    EXPECT_EQ(ui->getFlyStrArr()->count(), 0u);
    ASSERT_TRUE(framesUntil([&] { return ui->getFlyStrArr()->count() > 0; }));
    EXPECT_EQ(queued(ui), 1);  // the return waits for the list
    frames(4);
    EXPECT_NE(mask(ui), nullptr);
    snapshot("battle_skill_midway");
}

// Every buff of the effect table has its shipped effect (jingu two), drawn
// on the units at their middle, over their heads or at their feet.
TEST_F(BattleCartoonPlayTest, TheShippedBuffEffectsShowOnTheUnits) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    const struct {
        int unit;
        std::vector<int> buffs;
    } shown[] = {
        {kOwn, {40105, 40101, 40010, 40027, 40100, 40102, 40104}},
        {kFoe, {50015, 50017}},
        {kFoe2, {50016, 50004, 50009}},
        {kFoe3, {50018}},
    };
    size_t effects = 0;
    for (const auto& s : shown) {
        qorBattleUnit* target = unit(ui, s.unit);
        ASSERT_NE(target, nullptr);
        for (int buff : s.buffs) target->addBuffEffects(buff);
        effects += target->getBuffEffArr()->count();
    }
    EXPECT_EQ(effects, 14u);
    snapshot("battle_buff_effects");
}

// The shipped sound table's attack sound is shipped too: a plain attack and
// a skill of the table play it once their delay has passed.
TEST_F(BattleCartoonPlayTest, TheShippedAttackSoundPlaysAfterItsDelay) {
    qorBattleUI* ui = stage();
    ASSERT_NE(ui, nullptr);
    auto played = [] {
        int n = 0;
        for (const std::string& call : engine::AudioEngine::getInstance()->callLog())
            if (call.rfind("playEffect(", 0) == 0 && call.find("sound/skillMp3/yinxiao8.mp3") != std::string::npos)
                ++n;
        return n;
    };
    for (const char* skill : {"", "旋风斩"}) {
        SCOPED_TRACE(skill);
        seconds(3);
        const int before = played();
        play(ui, {battlerec::attack(kOwn, {kFoe}, skill[0] == '\0' ? 0 : 1, 0, skill)});
        EXPECT_EQ(played(), before);
        seconds(1);
        EXPECT_EQ(played(), before + 1);
    }
}

}  // namespace
