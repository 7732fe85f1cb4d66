// Pictures of the world and the play screen: the three grounds, the shadow, the effect and shot
// textures, the HUD texture, the tutorial icons, the loupe, the loading strip and the letterbox bands.
#include "tools/assetgen/ScreenArt.h"

#include "tools/assetgen/UnitArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

// Paints a picture by the name of its kind: drawPicture offers it to the world, menu and story
// painters in turn until one accepts it, and drawWorldPicture picks a painter here. Textures that
// are cut into pieces take their places from the picture's named rectangles or from fixed cells,
// so drawing and tables must agree. The cairo context is the shared state: colours, line widths,
// caps and clips last until changed or restored. The figure helper centres a unit frame on a point
// and draws nothing when the name is unknown.
void figure(cairo_t* cr, const std::string& frameName, double cx, double cy, double scale) {
    const SheetFrame* f = findFrame(frameName);
    if (f == nullptr) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Cairo applies the last transform to the points first: the frame's middle is moved to the
    // origin, then scaled, then placed at (cx, cy). A frame of 100 by 80 is moved by -50 and -40.
    cairo_translate(cr, -f->width / 2.0, -f->height / 2.0);
    drawUnitFrame(cr, *f);
    cairo_restore(cr);
}

// Each branch subtracts its group's offset so that numbering restarts at 1: row 4 gives
// ten_r01_07.png and row 13 gives thirteen04a_07.png. Where the picture number varies instead,
// rows 30 to 33 give hana01 pictures 01, 06, 11 and 16, and rows 38 to 41 give konohana01 pictures
// 01, 11, 21 and 31. Rows from 46 on fall to the last group.
std::string speciesFrame(int row) {
    char name[40];
    if (row < 4) {
        std::snprintf(name, sizeof name, "ten0%d_07.png", row + 1);
    } else if (row < 6) {
        std::snprintf(name, sizeof name, "ten_r0%d_07.png", row - 3);
    } else if (row < 10) {
        std::snprintf(name, sizeof name, "tamatukuri0%da_07.png", row - 5);
    } else if (row < 14) {
        std::snprintf(name, sizeof name, "thirteen0%da_07.png", row - 9);
    } else if (row < 22) {
        std::snprintf(name, sizeof name, "zusi0%da_07.png", row - 13);
    } else if (row < 30) {
        std::snprintf(name, sizeof name, "gamou0%da_07.png", row - 21);
    } else if (row < 34) {
        std::snprintf(name, sizeof name, "hana01_%02d.png", 5 * (row - 30) + 1);
    } else if (row < 38) {
        std::snprintf(name, sizeof name, "nawate0%d_01.png", row - 33);
    } else if (row < 42) {
        std::snprintf(name, sizeof name, "konohana01_%02d.png", 10 * (row - 38) + 1);
    } else if (row < 46) {
        std::snprintf(name, sizeof name, "ngk0%d_01.png", row - 41);
    } else {
        std::snprintf(name, sizeof name, "koboreguchi0%d_01.png", row - 45);
    }
    return name;
}

