// Small synthesis recipes for each instrument. Levels are set so that the instruments sit together
// at velocity 1 without the sequencer having to know about them.
#include "tools/soundgen/Voice.h"

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Rng.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {

namespace {

// Synthesises one note as a mono Signal. Voice::render turns the MIDI number into a frequency,
// picks the instrument's recipe and scales the result by velocity. Each recipe sizes its output as
// the held time plus a tail, then fills it sample by sample from oscillators, filters and
// envelopes made for that call. Notes therefore share no state except the Rng, which only the
// pluck and the flute draw from.
constexpr float kTwoPi = 6.283185307179586f;

// A Karplus-Strong string: a ring of noise is read one period back, averaged with the previous
// read and written in again. The loop's length sets the pitch, and the averaging makes high
// partials die first.
Signal pluck(float hz, float held, float velocity, Rng& rng) {
    const float period = kSampleRate / hz;
    // At 440 Hz the period is 100.23 samples, so the read lies 99.73 behind the write and the
    // filter supplies the remaining 0.5.
    const float readDelay = period - 0.5f; // the averaging filter adds half a sample of delay
    const std::size_t ring = static_cast<std::size_t>(period) + 4;
    std::vector<float> line(ring, 0.0f);
    // A softened noise burst: brighter for harder plucks.
    Filter excite(FilterMode::LowPass, 1500.0f + 5000.0f * velocity);
    for (std::size_t i = 0; i < ring; ++i) {
        line[i] = excite.process(rng.bipolar());
    }
    Envelope env(0.001f, 1.0f, 1.0f, 0.06f);
    Signal out = Signal::ofSeconds(held + env.tailSeconds());
    const float damping = 0.9985f;
    float previous = 0.0f;
    std::size_t write = static_cast<std::size_t>(period) + 1;
    for (std::size_t n = 0; n < out.size(); ++n) {
        // The read position is fractional, so two neighbours are interpolated; rounding it would
        // put notes out of tune. With a ring of 104 and write at 10, 10 - 99.73 wraps to 14.27,
        // which blends slots 14 and 15.
        float pos = static_cast<float>(write) - readDelay;
        while (pos < 0.0f) {
            pos += static_cast<float>(ring);
        }
        std::size_t i0 = static_cast<std::size_t>(pos) % ring;
        std::size_t i1 = (i0 + 1) % ring;
        float frac = pos - std::floor(pos);
        float s = line[i0] + (line[i1] - line[i0]) * frac;
        float filtered = 0.5f * (s + previous);
        previous = s;
        // The loss applies once per trip round the ring, so high notes, which go round more often
        // each second, fade faster.
        line[write % ring] = filtered * damping;
        write = (write + 1) % ring;
        float t = static_cast<float>(n) / kSampleRate;
        out[n] = filtered * env.at(t, held) * 0.9f;
    }
    return out;
}

// held sets only the output's length, at least 1.15 seconds; the envelope gets a fixed 10 seconds
// instead. The two upper partials scale with velocity on top of the overall level, so harder
// strikes are brighter as well as louder.
Signal marimba(float hz, float held, float velocity) {
    Envelope body = Envelope::hit(0.002f, 0.35f);
    Signal out = Signal::ofSeconds(std::max(held, 0.25f) + 0.9f);
    Oscillator fundamental(Wave::Sine), overtone(Wave::Sine), knock(Wave::Sine);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        float s = fundamental.next(hz) * body.at(t, 10.0f);
        s += 0.35f * velocity * overtone.next(hz * 3.93f) * std::exp(-t / 0.05f);
        s += 0.25f * velocity * knock.next(hz * 9.0f) * std::exp(-t / 0.008f);
        out[n] = s * 0.8f;
    }
    return out;
}

Signal bell(float hz, float held) {
    Signal out = Signal::ofSeconds(std::max(held, 0.4f) + 1.6f);
    // A whole-number modulator keeps the partials harmonic so the bell carries a tune; one quiet
    // inharmonic partial that dies fast gives the glassy strike.
    Oscillator modulator(Wave::Sine), glass(Wave::Sine);
    float phase = 0.0f;
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        // Modulation decays faster than the level below (0.25 against 0.6 seconds), so the bell
        // starts bright and rings on as a nearly pure tone.
        float index = 1.6f * std::exp(-t / 0.25f);
        float mod = modulator.next(hz * 4.0f) * index;
        phase += hz / kSampleRate;
        // Wrapping to 0..1 keeps the float precise however long the note lasts.
        phase -= std::floor(phase);
        float s = std::sin(kTwoPi * phase + mod) + 0.3f * glass.next(hz * 2.76f) * std::exp(-t / 0.08f);
        float amp = std::min(1.0f, t / 0.002f) * std::exp(-t / 0.6f);
        out[n] = s * amp * 0.5f;
    }
    return out;
}

