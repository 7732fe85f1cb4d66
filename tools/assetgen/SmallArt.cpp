// The small pictures: nutrients, the zap-mode icon, spit and spores with their bursts, the
// Rawberry's burst and SILOrd's nuclear bomb.
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/UnitArt.h"

#include <cmath>

namespace assetgen {
namespace {

// Draws small pictures from formulas into a square cell whose top-left corner is the current cairo
// origin. drawSmallPicture unpacks a sheet frame for paintSmall, which picks the shape by subject
// and sizes it in 64ths of the cell. The helpers build a path and fill it, so later fills lie over
// earlier ones. The variant picks a spore colour; the phase picks a stage of the bomb or of the
// juice splash.
const uint32_t kSporeColours[] = {0xfff07a, 0xff9ad8, 0x9af0ff, 0xc0ff7a};

// Two mirrored curves join the tip, 1.35 r above (cx, cy), to a half circle centred 0.2 r below
// it, so the drop reaches 1.2 r down. The glow goes first to stay behind the body, the white
// highlight last.
void droplet(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    glow(cr, cx, cy, r * 1.9, c, 0.45);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r * 1.35);
    cairo_curve_to(cr, cx + r * 0.4, cy - r * 0.8, cx + r, cy - r * 0.3, cx + r, cy + r * 0.2);
    cairo_arc(cr, cx, cy + r * 0.2, r, 0, M_PI);
    cairo_curve_to(cr, cx - r, cy - r * 0.3, cx - r * 0.4, cy - r * 0.8, cx, cy - r * 1.35);
    cairo_close_path(cr);
    fillShaded(cr, c, cx, cy, r, r * 0.12);
    ellipse(cr, cx - r * 0.35, cy - r * 0.1, r * 0.22, r * 0.32);
    setColour(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
}

// Nine drops stand 40 degrees apart, each nudged by up to 0.3 radians and set at 0.5 to 1 times r
// * spread from the centre. A drop can reach r * spread + r * 0.25, so callers must keep that
// under half the cell.
void splat(cairo_t* cr, double cx, double cy, double r, Rgb c, int seed, double spread) {
    Scatter s(static_cast<uint32_t>(seed));
    for (int i = 0; i < 9; ++i) {
        const double ang = i * 2 * M_PI / 9 + s.range(-0.3, 0.3);
        const double d = r * spread * s.range(0.5, 1.0);
        ellipse(cr, cx + std::cos(ang) * d, cy + std::sin(ang) * d, r * s.range(0.12, 0.25),
                r * s.range(0.12, 0.25));
        fillShaded(cr, c, cx + std::cos(ang) * d, cy + std::sin(ang) * d, r * 0.25, 0);
    }
    ellipse(cr, cx, cy, r * 0.5, r * 0.42);
    fillShaded(cr, c, cx, cy, r * 0.5, r * 0.04);
}

// A closed six-point zigzag, h tall and centred on (cx, cy); the offsets are shares of h, so it
// scales as one shape.
void bolt(cairo_t* cr, double cx, double cy, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + h * 0.12, cy - h * 0.5);
    cairo_line_to(cr, cx - h * 0.22, cy + h * 0.05);
    cairo_line_to(cr, cx - h * 0.02, cy + h * 0.05);
    cairo_line_to(cr, cx - h * 0.14, cy + h * 0.5);
    cairo_line_to(cr, cx + h * 0.24, cy - h * 0.08);
    cairo_line_to(cr, cx + h * 0.03, cy - h * 0.08);
    cairo_close_path(cr);
    fillFlat(cr, hex(0xfff060), hex(0x8a5a00), h * 0.05);
}

// The bomb is drawn nose up around the origin and the rotation turns it, so fins, body and band
// share one set of coordinates.
void nuclearBomb(cairo_t* cr, double s, int phase) {
    // Tilt by height speed: nose up while rising (06), turning over (07, 08), nose down (09).
    const double tilt[] = {-M_PI / 2, -M_PI / 5, M_PI / 5, M_PI / 2};
    const double c = s / 2;
    cairo_save(cr);
    cairo_translate(cr, c, c);
    // The drawing already points up, so a quarter turn is added to the tilt: phase 0 gives -90 +
    // 90 = 0 degrees, phase 1 gives 54, and phase 3 gives 180, nose down.
    cairo_rotate(cr, tilt[phase % 4] + M_PI / 2);
    const double L = s * 0.36, R = s * 0.15;
    // Fins.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * R * 0.6, L * 0.55);
        cairo_line_to(cr, side * R * 1.6, L * 1.05);
        cairo_line_to(cr, side * R * 0.2, L * 0.95);
        cairo_close_path(cr);
        fillFlat(cr, hex(0xc03a2a), hex(0x4a1410), s * 0.01);
    }
    ellipse(cr, 0, 0, R, L);
    fillShaded(cr, hex(0x4a5a3a), 0, 0, L, s * 0.012);
    // Yellow band with the trefoil.
    cairo_save(cr);
    // Clipping to the body trims the band's square corners to the hull; the inner save and restore
    // end the clip with the band.
    ellipse(cr, 0, 0, R, L);
    cairo_clip(cr);
    cairo_rectangle(cr, -R, -L * 0.2, 2 * R, L * 0.35);
    setColour(cr, hex(0xf0c020));
    cairo_fill(cr);
    // Three 60-degree blades start at 0, 120 and 240 degrees, leaving equal gaps. Their pivot at
    // -0.025 L is the middle of the band, which runs from -0.2 L to 0.15 L.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -L * 0.025);
        cairo_arc(cr, 0, -L * 0.025, R * 0.7, i * 2 * M_PI / 3, i * 2 * M_PI / 3 + M_PI / 3);
        cairo_close_path(cr);
        setColour(cr, hex(0x201a10));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_restore(cr);
    // This comes after the restore, in unturned cell coordinates; straight down is the tail side
    // here because phase 0 has no turn.
    if (phase == 0) {
        // Rocket flame under a rising bomb.
        glow(cr, c, c + L * 1.15, s * 0.14, hex(0xffa030), 0.9);
    }
}

} // namespace

