// Loudness over the life of a note or a hit: attack, decay to a sustain level, release after the
// note is let go.
#pragma once

namespace soundgen {

class Envelope {
public:
    /// Times in seconds; decay and release fall exponentially (the time constants given), sustain is 0..1.
    Envelope(float attack, float decay, float sustain, float release)
        : m_attack(attack), m_decay(decay), m_sustain(sustain), m_release(release) {}
    /// A percussive envelope: a short attack, then an exponential fall with time constant decay.
    static Envelope hit(float attack, float decay) { return Envelope(attack, decay, 0.0f, decay); }

    /// Level at time t after the note started, for a note held for heldSeconds.
    float at(float t, float heldSeconds) const;
    /// Seconds after the release until the level has fallen below about -60 dB.
    float tailSeconds() const { return m_release * 7.0f; }

private:
    float levelWhileHeld(float t) const;

    float m_attack, m_decay, m_sustain, m_release;
};

} // namespace soundgen
