/*
 * Gives fades their access to the target's opacity and their float-to-byte conversion.
 */
#include "engine/actions/FadeAction.h"

#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

namespace engine {

Tintable* FadeAction::tintTarget() const {
    // Null when the target is not a Tintable, so callers must check.
    return dynamic_cast<Tintable*>(m_pTarget);
}

unsigned char FadeAction::toOpacity(float value) {
    if (value <= 0.0f) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<unsigned char>(value);
}

}  // namespace engine