// The scattering draws from one sequence, so adding or removing one draw moves everything painted
// after it. The counts grow with the area: 800 by 600 gets 533 tufts and 80 flowers or pebbles.
// The round line cap set for the tufts is still in force on return.
void meadow(cairo_t* cr, double w, double h, uint32_t seed, Rgb light, Rgb dark) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, dark, h, light);
    Scatter s(seed);
    // Soft patches of lighter and darker grass.
    for (int i = 0; i < 60; ++i) {
        const double x = s.range(0, w), y = s.range(0, h), r = s.range(30, 90);
        ellipse(cr, x, y, r, r * 0.45);
        setColour(cr, s.next() < 0.5 ? shade(light, 0.15) : shade(dark, -0.1), 0.18);
        cairo_fill(cr);
    }
    // Grass tufts.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < static_cast<int>(w * h / 900); ++i) {
        const double x = s.range(0, w), y = s.range(0, h), len = s.range(3, 7);
        const Rgb c = mix(shade(dark, -0.15), shade(light, 0.25), y / h * 0.6 + s.range(0, 0.4));
        setColour(cr, c, 0.8);
        cairo_set_line_width(cr, 1.2);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + k * 2.2, y - len);
        }
        cairo_stroke(cr);
    }
    // Small flowers and pebbles.
    const uint32_t petals[] = {0xffffff, 0xffe060, 0xff9ac0, 0xb0c8ff};
    for (int i = 0; i < static_cast<int>(w * h / 6000); ++i) {
        const double x = s.range(0, w), y = s.range(0, h);
        if (s.next() < 0.7) {
            // The value stays below 4, so the cast gives 0 to 3 and never leaves the four-entry
            // table.
            const Rgb p = hex(petals[static_cast<int>(s.range(0, 4))]);
            for (int k = 0; k < 4; ++k) {
                ellipse(cr, x + std::cos(k * M_PI / 2) * 1.6, y + std::sin(k * M_PI / 2) * 1.2, 1.3, 1.1);
                setColour(cr, p, 0.9);
                cairo_fill(cr);
            }
            ellipse(cr, x, y, 0.9, 0.8);
            setColour(cr, hex(0xffc020));
            cairo_fill(cr);
        } else {
            ellipse(cr, x, y, s.range(1.5, 3), s.range(1, 2));
            setColour(cr, hex(0x9a9488), 0.7);
            cairo_fill(cr);
        }
    }
}

// The first match wins. A missing name yields a shared all-zero rectangle instead of an error, so
// a misspelt name shows up as a misplaced or absent piece. The result refers into p and is valid
// only as long as its list is unchanged.
const NamedRect& rectOf(const Picture& p, const std::string& what) {
    for (const NamedRect& r : p.rects) {
        if (r.what == what) {
            return r;
        }
    }
    static const NamedRect none{"", 0, 0, 0, 0};
    return none;
}

