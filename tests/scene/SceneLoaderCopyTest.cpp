// Copies and the world boss on the map scene: the copy menu, leaving a copy,
// the copy and boss messages and the boss map's own step.
#include <gtest/gtest.h>

#include <string>

#include "BOSS.h"
#include "COMMONCOPY.h"
#include "INSTANCE.h"
#include "MAGICCOPY.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Surface.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorRolePos.h"
#include "qor/base/qorUtil.h"
#include "scene/SceneLoaderFixture.h"
#include "scene/qorAppSceneLayer.h"
#include "scene/qorNpcGroupCtrl.h"
#include "ui/battle/qorBattleSucLayer.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/copy/KWorldBossData.h"
#include "ui/copy/KWorldBossPanel.h"
#include "ui/copy/qorSendGoInCommonCopy.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/copy/xpCopyEntranceShareData.h"
#include "ui/guide/xpGuideFirstLayer.h"
#include "ui/klib/KTOVRA.h"

namespace scenetest {
namespace {

using TOVRA::SceneLoader;

class SceneLoaderCopyTest : public SceneLoaderFixture {
  protected:
    void TearDown() override {
        xpCopyEntranceShareData::sharedxpCopyEntranceShareData()->setGoInCopy(false);
        qorSharedData::sharedData()->setWorldBossDefeated(false);
        TOVRA::qorBattleUI::mIsRunning = false;
        SceneLoaderFixture::TearDown();
    }
    // Enters the common copy on map 6 at tile (2, 2), leaving map 5 at (640, 400).
    SceneLoader* enterCommonCopy() {
        openCommonCopy(DynArray<signed char>());
        EXPECT_TRUE(untilState(3));
        return scene();
    }
    // Opens that copy with the monsters of the record bytes; it loads still.
    SceneLoader* openCommonCopy(const DynArray<signed char>& monsters) {
        qorSharedData* shared = qorSharedData::sharedData();
        shared->getRolePos()->setMapId(kMapA);
        shared->getRolePos()->setMapPt(engine::Point(640, 400));
        qorSendGoInCommonCopy* copy = qorSendGoInCommonCopy::create();
        copy->setMapId(kMapB);
        copy->setDefTilex(2);
        copy->setDefTiley(2);
        copy->setCopyName("Hall");
        copy->setMonsterBytes(monsters);
        shared->setCommonCopy(copy);
        shared->m_nCopyType = 1;  // the copy kind the copy screens leave
        manager()->pushLayerAtOnce("SceneLoader", 0, false);
        return scene();
    }
    // Enters map 5 as the world boss map.
    SceneLoader* enterWorldBoss() {
        qorSharedData::sharedData()->m_nCopyType = 2;
        return enter();
    }
    // An instance result on the copy or on the world boss map once the fight
    // is over: the rating stars taken when it is shown.
    int starStepsOfAShownResult(bool worldBoss) {
        SceneLoader* map = worldBoss ? enterWorldBoss() : enterCommonCopy();
        if (map == nullptr) return -1;
        // A copy without monsters: its fight is over when the scene says so.
        if (!worldBoss) map->getNpcGroupCtrl()->setIsOver();
        INSTANCE_SendInstanceReward reward;
        instanceReward(reward);
        deliver(reward);
        qorBattleSucLayer* held = map->getPendingSucLayer();
        if (held == nullptr || held->getStarNode() == nullptr) return -1;
        frames(1);
        if (results(map).size() != 1u) return -1;
        return held->getStarCounter();
    }
    // The result layers standing on the scene.
    static std::vector<qorBattleSucLayer*> results(SceneLoader* scene) {
        std::vector<qorBattleSucLayer*> out;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<qorBattleSucLayer*>(child)) out.push_back(layer);
        }
        return out;
    }
    // A TTF text with these words somewhere under the node.
    static bool hasText(engine::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<engine::TtfLabel*>(node)) {
            if (label->getString() == text) return true;
        }
        for (engine::Node* child : node->getChildren()) {
            if (hasText(child, text)) return true;
        }
        return false;
    }
    static KWorldBossPanel* panel(SceneLoader* scene) {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<KWorldBossPanel*>(child)) return found;
        }
        return nullptr;
    }
    // A battle screen open over the scene: the scene asks only for the name.
    void openBattle() {
        manager()->getLayerInfo("qorBattleUI")->setCreateLayerFunc(+[]() { return engine::Layer::create(); });
        manager()->pushLayerAtOnce("qorBattleUI", 0, false);
    }
    static void commonReward(COMMONCOPY_SendCommonCopyReward& reward, const std::string& text) {
        reward.setCopyId(0x01020000);
        reward.setEndDesc(text);
        reward.setRewardExp(1200);
        reward.setRewardExperience(300);
    }
    static void instanceReward(INSTANCE_SendInstanceReward& reward) {
        reward.setEndDesc("Chapter cleared");
        reward.setRewardExp(800);
        reward.setRewardMoney(450);
        reward.setStar(2);
    }
    static engine::MenuItemSprite* button(SceneLoader* scene, int tag) {
        if (scene->getCopyMenu() == nullptr) return nullptr;
        return dynamic_cast<engine::MenuItemSprite*>(scene->getCopyMenu()->getChildByTag(tag));
    }
};

