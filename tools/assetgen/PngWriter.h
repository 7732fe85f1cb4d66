// Writes cairo image surfaces as PNG files quickly: the sprite-sheet pages are large, and the default
// encoder's best compression made them the slowest part of the build.
#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

/// Writes the surface (ARGB32, premultiplied) as an 8-bit RGBA PNG; false when the file cannot be
/// written. The bytes depend only on the pixels.
bool writePngFile(cairo_surface_t* surface, const std::string& path);

} // namespace assetgen
