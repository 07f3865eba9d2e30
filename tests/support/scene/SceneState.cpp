/*
 * Brings the singletons that map scene tests share back to a known start, so that one test does
 * not see what another left. resetSharedSceneState touches flags and pointers only;
 * releaseSceneModel calls it in the middle of a wider teardown whose order matters.
 */
#include "support/scene/SceneState.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/texture/Textures.h"
#include "gameunit/Role.h"
#include "qor/base/qorAudio.h"
#include "qor/sptMap/qorAsyncDecodePng.h"
#include "qor/sptMap/qorPngResPool.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniTexturePool.h"
#include "qor/sptMap/qorSptMapPool.h"
#include "support/records/RoleModel.h"
#include "qor/base/qorSharedData.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/task/qorPlotManager.h"

namespace scenesupport {

// Clears the shared pointers as well as the flags, so nothing set by an earlier test is reached
// through them.
void resetSharedSceneState() {
    qorSharedData* shared = qorSharedData::sharedData();
    shared->setCopyDetail(nullptr);
    shared->setCommonCopy(nullptr);
    shared->m_nCopyType = 0;
    shared->setIsNeedReflashNpc(false);
    shared->setHaveTaskFinish(false);
    shared->setHaveReceiveTask(false);
    shared->setScenePopType(0);
    shared->setFinishTask(nullptr);
    shared->setNewAcceptTask(nullptr);
    shared->setBattleMaster(nullptr);
    shared->setIsLoadedCopy(false);
    shared->setIsReplayBackgroundMusic(false);
    qorPlotManager::setIsPlotShowing(false);
    xpGuideManagement::sharedXpGuideManagement()->setFirstLayerExist(false);
    TOVRA::Role::shareRole()->setSceneValue(TOVRA::Role::kStartSceneValue);
}

void releaseSceneModel() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // The role is a singleton and outlives the scene, so it has to leave its parent before the
    // next test places it again.
    role->removeFromParent();
    // The figure goes before the pools and textures it was built from.
    role->safeDeleteAnimatePlayer(role->m_pCartoonPlayer);
    records::clearRoleModel();
    resetSharedSceneState();
    qorAsyncDecodePng::purgeSharedAsyncDecodePng();
    // Objects waiting for autorelease are let go here, before the pools and textures they may
    // still use are emptied.
    engine::PoolManager::drainMainPool();
    qorSptMapPool::sharedQorSptMapPool()->createMapPngPool(0);
    qorPngResPool::sharedPngResPool()->initWithFile("");
    qorSptAniPool::purgeSharedQorSptAniPool();
    qorSptAniTexturePool::sharedTexturePool()->removeAllTextures();
    engine::Textures::getInstance().setImageLoader(nullptr);
    qorAudio::sharedEngine()->end();
    engine::AudioEngine::getInstance()->reset();
}

}  // namespace scenesupport