TEST_F(SceneLoaderCopyTest, ACommonCopyHasTheExitAndTheEndButtonsInTheCorner) {
    SceneLoader* copy = enterCommonCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getCopyType(), 2);
    engine::MenuItemSprite* exit = button(copy, SceneLoader::kCopyExitTag);
    engine::MenuItemSprite* over = button(copy, SceneLoader::kCopyOverTag);
    ASSERT_NE(exit, nullptr);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(copy->getCopyMenu()->getParent(), copy);
    const engine::Size win = qorUtil::getWinSize();
    EXPECT_EQ(exit->getPosition(), engine::Point(win.width - 16, win.height - 16));
    EXPECT_EQ(exit->getAnchorPoint(), engine::Point(1, 1));
    EXPECT_EQ(over->getPosition(),
              engine::Point(win.width - 16, win.height - 16 - (exit->getContentSize().height + 8)));
    EXPECT_EQ(button(copy, 101), nullptr) << "no row of buttons inside a copy";
    frames(150);  // the name banner slides away
    director()->setRenderingEnabled(true);
    engine::Renderer::instance().installIntoDirector();
    for (engine::Node* child : root()->getChildren()) {
        if (dynamic_cast<xpGuideFirstLayer*>(child) != nullptr) child->setVisible(false);
    }
    frames(6);
    snapshot("scene_common_copy_menu");
    // The exit button's red disc in the top right corner (beside its pale bar).
    const engine::Color4 corner = director()->frame().readPixel(static_cast<int>(win.width - 16 - 32),
                                                                static_cast<int>(win.height - 16 - 32 + 14));
    EXPECT_GT(corner.r, corner.g);

    // While a battle is being asked for the buttons do nothing.
    qorSharedData::sharedData()->setBattleMaster(engine::Array::create());
    exit->activate();
    EXPECT_TRUE(nothingSent(107, 11));
    EXPECT_EQ(scene(), copy);
    over->activate();
    EXPECT_TRUE(nothingSent(107, 9));
    qorSharedData::sharedData()->setBattleMaster(nullptr);
    over->activate();
    EXPECT_TRUE(sent(107, 9).has_value());
}