// At size 64 one unit u is one point, so callers can place and scale a picture through the cairo
// matrix. A subject without a case here paints nothing.
void paintSmall(cairo_t* cr, Subject subject, int variant, int phase, double size) {
    const double c = size / 2, u = size / 64;
    switch (subject) {
    case Subject::BlueFood:
        droplet(cr, c, c + 2 * u, 8 * u, hex(0x3aa0ff));
        break;
    case Subject::RedFood:
        droplet(cr, c, c + 2 * u, 8 * u, hex(0xff4050));
        break;
    case Subject::ZapIcon:
        ellipse(cr, c, c, 26 * u, 26 * u);
        fillShaded(cr, hex(0x3a5ae0), c, c, 26 * u, 2.5 * u);
        ellipse(cr, c, c, 21 * u, 21 * u);
        setColour(cr, {1, 1, 1}, 0.25);
        cairo_set_line_width(cr, 2 * u);
        cairo_stroke(cr);
        bolt(cr, c, c, 36 * u);
        break;
    case Subject::RawberryBurst:
        // Two sizes of juice splash; the drops stay inside the cell.
        glow(cr, c, c, 30 * u, hex(0xff7070), 0.5);
        // Phase 1 gives a radius of 18 units, whose drops reach at most 18 * 1.25 + 18 * 0.25 = 27
        // of the 32 units to the cell edge.
        splat(cr, c, c, (13 + 5 * phase) * u, hex(0xe8202e), 11 + phase, 1.25);
        break;
    case Subject::Spit:
        droplet(cr, c, c, 9 * u, hex(0x8af060));
        break;
    case Subject::SpitSplash:
        splat(cr, c, c, 18 * u, hex(0x8af060), 5, 1.4);
        break;
    case Subject::Spore: {
        const Rgb col = hex(kSporeColours[variant % 4]);
        glow(cr, c, c, 22 * u, col, 0.7);
        ellipse(cr, c, c, 8 * u, 8 * u);
        fillShaded(cr, col, c, c, 8 * u, 1.2 * u);
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            ellipse(cr, c + std::cos(a) * 10 * u, c + std::sin(a) * 10 * u, 2 * u, 2 * u);
            setColour(cr, shade(col, 0.4));
            cairo_fill(cr);
        }
        break;
    }
    case Subject::SporeBurst: {
        const Rgb col = hex(kSporeColours[variant % 4]);
        glow(cr, c, c, 30 * u, col, 0.6);
        // The ten rays gather in one path and are stroked together. They start 8 units out, so the
        // 9-unit disc drawn afterwards hides their inner ends.
        for (int i = 0; i < 10; ++i) {
            const double a = i * M_PI / 5;
            cairo_move_to(cr, c + std::cos(a) * 8 * u, c + std::sin(a) * 8 * u);
            cairo_line_to(cr, c + std::cos(a) * 26 * u, c + std::sin(a) * 26 * u);
        }
        setColour(cr, shade(col, 0.3));
        cairo_set_line_width(cr, 3 * u);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        ellipse(cr, c, c, 9 * u, 9 * u);
        fillFlat(cr, {1, 1, 0.95}, col, 1.5 * u);
        break;
    }
    case Subject::NuclearBomb:
        nuclearBomb(cr, size, phase);
        break;
    default:
        break;
    }
}

// Only the frame's width sets the size, so the cell is taken to be square.
void drawSmallPicture(cairo_t* cr, const SheetFrame& frame) {
    paintSmall(cr, frame.art.subject, frame.art.variant, frame.art.phase, frame.width);
}

} // namespace assetgen
