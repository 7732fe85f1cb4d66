// The invading machines: little dome robots (Peep, Peepo with a rotor, Peepix with a rocket pod), the
// egg-crushing roller Richmond, the cube brawler Roobix, the gunner Eblo on tracks, the rocket tank
// Finister, the saucer U.F.Ahh! and the three boss towers.
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/UnitArt.h"

#include <cmath>

namespace assetgen {
namespace {

// These three colours are shared by the painters below, so changing one recolours several machines
// at once.
const Rgb kSteel = hex(0x9aa4b0);
const Rgb kDark = hex(0x3a4048);
const Rgb kRed = hex(0xff3a30);

// Paints a rounded plate lit from the upper left, with a border in a much darker shade of the same
// colour. The border is 5% of the shorter side but at least 1 unit: a 40 by 10 gun barrel gets 1,
// a 152 by 62 hull gets 3.1.
void panel(cairo_t* cr, double x, double y, double w, double h, Rgb c, double r = 3) {
    roundRect(cr, x, y, w, h, r);
    // cairo_fill consumes the current path, so a copy is kept to put the same outline back for the
    // stroke. The copy belongs to this function and is destroyed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
    const Rgb hi = shade(c, 0.35), lo = shade(c, -0.3);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so dropping ours here does not
    // disturb later drawing.
    cairo_pattern_destroy(g);
    cairo_append_path(cr, path);
    setColour(cr, shade(c, -0.65));
    cairo_set_line_width(cr, std::max(1.0, std::min(w, h) * 0.05));
    cairo_stroke(cr);
    cairo_path_destroy(path);
}

// Puts one rivet in each corner, its centre two radii in from both edges. Call it after the plate
// is painted, or the plate covers the rivets.
void rivets(cairo_t* cr, double x, double y, double w, double h, double r) {
    for (double px : {x + r * 2, x + w - r * 2}) {
        for (double py : {y + r * 2, y + h - r * 2}) {
            ellipse(cr, px, py, r, r);
            fillFlat(cr, shade(kSteel, 0.3), kDark, r * 0.3);
        }
    }
}

void lens(cairo_t* cr, double x, double y, double r, Rgb c, double power = 0.6) {
    glow(cr, x, y, r * (1.8 + power), c, 0.35 + 0.3 * power);
    ellipse(cr, x, y, r, r);
    fillFlat(cr, hex(0x1a1a22), hex(0x0a0a10), r * 0.15);
    ellipse(cr, x, y, r * 0.7, r * 0.7);
    fillShaded(cr, c, x, y, r * 0.7, 0);
    ellipse(cr, x - r * 0.25, y - r * 0.25, r * 0.2, r * 0.2);
    fillFlat(cr, {1, 1, 1}, {0, 0, 0}, 0);
}

// The dome robot shared by the Peep family. `kind` 0 Peep, 1 Peepo (rotor, no legs), 2 Peepix
// (rocket pod on its back).
void paintPeep(cairo_t* cr, const FrameArt& a, const Motion& m, int kind) {
    // Any kind other than 0 or 1 gets the orange colour, but the rocket pod is drawn only for
    // exactly 2.
    const Rgb accent = kind == 0 ? hex(0x7a8a9a) : kind == 1 ? hex(0x5a8ae0) : hex(0xe88a30);
    const double cx = 32, footY = 54;
    const double dir = m.front ? 1 : -1;
    // The hover repeats every four phases: 0, 1.5, 0, -1.5 units. Only the body gets this offset;
    // the ground shadow stays put, which makes the machine read as airborne.
    const double hover = kind == 1 ? std::sin(a.phase * M_PI / 2) * 1.5 : 0;
    groundShadow(cr, cx, footY - 1, kind == 1 ? 7 : 11, kind == 1 ? 2 : 3.2, kind == 1 ? 0.2 : 0.35);
    // The height of the body, from which the dome, rotor, pod, eye and antenna are all placed, so
    // they bob together. Without bob or hover it is 38 for the walkers and 30 for the flyer, which
    // is lifted 8 more.
    const double by = footY - 16 - m.bob * 1.2 + hover - (kind == 1 ? 8 : 0);
    if (kind != 1) {
        for (int side = -1; side <= 1; side += 2) {
            // The legs move in opposite directions, and only the one whose side matches the sign
            // of the step is lifted. With a step of 1 in the front view the right foot moves 2.5
            // right and 2 up, while the left moves 2.5 left and stays on the ground.
            const double s = side * m.step * 2.5 * dir;
            roundRect(cr, cx + side * 6 - 2 + s, footY - 9 - std::max(0.0, side * m.step) * 2, 4, 8, 1.5);
            fillFlat(cr, kDark, hex(0x1a1e24), 0.8);
            ellipse(cr, cx + side * 6 + s, footY - 1.5 - std::max(0.0, side * m.step) * 2, 3.5, 1.8);
            fillFlat(cr, hex(0x50565e), hex(0x1a1e24), 0.8);
        }
    }
    // In the front view the pod has to be painted before the body, so that the dome overlaps its
    // lower part and it appears to sit behind. The back view paints it after the body for the
    // opposite reason.
    if (kind == 2 && m.front) {
        // Rocket pod seen over the shoulder.
        for (int i = -1; i <= 1; i += 2) {
            roundRect(cr, cx - dir * 8 + i * 3 - 2, by - 18, 5, 14, 2);
            fillFlat(cr, hex(0xe0e0e0), kDark, 0.8);
            ellipse(cr, cx - dir * 8 + i * 3 + 0.5, by - 18, 2.5, 2.5);
            fillFlat(cr, kRed, shade(kRed, -0.5), 0.6);
        }
    }
    // Dome body with a skirt.
    ellipse(cr, cx, by + 4, 13, 5);
    fillFlat(cr, shade(accent, -0.3), kDark, 1);
    cairo_new_path(cr);
    // Cairo's y axis points down, so the sweep from pi to two pi passes through the top and gives
    // the upper half circle. Closing the path adds the flat base.
    cairo_arc(cr, cx, by + 3, 12, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillShaded(cr, accent, cx, by - 2, 12, 1.1);
    if (kind == 1) {
        // Rotor on a mast.
        roundRect(cr, cx - 1, by - 15, 2, 7, 1);
        fillFlat(cr, kDark, kDark, 0);
        // Each phase turns the rotor 0.8 radians. The two blades sit half a turn apart on a circle
        // flattened to 7 by 1.5, which looks like a disc seen nearly edge on. At phase 0 they span
        // 14 units to either side; at phase 2 they almost coincide over the mast.
        const double spin = a.phase * 0.8;
        for (int i = 0; i < 2; ++i) {
            const double ang = spin + i * M_PI;
            ellipse(cr, cx + std::cos(ang) * 7, by - 15 + std::sin(ang) * 1.5, 7, 1.6);
            setColour(cr, hex(0xd0d8e0), 0.85);
            cairo_fill(cr);
        }
    }
    // The eye shows only from the front. From behind, a plate takes its place, and Peepix carries
    // its rockets in full view on top of the body.
    if (m.front) {
        lens(cr, cx + 3, by - 2, 4.2, kRed);
    } else {
        roundRect(cr, cx - 6, by - 6, 10, 6, 1.5);
        fillFlat(cr, shade(accent, -0.2), kDark, 0.8);
        if (kind == 2) {
            for (int i = -1; i <= 1; i += 2) {
                roundRect(cr, cx + 6 + i * 3 - 2, by - 14, 5, 14, 2);
                fillFlat(cr, hex(0xe0e0e0), kDark, 0.8);
                ellipse(cr, cx + 6 + i * 3 + 0.5, by - 14, 2.5, 2.5);
                fillFlat(cr, kRed, shade(kRed, -0.5), 0.6);
            }
        }
    }
    // Antenna.
    if (kind != 1) {
        // The tip shifts against the sign of the step while the foot of the antenna stays fixed,
        // so it sways as the robot walks. The ball uses the same shift and must change along with
        // the line. The rotor machine has its mast instead.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 4, by - 11);
        cairo_line_to(cr, cx - 6 - m.step, by - 17);
        setColour(cr, kDark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        ellipse(cr, cx - 6 - m.step, by - 17.5, 1.6, 1.6);
        fillFlat(cr, kRed, kDark, 0.5);
    }
}

void paintRichmond(cairo_t* cr, const FrameArt& a, const Motion& m) {
    const double cx = 32, footY = 54;
    const double dir = m.front ? 1 : -1;
    groundShadow(cr, cx, footY - 2, 20, 5);
    // Roll counts in stripe spacings: four phases move the stripes by one whole spacing of 5
    // units, so phase 4 would look like phase 0 and a four-phase cycle loops without a jump.
    const double roll = a.phase / 4.0;
    // Body box behind the drum.
    panel(cr, cx - 12 - dir * 4, footY - 30, 24, 20, hex(0xd8b030), 3);
    // The box is shifted 4 units away from the drum, so the eye's two offsets cancel and it lands
    // on the cell's centre line. From behind, an exhaust pipe with a puff of smoke is drawn
    // instead.
    if (m.front) {
        lens(cr, cx - dir * 4 + 4, footY - 24, 3.5, kRed);
    } else {
        roundRect(cr, cx - dir * 4 - 6, footY - 36, 4, 8, 1);
        fillFlat(cr, kDark, kDark, 0);
        ellipse(cr, cx - dir * 4 - 4, footY - 37, 3, 2);
        setColour(cr, hex(0x8a8a8a), 0.6);
        cairo_fill(cr);
    }
    // The crushing drum with rolling stripes.
    const double dx = cx + dir * 6;
    roundRect(cr, dx - 14, footY - 16, 28, 15, 7);
    fillShaded(cr, kSteel, dx, footY - 9, 14, 1.2);
    // A clip can only be narrowed, never widened, so the save and restore pair is what lifts it
    // again. Without it, whatever is drawn afterwards would be cut to the drum's outline.
    cairo_save(cr);
    roundRect(cr, dx - 14, footY - 16, 28, 15, 7);
    cairo_clip(cr);
    // Counting starts at -1 so that a stripe is waiting just above the drum and slides into view
    // as the others move down. At phase 1 the stripes lie -3.75, 1.25, 6.25, 11.25 and 16.25 units
    // from the top, and the clip removes the parts outside.
    for (int i = -1; i < 4; ++i) {
        const double y = footY - 16 + (i + roll) * 5;
        cairo_rectangle(cr, dx - 14, y, 28, 1.8);
        setColour(cr, kDark, 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    (void)m;
}

void paintRoobix(cairo_t* cr, const FrameArt& a, const Motion& m) {
    const double cx = 64, footY = 112;
    const double dir = m.front ? 1 : -1;
    groundShadow(cr, cx, footY - 4, 38, 9);
    // Attack: the arm rises (1, 2), smashes (3) and recovers (5).
    double arm = 0;
    if (a.pose == Pose::Attack) {
        // Positive values raise the arm and negative ones bring it down across the body. The
        // remainder keeps the index inside the table when the phase runs past 5.
        const double seq[] = {0.1, 0.6, 1.0, -0.6, -0.3, 0.0};
        arm = seq[a.phase % 6];
    }
    // Legs.
    for (int side = -1; side <= 1; side += 2) {
        const double s = side * m.step * 5 * dir;
        // The legs come first, so the body painted later covers their tops and hides the hip
        // joints.
        panel(cr, cx + side * 14 - 6 + s, footY - 26 - std::max(0.0, side * m.step) * 3, 12, 22, kDark, 3);
        panel(cr, cx + side * 14 - 9 + s, footY - 8 - std::max(0.0, side * m.step) * 3, 18, 7, hex(0x2a2e34),
              2);
    }
    // A cube body with coloured tiles on its faces, seen from above at an angle.
    const double top = footY - 86 - m.bob * 2, size = 54;
    const double x0 = cx - size / 2;
    const Rgb tiles[] = {hex(0xe84a3a), hex(0x3a7ae8), hex(0xf0d030),
                         hex(0x4ac850), hex(0xf08a30), hex(0xf4f4f4)};
    // Top face (a parallelogram).
    cairo_new_path(cr);
    // The back edge is shifted 12 units towards the facing side, which gives the slant. The front
    // panel then starts exactly at this face's lower edge.
    cairo_move_to(cr, x0, top + 12);
    cairo_line_to(cr, x0 + 12 * dir, top);
    cairo_line_to(cr, x0 + size + 12 * dir, top);
    cairo_line_to(cr, x0 + size, top + 12);
    cairo_close_path(cr);
    fillFlat(cr, shade(kSteel, 0.2), kDark, 1.5);
    panel(cr, x0, top + 12, size, size, hex(0x2a2e36), 4);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Six colours fill nine tiles, so the third row repeats the first. The back view
            // starts three colours further on, which swaps the rows: it reads 3 4 5, 0 1 2, 3 4 5
            // where the front reads 0 1 2, 3 4 5, 0 1 2.
            const Rgb t = tiles[(r * 3 + c + (m.front ? 0 : 3)) % 6];
            roundRect(cr, x0 + 4 + c * 16.5, top + 16 + r * 16.5, 14, 14, 2.5);
            fillShaded(cr, t, x0 + 11 + c * 16.5, top + 23 + r * 16.5, 9, 0.8);
        }
    }
    if (m.front) {
        // Visor across the front face.
        roundRect(cr, x0 + 8, top + 22, size - 16, 10, 4);
        fillFlat(cr, hex(0x101418), kDark, 1);
        // The absolute value makes the eye flare on both the wind-up and the blow: power is 0.9
        // with the arm fully raised and 0.7 at the smash.
        lens(cr, cx + dir * 8, top + 27, 4, kRed, 0.4 + 0.5 * std::fabs(arm));
    }
    // Arms; the striking arm swings.
    for (int side = -1; side <= 1; side += 2) {
        const bool striker = side == (m.front ? 1 : -1);
        // Outside an attack the striking arm hangs straight, and only the other one swings with
        // the steps.
        const double ang = striker ? -arm * 1.2 : m.step * 0.2 * side;
        cairo_save(cr);
        cairo_translate(cr, cx + side * (size / 2 + 4), top + 26);
        // The origin is now the shoulder, so the arm and fist turn about it. Multiplying by side
        // mirrors the swing: at full raise the right arm turns -1.2 radians and the left one +1.2,
        // both outward, which lifts the fist from 32 units below the shoulder to about 12.
        cairo_rotate(cr, side * ang);
        panel(cr, -5, 0, 10, 28, kSteel, 3);
        ellipse(cr, 0, 32, 9, 9);
        fillShaded(cr, kDark, 0, 32, 9, 1.2);
        cairo_restore(cr);
    }
    // Only phase 3, at -0.6, passes this test. Phase 4 is exactly -0.3 and fails it, so the impact
    // flash lasts a single frame.
    if (arm < -0.3) {
        glow(cr, cx + dir * 40, footY - 12, 20, hex(0xffe080), 0.8);
    }
}

void paintEblo(cairo_t* cr, const FrameArt& a, const Motion& m) {
    const double cx = 64, footY = 112;
    const double dir = m.front ? 1 : -1;
    groundShadow(cr, cx, footY - 4, 40, 9);
    double recoil = 0, heat = 0;
    if (a.pose == Pose::Shoot) {
        // Both tables peak at phase 2, but heat stays at 1 through phase 3 while the barrel is
        // already sliding back, so the muzzle cools later than the recoil ends. In other poses
        // both values remain 0.
        const double rec[] = {0, 0.2, 1, 0.8, 0.3, 0};
        const double hot[] = {0.1, 0.3, 1, 1, 0.6, 0.2};
        recoil = rec[a.phase % 6];
        heat = hot[a.phase % 6];
    }
    // Tracks.
    for (int side = -1; side <= 1; side += 2) {
        // The far track is drawn first and 12 units higher, so the near one overlaps it.
        roundRect(cr, cx - 34, footY - 20 + side * 6, 68, 14, 7);
        fillFlat(cr, hex(0x2a2e34), hex(0x101214), 1.4);
        for (int i = 0; i < 6; ++i) {
            // The links shift 3 units per phase and wrap at their spacing of 11, so the pattern
            // has no seam. std::fmod keeps the sign of its first argument, hence the added 33, a
            // multiple of 11 that keeps the sum from going negative up to phase 11 in the back
            // view. Phase 1 gives 3 in front and 8 behind, the same as -3.
            const double px = cx - 28 + i * 11 + std::fmod(a.phase * 3.0 * dir + 33, 11.0);
            cairo_rectangle(cr, px, footY - 19 + side * 6, 2, 12);
            setColour(cr, hex(0x50565e));
            cairo_fill(cr);
        }
    }
    // Hull and turret.
    panel(cr, cx - 30, footY - 52, 60, 30, hex(0x6a7a4a), 6);
    rivets(cr, cx - 30, footY - 52, 60, 30, 2);
    ellipse(cr, cx, footY - 62, 22, 16);
    fillShaded(cr, hex(0x7a8a5a), cx, footY - 62, 22, 1.6);
    // The gun barrel points along the facing, pulled back by the recoil.
    const double bx = cx + dir * (14 - 8 * recoil), by = footY - 62 + (m.front ? 6 : -6);
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    // The barrel is modelled along the positive x axis. 0.45 radians points it down and to the
    // right; half a turn more points it up and to the left for the back view.
    cairo_rotate(cr, m.front ? 0.45 : M_PI + 0.45);
    panel(cr, 0, -5, 40, 10, kDark, 3);
    // The tint covers the last 10 of the barrel's 40 units. Phases 1 to 4 show it; phase 5 sits
    // exactly on the threshold and does not.
    if (heat > 0.2) {
        roundRect(cr, 30, -5, 10, 10, 3);
        setColour(cr, hex(0xff8030), heat);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    if (m.front) {
        lens(cr, cx - dir * 6, footY - 66, 5, kRed, heat);
    } else {
        roundRect(cr, cx - 8, footY - 74, 16, 8, 3);
        fillFlat(cr, hex(0x5a6a3a), kDark, 1);
    }
    (void)m;
}

void paintFinister(cairo_t* cr, const FrameArt& a, const Motion& m) {
    const double cx = 128, footY = 200;
    // The four pictures face up-left, up-right (back) and down-right, down-left (front).
    const double dir = a.right ? 1 : -1;
    const bool front = m.front;
    groundShadow(cr, cx, footY - 6, 86, 22);
    // Rises along a quarter sine from 0 on the first phase to 1 on the last, quickly at first and
    // then easing off: with five phases, the middle one gives about 0.71. The test for more than
    // one phase also prevents a division by zero.
    const double raise = a.phases > 1 ? std::sin(M_PI * a.phase / (a.phases - 1) * 0.5 + 0.0) : 0;
    // Tracks.
    for (int side = -1; side <= 1; side += 2) {
        roundRect(cr, cx - 84, footY - 42 + side * 16, 168, 28, 14);
        fillFlat(cr, hex(0x2a2e34), hex(0x101214), 2);
        for (int i = 0; i < 8; ++i) {
            ellipse(cr, cx - 70 + i * 20, footY - 28 + side * 16, 7, 7);
            fillShaded(cr, hex(0x50565e), cx - 70 + i * 20, footY - 28 + side * 16, 7, 1);
        }
    }
    // Armoured hull.
    panel(cr, cx - 76, footY - 112, 152, 62, hex(0x8a5a4a), 12);
    rivets(cr, cx - 76, footY - 112, 152, 62, 4);
    // The rocket battery: a box of six tubes that tilts up as it fires.
    cairo_save(cr);
    cairo_translate(cr, cx - dir * 6, footY - 120);
    // The pivot is the middle of the box's bottom edge, since the box is drawn upward from the
    // origin. Facing right in front, the angle goes from 0.1 to -0.15 as raise goes from 0 to 1;
    // facing left mirrors it.
    cairo_rotate(cr, dir * (front ? 0.1 : -0.1) - dir * 0.25 * raise);
    panel(cr, -56, -70, 112, 70, hex(0x5a4a44), 10);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            const double tx = -34 + c * 34, ty = -48 + r * 30;
            ellipse(cr, tx, ty, 13, 11);
            fillFlat(cr, hex(0x141416), kDark, 2);
            // From behind, only the upper row shows rocket tips; the lower tubes are always dark.
            if (front || r == 0) {
                // Spreads six launches over four phases, left to right and top row first. Tubes 0
                // to 5 have thresholds 0, 0.67, 1.33, 2, 2.67 and 3.33, so 2, 3, 5 and 6 tubes are
                // empty at phases 1, 2, 3 and 4. Dividing by 6.0 keeps the fractions that integer
                // division would drop.
                const bool fired = a.phase > (r * 3 + c) * 4 / 6.0;
                if (!fired) {
                    ellipse(cr, tx, ty, 8, 7);
                    fillShaded(cr, kRed, tx, ty, 8, 1);
                }
            }
        }
    }
    cairo_restore(cr);
    if (front) {
        lens(cr, cx + dir * 50, footY - 84, 9, kRed, 0.4 + 0.5 * raise);
    }
    if (a.phase > 0 && front) {
        glow(cr, cx - dir * 6, footY - 200, 30 + 20 * raise, hex(0xffd070), 0.5 * raise);
    }
}

void paintUfahh(cairo_t* cr, const FrameArt& a, const Motion&) {
    const double cx = 128, cy = 120;
    // The hatch is fully open at phase 3. The same value drives the beam's width and strength and
    // the size of the lit opening.
    const double open = a.pose == Pose::Shoot ? a.phase / 3.0 : 0.0;
    // Tractor glow under the hatch while bombing.
    if (open > 0) {
        // The beam is painted before the saucer so that the underside hides its upper end. It
        // widens from 14 to 40 units each side of the centre and fades to nothing at the bottom.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 14 * open, cy + 28);
        cairo_line_to(cr, cx + 14 * open, cy + 28);
        cairo_line_to(cr, cx + 40 * open, cy + 120);
        cairo_line_to(cr, cx - 40 * open, cy + 120);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy + 28, 0, cy + 120);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.5, 0.6 * open);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.5, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Saucer rim and underside.
    ellipse(cr, cx, cy + 14, 112, 30);
    fillShaded(cr, hex(0x8a92a0), cx, cy + 14, 112, 2);
    ellipse(cr, cx, cy + 4, 120, 26);
    fillShaded(cr, hex(0xc8d0dc), cx, cy - 6, 120, 2);
    // Lights round the rim.
    for (int i = 0; i < 9; ++i) {
        // The angles run from 0.1 to 0.9 of a half turn, so the lamps follow only the near edge of
        // the rim, from left to right, with the middle one lowest.
        const double ang = M_PI * (0.1 + 0.8 * i / 8.0);
        const double lx = cx - std::cos(ang) * 104, ly = cy + 10 + std::sin(ang) * 14;
        // Every third lamp is lit: 0, 3, 6 at phase 0, then 2, 5, 8, then 1, 4, 7. The light
        // therefore runs from right to left and repeats after three phases.
        const bool lit = (i + a.phase) % 3 == 0;
        glow(cr, lx, ly, lit ? 12 : 7, lit ? hex(0xfff070) : hex(0x70d0ff), 0.8);
        ellipse(cr, lx, ly, 4, 3);
        fillFlat(cr, lit ? hex(0xfff8c0) : hex(0xb0e8ff), kDark, 0.8);
    }
    // The hatch in the belly.
    ellipse(cr, cx, cy + 30, 26, 8);
    fillFlat(cr, hex(0x3a4048), hex(0x1a1e22), 1.5);
    if (open > 0) {
        ellipse(cr, cx, cy + 30, 24 * open, 7 * open);
        fillFlat(cr, hex(0xfff0a0), hex(0xffc040), 1);
    }
    // Glass dome with a little pilot.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 12, 52, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 20, cy - 44, 4, cx, cy - 12, 56);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.7, 0.8, 0.8);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    ellipse(cr, cx, cy - 26, 16, 16);
    fillShaded(cr, hex(0x6a6a7a), cx, cy - 26, 16, 1.5);
    lens(cr, cx + 4, cy - 28, 6, kRed);
    // The outline is stroked again after the pilot, as an open arc, so the curve stays crisp and
    // no line is drawn along the dome's base.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 12, 52, M_PI, 2 * M_PI);
    setColour(cr, hex(0x405060));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A boss tower's ground line: the picture's centre is the unit's position and the base stands a
// little below it, leaving the lower part of the 256 x 512 cell for the dust of its landing.
const double kBossBase = 300;

// Takes no frame data, so every frame of this boss gets the same picture.
void paintAwfulTower(cairo_t* cr) {
    const double cx = 128;
    groundShadow(cr, cx, kBossBase - 4, 90, 22);
    // Splayed legs.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 20, kBossBase - 120);
        cairo_line_to(cr, cx + side * 84, kBossBase);
        cairo_line_to(cr, cx + side * 60, kBossBase);
        cairo_line_to(cr, cx + side * 8, kBossBase - 110);
        cairo_close_path(cr);
        fillFlat(cr, hex(0xb03a30), hex(0x4a1410), 2);
        // Three braces join the outer and inner edges of the leg. Each move starts a separate
        // subpath, so one stroke draws them all.
        for (int k = 1; k < 4; ++k) {
            cairo_move_to(cr, cx + side * (20 + k * 14), kBossBase - 120 + k * 30);
            cairo_line_to(cr, cx + side * (8 + k * 13), kBossBase - 110 + k * 28);
        }
        setColour(cr, hex(0x4a1410));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Lattice mast tapering upward.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 26, kBossBase - 110);
    cairo_line_to(cr, cx - 10, 70);
    cairo_line_to(cr, cx + 10, 70);
    cairo_line_to(cr, cx + 26, kBossBase - 110);
    cairo_close_path(cr);
    fillFlat(cr, hex(0xd0483a), hex(0x4a1410), 2.5);
    for (int k = 0; k < 8; ++k) {
        // Eight crossed braces, each 15 units high, climb from the mast's foot at 190 to its top
        // at 70. The half width shrinks by 2 per step from 26 to 10, matching the outline above;
        // change the mast's shape and these steps must follow.
        const double y0 = kBossBase - 110 - k * 15, y1 = y0 - 15;
        const double w0 = 26 - k * 2, w1 = 26 - (k + 1) * 2;
        cairo_move_to(cr, cx - w0, y0);
        cairo_line_to(cr, cx + w1, y1);
        cairo_move_to(cr, cx + w0, y0);
        cairo_line_to(cr, cx - w1, y1);
    }
    setColour(cr, hex(0x6a1a14));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Observation deck.
    panel(cr, cx - 50, kBossBase - 120, 100, 24, hex(0xe8e0d0), 6);
    for (int i = 0; i < 6; ++i) {
        roundRect(cr, cx - 44 + i * 15, kBossBase - 114, 10, 12, 2);
        setColour(cr, hex(0xffd040), 0.9);
        cairo_fill(cr);
    }
    // The beam head: an eye at the top, where the beam leaves the tower.
    panel(cr, cx - 34, 40, 52, 40, hex(0xe8e0d0), 10);
    lens(cr, cx - 20, 34, 16, kRed, 1.0);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 4, 40);
    cairo_line_to(cr, cx - 4, 8);
    setColour(cr, kDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, cx - 4, 7, 4, 4);
    fillFlat(cr, kRed, kDark, 1);
}

void paintTowerton(cairo_t* cr, const FrameArt& a) {
    const double cx = 128;
    // Gate opening by frame: 02 shut, 03-05 opening to wide open, 06-07 closing.
    double gate = 0;
    if (a.pose == Pose::Shoot) {
        // The gate opens over three steps and closes faster. Phase 0 is fully shut and phase 3
        // fully open.
        const double seq[] = {0, 0.45, 0.8, 1.0, 0.6, 0.25};
        gate = seq[a.phase % 6];
    }
    groundShadow(cr, cx, kBossBase - 4, 96, 24);
    // Stone-grey fortress with battlements.
    panel(cr, cx - 80, 90, 160, kBossBase - 90, hex(0x7a8290), 6);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 5; ++c) {
            roundRect(cr, cx - 76 + c * 31 + (r % 2) * 15, 96 + r * 24, 28, 20, 3);
            setColour(cr, shade(hex(0x7a8290), (r + c) % 2 ? 0.1 : -0.05), 0.8);
            cairo_fill(cr);
        }
    }
    // The battlements reach 4 units below the top of the wall, so no gap shows between them.
    for (int c = 0; c < 5; ++c) {
        panel(cr, cx - 84 + c * 36, 64, 24, 30, hex(0x8a929e), 3);
    }
    // Turret on top with the eye.
    panel(cr, cx - 40, 24, 80, 46, hex(0x5a6270), 8);
    lens(cr, cx + 10, 46, 13, kRed, 0.5 + 0.5 * gate);
    lens(cr, cx - 18, 46, 8, hex(0xffa030), 0.4);
    // The gate: dark doorway with two doors sliding apart.
    const double gx = cx - 36, gy = kBossBase - 82, gw = 72, gh = 82;
    roundRect(cr, gx, gy, gw, gh, 30);
    fillFlat(cr, hex(0x1a1014), hex(0x0a0608), 2);
    if (gate > 0) {
        glow(cr, cx, gy + gh * 0.6, 40 * gate, hex(0xff6040), 0.7 * gate);
    }
    // The clip is the doorway's own outline, so doors that slide apart vanish at its edges instead
    // of being painted over the wall.
    cairo_save(cr);
    roundRect(cr, gx, gy, gw, gh, 30);
    cairo_clip(cr);
    const double shift = gate * gw / 2;
    // Each door is half the doorway wide and moves by that width times the gate value: 36 units
    // when fully open, which clears the doorway, and 16.2 at 0.45.
    panel(cr, gx - shift, gy, gw / 2, gh, hex(0x5a3a2a), 2);
    panel(cr, gx + gw / 2 + shift, gy, gw / 2, gh, hex(0x5a3a2a), 2);
    cairo_restore(cr);
}

