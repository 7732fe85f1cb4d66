// Each recipe builds its sound from glided tones and filtered noise, then sets its own level: the
// frequent hits sit lower than the explosions and the jingles so a busy battle does not tire the ear.
#include "tools/soundgen/EffectBank.h"

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Rng.h"
#include "tools/soundgen/Voice.h"

#include <cmath>

namespace soundgen {

namespace {

std::size_t samplesAt(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// A tone gliding exponentially from f0 to f1 over its length, shaped by a percussive envelope.
Signal tone(Wave wave, float f0, float f1, float seconds, float attack, float decay, float duty = 0.5f) {
    Signal out = Signal::ofSeconds(seconds);
    Oscillator osc(wave, duty);
    Envelope env = Envelope::hit(attack, decay);
    // Rounds off the edges of the bright waves: their top harmonics only sound shrill (and fold back).
    Filter soften(FilterMode::LowPass, 6000.0f);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        float hz = f0 * std::pow(f1 / f0, t / seconds);
        float s = osc.next(hz);
        out[n] = (wave == Wave::Sine ? s : soften.process(s)) * env.at(t, seconds);
    }
    return out;
}

// Noise through a filter whose cutoff glides from c0 to c1, shaped by a percussive envelope.
Signal noise(Rng& rng, FilterMode mode, float c0, float c1, float q, float seconds, float attack,
             float decay) {
    Signal out = Signal::ofSeconds(seconds);
    Filter filter(mode, c0, q);
    Envelope env = Envelope::hit(attack, decay);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        filter.setCutoff(c0 * std::pow(c1 / c0, t / seconds));
        out[n] = filter.process(rng.bipolar()) * env.at(t, seconds);
    }
    return out;
}

// Multiplies s by a tremolo of rate hz between floor and 1 (wings, buzzing).
void flutter(Signal& s, float hz, float floor) {
    Oscillator lfo(Wave::Triangle);
    for (std::size_t n = 0; n < s.size(); ++n) {
        s[n] *= floor + (1.0f - floor) * (0.5f + 0.5f * lfo.next(hz));
    }
}

// Cuts the inaudible tail, softens the very edges (without blunting the attack) and sets the level.
Signal finish(Signal s, float level) {
    s.trimTail(0.002f * s.peak(), 0.02f);
    s.fadeEdges(0.0005f, 0.005f);
    s.normalise(level);
    return s;
}

// --- beeps ---

Signal beep11(Rng&) {
    Signal s = tone(Wave::Pulse, 1180.0f, 1180.0f, 0.08f, 0.002f, 0.2f);
    s.mix(tone(Wave::Pulse, 1570.0f, 1570.0f, 0.1f, 0.002f, 0.06f), samplesAt(0.09f));
    return finish(s, 0.5f);
}

Signal beep12(Rng&) {
    // The warning: a two-tone alarm, three times, long enough to cover the banner's entrance.
    Signal s;
    for (int i = 0; i < 3; ++i) {
        float at = 0.36f * i;
        s.mix(tone(Wave::Pulse, 930.0f, 960.0f, 0.16f, 0.004f, 0.5f, 0.4f), samplesAt(at), 0.8f);
        s.mix(tone(Wave::Pulse, 700.0f, 690.0f, 0.17f, 0.004f, 0.5f, 0.4f), samplesAt(at + 0.18f), 0.8f);
    }
    return finish(s, 0.55f);
}

// --- explosions ---

Signal explosion(Rng& rng, float seconds, float bright, float boomHz, float decay) {
    Signal s = noise(rng, FilterMode::LowPass, bright, 120.0f, 0.9f, seconds, 0.002f, decay);
    s.mix(tone(Wave::Sine, boomHz, boomHz * 0.3f, seconds, 0.002f, decay * 0.8f), 0, 1.1f);
    // Crackle: sparse bright grains while the cloud burns.
    for (int i = 0; i < 14; ++i) {
        float at = rng.uniform() * seconds * 0.6f;
        s.mix(noise(rng, FilterMode::HighPass, 2500.0f, 2500.0f, 0.7f, 0.015f, 0.0005f, 0.003f),
              samplesAt(at), 0.35f * (1.0f - at / seconds));
    }
    return s;
}

Signal bom16(Rng& rng) {
    // A boss slamming into the ground: the lowest, longest boom.
    Signal s = explosion(rng, 1.4f, 900.0f, 75.0f, 0.45f);
    s.mix(noise(rng, FilterMode::HighPass, 1500.0f, 800.0f, 0.7f, 0.08f, 0.001f, 0.02f), 0, 0.6f);
    return finish(s, 0.95f);
}

Signal bom17b(Rng& rng) {
    return finish(explosion(rng, 1.0f, 3000.0f, 120.0f, 0.28f), 0.9f);
}

Signal bom29(Rng& rng) {
    return finish(explosion(rng, 0.75f, 5000.0f, 150.0f, 0.17f), 0.9f);
}

Signal bosu15(Rng& rng) {
    // A rocket leaving its tube: a soft thump and a rising whoosh.
    Signal s = noise(rng, FilterMode::BandPass, 350.0f, 2800.0f, 1.6f, 0.5f, 0.06f, 0.15f);
    s.mix(tone(Wave::Sine, 95.0f, 55.0f, 0.2f, 0.002f, 0.05f), 0, 0.8f);
    return finish(s, 0.75f);
}

// --- interface clicks ---

Signal cursor11(Rng&) {
    Signal s = tone(Wave::Triangle, 1760.0f, 1760.0f, 0.035f, 0.001f, 0.015f);
    s.mix(tone(Wave::Triangle, 2640.0f, 2640.0f, 0.05f, 0.001f, 0.018f), samplesAt(0.035f));
    return finish(s, 0.5f);
}

Signal click(Rng& rng, float hz, float decay, float noiseGain) {
    Signal s = tone(Wave::Sine, hz, hz * 0.9f, decay * 8.0f, 0.0003f, decay);
    s.mix(noise(rng, FilterMode::HighPass, 3000.0f, 3000.0f, 0.7f, decay * 4.0f, 0.0002f, decay * 0.6f), 0,
          noiseGain);
    return s;
}

Signal kachi03(Rng& rng) {
    return finish(click(rng, 2800.0f, 0.005f, 0.9f), 0.55f);
}

Signal kachi10(Rng& rng) {
    return finish(click(rng, 1500.0f, 0.012f, 0.5f), 0.5f);
}

Signal kachi15(Rng& rng) {
    // An egg shell cracking: two snaps a breath apart.
    Signal s = click(rng, 2200.0f, 0.006f, 1.0f);
    s.mix(click(rng, 1300.0f, 0.008f, 1.0f), samplesAt(0.028f), 0.8f);
    return finish(s, 0.6f);
}

// --- eating and hits ---

Signal eat02ex(Rng& rng) {
    // Three quick chomps.
    Signal s;
    for (int i = 0; i < 3; ++i) {
        Signal bite =
            noise(rng, FilterMode::BandPass, 1400.0f - 200.0f * i, 900.0f, 1.4f, 0.09f, 0.003f, 0.025f);
        bite.mix(tone(Wave::Sine, 230.0f, 150.0f, 0.07f, 0.002f, 0.02f), 0, 0.6f);
        s.mix(bite, samplesAt(0.11f * i), 1.0f - 0.15f * i);
    }
    return finish(s, 0.6f);
}

Signal thwack(Rng& rng, float band, float bodyHz, float decay, float seconds) {
    Signal s = noise(rng, FilterMode::BandPass, band, band * 0.6f, 1.0f, seconds, 0.001f, decay);
    s.mix(tone(Wave::Sine, bodyHz, bodyHz * 0.45f, seconds, 0.001f, decay * 1.4f), 0, 0.9f);
    return s;
}

Signal hit09(Rng& rng) {
    return finish(thwack(rng, 2500.0f, 180.0f, 0.045f, 0.22f), 0.7f);
}

Signal hit27(Rng& rng) {
    // An animal struck down: a heavy hit with a falling cry.
    Signal s = thwack(rng, 2000.0f, 160.0f, 0.06f, 0.3f);
    s.mix(tone(Wave::Triangle, 640.0f, 150.0f, 0.38f, 0.005f, 0.12f), 0, 0.5f);
    return finish(s, 0.7f);
}

Signal hit40b(Rng& rng) {
    // The everyday damage hit: short and light, it plays all through a fight.
    return finish(thwack(rng, 1800.0f, 240.0f, 0.022f, 0.12f), 0.5f);
}

Signal hit44(Rng& rng) {
    return finish(explosion(rng, 0.9f, 2000.0f, 100.0f, 0.25f), 0.9f);
}

Signal hit58c(Rng& rng) {
    // A machine's claw on something hard: a metallic clang of inharmonic partials.
    Signal s;
    const float partials[] = {523.0f, 1311.0f, 2169.0f, 3397.0f};
    for (int i = 0; i < 4; ++i) {
        s.mix(tone(Wave::Sine, partials[i], partials[i] * 0.995f, 0.5f, 0.001f, 0.2f - 0.035f * i), 0,
              1.0f / (1.0f + i * 0.6f));
    }
    s.mix(noise(rng, FilterMode::HighPass, 4000.0f, 4000.0f, 0.7f, 0.02f, 0.0005f, 0.004f), 0, 0.8f);
    return finish(s, 0.6f);
}

Signal hit61b(Rng& rng) {
    // A ram's butt: a low thud and a wooden knock.
    Signal s = tone(Wave::Sine, 150.0f, 70.0f, 0.25f, 0.001f, 0.08f);
    s.mix(noise(rng, FilterMode::BandPass, 650.0f, 500.0f, 2.0f, 0.08f, 0.001f, 0.02f), 0, 1.2f);
    return finish(s, 0.75f);
}

// --- insects ---

Signal insect02(Rng&) {
    // Three short chirps.
    Signal s;
    for (int i = 0; i < 3; ++i) {
        Signal chirp = tone(Wave::Sine, 4000.0f, 4600.0f, 0.035f, 0.004f, 0.02f);
        flutter(chirp, 280.0f, 0.2f);
        s.mix(chirp, samplesAt(0.055f * i), 1.0f - 0.2f * i);
    }
    return finish(s, 0.45f);
}

Signal insect04(Rng& rng) {
    // A soft flutter of wings; it plays as the player pans the field, so it stays quiet.
    Signal s = noise(rng, FilterMode::BandPass, 2600.0f, 3400.0f, 2.5f, 0.28f, 0.06f, 0.08f);
    flutter(s, 85.0f, 0.1f);
    return finish(s, 0.35f);
}

Signal insect05(Rng& rng) {
    // A beetle's buzz with a click of its shell.
    Signal s = tone(Wave::Saw, 170.0f, 210.0f, 0.28f, 0.01f, 0.09f);
    Filter body(FilterMode::BandPass, 1100.0f, 1.5f);
    for (std::size_t n = 0; n < s.size(); ++n) {
        s[n] = body.process(s[n]);
    }
    flutter(s, 32.0f, 0.3f);
    s.mix(click(rng, 1900.0f, 0.006f, 0.8f), 0, 0.4f);
    return finish(s, 0.55f);
}

// --- pops ---

Signal puu41(Rng& rng) {
    // A soft "puu": a rounded blow falling in pitch.
    Signal s = tone(Wave::Sine, 480.0f, 290.0f, 0.18f, 0.006f, 0.06f);
    s.mix(tone(Wave::Sine, 960.0f, 580.0f, 0.12f, 0.006f, 0.03f), 0, 0.25f);
    s.mix(noise(rng, FilterMode::LowPass, 1200.0f, 600.0f, 0.7f, 0.1f, 0.004f, 0.03f), 0, 0.3f);
    return finish(s, 0.55f);
}

Signal puu76(Rng&) {
    // A bright bubbly pop: something new has come out.
    Signal s = tone(Wave::Sine, 420.0f, 1250.0f, 0.12f, 0.003f, 0.06f);
    s.mix(tone(Wave::Sine, 900.0f, 1700.0f, 0.1f, 0.003f, 0.04f), samplesAt(0.05f), 0.6f);
    return finish(s, 0.55f);
}

Signal pyoro16(Rng&) {
    // A wobbling whistle as a spit or spore is fired.
    Signal s = Signal::ofSeconds(0.26f);
    Oscillator osc(Wave::Triangle), wobble(Wave::Sine);
    Envelope env(0.01f, 0.12f, 0.4f, 0.05f);
    for (std::size_t n = 0; n < s.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        float hz = 700.0f * std::pow(2.0f, t / 0.26f) * (1.0f + 0.08f * wobble.next(24.0f));
        s[n] = osc.next(hz) * env.at(t, 0.2f);
    }
    return finish(s, 0.5f);
}

Signal saku04(Rng& rng) {
    // A crunch: a crisp scatter of grains, like a seed shell breaking under a heel.
    Signal s = Signal::ofSeconds(0.22f);
    float at = 0.0f;
    for (int i = 0; i < 10 && at < 0.17f; ++i) {
        float band = 2500.0f + 2500.0f * rng.uniform();
        s.mix(noise(rng, FilterMode::BandPass, band, band * 0.8f, 1.2f, 0.03f, 0.0005f, 0.006f),
              samplesAt(at), 1.0f - at * 3.0f);
        at += 0.012f + 0.02f * rng.uniform();
    }
    s.mix(tone(Wave::Sine, 300.0f, 160.0f, 0.06f, 0.001f, 0.015f), 0, 0.4f);
    return finish(s, 0.6f);
}

// --- machine weapons ---

Signal gunshot(Rng& rng, float bite, float bodyHz, float decay, float seconds) {
    Signal s = noise(rng, FilterMode::HighPass, bite, bite, 0.7f, seconds, 0.0005f, decay * 0.5f);
    s.mix(noise(rng, FilterMode::LowPass, 1400.0f, 300.0f, 0.8f, seconds, 0.001f, decay), 0, 0.9f);
    s.mix(tone(Wave::Sine, bodyHz, bodyHz * 0.4f, seconds, 0.0005f, decay * 0.5f), 0, 0.8f);
    return s;
}

Signal gun006ex(Rng& rng) {
    return finish(gunshot(rng, 900.0f, 200.0f, 0.08f, 0.3f), 0.75f);
}

Signal gun006exA(Rng& rng) {
    // The rapid-fire variant: short enough for shots a twelfth of a second apart.
    return finish(gunshot(rng, 1500.0f, 300.0f, 0.03f, 0.11f), 0.7f);
}

Signal tm2Gun001ex(Rng& rng) {
    Signal s = tone(Wave::Pulse, 1700.0f, 180.0f, 0.16f, 0.001f, 0.06f, 0.3f);
    s.mix(noise(rng, FilterMode::HighPass, 2000.0f, 2000.0f, 0.7f, 0.06f, 0.0005f, 0.015f), 0, 0.6f);
    return finish(s, 0.6f);
}

Signal tm2Laser002(Rng&) {
    // A crackling beam pulse; it repeats six times a second while a tower burns the ground.
    Signal s = Signal::ofSeconds(0.2f);
    Oscillator saw(Wave::Saw), ring(Wave::Sine);
    Filter tone(FilterMode::LowPass, 4000.0f, 2.0f);
    Envelope env(0.003f, 0.08f, 0.3f, 0.03f);
    for (std::size_t n = 0; n < s.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        float hz = 2300.0f * std::pow(0.3f, t / 0.2f);
        tone.setCutoff(5000.0f - 15000.0f * t);
        s[n] = tone.process(saw.next(hz) * (0.6f + 0.4f * ring.next(hz * 1.51f))) * env.at(t, 0.15f);
    }
    return finish(s, 0.55f);
}

Signal tm2Slash002(Rng& rng) {
    // A swish that cuts the air: resonant noise sweeping upward.
    Signal s = noise(rng, FilterMode::BandPass, 700.0f, 6000.0f, 3.0f, 0.26f, 0.04f, 0.07f);
    return finish(s, 0.6f);
}

// --- jingles ---

struct JingleNote {
    Instrument instrument;
    float midi;
    float start;
    float held;
    float gain;
};

Signal jingle(Rng& rng, const JingleNote* notes, int count) {
    Signal s;
    for (int i = 0; i < count; ++i) {
        const JingleNote& n = notes[i];
        s.mix(Voice::render(n.instrument, n.midi, n.held, 0.9f, rng), samplesAt(n.start), n.gain);
    }
    // A jingle has its say in three seconds; the held chord's long release is faded off.
    s.fadeOut(2.4f, 3.0f);
    return s;
}

Signal clear(Rng& rng) {
    // Stage clear: a rising major arpeggio that lands on a bright held chord.
    const JingleNote notes[] = {
        {Instrument::Lead, 72, 0.00f, 0.10f, 1.0f}, {Instrument::Lead, 76, 0.12f, 0.10f, 1.0f},
        {Instrument::Lead, 79, 0.24f, 0.10f, 1.0f}, {Instrument::Lead, 84, 0.36f, 1.1f, 1.0f},
        {Instrument::Bell, 84, 0.36f, 1.0f, 0.5f},  {Instrument::Bell, 88, 0.48f, 1.0f, 0.4f},
        {Instrument::Pad, 60, 0.36f, 1.2f, 1.2f},   {Instrument::Pad, 64, 0.36f, 1.2f, 1.2f},
        {Instrument::Pad, 67, 0.36f, 1.2f, 1.2f},   {Instrument::SubBass, 48, 0.36f, 1.2f, 0.9f},
        {Instrument::Pluck, 79, 0.0f, 0.2f, 0.5f},  {Instrument::Pluck, 83, 0.24f, 0.2f, 0.5f},
    };
    return finish(jingle(rng, notes, static_cast<int>(std::size(notes))), 0.85f);
}

Signal gameover(Rng& rng) {
    // Game over: a slow falling minor line that comes to rest low.
    const JingleNote notes[] = {
        {Instrument::Lead, 67, 0.00f, 0.32f, 1.0f}, {Instrument::Lead, 63, 0.40f, 0.32f, 1.0f},
        {Instrument::Lead, 62, 0.80f, 0.32f, 1.0f}, {Instrument::Lead, 60, 1.20f, 1.2f, 1.0f},
        {Instrument::Pad, 48, 0.00f, 0.7f, 1.0f},   {Instrument::Pad, 51, 0.00f, 0.7f, 1.0f},
        {Instrument::Pad, 55, 0.00f, 0.7f, 1.0f},   {Instrument::Pad, 50, 0.80f, 0.35f, 1.0f},
        {Instrument::Pad, 55, 0.80f, 0.35f, 1.0f},  {Instrument::Pad, 59, 0.80f, 0.35f, 1.0f},
        {Instrument::Pad, 48, 1.20f, 1.2f, 1.1f},   {Instrument::Pad, 51, 1.20f, 1.2f, 1.1f},
        {Instrument::Pad, 55, 1.20f, 1.2f, 1.1f},   {Instrument::SubBass, 36, 1.20f, 1.2f, 0.9f},
        {Instrument::Bell, 60, 1.20f, 1.0f, 0.35f},
    };
    return finish(jingle(rng, notes, static_cast<int>(std::size(notes))), 0.85f);
}

} // namespace

