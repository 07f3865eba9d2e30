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

void xpRolePropertyChangeEffectManagement::sortLevelPropertyChange(bool levelUp) {
    m_bIsLevelUp = levelUp;
    std::vector<std::pair<int, int> >& target = levelUp ? m_vLevelList : m_vShowList;
    target.insert(target.end(), m_vQueued.begin(), m_vQueued.end());
}

void xpRolePropertyChangeEffectManagement::clearSortedChanges() {
    m_vLevelList.clear();
    m_vShowList.clear();
    m_bIsLevelUp = false;
    m_bNeedShowLevelUp = false;
}