Signal lead(float hz, float held, float velocity) {
    Envelope env(0.012f, 0.25f, 0.7f, 0.09f);
    Signal out = Signal::ofSeconds(held + env.tailSeconds());
    Oscillator pulse(Wave::Pulse, 0.3f), lfo(Wave::Sine);
    Filter tone(FilterMode::LowPass, 1800.0f + 2200.0f * velocity, 0.8f);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        // Vibrato waits 0.18 seconds and grows over the next 0.25, so short notes stay straight.
        // At full depth it moves the pitch by 0.6%, about 10 cents.
        float vibrato = std::clamp((t - 0.18f) * 4.0f, 0.0f, 1.0f) * 0.006f * lfo.next(5.5f);
        float s = tone.process(pulse.next(hz * (1.0f + vibrato)));
        out[n] = s * env.at(t, held) * 0.45f;
    }
    return out;
}

Signal flute(float hz, float held, Rng& rng) {
    Envelope env(0.05f, 0.3f, 0.85f, 0.12f);
    Signal out = Signal::ofSeconds(held + env.tailSeconds());
    Oscillator tone(Wave::Sine), octave(Wave::Sine), lfo(Wave::Sine);
    // The breath noise is centred an octave above the note, so it follows the tune instead of
    // hissing at one fixed pitch.
    Filter breath(FilterMode::BandPass, hz * 2.0f, 2.0f);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        float vibrato = std::clamp((t - 0.2f) * 3.0f, 0.0f, 1.0f) * 0.005f * lfo.next(5.0f);
        float f = hz * (1.0f + vibrato);
        float s = tone.next(f) + 0.18f * octave.next(f * 2.0f) + 0.25f * breath.process(rng.bipolar());
        out[n] = s * env.at(t, held) * 0.5f;
    }
    return out;
}

Signal pad(float hz, float held) {
    Envelope env(0.35f, 1.0f, 1.0f, 0.45f);
    Signal out = Signal::ofSeconds(held + env.tailSeconds());
    Oscillator a(Wave::Saw, 0.5f, 0.0f), b(Wave::Saw, 0.5f, 0.31f), c(Wave::Saw, 0.5f, 0.67f);
    Filter tone(FilterMode::LowPass, 1400.0f, 0.6f);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        // The outer saws sit 0.4% below and above the middle one and beat slowly against it: about
        // once a second at 250 Hz.
        float s = a.next(hz * 0.996f) + b.next(hz) + c.next(hz * 1.004f);
        out[n] = tone.process(s) * env.at(t, held) * 0.16f;
    }
    return out;
}

Signal chip(float hz, float held) {
    Envelope env(0.002f, 0.12f, 0.55f, 0.03f);
    Signal out = Signal::ofSeconds(held + env.tailSeconds());
    Oscillator square(Wave::Pulse, 0.5f);
    Filter soften(FilterMode::LowPass, 6000.0f);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        // The duty slides from 0.5 to 0.25 in the first 0.15 seconds and then stays there, so the
        // tone thins after the attack.
        square.setDuty(0.5f - 0.25f * std::min(1.0f, t / 0.15f));
        out[n] = soften.process(square.next(hz)) * env.at(t, held) * 0.3f;
    }
    return out;
}

