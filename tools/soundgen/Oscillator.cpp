// Naive waves with a polynomial band-limited step at each discontinuity (PolyBLEP), enough to keep
// saw and pulse leads clean at 44.1 kHz without tables.
#include "tools/soundgen/Oscillator.h"

#include "tools/soundgen/Signal.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr float kTwoPi = 6.283185307179586f;

// Correction for a unit step at phase 0 spread over one sample either side of it.
float polyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

} // namespace

void Oscillator::setDuty(float duty) {
    m_duty = std::clamp(duty, 0.05f, 0.95f);
}

float Oscillator::next(float hz) {
    float dt = std::clamp(hz / kSampleRate, 0.0f, 0.45f);
    float out = 0.0f;
    switch (m_wave) {
    case Wave::Sine:
        out = std::sin(kTwoPi * m_phase);
        break;
    case Wave::Triangle:
        out = m_phase < 0.5f ? 4.0f * m_phase - 1.0f : 3.0f - 4.0f * m_phase;
        break;
    case Wave::Saw:
        out = 2.0f * m_phase - 1.0f - polyBlep(m_phase, dt);
        break;
    case Wave::Pulse: {
        out = m_phase < m_duty ? 1.0f : -1.0f;
        out += polyBlep(m_phase, dt);
        float fall = m_phase - m_duty;
        if (fall < 0.0f) {
            fall += 1.0f;
        }
        out -= polyBlep(fall, dt);
        break;
    }
    }
    m_phase += dt;
    if (m_phase >= 1.0f) {
        m_phase -= 1.0f;
    }
    return out;
}

} // namespace soundgen
