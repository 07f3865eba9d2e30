#include "ui/task/KRandomTask.h"

#include "gameunit/Requirement.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "qor/base/qorGameMgr.h"
#include "ui/zhuangbei/xpZhuangBei.h"

namespace {

constexpr int kTaskFinished = 3;

// Opens the forging screen at once on that tab.
void openForging(int tab) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->pushLayerAtOnce("xpZhuangBei", 1, false);
    if (auto* forging = dynamic_cast<xpZhuangBei*>(manager->getLayer("xpZhuangBei"))) {
        forging->OpenTargetPanel(tab, -1);
    }
}

}  // namespace

bool KRandomTask::isRandomTaskFinish() {
    TOVRA::Task* task = TOVRA::Role::shareRole()->getRandomTask();
    return task != nullptr && task->getState() == kTaskFinished;
}

void KRandomTask::gotoTaskEnterance(TOVRA::Task* task) {
    if (task == nullptr) return;
    TOVRA::Requirement* requirement = task->findConditionTranRtReq();
    if (requirement == nullptr) return;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    switch (requirement->m_cKind) {
        case 11:
            manager->pushLayer("KPvpArenaChallengeLayer", 0, false);
            break;
        case 12:
        case 13:
            TOVRA::Role::autoSearch(task, true);
            break;
        case 14:
            openForging(2);
            break;
        case 15:
            openForging(0);
            break;
        case 16:
            manager->pushLayer("xpBeiBao", 0, false);
            break;
        case 17:
            manager->pushLayer("xpSkillLayer", 0, false);
            break;
        default:
            break;
    }
}