void card(cairo_t* cr, double x, double y, double w, double h, double r, Rgb fill, Rgb rim) {
    roundRect(cr, x + 2, y + 3, w, h, r);
    setColour(cr, {0, 0, 0}, 0.25);
    cairo_fill(cr);
    roundRect(cr, x, y, w, h, r);
    fillVertical(cr, y, shade(fill, 0.18), y + h, shade(fill, -0.12));
    roundRect(cr, x + 1, y + 1, w - 2, h - 2, r);
    setColour(cr, rim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

namespace {

void background(cairo_t* cr, const Picture& p) {
    // 1: the meadow of the normal stages; 2: the campaigns' autumn field; 3: free mode at dusk.
    const Rgb light[] = {hex(0x8ad060), hex(0xc8b060), hex(0x5a9a90)};
    const Rgb dark[] = {hex(0x3a8a3a), hex(0x8a6a30), hex(0x2a4a60)};
    // Pages count from 1 and wrap after 3, so page 4 looks like page 1. The same k picks the
    // colours and the seeds, which gives each ground its own scatter.
    const int k = (p.page - 1) % 3;
    meadow(cr, p.width, p.height, 100 + k, light[k], dark[k]);
    // A footpath winding across.
    cairo_new_path(cr);
    cairo_move_to(cr, -20, 420);
    cairo_curve_to(cr, 200, 360, 300, 520, 520, 440);
    cairo_curve_to(cr, 650, 390, 700, 300, 820, 330);
    setColour(cr, shade(light[k], 0.35), 0.35);
    cairo_set_line_width(cr, 26);
    cairo_stroke(cr);
    // The far edge (top of the field, low y in the picture) fades into shade, so the world reads as
    // seen from above at a slight angle.
    cairo_rectangle(cr, 0, 0, p.width, 120);
    fillVertical(cr, 0, shade(dark[k], -0.45), 120, dark[k], 0.0);
    // The shade is black whose alpha falls from 0.45 at the top to 0 at y = 120, so it ends
    // without a visible edge. Cairo counts references to the pattern, so its creator must drop its
    // own after the fill.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 120);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, 0, 0, p.width, 120);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The strip at the bottom (shown flipped and darkened above the field) gets bushes along it.
    Scatter s(55 + k);
    for (int i = 0; i < 40; ++i) {
        const double x = i * 21 + s.range(-6, 6), y = 600 - s.range(10, 60), r = s.range(14, 26);
        ellipse(cr, x, y, r, r * 0.7);
        fillShaded(cr, shade(dark[k], s.range(-0.2, 0.1)), x, y, r, 1);
    }
}

// The centre is the middle of that rectangle, and radii of 62 and 30 stay 1.5 inside its
// half-sizes of 63.5 and 31.5.
void shadowTexture(cairo_t* cr) {
    // The rectangle (71, 163, 127, 63) holds a soft ellipse; the rest stays clear.
    groundShadow(cr, 71 + 63.5, 163 + 31.5, 62, 30, 0.55);
}

void effectsTexture(cairo_t* cr) {
    // Each picture stays inside its 64-point cell: the effects cut cells edge to edge.
    auto cell = [cr](int c, int r) {
        // A new clip only narrows the one in force, so the old one is reset first; otherwise the
        // second cell would meet the first in an empty area. The reset also drops a clip the
        // caller had set.
        cairo_reset_clip(cr);
        cairo_rectangle(cr, 64 * c, 64 * r, 64, 64);
        cairo_clip(cr);
        return std::pair<double, double>{64 * c + 32.0, 64 * r + 32.0};
    };
    // (0, 0) hit sparks: a yellow star.
    {
        auto [x, y] = cell(0, 0);
        glow(cr, x, y, 26, hex(0xfff0a0), 0.8);
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            // Even points lie at radius 20 and odd ones at 7, with the first straight up. The
            // first line_to has no current point and acts as a move_to.
            const double a = i * M_PI / 5 - M_PI / 2, r = (i % 2) ? 7 : 20;
            cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
        }
        cairo_close_path(cr);
        fillFlat(cr, hex(0xfff8c0), hex(0xffb020), 1.5);
    }
    // (0, 1) selection marker: four corner brackets and a ring.
    {
        auto [x, y] = cell(0, 1);
        ellipse(cr, x, y, 22, 22);
        setColour(cr, hex(0xfff060), 0.9);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            const double sx = (i % 2) ? 1 : -1, sy = (i / 2) ? 1 : -1;
            cairo_move_to(cr, x + sx * 29, y + sy * 18);
            cairo_line_to(cr, x + sx * 29, y + sy * 29);
            cairo_line_to(cr, x + sx * 18, y + sy * 29);
        }
        setColour(cr, hex(0xffffff));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // (0, 2) flash: a white-hot burst.
    {
        auto [x, y] = cell(0, 2);
        glow(cr, x, y, 31, hex(0xffe080), 1.0);
        glow(cr, x, y, 16, hex(0xffffff), 1.0);
    }
    // (4, 1) .. (6, 1) beam sparks, growing.
    for (int c = 4; c <= 6; ++c) {
        auto [x, y] = cell(c, 1);
        // The radii are 10, 18 and 26. Adding c to the angle turns the rays between pictures, and
        // the last glow, at 34, is trimmed by the cell's clip.
        const double r = 10 + (c - 4) * 8;
        glow(cr, x, y, r + 8, hex(0xff6080), 0.9);
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3 + c;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
        }
        setColour(cr, hex(0xffe0f0));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // (4, 2) smoke puff.
    {
        auto [x, y] = cell(4, 2);
        const double puffs[][3] = {{-8, 4, 14}, {8, 4, 13}, {0, -6, 15}, {0, 6, 14}};
        for (const auto& p : puffs) {
            glow(cr, x + p[0], y + p[1], p[2] + 6, hex(0xd8d4cc), 0.9);
        }
    }
    // (4, 4) debris: a bolt and a bent plate.
    {
        auto [x, y] = cell(4, 4);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 14, y - 6);
        cairo_line_to(cr, x + 10, y - 12);
        cairo_line_to(cr, x + 14, y + 4);
        cairo_line_to(cr, x - 6, y + 12);
        cairo_close_path(cr);
        fillShaded(cr, hex(0x9aa4b0), x, y, 16, 1.5);
        ellipse(cr, x, y, 4, 4);
        fillFlat(cr, hex(0x5a626c), hex(0x2a2e34), 1);
    }
    // (5, 5) a ring and (5, 6) a spark, for the two plain one-tick effects.
    {
        auto [x, y] = cell(5, 5);
        ellipse(cr, x, y, 20, 20);
        setColour(cr, hex(0xa0f0ff), 0.9);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        auto [x2, y2] = cell(5, 6);
        glow(cr, x2, y2, 22, hex(0xfff0a0), 0.9);
    }
    // (0, 7) beam segment: a horizontal band filling the cell's width, stretched along the beam.
    {
        cell(0, 7);
        // The band is 24 high around the cell's middle, y = 480. Its colour stops mirror each
        // other and the outer ones are fully transparent, so the beam has soft sides but runs
        // unbroken to both cell edges.
        cairo_rectangle(cr, 0, 64 * 7 + 20, 64, 24);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 64 * 7 + 20, 0, 64 * 7 + 44);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.2, 0.3, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 0.3, 0.4, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.95, 0.95, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 0.3, 0.4, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.2, 0.3, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // (2, 5) .. (3, 6) rockets flying up-left, up-right, down-right, down-left; (0, 6) the bomb.
    const struct {
        int c, r;
        double angle;
    } rockets[] = {{2, 5, -2.355}, {3, 5, -0.785}, {3, 6, 0.785}, {2, 6, 2.355}};
    // Each rocket is drawn lying along positive x, with its nose at 18 and its flame at -16, and
    // turned about the cell's centre. As y grows downwards, -0.785 points up and to the right. The
    // clip is set before the save, so the rotation does not turn it.
    for (const auto& rk : rockets) {
        auto [x, y] = cell(rk.c, rk.r);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rk.angle);
        glow(cr, -16, 0, 12, hex(0xffa030), 0.9);
        roundRect(cr, -14, -5, 24, 10, 5);
        fillShaded(cr, hex(0xe8e8e8), 0, 0, 14, 1.2);
        cairo_new_path(cr);
        cairo_move_to(cr, 10, -5);
        cairo_line_to(cr, 18, 0);
        cairo_line_to(cr, 10, 5);
        cairo_close_path(cr);
        fillFlat(cr, hex(0xff3a30), hex(0x6a1010), 1);
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, -12, side * 4);
            cairo_line_to(cr, -16, side * 10);
            cairo_line_to(cr, -6, side * 4);
            fillFlat(cr, hex(0xff3a30), hex(0x6a1010), 1);
        }
        cairo_restore(cr);
    }
    {
        auto [x, y] = cell(0, 6);
        ellipse(cr, x, y + 2, 14, 14);
        fillShaded(cr, hex(0x3a3e48), x, y + 2, 14, 1.5);
        cairo_move_to(cr, x + 6, y - 10);
        cairo_curve_to(cr, x + 10, y - 18, x + 16, y - 16, x + 16, y - 22);
        setColour(cr, hex(0x8a6a40));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        glow(cr, x + 16, y - 23, 6, hex(0xffd040), 1.0);
    }
    cairo_reset_clip(cr);
}