TEST_F(SceneLoaderCopyTest, LeavingACommonCopyReopensTheMapTheRoleCameFrom) {
    SceneLoader* copy = enterCommonCopy();
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(TOVRA::Role::shareRole()->getMapId(), kMapB);
    button(copy, SceneLoader::kCopyExitTag)->activate();
    EXPECT_TRUE(sent(107, 11).has_value());
    EXPECT_EQ(qorSharedData::sharedData()->getCommonCopy(), nullptr);
    ASSERT_TRUE(untilState(3));
    EXPECT_NE(scene(), copy);
    EXPECT_EQ(scene()->getCopyType(), 0);
    EXPECT_EQ(TOVRA::Role::shareRole()->getMapId(), kMapA);
    EXPECT_EQ(TOVRA::Role::shareRole()->getPixelX(), 640);
}

TEST_F(SceneLoaderCopyTest, CopyMessagesConsumedOrPassedOn) {
    SceneLoader* copy = enterCommonCopy();
    ASSERT_NE(copy, nullptr);
    klibtest::PassedOn* magic = klibtest::PassedOn::attach(105);
    klibtest::PassedOn* common = klibtest::PassedOn::attach(107);
    klibtest::PassedOn* instance = klibtest::PassedOn::attach(108);
    MAGICCOPY_SendCopyRewardDetail reward;
    deliver(reward);
    EXPECT_EQ(magic->count(105, 19), 1);
    COMMONCOPY_CommonCopyResult failed;
    failed.setResult(false);
    failed.setOperation(19);
    qorSharedData::sharedData()->setBattleMaster(engine::Array::create());
    deliver(failed);
    EXPECT_EQ(common->count(107, 1), 1);
    EXPECT_EQ(qorSharedData::sharedData()->getBattleMaster(), nullptr);
    EXPECT_EQ(scene(), copy);
    INSTANCE_UpdateGoInInstanceState goIn;
    goIn.setGoInCopy(true);
    deliver(goIn);
    EXPECT_EQ(instance->count(108, 2), 0);
    EXPECT_TRUE(xpCopyEntranceShareData::sharedxpCopyEntranceShareData()->getGoInCopy());
    magic->detach();
    common->detach();
    instance->detach();
}

TEST_F(SceneLoaderCopyTest, AWonCopyResultReplacesTheSceneThenOpensTheCopyScreen) {
    SceneLoader* copy = enterCommonCopy();
    ASSERT_NE(copy, nullptr);
    COMMONCOPY_CommonCopyResult won;
    won.setResult(true);
    won.setOperation(9);
    deliver(won);
    EXPECT_EQ(TOVRA::Role::shareRole()->getMapId(), kMapA);
    EXPECT_EQ(qorSharedData::sharedData()->getCommonCopy(), nullptr);
    frames(2);
    EXPECT_NE(scene(), copy);
    EXPECT_EQ(manager()->getLayerInstanceCount("SceneLoader"), 1u);
    EXPECT_EQ(manager()->getLayerInstanceCount("xpCommonCopy"), 1u);
}

TEST_F(SceneLoaderCopyTest, TheWorldBossMap) {
    SceneLoader* boss = enterWorldBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->getWorldBossData(), nullptr);
    engine::MenuItemSprite* inspire = button(boss, SceneLoader::kCopyInspireTag);
    ASSERT_NE(inspire, nullptr);
    EXPECT_FALSE(inspire->isVisible());
    const engine::Size screen = KTOVRA::getScreenSize();
    EXPECT_EQ(button(boss, SceneLoader::kCopyExitTag)->getPosition(), engine::Point(screen.width - 16, screen.height - 40));

    // Frozen: touches are refused.
    BOSS_NotifyPlayerStatus frozen;
    frozen.setState(0);
    deliver(frozen);
    EXPECT_TRUE(inspire->isVisible());
    EXPECT_TRUE(boss->isRoleCold());
    const engine::Point role = TOVRA::Role::shareRole()->getPosition();
    engine::Surface::getInstance()->handleTouchesBegin(1, 100, 100);
    EXPECT_EQ(boss->getTouchMode(), 0);
    engine::Surface::getInstance()->handleTouchesEnd(1, 100, 100);

    BOSS_ResponseInspire inspired;
    inspired.setFlag(1);
    deliver(inspired);
    CQNotifyMsg* notice = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(qorUtil::atu_rtStr(notice->getMsg().c_str()), "鼓舞成功");

    // A lost battle puts the role on the revive point.
    BOSS_NotifyStatus status;
    status.setReviveX(200);
    status.setReviveY(300);
    deliver(status);
    qorSharedData::sharedData()->setWorldBossDefeated(true);
    frames(1);
    EXPECT_FALSE(qorSharedData::sharedData()->getWorldBossDefeated());
    EXPECT_EQ(TOVRA::Role::shareRole()->getPosition(), boss->getMapLayer()->msConvertToCCS(200, 300));
    EXPECT_NE(TOVRA::Role::shareRole()->getPosition(), role);
}

