// Splitmix64: tiny, fast and well mixed, with no library distribution whose output could differ.
#include "tools/soundgen/Rng.h"

namespace soundgen {

std::uint32_t Rng::nextU32() {
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 32);
}

} // namespace soundgen
