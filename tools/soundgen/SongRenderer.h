// Turns a written Song into a seamless stereo loop: every note's tail and every echo that runs past
// the loop's end is folded back onto its start, so the last sample leads straight into the first.
#pragma once

#include "tools/soundgen/Signal.h"

#include <string>

namespace soundgen {

struct Song;

class SongRenderer {
public:
    /// Renders song into left and right (equal lengths, exactly the loop's length, peak 0.89).
    /// False with a message naming the line, bar and step when the notation is malformed.
    static bool render(const Song& song, Signal& left, Signal& right, std::string& error);
    /// Length of the loop in samples: its bars at its tempo.
    static std::size_t loopSamples(const Song& song);
};

} // namespace soundgen