// The cells the shot and effect tables name in the other textures, drawn with the same small
// pictures the sheets use.
void shotTexture(cairo_t* cr, const Picture& p) {
    for (const NamedRect& r : p.rects) {
        // Whole-number division turns the rectangle's corner into a cell: x = 384, y = 128 is
        // column 6, row 2. The origin is then moved to that corner, so each small picture is drawn
        // from 0 in a box of 64.
        const int c = r.x / 64, row = r.y / 64;
        cairo_save(cr);
        cairo_translate(cr, r.x, r.y);
        if (p.kind == "shots-oozy") {
            paintSmall(cr, c == 6 ? Subject::Spit : Subject::SpitSplash, 0, 0, 64);
        } else if (p.kind == "shots-palm") {
            // Rows 2 and 6 hold the two species of the texture: nawate01 rows 34 and 35, nawate03
            // rows 36 and 37; column 4 the spore, column 5 its burst.
            const int variant = (p.page == 1 ? 0 : 2) + (row == 6 ? 1 : 0);
            // Page 1 gives variants 0 and 1 for rows 2 and 6, and another page gives 2 and 3.
            paintSmall(cr, c == 4 ? Subject::Spore : Subject::SporeBurst, variant, 0, 64);
        } else if (p.kind == "shots-silord") {
            // Cells (1, 0), (2, 0), (2, 1), (3, 0): the bomb rising, turning and falling.
            const int phase = c == 1 ? 0 : (c == 2 && row == 0) ? 1 : (c == 2) ? 2 : 3;
            paintSmall(cr, Subject::NuclearBomb, 0, phase, 64);
        } else {
            paintSmall(cr, Subject::RawberryBurst, 0, 1, 64);
        }
        cairo_restore(cr);
    }
}