void paintSilord(cairo_t* cr, const FrameArt& a) {
    const double cx = 128;
    double glowing = 0, flash = 0;
    if (a.pose == Pose::Glow) {
        // Adding one makes the first frame glow already and brings the last one to exactly 1: four
        // phases give 0.25, 0.5, 0.75 and 1. At most one of glowing and flash is set, since they
        // belong to different poses.
        glowing = (a.phase + 1.0) / a.phases;
    } else if (a.pose == Pose::Launch) {
        flash = a.phase / 5.0; // the sequence plays 06 down to 01: the flash fades
    }
    groundShadow(cr, cx, kBossBase - 4, 80, 20);
    // Silo body: a tall cylinder with bands.
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 62, 110, 124, kBossBase - 110);
    // The shading runs only from left to right, brightest at 35% of the width, which makes a flat
    // rectangle look like a round silo.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - 62, 0, cx + 62, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.48, 0.52);
    cairo_pattern_add_color_stop_rgb(g, 0.35, 0.86, 0.88, 0.9);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.37, 0.4);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    ellipse(cr, cx, kBossBase, 62, 14);
    fillFlat(cr, hex(0x5a6068), kDark, 2);
    cairo_rectangle(cr, cx - 62, 110, 124, kBossBase - 110);
    setColour(cr, kDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, cx - 62, 140 + i * 34, 124, 6);
        setColour(cr, hex(0xe0b030), 0.9);
        cairo_fill(cr);
    }
    // Warning stripes and the eye.
    lens(cr, cx, 190, 14, kRed, 0.4 + 0.6 * std::max(glowing, flash));
    // Dome roof, which glows as Peeps are loaded and slides open for the bomb.
    const double lift = 20 * flash;
    cairo_new_path(cr);
    // The lift raises the whole dome by up to 20 units at full flash, exposing the top of the
    // silo.
    cairo_arc(cr, cx, 112 - lift, 62, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    // Even at full glow the roof goes only 60% of the way to orange, so some of its own colour
    // remains.
    fillShaded(cr, mix(hex(0x8a96a6), hex(0xffa040), glowing * 0.6), cx, 90 - lift, 62, 2);
    if (glowing > 0) {
        glow(cr, cx, 80, 50 + 30 * glowing, hex(0xffc060), 0.55 * glowing);
    }
    if (flash > 0) {
        glow(cr, cx, 100, 60 + 60 * flash, hex(0xfff0c0), 0.9 * flash);
        for (int i = 0; i < 8; ++i) {
            // Negative angles point upward here. Adding a half centres each ray in its eighth of
            // the half circle, so the fan runs evenly from about 11 to 169 degrees. Rays start 40
            // units out and end between 70 and 120, depending on the flash.
            const double ang = -M_PI * (i + 0.5) / 8;
            cairo_move_to(cr, cx + std::cos(ang) * 40, 100 + std::sin(ang) * 40);
            cairo_line_to(cr, cx + std::cos(ang) * (70 + 50 * flash),
                          100 + std::sin(ang) * (70 + 50 * flash));
        }
        setColour(cr, hex(0xfff8d0), flash);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Antenna mast.
    cairo_move_to(cr, cx, 50 - lift);
    // The mast's foot at 50 is exactly the top of the closed dome (112 - 62). Both subtract the
    // same lift, so the antenna rides up with the roof.
    cairo_line_to(cr, cx, 20 - lift);
    setColour(cr, kDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, cx, 18 - lift, 5, 5);
    fillFlat(cr, kRed, kDark, 1);
}

} // namespace

