// Writing a picture to a PNG file so that a full disk or an unwritable folder is noticed.
#pragma once

#include <SDL.h>

#include <string>

namespace desktop {

/// Encodes the picture as PNG in memory, then replaces the file at `path` with it whole (written
/// aside, then renamed over). False with one log line naming the file when the picture cannot be
/// encoded or any byte of it cannot be written; an earlier file at `path` is then left as it was.
bool savePngFile(SDL_Surface* picture, const std::string& path);

} // namespace desktop