Signal organ(float hz, float held) {
    Envelope env(0.01f, 0.5f, 0.9f, 0.08f);
    Signal out = Signal::ofSeconds(held + env.tailSeconds());
    Oscillator one(Wave::Sine), two(Wave::Sine), three(Wave::Sine), lfo(Wave::Sine);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        // Only the third harmonic wavers, between 0.85 and 1.15 of its level; the fundamental
        // stays steady.
        float wobble = 1.0f + 0.15f * lfo.next(6.0f);
        float s = one.next(hz) + 0.5f * two.next(hz * 2.0f) + 0.3f * wobble * three.next(hz * 3.0f);
        out[n] = s * env.at(t, held) * 0.3f;
    }
    return out;
}

Signal subBass(float hz, float held, float velocity) {
    Envelope env(0.004f, 0.3f, 0.6f, 0.06f);
    Signal out = Signal::ofSeconds(held + env.tailSeconds());
    Oscillator body(Wave::Sine), edge(Wave::Triangle);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        // The triangle an octave up marks the attack, more so at high velocity, and has fallen to
        // about 5% after 0.36 seconds, leaving the sine.
        float s = body.next(hz) + 0.35f * velocity * edge.next(hz * 2.0f) * std::exp(-t / 0.12f);
        out[n] = s * env.at(t, held) * 0.75f;
    }
    return out;
}

Signal sawBass(float hz, float held, float velocity) {
    Envelope env(0.003f, 0.25f, 0.7f, 0.05f);
    Signal out = Signal::ofSeconds(held + env.tailSeconds());
    Oscillator saw(Wave::Saw), sub(Wave::Sine);
    Filter tone(FilterMode::LowPass, 1000.0f, 1.6f);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        // The cutoff drops from 2020 Hz at velocity 1 towards 220, reaching about 880 after 0.09
        // seconds. The sine below bypasses the filter, so the fundamental holds while the saw
        // darkens.
        tone.setCutoff(220.0f + (900.0f + 900.0f * velocity) * std::exp(-t / 0.09f));
        float s = tone.process(saw.next(hz)) * 0.7f + 0.5f * sub.next(hz);
        out[n] = s * env.at(t, held) * 0.6f;
    }
    return out;
}

} // namespace

// Equal temperament around note 69 at 440 Hz; 12 notes up doubles the frequency, so 81 gives 880.
float Voice::noteHz(float midiNote) {
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

Signal Voice::render(Instrument instrument, float midiNote, float heldSeconds, float velocity, Rng& rng) {
    float hz = noteHz(midiNote);
    Signal out;
    switch (instrument) {
    case Instrument::Pluck:
        out = pluck(hz, heldSeconds, velocity, rng);
        break;
    case Instrument::Marimba:
        out = marimba(hz, heldSeconds, velocity);
        break;
    case Instrument::Bell:
        out = bell(hz, heldSeconds);
        break;
    case Instrument::Lead:
        out = lead(hz, heldSeconds, velocity);
        break;
    case Instrument::Flute:
        out = flute(hz, heldSeconds, rng);
        break;
    case Instrument::Pad:
        out = pad(hz, heldSeconds);
        break;
    case Instrument::Chip:
        out = chip(hz, heldSeconds);
        break;
    case Instrument::Organ:
        out = organ(hz, heldSeconds);
        break;
    case Instrument::SubBass:
        out = subBass(hz, heldSeconds, velocity);
        break;
    case Instrument::SawBass:
        out = sawBass(hz, heldSeconds, velocity);
        break;
    }
    // Even soft notes keep a floor of level: velocity 0.1 gives 0.415 and 1 gives 1.
    out.scale(0.35f + 0.65f * velocity);
    return out;
}

} // namespace soundgen
