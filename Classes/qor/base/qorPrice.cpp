#include "qor/base/qorPrice.h"

namespace qorPrice {

std::optional<int32_t> of(int64_t value) {
    if (value <= 0 || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<int32_t> times(int64_t count, int64_t each) {
    // Two factors up to INT32_MAX each stay far inside 64 bits; larger ones are no price at all.
    if (count <= 0 || each <= 0 || count > INT32_MAX || each > INT32_MAX) return std::nullopt;
    return of(count * each);
}

std::optional<int32_t> perStartedStep(int64_t amount, int64_t step, int64_t fee) {
    if (amount <= 0 || step <= 0) return std::nullopt;
    if (amount > INT32_MAX || step > INT32_MAX) return std::nullopt;
    const int64_t steps = amount / step + (amount % step != 0 ? 1 : 0);
    return times(steps, fee);
}

}  // namespace qorPrice
