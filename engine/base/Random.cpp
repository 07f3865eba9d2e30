/*
 * Advances one 48-bit state, shared by all callers under a mutex, and derives each number from its
 * new value.
 */
#include "engine/base/Random.h"

#include <mutex>

namespace engine {
namespace random {

namespace {

constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask = (1ULL << 48) - 1;

std::mutex g_mutex;
uint64_t g_state = 0x1234ABCD330EULL;  // the family's state before any seed

uint64_t step() {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The product may wrap at 64 bits without harm, as only the low 48 are kept.
    g_state = (g_state * kMultiplier + kIncrement) & kMask;
    return g_state;
}

}  // namespace

void srand48(int32_t seed) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The cast through uint32_t stops a negative seed from spreading its sign. Seed 1 gives
    // 0x1330E.
    g_state = ((static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | 0x330EULL) & kMask;
}

int32_t lrand48() {
    // Dropping 17 of 48 bits leaves 31, so the result is never negative.
    return static_cast<int32_t>(step() >> 17);
}

double uniform() {
    // A double holds 48 bits exactly, so the largest quotient stays below 1.
    return static_cast<double>(step()) / static_cast<double>(1ULL << 48);
}

}  // namespace random
}  // namespace engine