// A result that comes during a battle waits for the battle to close and for
// the last group of monsters to be done; a newer one replaces it.
TEST_F(SceneLoaderCopyTest, ACopyResultWaitsForTheBattleAndTheLastGroup) {
    SceneLoader* copy = openCommonCopy(records::write(records::Rows{i8(1)} + copyMonsterRows(905, 5, 5)));
    ASSERT_NE(copy, nullptr);
    TOVRA::Npc* monster = copy->getNpc(905);
    ASSERT_NE(monster, nullptr);
    monster->m_nFlags |= 1;
    monster->m_cCamp = 1;
    ASSERT_TRUE(untilState(3));
    ASSERT_TRUE(framesUntil([&] { return copy->getNpc(905) != nullptr && copy->getNpc(905)->isVisible(); }));
    openBattle();
    frames(1);
    COMMONCOPY_SendCommonCopyReward first;
    commonReward(first, "First");
    COMMONCOPY_SendCommonCopyReward second;
    commonReward(second, "Second");
    deliver(first);
    qorBattleSucLayer* held = copy->getPendingSucLayer();
    ASSERT_NE(held, nullptr);
    deliver(second);
    ASSERT_NE(copy->getPendingSucLayer(), nullptr);
    EXPECT_NE(copy->getPendingSucLayer(), held) << "the newer result replaces the held one";
    held = copy->getPendingSucLayer();
    frames(10);
    EXPECT_TRUE(results(copy).empty()) << "not while the battle is open";

    manager()->popLayerAtOnce("qorBattleUI", false);
    frames(10);
    EXPECT_TRUE(results(copy).empty()) << "not while a monster group is left";
    EXPECT_EQ(copy->getPendingSucLayer(), held);

    // The next battle ends the last group; the result waits for it to close.
    openBattle();
    MAGICCOPY_RemoveMagicCopyNpc gone;
    gone.setNpcId(905);
    deliver(gone);
    ASSERT_TRUE(framesUntil([&] { return copy->getNpcGroupCtrl()->checkIsOver(); }));
    frames(10);
    EXPECT_TRUE(results(copy).empty()) << "not while the battle is open";
    manager()->popLayerAtOnce("qorBattleUI", false);
    frames(1);
    const std::vector<qorBattleSucLayer*> shown = results(copy);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], held);
    EXPECT_EQ(shown[0]->getZOrder(), SceneLoader::kSucLayerZOrder);
    EXPECT_TRUE(qorBattleSucLayer::getIsShowing());

    // Its picture over the copy's map.
    frames(120);
    director()->setRenderingEnabled(true);
    engine::Renderer::instance().installIntoDirector();
    for (engine::Node* child : root()->getChildren()) {
        if (dynamic_cast<xpGuideFirstLayer*>(child) != nullptr) child->setVisible(false);
    }
    frames(6);
    snapshot("scene_common_copy_result");
}