// The card starts 1 inside the rectangle and is 3 narrower and 4 lower, so its shadow, offset by 2
// and 3, ends exactly on the right and bottom edges. The label is moved by -0.5 and -1 because
// that is the card's own centre. Long labels shrink to fit the width less 8.
void button(cairo_t* cr, const NamedRect& r, Rgb fill, const std::string& label, double size) {
    card(cr, r.x + 1, r.y + 1, r.w - 3, r.h - 4, std::min(r.h / 2.5, 10.0), fill, shade(fill, -0.55));
    textFit(cr, label, r.x + r.w / 2.0 - 0.5, r.y + r.h / 2.0 - 1, size, r.w - 8, {1, 1, 1}, Align::Centre,
            1.6, shade(fill, -0.6), true);
}

void hudTexture(cairo_t* cr, const Picture& p) {
    // Bottom bar: a wooden plank with a leafy rim.
    {
        const NamedRect& r = rectOf(p, "bottom bar");
        roundRect(cr, r.x, r.y + 4, r.w, r.h - 4, 12);
        fillVertical(cr, r.y, hex(0x9a6a3a), r.y + r.h, hex(0x5a3a1a));
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, r.x + 8, r.y + 14 + i * 8);
            cairo_curve_to(cr, r.x + 200, r.y + 10 + i * 8, r.x + 600, r.y + 18 + i * 8, r.x + r.w - 8,
                           r.y + 14 + i * 8);
        }
        setColour(cr, hex(0x4a2a10), 0.25);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        roundRect(cr, r.x + 1, r.y + 5, r.w - 2, r.h - 6, 12);
        setColour(cr, hex(0x3a2008));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Scatter s(3);
        for (int i = 0; i < 40; ++i) {
            const double x = r.x + 10 + i * 20 + s.range(-4, 4);
            ellipse(cr, x, r.y + 5, 9, 4);
            fillShaded(cr, hex(0x4ab040), x, r.y + 5, 9, 0.8);
        }
    }
    button(cr, rectOf(p, "mission button"), hex(0x3a9ae0), "MISSION", 17);
    button(cr, rectOf(p, "chart button"), hex(0x40b060), "CHART", 15);
    button(cr, rectOf(p, "give-up button"), hex(0xd04a3a), "GIVE UP", 16);
    button(cr, rectOf(p, "book button"), hex(0xe0a030), "BOOK", 15);
    {
        const NamedRect& r = rectOf(p, "clock label");
        card(cr, r.x + 1, r.y + 1, r.w - 2, r.h - 3, 8, hex(0x2a2a3a), hex(0x8a8aa0));
        text(cr, "TIME", r.x + r.w / 2.0, r.y + r.h / 2.0 - 1, 14, hex(0xffe080), Align::Centre, 0, {}, true);
    }
    for (int d = 0; d < 10; ++d) {
        // The HUD sets the forest-power digits 12 points apart (the clock's 16): each figure, outline
        // included, is narrowed to 11 points so neighbours never touch.
        const NamedRect& r = rectOf(p, "digit " + std::to_string(d));
        const std::string figure = std::to_string(d);
        const double natural = textWidth(cr, figure, 26, true) + 2 * 2.2;
        cairo_save(cr);
        cairo_translate(cr, r.x + r.w / 2.0, r.y + r.h / 2.0);
        cairo_scale(cr, std::min(1.0, 11.0 / natural), 1.0);
        text(cr, figure, 0, 0, 26, {1, 1, 1}, Align::Centre, 2.2, hex(0x203018), true);
        cairo_restore(cr);
    }
    {
        const NamedRect& r = rectOf(p, "clock separator");
        for (int k = -1; k <= 1; k += 2) {
            ellipse(cr, r.x + r.w / 2.0, r.y + r.h / 2.0 + k * 5, 3, 3);
            fillFlat(cr, {1, 1, 1}, hex(0x203018), 1.5);
        }
    }
    {
        // Forest power: a glowing leaf.
        const NamedRect& r = rectOf(p, "forest-power icon");
        const double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0;
        glow(cr, cx, cy, 17, hex(0xc0ff80), 0.7);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 11, cy + 11);
        cairo_curve_to(cr, cx - 14, cy - 6, cx + 2, cy - 14, cx + 13, cy - 13);
        cairo_curve_to(cr, cx + 12, cy + 2, cx + 2, cy + 14, cx - 11, cy + 11);
        cairo_close_path(cr);
        fillShaded(cr, hex(0x40c040), cx, cy, 14, 1.4);
        cairo_move_to(cr, cx - 11, cy + 11);
        cairo_line_to(cr, cx + 8, cy - 8);
        setColour(cr, hex(0x1a6a1a));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    button(cr, rectOf(p, "give-up yes"), hex(0xd04a3a), "YES", 15);
    button(cr, rectOf(p, "give-up no"), hex(0x3a9ae0), "NO", 15);
    for (int k = 0; k < 2; ++k) {
        const NamedRect& r = rectOf(p, k == 0 ? "warning A" : "warning B");
        roundRect(cr, r.x + 1, r.y + 1, r.w - 2, r.h - 2, 8);
        setColour(cr, k == 0 ? hex(0xe02a20) : hex(0xffd020));
        cairo_fill(cr);
        cairo_save(cr);
        roundRect(cr, r.x + 1, r.y + 1, r.w - 2, r.h - 2, 8);
        cairo_clip(cr);
        for (int i = -2; i < 14; ++i) {
            cairo_move_to(cr, r.x + i * 24 + (k ? 12 : 0), r.y + r.h);
            cairo_line_to(cr, r.x + i * 24 + 12 + (k ? 12 : 0), r.y);
        }
        setColour(cr, k == 0 ? hex(0xffd020) : hex(0xe02a20), 0.55);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        cairo_restore(cr);
        text(cr, "WARNING!", r.x + r.w / 2.0, r.y + r.h / 2.0, 30, {1, 1, 1}, Align::Centre, 3, hex(0x301010),
             true);
    }
    {
        const NamedRect& r = rectOf(p, "clear banner");
        // Every piece stays inside its own rectangle: the game cuts them out edge to edge.
        cairo_save(cr);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_clip(cr);
        glow(cr, r.x + r.w / 2.0, r.y + r.h / 2.0, r.w / 2.0, hex(0xfff0a0), 0.5);
        cairo_restore(cr);
        text(cr, "STAGE CLEAR!", r.x + r.w / 2.0, r.y + r.h / 2.0, 34, hex(0xfff060), Align::Centre, 3.5,
             hex(0x8a4a00), true);
    }
    {
        // A dark plate behind the letters: the banner shows over any ground, and pale blue on the
        // meadow's green alone could hardly be read.
        const NamedRect& r = rectOf(p, "failure banner");
        card(cr, r.x + 1, r.y + 1, r.w - 5, r.h - 6, 14, hex(0x141a30), hex(0xa0b8ff));
        textFit(cr, "FAILED...", r.x + r.w / 2.0, r.y + r.h / 2.0, 30, r.w - 20, hex(0xd8e4ff), Align::Centre,
                2.5, hex(0x101a40), true);
    }
    {
        // Marker: an arrow pointing down at the unit.
        const NamedRect& r = rectOf(p, "marker");
        cairo_new_path(cr);
        cairo_move_to(cr, r.x + 3, r.y + 3);
        cairo_line_to(cr, r.x + r.w - 3, r.y + 3);
        cairo_line_to(cr, r.x + r.w - 3, r.y + 14);
        cairo_line_to(cr, r.x + r.w - 1, r.y + 14);
        cairo_line_to(cr, r.x + r.w / 2.0, r.y + r.h - 2);
        cairo_line_to(cr, r.x + 1, r.y + 14);
        cairo_line_to(cr, r.x + 3, r.y + 14);
        cairo_close_path(cr);
        fillFlat(cr, hex(0xffe030), hex(0x8a5000), 1.5);
    }
    {
        // Balloon: left end, stretchable middle and right end side by side, white with a dark rim.
        const NamedRect& m = rectOf(p, "balloon middle");
        const NamedRect& l = rectOf(p, "balloon left");
        const NamedRect& rr = rectOf(p, "balloon right");
        cairo_rectangle(cr, m.x, m.y + 1, m.w, m.h - 2);
        setColour(cr, {1, 1, 1}, 0.95);
        cairo_fill(cr);
        cairo_rectangle(cr, m.x, m.y, m.w, 1.5);
        cairo_rectangle(cr, m.x, m.y + m.h - 1.5, m.w, 1.5);
        cairo_rectangle(cr, l.x, l.y + 2, 1.5, l.h - 4);
        cairo_rectangle(cr, rr.x + rr.w - 1.5, rr.y + 2, 1.5, rr.h - 4);
        setColour(cr, hex(0x303040));
        cairo_fill(cr);
        cairo_rectangle(cr, l.x + 1.5, l.y + 1, l.w - 1.5, l.h - 2);
        cairo_rectangle(cr, rr.x, rr.y + 1, rr.w - 1.5, rr.h - 2);
        setColour(cr, {1, 1, 1}, 0.95);
        cairo_fill(cr);
    }
}

