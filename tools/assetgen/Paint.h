// Small drawing helpers over cairo shared by every painter: colours, shaded shapes, soft shadows and
// text in the game's font.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgb {
    double r, g, b;
};

/// Colour from 0xRRGGBB.
Rgb hex(uint32_t rgb);
/// Linear blend: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);
/// Towards white for f > 0, towards black for f < 0 (|f| up to 1).
Rgb shade(Rgb c, double f);

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
/// Replaces the current path with an ellipse.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
/// Replaces the current path with a rounded rectangle.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
/// Fills the current path with a ball-like gradient lit from the upper left, then outlines it in a
/// darker tone; the path is consumed.
void fillShaded(cairo_t* cr, Rgb base, double cx, double cy, double radius, double outline);
/// Fills the current path flat and outlines it; the path is consumed.
void fillFlat(cairo_t* cr, Rgb fill, Rgb line, double outline);
/// Fills the current path with a vertical gradient from top to bottom colour; the path is consumed.
void fillVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double alpha = 1.0);
/// A soft translucent ellipse on the ground under a unit.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);
/// A soft radial glow.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);
/// Two eyes with pupils looking along (lookX, lookY); `closed` draws them as crosses.
void eyes(cairo_t* cr, double cx, double cy, double spacing, double size, double lookX, double lookY,
          bool closed);

enum class Align { Left, Centre, Right };

/// Loads VL PGothic from its file for every text call, before any thread draws; false when the
/// file cannot be read (text then falls back to the system's font matching).
bool setUpFonts();
/// Releases the font faces and cairo's caches, after every surface is gone.
void releaseFonts();

/// Draws one line of text in VL PGothic with its baseline centred vertically on y. `outline` > 0
/// draws a dark rim around the letters first. Returns the text width.
double text(cairo_t* cr, const std::string& utf8, double x, double y, double size, Rgb colour, Align align,
            double outline = 0.0, Rgb outlineColour = {0.1, 0.1, 0.1}, bool bold = false);
/// Width of the text at that size.
double textWidth(cairo_t* cr, const std::string& utf8, double size, bool bold = false);
/// Shrinks the size until the text fits in maxWidth, then draws it.
double textFit(cairo_t* cr, const std::string& utf8, double x, double y, double size, double maxWidth,
               Rgb colour, Align align, double outline = 0.0, Rgb outlineColour = {0.1, 0.1, 0.1},
               bool bold = false);

/// The largest size up to `size` at which every one of the lines fits in maxWidth, so that lines of
/// one block share one size.
double fitSize(cairo_t* cr, const std::vector<std::string>& lines, double size, double maxWidth,
               bool bold = false);

/// A deterministic pseudo-random sequence for scattering grass, stars and speckles.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : m_state(seed * 2654435761u + 12345u) {}
    /// Next value in [0, 1).
    double next();
    /// Next value in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t m_state;
};

} // namespace assetgen
