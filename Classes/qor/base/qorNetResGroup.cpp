#include "qor/base/qorNetResGroup.h"

qorNetResGroup* qorNetResGroup::create() {
    qorNetResGroup* pGroup = new qorNetResGroup();
    pGroup->autorelease();
    return pGroup;
}

qorNetResGroup::qorNetResGroup()
    : m_pTarget(nullptr), m_pCallFunc(nullptr), m_nGroupID(0), m_bIsPushEnd(false), m_nResCount(0) {}

qorNetResGroup::~qorNetResGroup() {
    setTarget(nullptr);
}

void qorNetResGroup::setTarget(engine::Object* pTarget) {
    if (pTarget == m_pTarget) {
        return;
    }
    if (pTarget != nullptr) {
        pTarget->retain();
    }
    if (m_pTarget != nullptr) {
        m_pTarget->release();
    }
    m_pTarget = pTarget;
}

int qorNetResGroup::addResCount() {
    return ++m_nResCount;
}

bool qorNetResGroup::releaseResCount() {
    if (m_nResCount > 0) {
        --m_nResCount;
    }
    if (m_nResCount < 1 && m_bIsPushEnd) {
        if (m_pTarget != nullptr && m_pCallFunc != nullptr) {
            engine::Object* pTarget = m_pTarget;
            pTarget->retain();
            (pTarget->*m_pCallFunc)(m_nGroupID);
            pTarget->release();
        }
        return true;
    }
    return false;
}