void loupe(cairo_t* cr, const Picture& p) {
    const double c = 64;
    // The disc's radius of 62 lies between the rim's inner 55 and outer 63, so its edge falls
    // within the width of the ring.
    if (p.kind == "loupe-back" || p.kind == "loupe-mask") {
        // An opaque white disc: the game tints the backing black and uses the mask's alpha to clip.
        ellipse(cr, c, c, 62, 62);
        setColour(cr, {1, 1, 1});
        cairo_fill(cr);
        return;
    }
    // The rim: a brass ring with a glint, clear inside.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 63, 0, 2 * M_PI);
    // The inner circle runs the opposite way, so under cairo's default winding rule the two cancel
    // and the middle stays empty.
    cairo_arc_negative(cr, c, c, 55, 2 * M_PI, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 128, 128);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.92, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.75, 0.55, 0.2);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.3, 0.1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 55, M_PI * 1.1, M_PI * 1.45);
    setColour(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void loading(cairo_t* cr, const Picture& p) {
    // The game shows 147 to 187 points of the width: the word, then the dots one by one.
    roundRect(cr, 2, 4, 140, p.height - 8, 14);
    setColour(cr, {0, 0, 0}, 0.45);
    cairo_fill(cr);
    text(cr, "Loading", 72, p.height / 2.0, 22, {1, 1, 1}, Align::Centre, 1.5, hex(0x204020), true);
    for (int i = 0; i < 4; ++i) {
        // The dots are centred at 152, 162, 172 and 182 with a radius of 3.2, so a cut at 147,
        // 157, 167, 177 or 187 falls between dots and never through one.
        const double x = 152 + i * 10;
        ellipse(cr, x, p.height / 2.0 + 4, 3.2, 3.2);
        fillShaded(cr, hex(0x7ad050), x, p.height / 2.0 + 4, 3.2, 1);
    }
}

void band(cairo_t* cr, const Picture& p) {
    // The letterbox bands: deep forest shade with a fringe of leaves and a thin gold rim along the
    // edge that meets the game. The bottom band's picture has that edge at its top (the top band is
    // the same picture flipped); the right band has it on its left, the left band on its right.
    cairo_rectangle(cr, 0, 0, p.width, p.height);
    fillVertical(cr, 0, hex(0x10241a), p.height, hex(0x060e0a));
    const bool horizontal = p.kind == "band-top";
    const bool inLeft = p.kind == "band-right";
    Scatter s(p.kind == "band-top" ? 1 : p.kind == "band-left" ? 2 : 3);
    const double length = horizontal ? p.width : p.height;
    // The second layer lies 10 deeper, with smaller and darker leaves, and is painted over the
    // first. The step along the rim is at least 14, so the inner loop always ends.
    for (int layer = 0; layer < 2; ++layer) {
        for (double t = s.range(0, 18); t < length; t += s.range(14, 24)) {
            const double depth = s.range(4, 20) + layer * 10;
            const double size = s.range(8, 14) - layer * 2;
            const Rgb c = mix(hex(0x1f5a2a), hex(0x3f9a40), s.next() * (1 - 0.5 * layer));
            double x, y, angle;
            if (horizontal) {
                x = t;
                y = depth;
                angle = M_PI + s.range(-0.7, 0.7); // stems at the rim, tips into the band
            } else {
                // Depth is measured from the edge that meets the game: from x = 0 in the right
                // band, and back from the full width in the left one.
                x = inLeft ? depth : p.width - depth;
                y = t;
                angle = (inLeft ? -M_PI / 2 : M_PI / 2) + s.range(-0.7, 0.7);
            }
            leaf(cr, x, y, size, angle, shade(c, -0.25 * layer));
        }
    }
    if (horizontal) {
        cairo_rectangle(cr, 0, 0, p.width, 2);
    } else {
        cairo_rectangle(cr, inLeft ? 0 : p.width - 2, 0, 2, p.height);
    }
    setColour(cr, hex(0xd8b860), 0.8);
    cairo_fill(cr);
}

void fontIcons(cairo_t* cr) {
    figure(cr, "ten01_07.png", 16 - 2, 16 - 10, 0.9);
    figure(cr, "hana01_01.png", 48, 16 - 6, 0.7);
}

} // namespace

