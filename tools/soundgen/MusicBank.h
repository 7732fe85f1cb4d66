// The game's nine music loops, written as tunes, under the file names the game plays them by.
#pragma once

#include "tools/soundgen/Song.h"

#include <vector>

namespace soundgen {

class MusicBank {
public:
    /// Every loop the game names, in the order of its music table.
    static const std::vector<Song>& songs();
};

} // namespace soundgen
