#include "gameunit/Role.h"

#include "engine/base/Array.h"
#include "gameunit/Task.h"

namespace TOVRA {

Task* Role::s_pAcceptMainTask = nullptr;

Role::Role() : m_pBagItems(new engine::Array()) {}

Role::~Role() {
    m_pBagItems->release();
}

Role* Role::shareRole() {
    static Role s_role;
    return &s_role;
}

Task* Role::getAcceptMainTask() {
    return s_pAcceptMainTask;
}

void Role::setAcceptMainTask(Task* task) {
    if (task == s_pAcceptMainTask) return;
    if (task != nullptr) task->retain();
    if (s_pAcceptMainTask != nullptr) s_pAcceptMainTask->release();
    s_pAcceptMainTask = task;
}

}  // namespace TOVRA
