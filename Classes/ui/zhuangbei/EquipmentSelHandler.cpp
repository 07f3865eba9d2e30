/*
 * Stores a target object, one of its member functions and an index, and passes a make id and an
 * owner id to that member on request. The target stays retained until it is replaced or the
 * handler is destroyed.
 */
#include "ui/zhuangbei/EquipmentSelHandler.h"

#include "gameunit/assignRetained.h"

EquipmentSelHandler* EquipmentSelHandler::create() {
    EquipmentSelHandler* handler = new EquipmentSelHandler();
    handler->init();
    handler->autorelease();
    return handler;
}

EquipmentSelHandler::~EquipmentSelHandler() {
    TOVRA::assignRetained(m_pTarget, static_cast<engine::Object*>(nullptr));
}

bool EquipmentSelHandler::init() {
    TOVRA::assignRetained(m_pTarget, static_cast<engine::Object*>(nullptr));
    m_pFunc = nullptr;
    m_nIndex = -1;
    return true;
}

bool EquipmentSelHandler::initWithTarget(engine::Object* target, SEL_EquipmentSelFunc func, int index) {
    // A refused call changes nothing, so a target and member set earlier stay in force.
    if (target == nullptr || func == nullptr) return false;
    TOVRA::assignRetained(m_pTarget, target);
    m_pFunc = func;
    m_nIndex = index;
    return true;
}

void EquipmentSelHandler::excute(int makeId, int ownerId) {
    if (m_pTarget == nullptr || m_pFunc == nullptr) return;
    // The tab may let go of the panel inside the call.
    engine::Object* target = m_pTarget;
    target->retain();
    (target->*m_pFunc)(makeId, ownerId);
    // Goes through the local, because m_pTarget may no longer be readable after the call.
    target->release();
}
