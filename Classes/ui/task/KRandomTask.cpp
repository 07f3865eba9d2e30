#include "ui/task/KRandomTask.h"

#include "gameunit/Task.h"
#include "gameunit/assignRetained.h"

TOVRA::Task* KRandomTask::s_pLastTask = nullptr;
int KRandomTask::s_nCount = 0;

void KRandomTask::gotoTaskEnterance(TOVRA::Task* task) {
    TOVRA::assignRetained(s_pLastTask, task);
    ++s_nCount;
}

void KRandomTask::resetEnterance() {
    TOVRA::assignRetained(s_pLastTask, static_cast<TOVRA::Task*>(nullptr));
    s_nCount = 0;
}
