// A phase-accumulating oscillator for tones: sine, triangle, and band-limited saw and pulse waves
// (so high notes do not fold back into harsh alias whistles).
#pragma once

namespace soundgen {

enum class Wave { Sine, Triangle, Saw, Pulse };

class Oscillator {
public:
    /// An oscillator of the given wave; duty is the high fraction of a pulse (0.5 is a square).
    explicit Oscillator(Wave wave, float duty = 0.5f, float startPhase = 0.0f)
        : m_wave(wave), m_duty(duty), m_phase(startPhase) {}

    /// The next sample (-1..1) at frequency hz, then advances the phase by one sample.
    float next(float hz);
    /// Changes the pulse duty for the following samples (clamped to 0.05..0.95).
    void setDuty(float duty);

private:
    Wave m_wave;
    float m_duty;
    float m_phase; // 0..1
};

} // namespace soundgen