// Works out the motion once and hands the frame to the painter for its subject; a subject not
// listed draws nothing. The painters use fixed coordinates within a cell, so the context's origin
// must already be at that cell's corner. Transforms and clips set here are restored, but the
// colour source and line width are left changed.
void drawMachine(cairo_t* cr, const SheetFrame& frame) {
    const Motion m = motionOf(frame.art);
    switch (frame.art.subject) {
    case Subject::Peep:
        paintPeep(cr, frame.art, m, 0);
        break;
    case Subject::Peepo:
        paintPeep(cr, frame.art, m, 1);
        break;
    case Subject::Peepix:
        paintPeep(cr, frame.art, m, 2);
        break;
    case Subject::Richmond:
        paintRichmond(cr, frame.art, m);
        break;
    case Subject::Roobix:
        paintRoobix(cr, frame.art, m);
        break;
    case Subject::Eblo:
        paintEblo(cr, frame.art, m);
        break;
    case Subject::Finister:
        paintFinister(cr, frame.art, m);
        break;
    case Subject::Ufahh:
        paintUfahh(cr, frame.art, m);
        break;
    case Subject::AwfulTower:
        paintAwfulTower(cr);
        break;
    case Subject::Towerton:
        paintTowerton(cr, frame.art);
        break;
    case Subject::Silord:
        paintSilord(cr, frame.art);
        break;
    default:
        break;
    }
}

} // namespace assetgen
