// A small seeded random source for the synthesiser: the same seed gives the same noise on every run
// and every machine, which keeps the generated sounds byte-identical.
#pragma once

#include <cstdint>

namespace soundgen {

class Rng {
public:
    /// A generator whose sequence is fixed by seed (any value, 0 included).
    explicit Rng(std::uint64_t seed) : m_state(seed) {}

    /// The next 32 random bits (splitmix64, upper half).
    std::uint32_t nextU32();
    /// A uniform value in [0, 1).
    float uniform() { return static_cast<float>(nextU32() >> 8) * (1.0f / 16777216.0f); }
    /// A uniform value in [-1, 1).
    float bipolar() { return uniform() * 2.0f - 1.0f; }

private:
    std::uint64_t m_state;
};

} // namespace soundgen
