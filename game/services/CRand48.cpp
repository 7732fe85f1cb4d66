// The 48-bit random generator.
#include "game/services/CRand48.h"

namespace Verdania {

namespace {
// Advances a 48-bit state by multiply, add and mask, handing out its upper 31 bits.
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xBULL;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;
} // namespace

void CRand48::Seed(long seed) {
    // Seed 1 gives state 0x1330E; the cast drops higher bits.
    miState = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 16) | 0x330EULL;
}

long CRand48::Next() {
    miState = (kMultiplier * miState + kIncrement) & kMask;
    return static_cast<long>(miState >> 17);
}

} // namespace Verdania
