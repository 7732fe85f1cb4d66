// The note shape shared by every voice and effect.
#include "tools/soundgen/Envelope.h"

#include <cmath>

namespace soundgen {

float Envelope::levelWhileHeld(float t) const {
    if (t < m_attack) {
        return t / m_attack;
    }
    float d = t - m_attack;
    return m_sustain + (1.0f - m_sustain) * std::exp(-d / m_decay);
}

float Envelope::at(float t, float heldSeconds) const {
    if (t < 0.0f) {
        return 0.0f;
    }
    if (t <= heldSeconds) {
        return levelWhileHeld(t);
    }
    return levelWhileHeld(heldSeconds) * std::exp(-(t - heldSeconds) / m_release);
}

} // namespace soundgen
