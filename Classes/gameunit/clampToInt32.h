// Sums and differences of server values are taken in 64 bits and kept within
// the int32 range.
#pragma once

#include <cstdint>
#include <limits>

namespace TOVRA {

inline int32_t clampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace TOVRA
