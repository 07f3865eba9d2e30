#include "gameunit/Role.h"

#include "engine/base/Array.h"
#include "gameunit/Task.h"

namespace TOVRA {

Task* Role::s_pAcceptMainTask = nullptr;

Role::Role() : m_pBagItems(new engine::Array()) {}

Role::~Role() {
    m_pBagItems->release();
    if (m_pMercenaryList != nullptr) m_pMercenaryList->release();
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

void Role::replaceArray(engine::Array*& slot, engine::Array* array) {
    if (array == slot) return;
    if (array != nullptr) array->retain();
    if (slot != nullptr) slot->release();
    slot = array;
}

void Role::setBagItemList(engine::Array* items) {
    replaceArray(m_pBagItems, items != nullptr ? items : engine::Array::create());
}

void Role::setMercenaryList(engine::Array* mercenaries) {
    replaceArray(m_pMercenaryList, mercenaries);
}

}  // namespace TOVRA
