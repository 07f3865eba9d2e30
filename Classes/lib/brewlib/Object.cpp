/*
 * Hashes an object by its address narrowed to int, so distinct objects may share a value.
 */
#include "Object.h"

int Object::hashCode() {
    return static_cast<int>(reinterpret_cast<intptr_t>(this));
}
