// Painters for the unit sprite sheets: one per family, each drawing one frame into its cell.
#pragma once

#include "tools/assetgen/Manifest.h"

#include <cairo.h>

namespace assetgen {

/// Draws the frame into a cell of art.width x art.height at the origin of the current transform.
void drawUnitFrame(cairo_t* cr, const SheetFrame& frame);

// One painter per group of families; each handles the subjects of its group.
void drawCreature(cairo_t* cr, const SheetFrame& frame);
void drawPlant(cairo_t* cr, const SheetFrame& frame);
void drawMachine(cairo_t* cr, const SheetFrame& frame);
void drawSmallPicture(cairo_t* cr, const SheetFrame& frame);

/// The pose of a frame reduced to a few numbers the painters share.
struct Motion {
    double step;  // walk cycle, -1..1
    double bob;   // body lift, 0..1
    double open;  // jaws, 0 closed .. 1 wide
    double lunge; // strike forward, 0..1
    double fall;  // death, 0 standing .. 1 flat on the ground
    bool front;   // facing down the screen (to the right) rather than up (to the left)
};

/// Turns a frame's pose and phase into motion numbers.
Motion motionOf(const FrameArt& art);

} // namespace assetgen

namespace assetgen {

/// Draws one of the small pictures (food, shots, bursts, the zap icon, the nuclear bomb) centred in a
/// size x size square at the origin; the effect textures reuse these for their cells.
void paintSmall(cairo_t* cr, Subject subject, int variant, int phase, double size);

} // namespace assetgen
