// The game's application icon, drawn at every size the desktop's icon theme asks for.
#pragma once

#include <cairo.h>

namespace assetgen {

/// Draws the icon (a sprouting seed on a patch of forest floor under a green sky) into a square of
/// `size` pixels; its sizes and file name are in the manifest.
void drawIcon(cairo_t* cr, int size);

} // namespace assetgen
