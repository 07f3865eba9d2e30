/*
 * Starts a placeholder with key 0, which its pool then replaces.
 */
#include "qor/sptMap/qorSptAniTexture2D.h"

qorSptAniTexture2D::qorSptAniTexture2D() : m_uFrameKey(0) {
    setPremultipliedAlpha(true);
}

qorSptAniTexture2D::~qorSptAniTexture2D() {}
