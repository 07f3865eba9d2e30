/*
 * Stores a target object, one of its member functions and an index, and calls that member on
 * request. The target stays retained until it is replaced or the handler is destroyed.
 */
#include "ui/zhuangbei/EquipmentCleanHandler.h"

#include "gameunit/assignRetained.h"

EquipmentCleanHandler* EquipmentCleanHandler::create() {
    EquipmentCleanHandler* handler = new EquipmentCleanHandler();
    handler->init();
    handler->autorelease();
    return handler;
}

EquipmentCleanHandler::~EquipmentCleanHandler() {
    TOVRA::assignRetained(m_pTarget, static_cast<engine::Object*>(nullptr));
}

bool EquipmentCleanHandler::init() {
    TOVRA::assignRetained(m_pTarget, static_cast<engine::Object*>(nullptr));
    m_pFunc = nullptr;
    m_nIndex = -1;
    return true;
}

bool EquipmentCleanHandler::initWithTarget(engine::Object* target, SEL_PanelCleanFunc func, int index) {
    if (target == nullptr || func == nullptr) return false;
    TOVRA::assignRetained(m_pTarget, target);
    m_pFunc = func;
    m_nIndex = index;
    return true;
}

void EquipmentCleanHandler::excute() {
    if (m_pTarget == nullptr || m_pFunc == nullptr) return;
    // A local pointer and an extra retain keep the target alive through the call, even if the call
    // releases this handler and its own reference.
    engine::Object* target = m_pTarget;
    target->retain();
    (target->*m_pFunc)();
    target->release();
}
