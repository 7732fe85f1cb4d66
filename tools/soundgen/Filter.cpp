// Trapezoidal (zero-delay feedback) state-variable filter: stays stable however fast the cutoff moves.
#include "tools/soundgen/Filter.h"

#include "tools/soundgen/Signal.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Runs each sample through two integrators whose states, m_ic1 and m_ic2, carry over between
// calls. setCutoff() rewrites only the coefficients, so a sweep carries on from the same state.
Filter::Filter(FilterMode mode, float cutoffHz, float q) : m_mode(mode), m_k(1.0f / std::max(q, 0.1f)) {
    setCutoff(cutoffHz);
}

void Filter::setCutoff(float cutoffHz) {
    // The tangent below runs off to infinity at half the sample rate; stopping at 0.45 holds m_g
    // to about 6.3.
    float hz = std::clamp(cutoffHz, 10.0f, kSampleRate * 0.45f);
    m_g = std::tan(3.14159265f * hz / kSampleRate);
    m_a1 = 1.0f / (1.0f + m_g * (m_g + m_k));
    m_a2 = m_g * m_a1;
    m_a3 = m_g * m_a2;
}

float Filter::process(float in) {
    float v3 = in - m_ic2;
    float v1 = m_a1 * m_ic1 + m_a2 * v3;
    float v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
    m_ic1 = 2.0f * v1 - m_ic1;
    m_ic2 = 2.0f * v2 - m_ic2;
    switch (m_mode) {
    case FilterMode::LowPass:
        return v2;
    case FilterMode::BandPass:
        return v1;
    case FilterMode::HighPass:
        return in - m_k * v1 - v2;
    }
    return v2;
}

} // namespace soundgen
