// The application icon: a rounded green tile with a seed sprouting two leaves from a mound of earth.
#include "tools/assetgen/IconArt.h"

#include "tools/assetgen/Paint.h"

#include <algorithm>

namespace assetgen {

void drawIcon(cairo_t* cr, int size) {
    cairo_save(cr);
    // Drawn on a 64-point square; small sizes get thicker outlines so the shape still reads.
    const double scale = size / 64.0;
    cairo_scale(cr, scale, scale);
    const double line = std::max(1.0, 1.6 / scale);

    roundRect(cr, 2, 2, 60, 60, 12);
    fillVertical(cr, 2, hex(0x9be07a), 62, hex(0x2f8f3a));
    roundRect(cr, 2, 2, 60, 60, 12);
    setColour(cr, hex(0x1d5a26));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);

    // The forest floor, clipped to the tile.
    cairo_save(cr);
    roundRect(cr, 2, 2, 60, 60, 12);
    cairo_clip(cr);
    ellipse(cr, 32, 62, 34, 16);
    fillShaded(cr, hex(0x8a5a32), 26, 50, 30, line);
    cairo_restore(cr);

    // The stem and its two leaves.
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 48);
    cairo_curve_to(cr, 31, 38, 33, 30, 32, 22);
    setColour(cr, hex(0x2e7d1f));
    cairo_set_line_width(cr, std::max(line, 3.0));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 32, 24);
    for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        cairo_rotate(cr, -0.45);
        ellipse(cr, 11, 0, 11, 5.5);
        cairo_restore(cr);
        fillShaded(cr, hex(0x7fdc4a), side * 9, -2, 11, line);
    }
    cairo_restore(cr);

    // The seed it sprouted from, half in the earth.
    ellipse(cr, 32, 49, 7, 5);
    fillShaded(cr, hex(0xc98a4a), 30, 47, 7, line);
    cairo_restore(cr);
}

} // namespace assetgen
