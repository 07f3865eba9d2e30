#include "support/scene/SceneState.h"

#include "gameunit/Role.h"
#include "qor/base/qorSharedData.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/task/qorPlotManager.h"

namespace scenesupport {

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

}  // namespace scenesupport
