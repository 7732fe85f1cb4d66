// The game's random source: the POSIX 48-bit linear congruential generator, with the same default
// sequence as an unseeded lrand48, kept in our own state so runs replay tick for tick.
#pragma once

#include <cstdint>

namespace Verdania {

class CRand48 {
public:
    /// State of a generator nobody has seeded.
    static constexpr std::uint64_t kUnseededState = 0x1234ABCD330EULL;

    /// Restarts the sequence from a seed, as srand48 does (only the low 32 bits of seed count).
    void Seed(long seed);
    /// Restarts the unseeded default sequence.
    void Reset() { miState = kUnseededState; }
    /// Next value in 0 .. 2^31 - 1.
    long Next();

private:
    std::uint64_t miState = kUnseededState;
};

} // namespace Verdania
