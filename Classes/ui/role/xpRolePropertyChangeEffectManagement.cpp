#include "ui/role/xpRolePropertyChangeEffectManagement.h"

#include "engine/scene/Node.h"

xpRolePropertyChangeEffectManagement*
xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement() {
    static xpRolePropertyChangeEffectManagement s_manager;
    return &s_manager;
}

void xpRolePropertyChangeEffectManagement::initRoleLevelUpEffext() {
    if (m_pEffectNode != nullptr) {
        m_pEffectNode->removeFromParentAndCleanup(true);
        m_pEffectNode->release();
    }
    m_pEffectNode = engine::Node::create();
    m_pEffectNode->retain();
}

void xpRolePropertyChangeEffectManagement::showProperChange() {
    m_vQueued.clear();
    ++m_nShowCount;
}

void xpRolePropertyChangeEffectManagement::clearChanges() {
    m_vQueued.clear();
    m_nShowCount = 0;
}
