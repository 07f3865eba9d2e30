/*
 * Returns the held parts on destruction; unloading precedes release, which may destroy the part.
 */
#include "qor/sptMap/qorSptAnimation.h"

#include "qor/sptMap/qorSptAniWCO.h"

qorSptAnimation::qorSptAnimation() : m_uIwcoId(0) {}

qorSptAnimation::~qorSptAnimation() {
    for (qorSptAniWCO* pPart : m_vUsedParts) {
        pPart->unLoadWCO();
        pPart->release();
    }
    m_vUsedParts.clear();
    m_vUsedEquipKeys.clear();
}