// True means the picture is painted. False comes back before anything is drawn, and drawPicture
// relies on that to hand an untouched surface to the next painter.
bool drawWorldPicture(cairo_t* cr, const Picture& p) {
    if (p.kind == "background") {
        background(cr, p);
    } else if (p.kind == "shadow") {
        shadowTexture(cr);
    } else if (p.kind == "effects") {
        effectsTexture(cr);
    } else if (p.kind.rfind("shots-", 0) == 0) {
        // Searching from position 0 tests only the start of the kind, so one branch serves every
        // kind with this prefix.
        shotTexture(cr, p);
    } else if (p.kind == "hud") {
        hudTexture(cr, p);
    } else if (p.kind == "font-icons") {
        fontIcons(cr);
    } else if (p.kind.rfind("loupe-", 0) == 0) {
        loupe(cr, p);
    } else if (p.kind == "loading") {
        loading(cr, p);
    } else if (p.kind.rfind("band-", 0) == 0) {
        band(cr, p);
    } else {
        return false;
    }
    return true;
}

void drawPicture(cairo_t* cr, const Picture& picture) {
    // The painters are asked in order and the first true stops the chain, so a kind claimed by two
    // of them goes to the earlier one.
    if (drawWorldPicture(cr, picture) || drawMenuPicture(cr, picture) || drawStoryPicture(cr, picture)) {
        return;
    }
    // A kind nobody paints shows as a plain frame, so a missing painter is visible, not fatal.
    cairo_rectangle(cr, 0, 0, picture.width, picture.height);
    setColour(cr, hex(0xff00ff), 0.5);
    cairo_fill(cr);
}

} // namespace assetgen
