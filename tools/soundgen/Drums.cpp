// Kick: a sine falling in pitch; snare: tone plus band-passed noise; hats and shaker: high-passed
// noise of different lengths; clap: three quick noise bursts and a tail.
#include "tools/soundgen/Drums.h"

#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Rng.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// The pitch starts at 158 Hz and sinks towards 48 Hz; after 0.03 s it is near 88 Hz.
Signal kick() {
    Signal out = Signal::ofSeconds(0.4f);
    Oscillator body(Wave::Sine);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        float hz = 48.0f + 110.0f * std::exp(-t / 0.03f);
        // The 1 ms ramp starts the hit from silence, which avoids a click.
        float amp = std::min(1.0f, t / 0.001f) * std::exp(-t / 0.12f);
        // tanh flattens the peaks of the sine. It comes before the envelope, so the tone keeps its
        // colour as the hit fades.
        out[n] = std::tanh(1.6f * body.next(hz)) * amp * 0.9f;
    }
    return out;
}

// The noise outlasts the tone: at 0.1 s the tone's level is down to about 0.04 and the noise's is
// still about 0.22.
Signal snare(Rng& rng) {
    Signal out = Signal::ofSeconds(0.3f);
    Oscillator tone(Wave::Triangle);
    Filter noise(FilterMode::BandPass, 3200.0f, 0.7f);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        float s = 0.5f * tone.next(190.0f - 30.0f * t) * std::exp(-t / 0.04f);
        s += 0.9f * noise.process(rng.bipolar()) * std::exp(-t / 0.07f);
        out[n] = s * 0.7f;
    }
    return out;
}

// decay is the time in which the level falls to about 37%. Keep seconds at several times decay, or
// the end is cut off audibly: the closed hat's 0.06 s is five decays, which leaves under 1%.
Signal noiseHit(Rng& rng, float seconds, float decay, float highPass, float gain) {
    Signal out = Signal::ofSeconds(seconds);
    Filter filter(FilterMode::HighPass, highPass, 0.8f);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        out[n] = filter.process(rng.bipolar()) * std::exp(-t / decay) * gain;
    }
    return out;
}

Signal clap(Rng& rng) {
    Signal out = Signal::ofSeconds(0.35f);
    Filter filter(FilterMode::BandPass, 1400.0f, 1.2f);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        // Three hands a hair apart, then the room.
        float burst = std::fmod(t, 0.011f) < 0.004f && t < 0.033f ? 1.0f : 0.0f;
        // The bursts sound at 0-4, 11-15 and 22-26 ms with silence between; at 33 ms the tail
        // enters at full level and dies away.
        float env = t < 0.033f ? burst : std::exp(-(t - 0.033f) / 0.08f);
        out[n] = filter.process(rng.bipolar()) * env * 1.2f;
    }
    return out;
}

// Falls from 170 Hz towards 110 Hz, more slowly than the kick, and uses no noise.
Signal tom() {
    Signal out = Signal::ofSeconds(0.45f);
    Oscillator body(Wave::Sine);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        float hz = 110.0f + 60.0f * std::exp(-t / 0.05f);
        out[n] = body.next(hz) * std::exp(-t / 0.15f) * 0.8f;
    }
    return out;
}

Signal rim(Rng& rng) {
    Signal out = Signal::ofSeconds(0.06f);
    Oscillator click(Wave::Sine);
    Filter noise(FilterMode::HighPass, 2000.0f);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        out[n] = (click.next(1700.0f) + 0.4f * noise.process(rng.bipolar())) * std::exp(-t / 0.008f) * 0.6f;
    }
    return out;
}

} // namespace

// Each noisy drum advances rng, so with a shared generator a hit's noise depends on the hits made
// before it. Kick and tom leave rng untouched.
Signal Drums::hit(Drum drum, float velocity, Rng& rng) {
    Signal out;
    switch (drum) {
    case Drum::Kick:
        out = kick();
        break;
    case Drum::Snare:
        out = snare(rng);
        break;
    case Drum::ClosedHat:
        out = noiseHit(rng, 0.06f, 0.012f, 7000.0f, 0.35f);
        break;
    case Drum::OpenHat:
        out = noiseHit(rng, 0.3f, 0.09f, 6500.0f, 0.3f);
        break;
    case Drum::Clap:
        out = clap(rng);
        break;
    case Drum::Shaker:
        out = noiseHit(rng, 0.08f, 0.025f, 5000.0f, 0.22f);
        break;
    case Drum::Tom:
        out = tom();
        break;
    case Drum::Rim:
        out = rim(rng);
        break;
    }
    // Velocity changes only the loudness, not the tone, and is not clamped here.
    out.scale(velocity);
    return out;
}

} // namespace soundgen
