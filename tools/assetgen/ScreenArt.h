// Painters for the pictures loaded by file name: backgrounds, effect textures, HUD, menus, book,
// logos, title, help, credits, chart and story pages.
#pragma once

#include "tools/assetgen/Manifest.h"

#include <cairo.h>

namespace assetgen {

/// Draws the whole picture into a surface of picture.width x picture.height.
void drawPicture(cairo_t* cr, const Picture& picture);

} // namespace assetgen