const std::vector<Effect>& EffectBank::effects() {
    static const std::vector<Effect> all = {
        {"sound/beep11.wav", beep11},
        {"sound/beep12.wav", beep12},
        {"sound/bom16.wav", bom16},
        {"sound/bom17_b.wav", bom17b},
        {"sound/bom29.wav", bom29},
        {"sound/bosu15.wav", bosu15},
        {"sound/cursor11.wav", cursor11},
        {"sound/eat02ex.wav", eat02ex},
        {"sound/gun006ex.wav", gun006ex},
        {"sound/gun006ex_a.wav", gun006exA},
        {"sound/hit09.wav", hit09},
        {"sound/hit27.wav", hit27},
        {"sound/hit40_b.wav", hit40b},
        {"sound/hit44.wav", hit44},
        {"sound/hit58_c.wav", hit58c},
        {"sound/hit61_b.wav", hit61b},
        {"sound/insect02.wav", insect02},
        {"sound/insect04.wav", insect04},
        {"sound/insect05.wav", insect05},
        {"sound/kachi03.wav", kachi03},
        {"sound/kachi10.wav", kachi10},
        {"sound/kachi15.wav", kachi15},
        {"sound/puu41.wav", puu41},
        {"sound/puu76.wav", puu76},
        {"sound/pyoro16.wav", pyoro16},
        {"sound/saku04.wav", saku04},
        {"sound/tm2_gun001ex.wav", tm2Gun001ex},
        {"sound/tm2_laser002.wav", tm2Laser002},
        {"sound/tm2_slash002.wav", tm2Slash002},
        {"sound/clear.wav", clear},
        {"sound/gameover.wav", gameover},
    };
    return all;
}

} // namespace soundgen
