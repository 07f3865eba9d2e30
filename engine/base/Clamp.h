// Floats to whole numbers when the float may hold anything (a value read from
// a file or a message, or computed from one): truncated toward zero and held
// inside the target type's range, NaN giving 0. A plain cast of a float
// outside the target's range is undefined; every such cast goes through here.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

template <typename Int = int32_t>
Int clampToInt(double value) {
    static_assert(std::is_integral<Int>::value, "clampToInt makes integers");
    if (std::isnan(value)) return 0;
    // The limits as doubles: the lowest is exact, the highest may round up, so
    // anything at or above it takes the highest value.
    constexpr double kLowest = double(std::numeric_limits<Int>::lowest());
    constexpr double kHighest = double(std::numeric_limits<Int>::max());
    if (value <= kLowest) return std::numeric_limits<Int>::lowest();
    if (value >= kHighest) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

}  // namespace engine
