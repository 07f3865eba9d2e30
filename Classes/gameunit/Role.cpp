#include "gameunit/Role.h"

#include "engine/base/Array.h"
#include "gameunit/Task.h"

namespace TOVRA {

Task* Role::s_pAcceptMainTask = nullptr;

Role::Role() : m_pBagItems(new engine::Array()) {
    m_cClassType = kRole;
    go(-100, -100);
    setDir(1);
}

Role::~Role() {
    m_pBagItems->release();
    if (m_pMercenaryList != nullptr) m_pMercenaryList->release();
}

Role* Role::shareRole() {
    // Kept for the whole run; a node, so it lives on the heap.
    static Role* s_pRole = new Role();
    return s_pRole;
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
