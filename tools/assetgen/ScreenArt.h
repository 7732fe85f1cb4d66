// Painters for the pictures loaded by file name: backgrounds, effect textures, HUD, menus, book,
// logos, title, help, credits, chart and story pages. All draw in points.
#pragma once

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Paint.h"

#include <cairo.h>

#include <string>

namespace assetgen {

/// Draws the whole picture into a surface of picture.width x picture.height points.
void drawPicture(cairo_t* cr, const Picture& picture);

// The painter groups drawPicture dispatches to; each returns false for a kind it does not paint.
bool drawWorldPicture(cairo_t* cr, const Picture& picture); // backgrounds, effects, HUD, loupe, bands
bool drawMenuPicture(cairo_t* cr, const Picture& picture);  // logos, title, stage select, book
bool drawStoryPicture(cairo_t* cr, const Picture& picture); // chart, help, credits, story pages

/// Draws the unit frame of that name with its cell centred on (cx, cy), scaled; nothing for an
/// unknown name. Illustrations reuse the unit art this way.
void figure(cairo_t* cr, const std::string& frameName, double cx, double cy, double scale);

/// The frame that stands for species row 0..49 in the book and on the debug icon.
std::string speciesFrame(int row);

/// A meadow: grass gradient, tufts and flowers, darker towards the top edge.
void meadow(cairo_t* cr, double w, double h, uint32_t seed, Rgb light, Rgb dark);

/// A meadow under a sky with distant hills, for the title and the story pages; `dusk` warms the sky.
void scene(cairo_t* cr, double w, double h, uint32_t seed, bool dusk);

/// A leaf with a midrib, `size` from its centre to its tip, turned by `angle` (0 points up).
void leaf(cairo_t* cr, double cx, double cy, double size, double angle, Rgb c);

/// The game's name as a logo: green letters with a leaf, centred on (cx, cy).
void wordmark(cairo_t* cr, double cx, double cy, double size, const std::string& word = "Verdania");

/// The rectangle of that name in the picture's table (an empty one when absent).
const NamedRect& rectOf(const Picture& p, const std::string& what);

/// A rounded panel with a soft drop shadow, a fill and a rim.
void card(cairo_t* cr, double x, double y, double w, double h, double r, Rgb fill, Rgb rim);

} // namespace assetgen
