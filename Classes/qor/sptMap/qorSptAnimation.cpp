#include "qor/sptMap/qorSptAnimation.h"

#include "qor/sptMap/qorSptAniPool.h"

qorSptAnimation::qorSptAnimation() : m_uIwcoId(0) {}

qorSptAnimation::~qorSptAnimation() {
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    for (unsigned int uKey : m_vUsedEquipKeys) {
        pPool->opeartorResourceByAni(m_uIwcoId, m_strAniName, uKey, false);
    }
    m_vUsedEquipKeys.clear();
}