// What each copy result does in state 3 with no battle open, and which of
// the results and copy messages go on to the handlers after the scene.
TEST_F(SceneLoaderCopyTest, CopyResultsShownOrHeldConsumedOrPassedOn) {
    manager()->getLayerInfo("xpCopyEntrance")->setCreateLayerFunc(&qorCreateLayer<xpCopyEntrance>);
    // Before state 3 a result is held even where it may show at once.
    qorSharedData* shared = qorSharedData::sharedData();
    shared->getRolePos()->setMapId(kMapA);
    qorSendGoInCommonCopy* common = qorSendGoInCommonCopy::create();
    common->setMapId(kMapB);
    common->setDefTilex(2);
    common->setDefTiley(2);
    shared->setCommonCopy(common);
    shared->m_nCopyType = 1;
    manager()->pushLayerAtOnce("SceneLoader", 0, false);
    SceneLoader* copy = scene();
    ASSERT_NE(copy, nullptr);
    ASSERT_LT(copy->getGameState(), 3);
    COMMONCOPY_SendCommonCopyReward early;
    commonReward(early, "Early");
    deliver(early);
    ASSERT_NE(copy->getPendingSucLayer(), nullptr);
    ASSERT_TRUE(untilState(3));
    // A copy without monsters: its fight is over when the scene says so.
    copy->getNpcGroupCtrl()->setIsOver();
    frames(1);
    EXPECT_EQ(copy->getPendingSucLayer(), nullptr);
    ASSERT_EQ(results(copy).size(), 1u);
    for (qorBattleSucLayer* layer : results(copy)) layer->removeFromParent();

    klibtest::PassedOn* magic = klibtest::PassedOn::attach(105);
    klibtest::PassedOn* commonCopy = klibtest::PassedOn::attach(107);
    klibtest::PassedOn* instance = klibtest::PassedOn::attach(108);
    klibtest::PassedOn* boss = klibtest::PassedOn::attach(109);
    MAGICCOPY_SendCopyRewardDetail magicReward;
    magicReward.setEndDesc("Illusion ends");
    magicReward.setGrade(3);
    COMMONCOPY_SendCommonCopyReward commonResult;
    commonReward(commonResult, "Cleared");
    INSTANCE_SendInstanceReward instanceResult;
    instanceReward(instanceResult);
    BOSS_NotifyPassReward passReward;
    passReward.setRanking(4);
    passReward.setAttack(1234);
    struct Case {
        const char* name;
        AbstractData* message;
        klibtest::PassedOn* witness;
        bool passedOn;
        bool atOnce;          // on the scene before the next frame
        const char* endText;  // the end text the layer shows, when it has one
    };
    const Case cases[] = {
        {"105/19", &magicReward, magic, true, true, "Illusion ends"},
        {"107/12", &commonResult, commonCopy, false, true, "Cleared"},
        {"108/8", &instanceResult, instance, false, false, nullptr},
        {"109/12", &passReward, boss, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = c.witness->count(c.message->getMainType(), c.message->getSubType());
        deliver(*c.message);
        EXPECT_EQ(c.witness->count(c.message->getMainType(), c.message->getSubType()) - before,
                  c.passedOn ? 1 : 0);
        EXPECT_EQ(results(copy).size(), c.atOnce ? 1u : 0u);
        EXPECT_EQ(copy->getPendingSucLayer() != nullptr, !c.atOnce);
        frames(1);
        const std::vector<qorBattleSucLayer*> shown = results(copy);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getZOrder(), SceneLoader::kSucLayerZOrder);
        EXPECT_EQ(copy->getPendingSucLayer(), nullptr);
        if (c.endText != nullptr) {
            EXPECT_TRUE(hasText(shown[0], c.endText));
        }
        if (c.message == &instanceResult) {
            EXPECT_EQ(shown[0]->getStarNum(), 2);
        }
        shown[0]->removeFromParent();
    }

    // A chapter's copies open the copy entrance with the chapter record.
    INSTANCE_SendChapterCopies chapter;
    DynArray<signed char> record(3);
    record[0] = 1;
    record[1] = 2;
    record[2] = 3;
    chapter.setDataBytes(record);
    deliver(chapter);
    EXPECT_EQ(instance->count(108, 14), 0);
    auto* entrance = dynamic_cast<xpCopyEntrance*>(manager()->getLayer("xpCopyEntrance"));
    ASSERT_NE(entrance, nullptr);
    ASSERT_EQ(entrance->getChapterBytes().length(), 3);
    EXPECT_EQ(entrance->getChapterBytes()[2], 3);
    magic->detach();
    commonCopy->detach();
    instance->detach();
    boss->detach();
}

