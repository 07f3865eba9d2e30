// The task messages that no screen took: progress of a task or of one of its
// goals, and a task added, replaced or removed.
#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "TASK.h"
#include "engine/base/Log.h"
#include "gameunit/Requirement.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "qor/base/qorSharedData.h"

namespace TOVRA {

namespace {

void applyProgress(const TASK_TaskProgress& progress) {
    const signed char state = progress.getState();
    if (state == -1) return;
    const int id = progress.getId();
    const bool wholeTask = progress.getCurrCount() == -1;
    const int taskId = wholeTask ? id : static_cast<int>(static_cast<uint32_t>(id) >> 16);
    Task* task = Role::shareRole()->findTask(taskId);
    if (task == nullptr) return;
    if (wholeTask) {
        task->setState(state);
        task->m_strFinishText = progress.getMsg();
        if (state == 3) {
            task->m_uCompleted = 1;
            if (!task->finishNeedNpc() && task->m_nStyle != 5) qorSharedData::sharedData()->setFinishTask(task);
            if (progress.getEndMapId() != -1) {
                task->m_nCompleteMapId = progress.getEndMapId();
                task->m_nCompleteX = progress.getEndMapX();
                task->m_nCompleteY = progress.getEndMapY();
                task->m_strCompleteName = task->m_strName;
            }
        }
        Task::updateGlobalData();
        return;
    }
    Requirement* requirement = task->findCondition(id & 0xFFFF);
    if (requirement == nullptr) return;
    requirement->m_nDoneCount = progress.getCurrCount();
    requirement->m_cState = state;
    Task::updateGlobalData();
}

void applySendTask(const TASK_SendTask& message) {
    Role* role = Role::shareRole();
    if (message.getRemove() != 0) {
        role->removeTask(message.getTaskId(), false);
        return;
    }
    DynArray<signed char> data = message.getData();
    ByteArrayInputStream source(data);
    DataInputStream in(&source, false);
    Task* task = Task::create();
    if (!task->load(&in)) {
        // A record cut short or with a plot condition of an unknown kind
        // would add a task with parts missing: the role keeps what it held.
        engine::log("Task: the record of task %d could not be read whole; not added", message.getTaskId());
        return;
    }
    role->addTask(task);
}

}  // namespace

bool Task::handleCommonProtocol(AbstractData* msg) {
    if (msg == nullptr || msg->getMainType() != 19) return false;
    if (msg->getSubType() == 12) {
        if (auto* progress = dynamic_cast<TASK_TaskProgress*>(msg)) applyProgress(*progress);
        return true;
    }
    if (msg->getSubType() == 2) {
        if (auto* sendTask = dynamic_cast<TASK_SendTask*>(msg)) applySendTask(*sendTask);
        return true;
    }
    return false;
}

}  // namespace TOVRA
