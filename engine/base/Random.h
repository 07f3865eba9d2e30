// The one seeded pseudo-random generator: a 48-bit linear congruential
// generator with the lrand48 family's constants, so a seed gives the same
// sequence as that family. The host seeds it with the time, tests with a constant.
#pragma once

#include <cstdint>

namespace engine {
namespace random {

// Seeds like srand48: the high 32 bits of the state are the seed.
void srand48(int32_t seed);
// Next value in [0, 2^31), like lrand48.
int32_t lrand48();
// Next value in [0, 1), like drand48.
double uniform();

}  // namespace random
}  // namespace engine
