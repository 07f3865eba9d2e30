/*
 * Stores six orbit parameters beside the duration and never applies them to the target.
 */
#include "engine/actions/Orbit.h"

namespace engine {

Orbit* Orbit::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                     float angleX, float deltaAngleX) {
    Orbit* a = new Orbit();
    a->initWithDuration(duration);
    // The array order must match create's parameter order, because clone passes the elements back
    // by index.
    const float params[6] = {radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX};
    for (int i = 0; i < 6; ++i) a->m_fParams[i] = params[i];
    return autoreleased(a);
}

Orbit* Orbit::clone() const {
    return create(getDuration(), m_fParams[0], m_fParams[1], m_fParams[2], m_fParams[3], m_fParams[4],
                  m_fParams[5]);
}

}  // namespace engine
