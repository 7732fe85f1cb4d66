// The pitched instruments of the generated music: each renders one note into a mono signal that the
// sequencer places in the loop.
#pragma once

#include "tools/soundgen/Signal.h"

namespace soundgen {

class Rng;

enum class Instrument {
    Pluck,   // plucked string (Karplus-Strong), warm and short
    Marimba, // struck wooden bar
    Bell,    // glassy bell, inharmonic partials
    Lead,    // soft pulse lead with delayed vibrato
    Flute,   // breathy sine with vibrato
    Pad,     // detuned saws behind a low-pass, slow attack
    Chip,    // square wave, for the playful tracks
    Organ,   // three drawbars
    SubBass, // round sine bass with a little bite
    SawBass  // filtered saw bass that opens on the attack
};

class Voice {
public:
    /// Frequency of a MIDI note number (69 is A4, 440 Hz).
    static float noteHz(float midiNote);
    /// One note of instrument at midiNote held for heldSeconds at velocity 0..1, with its release tail;
    /// rng supplies the excitation noise so that a seeded generator gives the same note every run.
    static Signal render(Instrument instrument, float midiNote, float heldSeconds, float velocity, Rng& rng);
};

} // namespace soundgen