// The rating stars start where a result is shown, but not on the world boss map.
TEST_F(SceneLoaderCopyTest, RatingStarsStartWhenAResultIsShown) {
    EXPECT_EQ(starStepsOfAShownResult(false), 1);
}

TEST_F(SceneLoaderCopyTest, NoRatingStarsOnTheWorldBossMap) {
    EXPECT_EQ(starStepsOfAShownResult(true), 0);
}

// The world boss panel on the boss map: it asks for the boss state, shows
// itself with the first boss status, takes the boss messages it draws, and
// lets a frozen role act again once the freeze has run out.
TEST_F(SceneLoaderCopyTest, TheWorldBossPanelAndTheFreeze) {
    SceneLoader* boss = enterWorldBoss();
    ASSERT_NE(boss, nullptr);
    clearTouchCovers();
    KWorldBossPanel* bossPanel = panel(boss);
    ASSERT_NE(bossPanel, nullptr);
    auto* name = dynamic_cast<engine::String*>(bossPanel->getUserObject());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "KWorldBossPanel");
    EXPECT_EQ(bossPanel->getBossData(), boss->getWorldBossData());
    EXPECT_TRUE(sent(109, 1).has_value());
    EXPECT_FALSE(bossPanel->isVisible());

    klibtest::PassedOn* witness = klibtest::PassedOn::attach(109);
    BOSS_NotifyStatus status;
    status.setState(1);
    status.setBossHP(900);
    status.setBossMaxHP(1000);
    deliver(status);
    EXPECT_TRUE(bossPanel->isVisible());
    EXPECT_EQ(bossPanel->getStage(), KWorldBossPanel::kEntered);
    BOSS_UpdateHp hp;
    hp.setHp(640);
    deliver(hp);
    EXPECT_EQ(boss->getWorldBossData()->getBossStatus().getBossHP(), 640);
    BOSS_UpdateRanking ranking;
    deliver(ranking);
    EXPECT_EQ(witness->count(109, 2) + witness->count(109, 7) + witness->count(109, 8), 0);

    BOSS_NotifyPlayerStatus frozen;
    frozen.setState(0);
    frozen.setFreezeTime(2);
    deliver(frozen);
    EXPECT_EQ(witness->count(109, 3), 1) << "the player status goes on";
    EXPECT_TRUE(boss->isRoleCold());
    frames(60);
    EXPECT_TRUE(boss->isRoleCold()) << "one second of two";
    // A battle holds the count-down.
    TOVRA::qorBattleUI::mIsRunning = true;
    frames(120);
    EXPECT_TRUE(boss->isRoleCold());
    TOVRA::qorBattleUI::mIsRunning = false;
    frames(62);
    EXPECT_FALSE(boss->isRoleCold());
    engine::Surface::getInstance()->handleTouchesBegin(1, 300, 300);
    EXPECT_NE(boss->getTouchMode(), 0) << "the thawed role walks again";
    engine::Surface::getInstance()->handleTouchesEnd(1, 300, 300);

    // The end of the event is noted.
    status.setState(0);
    deliver(status);
    EXPECT_EQ(bossPanel->getStage(), KWorldBossPanel::kEndDue);
    witness->detach();
}

}  // namespace
}  // namespace scenetest
