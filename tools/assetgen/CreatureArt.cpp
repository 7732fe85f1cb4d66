// The animal families: the Dot a round blob with a sprout, the Rawberry a walking berry, the Oozy a
// slime, the Ellyps a shelled beetle, the Headram a ram-headed woolly beast and the Rex a small
// dinosaur. Every sheet number is a species with its own colour.
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/UnitArt.h"

#include <cmath>

namespace assetgen {
namespace {

// Each painter picks its entry with the variant modulo the table's length, so a variant past the
// end wraps to an earlier colour: Dot variant 5 takes entry 1. The lengths 4, 2, 4, 4, 8 and 8 are
// repeated as literals at the lookups, so a table that grows or shrinks needs its modulus changed
// with it.
const uint32_t kDotColours[] = {0x7ccf4a, 0x56a8e8, 0xb4bcc6, 0xf2c232};
const uint32_t kRawberryColours[] = {0xf25a6e, 0xc0102a};
const uint32_t kOozyColours[] = {0x6fd66a, 0xd83a4a, 0x3a8ef0, 0xa05ad8};
const uint32_t kEllypsColours[] = {0x9a6230, 0xe8d27a, 0x3a3040, 0x2aa89a};
const uint32_t kHeadramColours[] = {0xeee2c6, 0x9a6ad8, 0xfaf4ea, 0x8ab8f0,
                                    0xe8704e, 0xf0a0c0, 0xb0a0d8, 0xf0a030};
const uint32_t kRexColours[] = {0x5ab84a, 0x59626c, 0x3a70e0, 0xf07a2a,
                                0xf0d030, 0xb02a2a, 0x6a5ac8, 0xa8e08a};

// Near-black for drawn lines such as mouths and the shut eyes of Headram variant 6. It is a touch
// warmer than pure black.
const Rgb kInk{0.13, 0.1, 0.1};

// The egg every family hatches from: cream with spots in the species colour.
void paintEgg(cairo_t* cr, double cx, double footY, double height, Rgb spots) {
    // The two radii are nominal. The lower half is ry tall and the upper 1.25 ry, both measured
    // from a centre set 0.12 ry below cy. For height 19, ry is 9.5, so the outline is about 21.4
    // tall and dips 1.1 below footY.
    const double rx = height * 0.38, ry = height * 0.5;
    const double cy = footY - ry;
    groundShadow(cr, cx + 1, footY - 1, rx * 1.1, ry * 0.3);
    cairo_new_path(cr);
    // An egg is wider at the bottom: two half-ellipses of different height.
    cairo_save(cr);
    // The scaled space lets unit arcs become half-ellipses. Cairo's y axis points down, so the arc
    // from 0 to pi is the bottom half, and the extra 1.25 scale stretches just the top. Path
    // points are transformed as they are added, so the restore afterwards leaves the outline's
    // shape alone.
    cairo_translate(cr, cx, cy + ry * 0.12);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_scale(cr, 1, 1.25);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    // The outline is kept here while it is still the current path, because it is needed a second
    // time as the clip for the spots. The copy belongs to this function and is freed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    fillShaded(cr, hex(0xfbf3dc), cx, cy, ry, height * 0.05);
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    // The seed is built from the spot colour alone, so the pattern is tied to the species and not
    // to the frame being drawn.
    Scatter s(static_cast<uint32_t>(spots.r * 1000 + spots.g * 100 + spots.b * 10));
    for (int i = 0; i < 7; ++i) {
        // Centres are scattered over the whole box around the egg, corners included. The clip cuts
        // off whatever lands outside the shell, so no test of the position is needed.
        ellipse(cr, cx + s.range(-rx, rx), cy + s.range(-ry, ry), height * s.range(0.06, 0.12),
                height * s.range(0.05, 0.1));
        setColour(cr, spots, 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_path_destroy(path);
}

// Collapses the body as the creature dies: it keels over backwards a little and sinks flat onto the
// ground about its feet, ending as a squashed heap with crossed-out eyes.
void applyFall(cairo_t* cr, double footX, double footY, double reach, double fall) {
    // Changes the current transform and leaves it changed, so callers save the state first and
    // restore it after the body is drawn. A standing creature has fall 0 and keeps its transform
    // untouched.
    if (fall <= 0) {
        return;
    }
    // Cairo applies the last call to the points first: the feet go to the origin, the body is
    // squashed, tilted and then put back, shifted by a quarter of reach. The feet are thus the
    // pivot. With reach 10 and fall 1, a point 20 above the feet ends about 1.4 to their left and
    // 9.2 above them.
    cairo_translate(cr, footX + reach * 0.25 * fall, footY);
    cairo_rotate(cr, -0.4 * fall);
    cairo_scale(cr, 1.0 + 0.12 * fall, 1.0 - 0.5 * fall);
    cairo_translate(cr, -footX, -footY);
}

// The third argument's darker shade and the last one's size both follow from the foot itself, so a
// foot of another colour or width keeps the same look.
void foot(cairo_t* cr, double x, double y, double rx, double ry, Rgb c) {
    ellipse(cr, x, y, rx, ry);
    fillFlat(cr, c, shade(c, -0.6), rx * 0.3);
}

// Draws back to front: shadow, feet, sprout, body, then face or back. All positions hang on the
// ground point (34, 54), and the body height by is the one value through which bob lifts the body,
// sprout and face together while the feet stay down.
void paintDot(cairo_t* cr, const FrameArt& a, const Motion& m) {
    const Rgb body = hex(kDotColours[a.variant % 4]);
    const double cx = 34, footY = 54;
    if (a.pose == Pose::Egg) {
        paintEgg(cr, cx, footY, 19, body);
        return;
    }
    // The shadow is drawn before the fall transform, so it stays flat on the ground. It follows
    // the fallen body by sliding and widening instead: at fall 1 it moves 6 to the right and its
    // half-width goes from 10 to 15.
    groundShadow(cr, cx + m.fall * 6, footY - 1, 10 + m.fall * 5, 3.2);
    cairo_save(cr);
    applyFall(cr, cx, footY, 10, m.fall);
    const double lift = m.bob * 1.6;
    const double dir = m.front ? 1 : -1;
    // Feet step forward and back along the facing.
    foot(cr, cx - 4 + dir * m.step * 2, footY - 1.5 - std::max(0.0, m.step) * 1.5, 3.2, 2.2,
         shade(body, -0.3));
    // The feet move in opposite phase, and max lets just the one swinging forward leave the
    // ground. Seen from the front with step 1, the first foot is at x 32 and raised by 1.5, while
    // this one is at x 36 and still down.
    foot(cr, cx + 4 - dir * m.step * 2, footY - 1.5 - std::max(0.0, -m.step) * 1.5, 3.2, 2.2,
         shade(body, -0.3));
    const double by = footY - 11 - lift;
    // Sprout on top, swaying with the step.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, by - 9);
    // The stalk's tip and the leaf both add m.step, so they sway as one piece. The stalk starts
    // inside the body's top edge and is drawn before the body, which hides its root.
    cairo_curve_to(cr, cx - 1, by - 12, cx - 3 * dir + m.step, by - 14, cx - 2 * dir + m.step, by - 15);
    setColour(cr, hex(0x3d7a24));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    ellipse(cr, cx - 4 * dir + m.step, by - 15, 3.2, 1.8);
    fillFlat(cr, hex(0x5fbf3a), hex(0x2f6a1c), 0.7);
    ellipse(cr, cx, by, 10.5, 10);
    fillShaded(cr, body, cx, by, 10.5, 1.2);
    if (m.front) {
        // The eyes change over at half of the fall. The other families use the same threshold, so
        // keep them in step.
        const bool closed = m.fall >= 0.5;
        eyes(cr, cx + 2, by - 1, 7, 4.4, 0.6, 0.4, closed);
        // Cheeks and a small mouth.
        ellipse(cr, cx - 4, by + 4, 1.8, 1.1);
        // The source colour outlasts a fill, so this one setting serves both cheeks.
        setColour(cr, hex(0xff8a8a), 0.6);
        cairo_fill(cr);
        ellipse(cr, cx + 8, by + 4, 1.6, 1.0);
        cairo_fill(cr);
        cairo_new_path(cr);
        // With y pointing down, an arc from just past 0 to just short of pi runs through the
        // lowest point, which makes a smile. The 0.2 trims both ends.
        cairo_arc(cr, cx + 2, by + 3.5, 2.2, 0.2, M_PI - 0.2);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    } else {
        // From behind: a lighter back patch and a little tail.
        ellipse(cr, cx + 2, by + 2, 6, 5);
        setColour(cr, shade(body, 0.25), 0.6);
        cairo_fill(cr);
        ellipse(cr, cx + 7, by + 7, 2.2, 2);
        fillFlat(cr, shade(body, -0.1), shade(body, -0.6), 0.8);
    }
    cairo_restore(cr);
}

// Unlike the other families, this one does not use paintEgg: its egg pose is a fruit drawn here in
// the berry colour, and it returns before any motion is applied.
void paintRawberry(cairo_t* cr, const FrameArt& a, const Motion& m) {
    const Rgb berry = hex(kRawberryColours[a.variant % 2]);
    const double cx = 34, footY = 54;
    if (a.pose == Pose::Egg) {
        // The fruit a Greenroof drops: a round berry with a leaf cap.
        groundShadow(cr, cx, footY - 1, 8, 2.6);
        ellipse(cr, cx, footY - 8, 8, 8);
        fillShaded(cr, berry, cx, footY - 8, 8, 1);
        for (int i = 0; i < 5; ++i) {
            // Five pips, 2 apart, with the odd ones 3 lower than the even ones, which gives a
            // zigzag across the fruit.
            ellipse(cr, cx - 4 + 2 * i, footY - 8 + ((i % 2) ? 2 : -1), 0.7, 1);
            fillFlat(cr, hex(0xffe680), {0, 0, 0}, 0);
        }
        ellipse(cr, cx, footY - 16, 5, 2);
        fillFlat(cr, hex(0x4caf3a), hex(0x276b1a), 0.7);
        return;
    }
    groundShadow(cr, cx + m.fall * 6, footY - 1, 10 + m.fall * 5, 3.2);
    cairo_save(cr);
    applyFall(cr, cx, footY, 10, m.fall);
    const double dir = m.front ? 1 : -1;
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, hex(0x3a6a20));
    // Both legs are gathered as separate subpaths and stroked once after the loop with the width,
    // cap and colour set above. They are drawn before the berry so that it covers their upper
    // ends.
    for (int side = -1; side <= 1; side += 2) {
        const double sway = side * dir * m.step * 2.5;
        cairo_move_to(cr, cx + side * 3, footY - 7);
        cairo_line_to(cr, cx + side * 4 + sway, footY - 1 - std::max(0.0, side * m.step) * 1.5);
    }
    cairo_stroke(cr);
    const double by = footY - 14 - m.bob * 1.5;
    // A berry: round at the top, pointed at the bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, by + 11);
    cairo_curve_to(cr, cx - 13, by + 4, cx - 12, by - 10, cx, by - 8);
    cairo_curve_to(cr, cx + 12, by - 10, cx + 13, by + 4, cx, by + 11);
    cairo_close_path(cr);
    fillShaded(cr, berry, cx, by, 11, 1.2);
    for (int i = 0; i < 9; ++i) {
        // Remainders spread the pips without a random source, so they sit at the same places on
        // the berry in each frame: x offsets stay within -7 to 7 and y offsets within -4 to 7.
        // From the front, pips around the eyes are left out. For example i = 8 gives offset (4,
        // 0), which is skipped from the front and drawn from behind.
        const double sx = cx + ((i * 37) % 15) - 7, sy = by - 4 + ((i * 23) % 12);
        if (m.front && sy < by + 2 && std::fabs(sx - cx - 2) < 5) {
            continue;
        }
        ellipse(cr, sx, sy, 0.6, 1.0);
        fillFlat(cr, hex(0xfff0a0), {0, 0, 0}, 0);
    }
    for (int i = -2; i <= 2; ++i) {
        // The leaf cap droops towards its ends: the outer leaflets are 5.2 from the middle and 1.2
        // lower. It comes after the berry to cover the join at its top.
        ellipse(cr, cx + i * 2.6, by - 8.5 + std::abs(i) * 0.6, 2.6, 1.5);
        fillFlat(cr, hex(0x58c040), hex(0x2c6a1a), 0.6);
    }
    if (m.front) {
        eyes(cr, cx + 2, by - 1, 7, 4, 0.6, 0.4, m.fall >= 0.5);
    }
    cairo_restore(cr);
}

void paintOozy(cairo_t* cr, const FrameArt& a, const Motion& m) {
    const Rgb slime = hex(kOozyColours[a.variant % 4]);
    const double cx = 29, footY = 62;
    if (a.pose == Pose::Egg) {
        paintEgg(cr, cx, footY, 26, slime);
        return;
    }
    groundShadow(cr, cx + m.fall * 4, footY - 2, 22, 5);
    cairo_save(cr);
    applyFall(cr, cx, footY, 16, m.fall * 0.6);
    // Squash and stretch instead of legs; a dying slime melts flat.
    const double squash = 0.08 * m.step - 0.35 * m.fall;
    // Width and height move against each other so that the slime seems to keep its volume while
    // walking. At step 1 the half-width is about 21.3 and the height 23.9; at step -1 they are
    // 18.7 and 28.1. An open mouth adds up to a tenth of the height when open is 1.
    const double w = 20 * (1 + squash * 0.8), h = 26 * (1 - squash) * (1 + 0.1 * m.open);
    // Lean is added to the top of the outline, the gloss and the face, but not to the base points,
    // so the slime bends over a base that stays put.
    const double lean = (m.front ? 1 : -1) * (2 * m.step + 3 * m.open);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w - 2, footY - 2);
    cairo_curve_to(cr, cx - w - 2, footY - h * 0.6, cx - w * 0.6 + lean, footY - h, cx + lean, footY - h);
    cairo_curve_to(cr, cx + w * 0.6 + lean, footY - h, cx + w + 2, footY - h * 0.6, cx + w + 2, footY - 2);
    // A wavy rim where the slime meets the ground.
    for (int i = 0; i < 4; ++i) {
        // The rim runs from right to left in four equal scallops. With w = 20 the base is 44 wide,
        // so x0 takes cx + 11, cx, cx - 11 and cx - 22. The last is where the outline began, so
        // closing the path adds no visible edge.
        const double x0 = cx + w + 2 - (i + 1) * (2 * w + 4) / 4;
        cairo_curve_to(cr, x0 + (2 * w + 4) / 8 + 2, footY + 1.5, x0 + 2, footY + 1.5, x0, footY - 2);
    }
    cairo_close_path(cr);
    // The outline is needed again as a clip, so that the bubbles and the gloss cannot spill over
    // the edge when squash or lean moves it. The clip is lifted before the face is drawn.
    cairo_path_t* path = cairo_copy_path(cr);
    fillShaded(cr, slime, cx + lean, footY - h * 0.5, h, 1.3);
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    // Bubbles inside the jelly.
    ellipse(cr, cx - w * 0.5, footY - h * 0.3, 2.2, 2.2);
    setColour(cr, shade(slime, 0.5), 0.6);
    cairo_fill(cr);
    ellipse(cr, cx + w * 0.45, footY - h * 0.2, 1.5, 1.5);
    cairo_fill(cr);
    ellipse(cr, cx - w * 0.35 + lean, footY - h * 0.8, w * 0.3, h * 0.12);
    setColour(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(path);
    if (m.front) {
        const double ey = footY - h * 0.62;
        eyes(cr, cx + lean + 3, ey, 12, 6, 0.6, 0.4, m.fall >= 0.5);
        // Mouth: a smile that opens into a wide gulp when biting.
        if (m.open > 0.05) {
            // Mouth and tongue grow from the same value, and the tongue stays inside. At open 1
            // the mouth reaches from ey + 3 to ey + 15 and the tongue from ey + 11.5 to ey + 14.5.
            // At 0.05 or less the smile is drawn instead, which avoids a sliver of a mouth.
            ellipse(cr, cx + lean + 4, ey + 9, 5 + 3 * m.open, 1 + 5 * m.open);
            fillFlat(cr, hex(0x4a1020), kInk, 1);
            ellipse(cr, cx + lean + 4, ey + 10 + 3 * m.open, 3 * m.open + 1, 1.5 * m.open);
            fillFlat(cr, hex(0xff7090), {0, 0, 0}, 0);
        } else {
            cairo_new_path(cr);
            cairo_arc(cr, cx + lean + 4, ey + 6, 4, 0.3, M_PI - 0.3);
            setColour(cr, kInk);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    } else if (m.open > 0.05) {
        // From behind, a bite shows as the top reaching forward and gulping.
        ellipse(cr, cx + lean - 8, footY - h + 4, 4 * m.open + 1, 2 * m.open + 0.5);
        setColour(cr, shade(slime, -0.5), 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void paintEllyps(cairo_t* cr, const FrameArt& a, const Motion& m) {
    const Rgb shell = hex(kEllypsColours[a.variant % 4]);
    const Rgb dark = shade(shell, -0.7);
    const double cx = 31, footY = 50;
    if (a.pose == Pose::Egg) {
        paintEgg(cr, cx, footY, 24, shell);
        return;
    }
    groundShadow(cr, cx + m.fall * 5, footY - 3, 23, 5.5);
    cairo_save(cr);
    applyFall(cr, cx, footY, 14, m.fall);
    const double dir = m.front ? 1 : -1;
    // A direction of nearly unit length along which the parts are laid out: down and right from
    // the front, up and left from behind. Adding lx and ly multiples moves a part towards the
    // head, and subtracting them moves it towards the tail.
    const double lx = dir * 0.88, ly = dir * 0.47; // facing on screen
    // The body sits about 2.6 behind cx to leave room for the head. A lunge carries it forward,
    // and since all other parts are measured from bx and by, they come along.
    const double bx = cx - lx * 3 + lx * m.lunge * 5, by = footY - 14 + ly * m.lunge * 2 - m.bob * 0.8;
    // Six legs in two alternating tripods, jointed at the knee.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = -1; i <= 1; ++i) {
        for (int side = -1; side <= 1; side += 2) {
            // The parity splits the legs into two sets of three: the outer two of one side with
            // the middle one of the other. One set swings forward while the other swings back, so
            // i = -1 and i = 1 on side -1 move together with i = 0 on side 1.
            const double swing = (((i + 2) + (side > 0)) % 2 ? 1 : -1) * m.step * 3.5;
            const double ax = bx + lx * i * 7, ay = by + ly * i * 3 + side * 4;
            const double kx = ax + side * (-ly) * 7 + lx * swing * 0.5, ky = ay + side * 6;
            const double fx = kx + lx * (i * 3 + swing), fy = ky + side * 3 + 3;
            cairo_move_to(cr, ax, ay);
            cairo_line_to(cr, kx, ky - 2);
            cairo_line_to(cr, fx, fy);
        }
    }
    setColour(cr, dark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Head and the shield behind it, with mandibles and feelers, on the facing side.
    const double px = bx + lx * 13, py = by + ly * 6;
    const double hx = bx + lx * 19 + lx * m.lunge * 3, hy = by + ly * 9;
    // Held in a lambda because its place in the drawing order depends on the facing: before the
    // shell when seen from behind, after it from the front. It captures by reference and is called
    // once per frame, on one of the two sides of the shell code.
    auto front = [&] {
        ellipse(cr, px, py, 8, 6);
        fillShaded(cr, shade(shell, -0.35), px, py, 8, 1.1);
        for (int side = -1; side <= 1; side += 2) {
            // The jaw's root turns outwards as open grows, while the curve bends back inwards
            // towards the tip. The tip's angle from the facing is side * (0.65 * open - 0.6), so
            // closed jaws cross over each other by 0.6 radians and at open 1 the tips point almost
            // straight ahead.
            const double base = std::atan2(ly, lx) + side * (0.3 + 0.65 * m.open);
            cairo_new_path(cr);
            cairo_move_to(cr, hx + std::cos(base) * 2, hy + std::sin(base) * 2);
            cairo_curve_to(cr, hx + std::cos(base) * 8, hy + std::sin(base) * 8,
                           hx + std::cos(base - side * 0.5) * 12, hy + std::sin(base - side * 0.5) * 12,
                           hx + std::cos(base - side * 0.9) * 10, hy + std::sin(base - side * 0.9) * 10);
            setColour(cr, hex(0x1a1010));
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
            // Feelers.
            const double fa = std::atan2(ly, lx) + side * 0.9;
            cairo_move_to(cr, hx, hy - 2);
            cairo_curve_to(cr, hx + std::cos(fa) * 6, hy + std::sin(fa) * 6 - 5, hx + std::cos(fa) * 10,
                           hy + std::sin(fa) * 10 - 7, hx + std::cos(fa) * 12, hy + std::sin(fa) * 12 - 4);
            setColour(cr, dark);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        // The head goes over the inner ends of the jaws and feelers, so they seem to grow out of
        // it.
        ellipse(cr, hx, hy, 5, 4.2);
        fillShaded(cr, shade(shell, -0.5), hx, hy, 5, 1);
        if (m.front) {
            eyes(cr, hx + 1, hy - 1.2, 5, 2.6, 0.7, 0.4, m.fall >= 0.5);
        }
    };
    if (!m.front) {
        front(); // seen from behind, head and shield lie beyond the shell
    }
    // The shell: two glossy wing cases split down the middle.
    ellipse(cr, bx, by, 17, 11.5);
    fillShaded(cr, shell, bx, by, 17, 1.4);
    cairo_save(cr);
    // The same ellipse as the shell is laid down again as a clip, so that the markings below may
    // be drawn past its edge.
    ellipse(cr, bx, by, 17, 11.5);
    cairo_clip(cr);
    cairo_new_path(cr);
    // A four-sided patch that starts on the centre line and reaches 30 to one side of it, well
    // beyond the shell. Clipped, it tints exactly one wing case, and the split between the cases
    // falls on the line stroked later.
    cairo_move_to(cr, bx + lx * 20, by + ly * 12);
    cairo_line_to(cr, bx - lx * 20, by - ly * 12);
    cairo_line_to(cr, bx - lx * 20 + ly * 30, by - ly * 12 - lx * 30);
    cairo_line_to(cr, bx + lx * 20 + ly * 30, by + ly * 12 - lx * 30);
    cairo_close_path(cr);
    setColour(cr, shade(shell, 0.12), 0.5);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        ellipse(cr, bx - 9 + i * 6, by + ((i % 2) ? 3 : -3), 1.8, 1.4);
        setColour(cr, shade(shell, -0.4), 0.7);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The ends of this line lie inside the shell's ellipse, so it needs no clip and can be drawn
    // after the restore.
    cairo_move_to(cr, bx + lx * 16, by + ly * 9);
    cairo_line_to(cr, bx - lx * 16, by - ly * 9);
    setColour(cr, dark);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    ellipse(cr, bx - 5, by - 5, 6, 2.3);
    setColour(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
    if (m.front) {
        front();
    }
    cairo_restore(cr);
}

// What sets some Headram species apart, drawn on top of the head at (x, y): King a crown, Mother a
// bow, Gonzo a tuft.
void headramTouch(cairo_t* cr, int variant, double x, double y, Rgb wool) {
    // Tests the variant as it is, not wrapped as for the wool colour. Variant 9 would therefore
    // get the wool of variant 1 but no crown. Variants without a branch here draw nothing.
    if (variant == 1) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 9, y + 3);
        cairo_line_to(cr, x - 10, y - 7);
        cairo_line_to(cr, x - 4, y - 2);
        cairo_line_to(cr, x, y - 10);
        cairo_line_to(cr, x + 4, y - 2);
        cairo_line_to(cr, x + 10, y - 7);
        cairo_line_to(cr, x + 9, y + 3);
        cairo_close_path(cr);
        fillShaded(cr, hex(0xffd030), x, y - 3, 10, 1.2);
        ellipse(cr, x, y - 1, 1.8, 1.8);
        fillFlat(cr, hex(0xe02040), hex(0x801020), 0.5);
    } else if (variant == 5) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + side * 9, y - 6);
            cairo_line_to(cr, x + side * 9, y + 5);
            cairo_close_path(cr);
            fillFlat(cr, hex(0xff5a90), hex(0xa02050), 1);
        }
        ellipse(cr, x, y, 2.5, 2.5);
        fillFlat(cr, hex(0xff80b0), hex(0xa02050), 0.8);
    } else if (variant == 7) {
        for (int i = -2; i <= 2; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + i * 3 - 2, y + 2);
            // The middle spike of the tuft is the tallest at 10 above y, and each step outwards is
            // 2 shorter.
            cairo_line_to(cr, x + i * 3.5, y - 10 + std::abs(i) * 2);
            cairo_line_to(cr, x + i * 3 + 2, y + 2);
            cairo_close_path(cr);
            fillFlat(cr, shade(wool, -0.25), shade(wool, -0.6), 0.8);
        }
    }
}

void paintHeadram(cairo_t* cr, const FrameArt& a, const Motion& m) {
    const Rgb wool = hex(kHeadramColours[a.variant % 8]);
    const Rgb face = a.variant == 4 ? hex(0x6a2a1a) : hex(0x7a5034);
    const Rgb horn = a.variant == 1 ? hex(0xf0c840) : hex(0xd8b890);
    const double cx = 68, footY = 114;
    if (a.pose == Pose::Egg) {
        // The egg stands 8 higher than the animal's feet and takes a shade of the wool, since its
        // shell is already a pale cream.
        paintEgg(cr, cx, footY - 8, 52, shade(wool, -0.2));
        return;
    }
    // Species touches: Mini is small, King and Mother a little larger; Horny has heavy horns.
    const double size = a.variant == 2 ? 0.78 : (a.variant == 1 || a.variant == 5) ? 1.05 : 1.0;
    const double hornWeight = a.variant == 4 ? 1.45 : 1.0;
    groundShadow(cr, cx + m.fall * 14, footY - 4, 42 * size, 9 * size);
    cairo_save(cr);
    // Scaling about the ground point keeps small and large species standing on the same spot: at
    // size 0.78, a point 40 above the feet is drawn 31.2 above them. The fall is applied inside
    // this scaled space, so its shift shrinks or grows with the animal.
    cairo_translate(cr, cx, footY);
    cairo_scale(cr, size, size);
    cairo_translate(cr, -cx, -footY);
    applyFall(cr, cx, footY, 34, m.fall);
    const double dir = m.front ? 1 : -1;
    const double lx = dir * 0.85, ly = dir * 0.45;
    const double bx = cx, by = footY - 40 - m.bob * 2;
    // Four sturdy legs in a trot: diagonal pairs move together.
    for (int i = 0; i < 4; ++i) {
        const double side = (i % 2) ? 1 : -1;
        const double along = (i < 2) ? 1 : -1;
        // Legs 0 and 3 are opposite corners and form one pair, 1 and 2 the other. At step 1 the
        // first pair reaches 4.25 forward in x and lifts by 3, while the other pair trails by as
        // much on the ground.
        const double swing = ((i == 0 || i == 3) ? 1 : -1) * m.step * 5;
        const double x = bx + along * lx * 20 + side * 10 + swing * lx;
        const double y = footY - 16 + side * 4 + along * ly * 6;
        const double lift = std::max(0.0, ((i == 0 || i == 3) ? 1 : -1) * m.step) * 3;
        roundRect(cr, x - 4.5, y - 14 - lift, 9, 18, 4);
        // The legs go in before the wool, which covers their upper ends.
        fillFlat(cr, shade(face, -0.2), shade(face, -0.6), 1.2);
        ellipse(cr, x, y + 3 - lift, 5.5, 3);
        fillFlat(cr, hex(0x3a2a20), hex(0x1a120c), 1);
    }
    // Woolly body: overlapping puffs.
    const double puffs[][3] = {{-22, -4, 14}, {-10, -13, 15}, {6, -14, 15}, {20, -6, 14},
                               {16, 8, 14},   {0, 10, 15},    {-16, 9, 14}, {0, -2, 20}};
    // Each row is an x offset, a y offset and a radius from the body's centre. Order matters: the
    // largest puff, in the middle, comes last and hides the seams between the others.
    for (const auto& p : puffs) {
        ellipse(cr, bx + p[0], by + p[1], p[2], p[2] * 0.9);
        fillShaded(cr, wool, bx + p[0], by + p[1], p[2], 1.4);
    }
    // The ram head on the facing side, lowered for a bite, thrust forward for a butt.
    const double hx = bx + lx * (30 + 10 * m.lunge), hy = by + ly * 18 + 4 * m.open - 6 + 4 * m.lunge;
    auto hornCurl = [&](double side) {
        cairo_new_path(cr);
        const double ox = hx + side * 11, oy = hy - 8;
        cairo_move_to(cr, hx + side * 4, hy - 10);
        cairo_curve_to(cr, ox + side * 12, oy - 10, ox + side * 16, oy + 10, ox + side * 4, oy + 12);
        cairo_curve_to(cr, ox - side * 2, oy + 12, ox - side * 1, oy + 4, ox + side * 4, oy + 4);
        setColour(cr, shade(horn, -0.55));
        // One path is stroked twice, dark and wide, then lighter and narrower, which leaves a
        // border of 1.25 on each side. The first stroke must preserve the path for the second.
        // Both widths take hornWeight, so the border grows with a heavy horn.
        cairo_set_line_width(cr, 8 * hornWeight);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColour(cr, horn);
        cairo_set_line_width(cr, 5.5 * hornWeight);
        cairo_stroke(cr);
        // Ridges on the horn.
        for (int k = 0; k < 4; ++k) {
            ellipse(cr, ox + side * (6 + k * 2.5), oy - 6 + k * 5, 1, 2.5);
            setColour(cr, shade(horn, -0.3), 0.8);
            cairo_fill(cr);
        }
    };
    if (m.front) {
        // From the front the face comes first, and the horns lie over it and the wool cap. From
        // behind the order is turned round, so that the head covers the roots of the horns.
        ellipse(cr, hx, hy, 11, 13);
        fillShaded(cr, face, hx, hy, 13, 1.4);
        ellipse(cr, hx, hy - 12, 9, 5);
        fillShaded(cr, wool, hx, hy - 12, 9, 1.2);
        hornCurl(-1);
        hornCurl(1);
        // Past half of the fall this species drops into the ordinary branch, so it shows the same
        // eyes as the rest of the family when it dies.
        if (a.variant == 6 && m.fall < 0.5) {
            // Sleepy Headram: eyes shut in a contented curve.
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_path(cr);
                cairo_arc(cr, hx + 1 + side * 5, hy - 4, 2.6, 0.2, M_PI - 0.2);
                setColour(cr, kInk);
                cairo_set_line_width(cr, 1.3);
                cairo_stroke(cr);
            }
        } else {
            eyes(cr, hx + 1, hy - 3, 10, 4.5, 0.5, 0.4, m.fall >= 0.5);
        }
        // Muzzle and mouth.
        ellipse(cr, hx + 1, hy + 7, 7, 4.5);
        fillFlat(cr, shade(face, 0.3), shade(face, -0.5), 1);
        if (m.open > 0.05) {
            ellipse(cr, hx + 1, hy + 9, 4, 1 + 3.5 * m.open);
            fillFlat(cr, hex(0x3a0a10), kInk, 0.8);
        } else {
            cairo_new_path(cr);
            cairo_move_to(cr, hx - 2, hy + 9);
            cairo_line_to(cr, hx + 4, hy + 9);
            setColour(cr, kInk);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    } else {
        // From behind: the back of the head between the two curled horns.
        hornCurl(-1);
        hornCurl(1);
        ellipse(cr, hx, hy, 11, 12);
        fillShaded(cr, face, hx, hy, 12, 1.4);
        ellipse(cr, hx, hy - 2, 9, 8);
        fillShaded(cr, wool, hx, hy - 2, 9, 1.2);
    }
    // A little tail on the far side.
    ellipse(cr, bx - lx * 32, by - ly * 12, 6, 5);
    fillShaded(cr, wool, bx - lx * 32, by - ly * 12, 6, 1.2);
    // Added last so that it lies over head and horns, but still inside the saved state, so it
    // scales and topples with the head. The variant is passed unwrapped.
    headramTouch(cr, a.variant, hx, hy - (m.front ? 16 : 12), wool);
    cairo_restore(cr);
}

// Marks on the body that tell some Rex species apart: X-Rex's scar, RazyRex's stripes, LunaRex's
// crescent.
void rexBodyMark(cairo_t* cr, int variant, double x, double y, bool front) {
    // The caller draws this after the belly, so the mark lies on top of it, and before the spikes
    // and arms. Variants without a branch leave the body plain.
    if (variant == 1) {
        cairo_move_to(cr, x - 6, y - 6);
        cairo_line_to(cr, x + 6, y + 6);
        cairo_move_to(cr, x + 6, y - 6);
        cairo_line_to(cr, x - 6, y + 6);
        setColour(cr, {1, 1, 1}, 0.85);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else if (variant == 3) {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, x + i * 9 - 3, y - 14);
            cairo_line_to(cr, x + i * 9 + 2, y - 4);
            cairo_line_to(cr, x + i * 9 - 2, y + 2);
        }
        setColour(cr, hex(0x6a2a08), 0.8);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    } else if (variant == 6) {
        cairo_new_path(cr);
        cairo_arc(cr, x + (front ? -4 : 4), y - 4, 7, 0, 2 * M_PI);
        // A new subpath keeps cairo from joining the two circles with a line. Under the even-odd
        // rule their overlap stays empty. The rule is part of the drawing state, so it is put back
        // to winding, or later fills in this frame would inherit it.
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, x + (front ? -1 : 7), y - 6, 6, 2 * M_PI, 0);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setColour(cr, hex(0xfff080));
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
}

void paintRex(cairo_t* cr, const FrameArt& a, const Motion& m) {
    const Rgb skin = hex(kRexColours[a.variant % 8]);
    const Rgb belly = mix(skin, hex(0xfff2c0), 0.6);
    const double cx = 64, footY = 115;
    if (a.pose == Pose::Egg) {
        paintEgg(cr, cx, footY - 8, 50, skin);
        return;
    }
    const double size = a.variant == 7 ? 0.78 : 1.0; // LilRex is the little one
    groundShadow(cr, cx + m.fall * 14, footY - 4, 40 * size, 9 * size);
    cairo_save(cr);
    cairo_translate(cr, cx, footY);
    cairo_scale(cr, size, size);
    cairo_translate(cr, -cx, -footY);
    applyFall(cr, cx, footY, 32, m.fall);
    const double dir = m.front ? 1 : -1;
    const double lx = dir * 0.9, ly = dir * 0.4;
    // The body stands 3.6 behind cx in the direction of view, and a full lunge moves it 7.2
    // forward. Tail, legs, spikes and head are measured from here and follow.
    const double bx = cx - lx * 4 + lx * 8 * m.lunge, by = footY - 38 - m.bob * 2;
    if (a.variant == 2) {
        // SupeRex wears a cape that flutters with the step.
        cairo_new_path(cr);
        // Drawn before the tail, legs and body, which then overlap it. The two lower corners move
        // in opposite directions with the step, which makes the flutter.
        cairo_move_to(cr, bx - 10, by - 16);
        cairo_line_to(cr, bx + 10, by - 16);
        cairo_line_to(cr, bx - lx * 26 + 8, by + 14 + m.step * 3);
        cairo_line_to(cr, bx - lx * 34 - 8, by + 6 - m.step * 3);
        cairo_close_path(cr);
        fillFlat(cr, hex(0xe02a2a), hex(0x801010), 1.4);
    }
    // Tail sweeping behind.
    cairo_new_path(cr);
    cairo_move_to(cr, bx - lx * 10 + 8, by - 8);
    // The tip moves by 6 per unit of step and the middle by 4, so the sweep grows along the tail.
    // The tail's base ends up under the body, which is drawn later.
    cairo_curve_to(cr, bx - lx * 34, by - ly * 10 - 6 + m.step * 4, bx - lx * 48, by - ly * 24 + 4,
                   bx - lx * 56, by - ly * 30 + m.step * 6);
    cairo_curve_to(cr, bx - lx * 44, by - ly * 16 + 12, bx - lx * 28, by + 10, bx - lx * 8, by + 10);
    cairo_close_path(cr);
    fillShaded(cr, skin, bx - lx * 30, by, 30, 1.6);
    // Legs: big hind legs stepping.
    for (int side = -1; side <= 1; side += 2) {
        const double swing = side * m.step * 6;
        const double x = bx + side * 11 + swing * lx, y = footY - 14;
        const double lift = std::max(0.0, side * m.step) * 4;
        ellipse(cr, x, y - 12 - lift, 9, 13);
        fillShaded(cr, skin, x, y - 12 - lift, 13, 1.4);
        ellipse(cr, x + lx * 4, y + 2 - lift, 9, 4);
        fillFlat(cr, shade(skin, -0.3), shade(skin, -0.65), 1.2);
    }
    // Body and belly.
    ellipse(cr, bx, by, 24, 21);
    fillShaded(cr, skin, bx, by, 24, 1.6);
    ellipse(cr, bx + lx * 6, by + 6, 13, 13);
    // From behind the belly is painted with alpha 0. It does not show, but the fill still uses up
    // the ellipse, which would otherwise remain as the current path.
    setColour(cr, belly, m.front ? 0.95 : 0.0);
    cairo_fill(cr);
    rexBodyMark(cr, a.variant, bx + lx * 2, by - 2, m.front);
    // Spikes along the back.
    for (int i = 0; i < 4; ++i) {
        // The row starts 5.4 ahead of the body's centre and ends 16.2 behind it. The ly term makes
        // the row sink towards the tail from the front and rise from behind, in line with the
        // slant of the body.
        const double sx = bx - lx * (i * 8 - 6), sy = by - 20 + i * 3 * ly;
        cairo_new_path(cr);
        cairo_move_to(cr, sx - 4, sy + 2);
        cairo_line_to(cr, sx - lx * 2, sy - 7);
        cairo_line_to(cr, sx + 4, sy + 2);
        cairo_close_path(cr);
        fillFlat(cr, shade(skin, -0.35), shade(skin, -0.7), 1);
    }
    // Little clawed arms at the chest.
    if (m.front) {
        for (int side = -1; side <= 1; side += 2) {
            const double ax = bx + lx * 17 + side * 7, ay = by - 2 + side * 2 - m.lunge * 3;
            ellipse(cr, ax, ay, 3.2, 5.5);
            fillShaded(cr, skin, ax, ay, 5.5, 1.2);
        }
    }
    // Head with a hinged jaw.
    const double hx = bx + lx * (26 + 8 * m.lunge), hy = by - 22 + ly * 12;
    const double jaw = 0.08 + 0.6 * m.open;
    // The head is modelled in its own space with the snout along +x and its top towards -y, then
    // turned to about 20 degrees below horizontal or up and to the left. The second turn alone
    // would leave it upside down, which is why the vertical flip follows it.
    const double facing = m.front ? 0.35 : -2.6;
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, facing);
    if (!m.front) {
        cairo_scale(cr, 1, -1);
    }
    // Lower jaw.
    cairo_save(cr);
    // The jaw hinges on the head's origin, and this inner state keeps its turn from the rest of
    // the head. It opens from 0.08 to 0.68 radians, about 39 degrees, as open goes from 0 to 1.
    cairo_rotate(cr, jaw);
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 2);
    cairo_curve_to(cr, 4, 10, 18, 8, 22, 3);
    cairo_line_to(cr, -6, 0);
    cairo_close_path(cr);
    fillFlat(cr, shade(skin, -0.15), shade(skin, -0.65), 1.4);
    cairo_restore(cr);
    if (m.open > 0.1) {
        // The gullet lies between the two jaws in drawing order: over the lower one and under the
        // upper head, which hides its top edge.
        ellipse(cr, 8, 4 + 6 * m.open, 11, 4 * m.open);
        fillFlat(cr, hex(0x6a1420), {0, 0, 0}, 0);
    }
    // Upper head with teeth.
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 4);
    cairo_curve_to(cr, -14, -14, 10, -16, 24, -4);
    cairo_curve_to(cr, 26, 0, 24, 3, 20, 3);
    cairo_line_to(cr, -8, 6);
    cairo_close_path(cr);
    fillShaded(cr, skin, 4, -6, 18, 1.6);
    for (int t = 0; t < 4; ++t) {
        cairo_new_path(cr);
        // Four teeth, each 4 wide and 5 apart, hang from 3 to 7 in head space. They do not depend
        // on open, so they also show over a shut jaw.
        cairo_move_to(cr, 2 + t * 5, 3);
        cairo_line_to(cr, 4 + t * 5, 7);
        cairo_line_to(cr, 6 + t * 5, 3);
        fillFlat(cr, {1, 1, 0.95}, hex(0x888070), 0.5);
    }
    cairo_restore(cr);
    if (a.variant == 5) {
        // SamuRex's headband.
        cairo_save(cr);
        // The head's turn has been undone by now, so the band sets its own tilt around a point
        // above the head's centre.
        cairo_translate(cr, hx, hy - 9);
        cairo_rotate(cr, m.front ? 0.3 : -0.3);
        roundRect(cr, -11, -2.5, 22, 5, 2);
        fillFlat(cr, {1, 1, 1}, hex(0x808080), 0.8);
        ellipse(cr, 0, 0, 2, 2);
        fillFlat(cr, hex(0xe02020), hex(0xe02020), 0);
        cairo_restore(cr);
    }
    // The shades need the front view and less than half of the fall. Beyond that this species gets
    // the ordinary eyes in their closed form, and from behind it gets the same dark patch as the
    // others.
    if (m.front && a.variant == 4 && m.fall < 0.5) {
        // YoRex keeps its shades on.
        for (int side = -1; side <= 1; side += 2) {
            roundRect(cr, hx + 2 + side * 4 - 3.5, hy - 6.5, 7, 5, 2);
            fillFlat(cr, hex(0x101018), hex(0x000000), 0.6);
        }
        // The bridge runs from the middle of one lens to that of the other and so has no gap at
        // either end.
        cairo_move_to(cr, hx - 1.5, hy - 5);
        cairo_line_to(cr, hx + 5.5, hy - 5);
        setColour(cr, hex(0x101018));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    } else if (m.front) {
        eyes(cr, hx + 2, hy - 4, 8, 4.5, 0.7, 0.3, m.fall >= 0.5);
    } else {
        ellipse(cr, hx + 2, hy - 6, 2.5, 2);
        setColour(cr, shade(skin, -0.5));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

} // namespace

// Works out the motion once and hands it to the painter of the subject's family. The painters use
// fixed positions such as (34, 54), counted from the origin cr has on entry, so the caller must
// have moved it to the frame's place first. A subject from outside these six families draws
// nothing and raises no error.
void drawCreature(cairo_t* cr, const SheetFrame& frame) {
    const Motion m = motionOf(frame.art);
    switch (frame.art.subject) {
    case Subject::Dot:
        paintDot(cr, frame.art, m);
        break;
    case Subject::Rawberry:
        paintRawberry(cr, frame.art, m);
        break;
    case Subject::Oozy:
        paintOozy(cr, frame.art, m);
        break;
    case Subject::Ellyps:
        paintEllyps(cr, frame.art, m);
        break;
    case Subject::Headram:
        paintHeadram(cr, frame.art, m);
        break;
    case Subject::Rex:
        paintRex(cr, frame.art, m);
        break;
    default:
        break;
    }
}

} // namespace assetgen
