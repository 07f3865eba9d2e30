// The one rule for a price the client reckons or shows from server numbers:
// the sum or product is reckoned in 64 bits, and only a result above 0 and
// within what a diamond or gold count holds (INT32_MAX) is a price. Anything
// else is no price: nothing is shown for it and nothing is offered.
#pragma once

#include <cstdint>
#include <optional>

namespace qorPrice {

// The value as a price, or none when it is 0 or below or past INT32_MAX.
std::optional<int32_t> of(int64_t value);
// count x each, none when either factor is 0 or below or the product is no price.
std::optional<int32_t> times(int64_t count, int64_t each);
// Every started step of the amount paid in full: ceil(amount / step) x fee;
// none when the step, the fee or the amount is 0 or below, or the result is no price.
std::optional<int32_t> perStartedStep(int64_t amount, int64_t step, int64_t fee);

}  // namespace qorPrice
