// The role's own network handler, the main star level request and the reset
// before a login.
#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "STAR.h"
#include "TASK.h"
#include "engine/base/Array.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorSharedData.h"

namespace TOVRA {

bool Role::handleSegment(AbstractData* msg) {
    if (msg == nullptr) return false;
    if (msg->getMainType() == 75 && msg->getSubType() == 7) {
        auto* pStar = static_cast<STAR_SendMainStarLevel*>(msg);
        m_nMainStarLevel = pStar->getLevel();
        m_nMainStarLightCount = pStar->getLightStarCount();
        return true;
    }
    if (msg->getMainType() == 19 && msg->getSubType() == 17) {
        qorSharedData* pShared = qorSharedData::sharedData();
        if (!pShared->getIsRoleGetTaskList()) return false;
        DynArray<signed char> block = static_cast<TASK_SendCanAcceptTaskList*>(msg)->getToBytes();
        if (block.length() <= 0) return false;
        ByteArrayInputStream source(block);
        DataInputStream in(&source, false);
        const int count = in.readShort();
        Task* pPicked = nullptr;
        for (int i = 0; i < count && pPicked == nullptr; ++i) {
            Task* pTask = Task::create();
            // A cut record ends the list.
            if (!pTask->load(&in)) break;
            if (pTask->isMainTask()) pPicked = pTask;
        }
        setLastMainTask(getCurMainTask());
        setCurMainTask(pPicked);
        pShared->setIsRoleGetTaskList(false);
        return false;
    }
    return false;
}

void Role::rSTAR_GetMainStarLevel() {
    qorNetConnect::sharedNetConnect()->sendRequest(new STAR_GetMainStarLevel());
}

void Role::freeResource() {
    setLastMainTask(nullptr);
    setCurMainTask(nullptr);
    safeDeleteAnimatePlayer(m_pCartoonPlayer);
    qorSharedData::sharedData()->setIsRoleGetTaskList(false);
}

}  // namespace TOVRA
