// Copies and the world boss on the map scene: the copy menu, leaving a copy,
// the copy and boss messages and the boss map's own step.
#include <gtest/gtest.h>

#include <string>

#include "BOSS.h"
#include "COMMONCOPY.h"
#include "INSTANCE.h"
#include "MAGICCOPY.h"
#include "engine/base/Array.h"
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
#include "ui/copy/KWorldBossData.h"
#include "ui/guide/xpGuideFirstLayer.h"
#include "ui/copy/qorSendGoInCommonCopy.h"
#include "ui/copy/xpCopyEntranceShareData.h"
#include "ui/klib/KTOVRA.h"

namespace scenetest {
namespace {

using TOVRA::SceneLoader;

class SceneLoaderCopyTest : public SceneLoaderFixture {
  protected:
    void TearDown() override {
        xpCopyEntranceShareData::sharedxpCopyEntranceShareData()->setGoInCopy(false);
        qorSharedData::sharedData()->setWorldBossDefeated(false);
        SceneLoaderFixture::TearDown();
    }
    // Enters the common copy on map 6 at tile (2, 2), leaving map 5 at (640, 400).
    SceneLoader* enterCommonCopy() {
        qorSharedData* shared = qorSharedData::sharedData();
        shared->getRolePos()->setMapId(kMapA);
        shared->getRolePos()->setMapPt(engine::Point(640, 400));
        qorSendGoInCommonCopy* copy = qorSendGoInCommonCopy::create();
        copy->setMapId(kMapB);
        copy->setDefTilex(2);
        copy->setDefTiley(2);
        copy->setCopyName("Hall");
        shared->setCommonCopy(copy);
        shared->m_nCopyType = 1;  // the copy kind the copy screens leave
        return enter();
    }
    // Enters map 5 as the world boss map.
    SceneLoader* enterWorldBoss() {
        qorSharedData::sharedData()->m_nCopyType = 2;
        return enter();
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

}  // namespace
}  // namespace scenetest
