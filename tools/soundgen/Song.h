// A music loop written out as notes: tempo, key, one chord per bar and the lines that play over it.
// The notation is a small text form so that a tune reads (and can be changed) at a glance.
#pragma once

#include "tools/soundgen/Drums.h"
#include "tools/soundgen/Voice.h"

#include <cstdint>
#include <vector>

namespace soundgen {

enum class Scale { Major, Minor, Dorian, Mixolydian };

/// How a pitched line reads its pattern.
enum class LineKind {
    // The whole loop in eighth-note steps, bars split by '|'. A step is a scale degree 1-9 of the key
    // (8 and 9 are the octave's 1 and 2) with optional '#'/'b' before it and any number of "'" (octave
    // up) or ',' (octave down) after it; '-' holds the note before, '.' rests.
    Melody,
    // One bar of sixteenth steps repeated over the chords: 'c' strikes the whole chord, '1'-'4' one
    // chord tone (4 is the root an octave up), '-' holds, '.' rests.
    Chords,
    // One bar of sixteenth steps repeated over the chords: 'R' root, 'F' fifth, 'O' octave, 'T' third,
    // lower case for a softer note, '-' holds, '.' rests.
    Bass
};

struct Line {
    LineKind kind;
    Instrument instrument;
    const char* pattern;
    int octave = 0; // octaves above (or below) the line's home register
    float gain = 1.0f;
    float pan = 0.0f;  // -1 left .. 1 right
    float echo = 0.0f; // share sent to the dotted-eighth echo
};

/// Which bars of the loop a drum lane plays.
enum class Bars { Every, AllButLast, LastOnly };

struct DrumLane {
    Drum drum;
    // Sixteenth steps, a multiple of 16 long, repeated through the loop: 'x' a hit, 'o' a soft hit,
    // '.' nothing.
    const char* pattern;
    float gain = 1.0f;
    float pan = 0.0f;
    Bars bars = Bars::Every;
};

struct Song {
    const char* file; // resource path the game asks for
    float bpm;
    int tonic; // MIDI note of degree 1 in the melody's home octave
    Scale scale;
    // One chord per bar as a scale degree 1-7 (a triad of the scale), optionally followed by 'M'
    // (major third), 'm' (minor third), 's' (fourth instead of third) or '^' (add the seventh); two
    // chords in one bar are written "4/5".
    const char* chords;
    std::vector<Line> lines;
    std::vector<DrumLane> drums;
    float swing = 0.0f;     // off-beat sixteenths late by this share of a sixteenth
    float reverb = 0.2f;    // share of the mix sent to the room
    std::uint64_t seed = 1; // noise of plucks, breath and drums
};

} // namespace soundgen
