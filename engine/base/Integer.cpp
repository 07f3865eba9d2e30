/*
 * Boxes an int as an autoreleased object; a caller that keeps it must retain it.
 */
#include "engine/base/Integer.h"

namespace engine {

Integer* Integer::create(int value) {
    Integer* result = new Integer(value);
    result->autorelease();
    return result;
}

}  // namespace engine
