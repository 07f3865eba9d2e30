/*
 * Adds no update of its own; clone and reverse both build a fresh delay of equal length.
 */
#include "engine/actions/Delay.h"

namespace engine {

Delay* Delay::create(float duration) {
    Delay* a = new Delay();
    a->initWithDuration(duration);
    return autoreleased(a);
}

Delay* Delay::clone() const {
    return create(getDuration());
}

Delay* Delay::reverse() const {
    return create(getDuration());
}

}  // namespace engine
