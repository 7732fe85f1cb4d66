// A resonant state-variable filter (low, band and high pass from one state) for shaping noise into
// hisses, thumps and crunches and for softening bright voices.
#pragma once

namespace soundgen {

enum class FilterMode { LowPass, BandPass, HighPass };

class Filter {
public:
    /// A filter of the given mode with its cutoff in hz and resonance q (0.5 gentle, 5+ ringing).
    Filter(FilterMode mode, float cutoffHz, float q = 0.707f);

    /// Moves the cutoff (clamped below the Nyquist rate); cheap enough to call every sample for sweeps.
    void setCutoff(float cutoffHz);
    /// Filters one sample.
    float process(float in);

private:
    FilterMode m_mode;
    float m_k;
    float m_g = 0.0f;
    float m_a1 = 0.0f, m_a2 = 0.0f, m_a3 = 0.0f;
    float m_ic1 = 0.0f, m_ic2 = 0.0f;
};

} // namespace soundgen
