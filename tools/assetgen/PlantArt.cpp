// The plant families: the Shrub a flowering bush, the Orchard a fruit tree, the Greenroof a broad
// flat-crowned tree, the Palm a fan palm that snaps at animals and puffs spores, and the Trench a
// pitcher plant with a lid. Withering frames brown and droop; seeds are small sprouting kernels.
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/UnitArt.h"

#include <cmath>

namespace assetgen {
namespace {

// Draws a frame of any of five plants by layering filled and stroked cairo paths from the ground
// up, so later shapes cover earlier ones. drawPlant picks a painter by subject, and each painter
// anchors its shapes on a fixed centre cx and ground line footY. A seed pose ends early in the
// shared paintSeed; otherwise withered turns the frame's phase into one amount that drives
// browning, sagging and shedding together. Biting, shooting and melting follow pose and phase,
// while the walking sway comes from the Motion passed in.
const uint32_t kShrubFlowers[] = {0xff6fa8, 0xffd23a, 0x5a9cff, 0xf4f4ff};
const uint32_t kOrchardFruit[] = {0xe83a2a, 0x4a6ae8, 0xa03ac8, 0xf0b020};
const uint32_t kGreenroofLeaves[] = {0x3fa83a, 0x6ac84a, 0x2a8a5a, 0x8ab83a};
const uint32_t kPalmLeaves[] = {0x4cb83e, 0x3a9a70, 0x8ac43a, 0x2a8a3a};
const uint32_t kPalmSpores[] = {0xfff07a, 0xff9ad8, 0x9af0ff, 0xc0ff7a};
const uint32_t kTrenchBody[] = {0xa8406a, 0xe0582a, 0x4ab84a, 0x6a7a3a};

// Green fading to dry brown as t goes from 0 to 1.
Rgb dry(Rgb leaf, double t) {
    // The cap stops t above 1 from running past the dry brown; there is no lower cap, so callers
    // pass 0 or more.
    return mix(leaf, hex(0x9a7a4a), std::min(1.0, t));
}

// How far a withering frame has dried up: 0 for a living plant, 1 on the last withering frame.
double withered(const FrameArt& a) {
    // The phase counts from 0, so the 1 added makes the first withering frame partly dry already
    // and the last one fully dry: with four phases the values are 0.25, 0.5, 0.75 and 1.
    return a.pose == Pose::Wither ? (a.phase + 1.0) / a.phases : 0.0;
}

// The shapes are shares of size, so one routine serves the small seeds of 12 and the large ones of
// 22. Outlines have a lower limit instead: size 12 would give 0.72 around the kernel and gets 0.8.
void paintSeed(cairo_t* cr, double cx, double footY, double size, Rgb kernel, Rgb sprout) {
    groundShadow(cr, cx, footY - size * 0.1, size * 0.7, size * 0.22);
    ellipse(cr, cx, footY - size * 0.4, size * 0.55, size * 0.42);
    fillShaded(cr, kernel, cx, footY - size * 0.4, size * 0.55, std::max(0.8, size * 0.06));
    cairo_new_path(cr);
    cairo_move_to(cr, cx, footY - size * 0.75);
    cairo_curve_to(cr, cx, footY - size * 1.05, cx + size * 0.3, footY - size * 1.1, cx + size * 0.45,
                   footY - size * 1.15);
    setColour(cr, shade(sprout, -0.3));
    cairo_set_line_width(cr, std::max(1.0, size * 0.1));
    cairo_stroke(cr);
    ellipse(cr, cx + size * 0.45, footY - size * 1.12, size * 0.28, size * 0.14);
    fillFlat(cr, sprout, shade(sprout, -0.5), std::max(0.6, size * 0.05));
}

void flower(cairo_t* cr, double x, double y, double r, Rgb petal) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        ellipse(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75, r * 0.75);
        fillFlat(cr, petal, shade(petal, -0.45), 0.6);
    }
    ellipse(cr, x, y, r * 0.6, r * 0.6);
    fillFlat(cr, hex(0xffe040), hex(0xb08000), 0.5);
}

void paintShrub(cairo_t* cr, const FrameArt& a) {
    const Rgb petal = hex(kShrubFlowers[a.variant % 4]);
    const double cx = 32, footY = 52;
    if (a.pose == Pose::Seed) {
        paintSeed(cr, cx, footY, 12, hex(0x9a6a3a), hex(0x6ad04a));
        return;
    }
    const double w = withered(a);
    groundShadow(cr, cx, footY - 1, 17, 5);
    const Rgb leaf = dry(hex(0x48b040), w);
    const double sag = 4 * w;
    const double blobs[][3] = {{-9, -8, 8}, {9, -8, 8}, {0, -14, 9}, {-4, -5, 8}, {5, -4, 8}};
    for (const auto& b : blobs) {
        // Withering spreads the blobs by up to 15 percent, lowers them by up to 3.2 and flattens
        // them, so the bush slumps instead of just shrinking.
        ellipse(cr, cx + b[0] * (1 + 0.15 * w), footY + b[1] + sag * 0.8, b[2], b[2] * (0.85 - 0.2 * w));
        fillShaded(cr, leaf, cx + b[0], footY + b[1], b[2], 1.1);
    }
    const double spots[][2] = {{-9, -11}, {7, -13}, {0, -19}, {-2, -7}, {10, -6}};
    for (int i = 0; i < 5; ++i) {
        // The first flowers in the list go first. With four withering frames w * 5.5 truncates to
        // 1, 2, 4 and 5, so the last frame has none left; a living plant gives 0 and keeps them
        // all.
        if (i < static_cast<int>(w * 5.5)) {
            continue; // petals fall as it withers
        }
        flower(cr, cx + spots[i][0], footY + spots[i][1] + sag, 2.6 - w, mix(petal, hex(0x8a6a4a), w));
    }
}

void paintOrchard(cairo_t* cr, const FrameArt& a) {
    const Rgb fruit = hex(kOrchardFruit[a.variant % 4]);
    const double cx = 33, footY = 54;
    if (a.pose == Pose::Seed) {
        paintSeed(cr, cx, footY, 13, hex(0x7a4a2a), hex(0x5ac040));
        return;
    }
    const double w = withered(a);
    groundShadow(cr, cx, footY - 1, 20, 5);
    roundRect(cr, cx - 3, footY - 22, 6, 22, 2);
    fillFlat(cr, hex(0x8a5a30), hex(0x4a2a10), 1);
    const Rgb leaf = dry(hex(0x3a9a3a), w);
    const double blobs[][3] = {{-13, -30, 11}, {13, -30, 11}, {0, -38, 13}, {-6, -26, 11}, {7, -25, 11}};
    for (const auto& b : blobs) {
        const double r = b[2] * (1 - 0.25 * w);
        ellipse(cr, cx + b[0], footY + b[1] + 5 * w, r, r * 0.9);
        fillShaded(cr, leaf, cx + b[0], footY + b[1], r, 1.1);
    }
    const double spots[][2] = {{-12, -31}, {9, -34}, {-2, -40}, {-5, -24}, {12, -24}, {3, -29}};
    for (int i = 0; i < 6; ++i) {
        double drop = 0;
        // The remainder staggers the fall: when fully dry the drops are 8, 14 and 20, so
        // neighbours in the list do not move as one block.
        if (w > 0) {
            drop = (i % 3) * 6 * w + 8 * w; // fruit drops to the ground
        }
        // y grows downwards, so the minimum stops a fruit of radius 3 with its lower edge on
        // footY, not below it.
        const double fy = std::min(footY - 3.0, footY + spots[i][1] + drop);
        ellipse(cr, cx + spots[i][0], fy, 3, 3);
        fillShaded(cr, mix(fruit, hex(0x6a4a2a), w * 0.7), cx + spots[i][0], fy, 3, 0.7);
    }
}

void paintGreenroof(cairo_t* cr, const FrameArt& a) {
    const Rgb leaf0 = hex(kGreenroofLeaves[a.variant % 4]);
    const double cx = 65, footY = 112;
    if (a.pose == Pose::Seed) {
        paintSeed(cr, cx, footY, 22, hex(0x8a5a2a), leaf0);
        return;
    }
    const double w = withered(a);
    groundShadow(cr, cx, footY - 3, 52, 12);
    // Trunk with roots.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 16, footY);
    cairo_curve_to(cr, cx - 8, footY - 8, cx - 7, footY - 30, cx - 8, footY - 50);
    cairo_line_to(cr, cx + 8, footY - 50);
    cairo_curve_to(cr, cx + 7, footY - 30, cx + 8, footY - 8, cx + 16, footY);
    cairo_close_path(cr);
    fillFlat(cr, hex(0x7a4a28), hex(0x3a2010), 1.5);
    // The broad flat roof of leaves: layered tiers, thinning as it withers.
    const Rgb leaf = dry(leaf0, w);
    for (int tier = 0; tier < 3; ++tier) {
        const double ty = footY - 58 - tier * 16 + w * 6, rw = 58 - tier * 14;
        for (int i = -3; i <= 3; ++i) {
            // Gaps open from the bottom tier up, once w passes 0.3, 0.6 and 0.9. Adding the tier
            // to i moves them sideways: the lowest tier loses i = -3, 0 and 3, the middle one -1
            // and 2, the top one -2 and 1.
            if (w > 0 && ((i + tier) % 3 == 0) && w > 0.3 * (tier + 1)) {
                continue;
            }
            const double px = cx + i * rw / 3.5, r = 14 - tier * 1.5;
            // Subtracting a negative amount lowers each cluster by 2 per step from the middle, so
            // the outermost hang 6 lower and the roof is domed.
            ellipse(cr, px, ty - std::abs(i) * -2.0, r, r * 0.65);
            fillShaded(cr, shade(leaf, tier * 0.08), px, ty, r, 1.3);
        }
    }
    // Falling leaves while withering.
    Scatter s(7 + a.phase);
    // The count is 0 for a living tree and grows to 10. The seed depends on the phase alone, so
    // frames differ while variants of one phase share a seed.
    for (int i = 0; i < static_cast<int>(w * 10); ++i) {
        ellipse(cr, cx + s.range(-50, 50), footY - s.range(4, 40), 3, 1.6);
        setColour(cr, dry(leaf0, 1), 0.9);
        cairo_fill(cr);
    }
}

void paintPalm(cairo_t* cr, const FrameArt& a, const Motion& m) {
    const Rgb leaf0 = hex(kPalmLeaves[a.variant % 4]);
    const double cx = 32, footY = 56;
    if (a.pose == Pose::Seed) {
        paintSeed(cr, cx, footY - 4, 13, hex(0x8a6a3a), leaf0);
        return;
    }
    const double w = withered(a);
    const double sway = a.pose == Pose::Walk ? m.step * 0.12 : 0.0;
    const double snap = a.pose == Pose::Bite ? a.phase / 3.0 : 0.0;
    const double puff = a.pose == Pose::Shoot ? a.phase / 3.0 : 0.0;
    groundShadow(cr, cx, footY - 2, 20, 5);
    // A slender trunk curving up to the crown, ringed with old leaf scars.
    const double topX = cx + 3 + sway * 30, topY = footY - 32 + 6 * w;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 4.5, footY - 2);
    cairo_curve_to(cr, cx - 3, footY - 14, topX - 6, topY + 14, topX - 2.2, topY);
    cairo_line_to(cr, topX + 2.2, topY);
    cairo_curve_to(cr, topX - 2, topY + 14, cx + 3, footY - 14, cx + 4.5, footY - 2);
    cairo_close_path(cr);
    fillShaded(cr, hex(0xb08850), cx, footY - 16, 16, 0.9);
    // The rings follow the bend by letting x grow with t squared while y rises evenly, and their
    // half-width narrows towards the trunk's 2.2 at the top. All six segments are gathered in one
    // path and stroked once.
    for (int i = 1; i < 7; ++i) {
        const double t = i / 7.0;
        const double x = cx + (topX - cx) * t * t, y = footY - 2 - (footY - 2 - topY) * t;
        cairo_move_to(cr, x - 4 + 1.8 * t, y + 1);
        cairo_line_to(cr, x + 4 - 1.8 * t, y - 1);
    }
    setColour(cr, hex(0x6a4a20), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Long arching fronds; they fold in like a trap when biting and hang limp when withering.
    const Rgb leaf = dry(leaf0, w);
    for (int i = 0; i < 7; ++i) {
        // The middle frond, i = 3, stands upright. Open fronds reach 1.65 radians to each side; at
        // a full snap the step shrinks from 0.55 to 0.25 and they close to 0.75.
        const double spread = (i - 3) * (0.55 - 0.3 * snap);
        const double ang = -M_PI / 2 + spread + sway;
        const double len = 22 + ((i % 2) ? 3 : 0) - 5 * w;
        const double droop = 7 + 9 * w + std::fabs(i - 3) * 2.5;
        const double ex = topX + std::cos(ang) * len, ey = topY + std::sin(ang) * len * 0.55 + droop;
        const double mx = topX + std::cos(ang) * len * 0.55, my = topY + std::sin(ang) * len * 0.55 - 3;
        // The leaf: a curved blade with a midrib.
        const double nx = -std::sin(ang) * 3.2, ny = std::cos(ang) * 3.2;
        cairo_new_path(cr);
        cairo_move_to(cr, topX, topY);
        // The offset nx, ny is at right angles to the frond's direction. It bulges one edge out
        // and the return curve the other, fully at the middle and by 0.4 near the tip, where both
        // meet.
        cairo_curve_to(cr, mx + nx, my + ny, ex + nx * 0.4, ey + ny * 0.4, ex, ey);
        cairo_curve_to(cr, ex - nx * 0.4, ey - ny * 0.4, mx - nx, my - ny, topX, topY);
        cairo_close_path(cr);
        fillShaded(cr, shade(leaf, (i % 2) ? 0.08 : -0.05), mx, my, len * 0.6, 0.7);
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, mx, my, ex, ey, ex, ey);
        setColour(cr, shade(leaf, -0.45), 0.8);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    // Coconut-like spore pods, glowing as a volley builds.
    const Rgb spore = hex(kPalmSpores[a.variant % 4]);
    if (puff > 0) {
        glow(cr, topX, topY - 2, 6 + 10 * puff, spore, 0.8);
    }
    for (int i = -1; i <= 1; ++i) {
        ellipse(cr, topX + i * 3.5, topY + 2, 3, 3);
        fillShaded(cr, mix(hex(0x8a5a20), spore, 0.35 + 0.5 * puff), topX + i * 3.5, topY + 2, 3, 0.6);
    }
    // Phase 1 of a bite gives 0.333, just over the limit, so only the first bite frame has no
    // eyes.
    if (snap > 0.3) {
        // The crown's eyes open as it snaps at its prey.
        eyes(cr, topX, topY - 4, 6, 3, 0.4, 0.5, false);
    }
}

void paintTrench(cairo_t* cr, const FrameArt& a, const Motion& m) {
    const Rgb body = hex(kTrenchBody[a.variant % 4]);
    const double cx = 66, footY = 116;
    if (a.pose == Pose::Seed) {
        paintSeed(cr, cx, footY - 6, 22, shade(body, -0.2), hex(0x5ab040));
        return;
    }
    const double w = withered(a);
    const double lid =
        a.pose == Pose::Bite ? a.phase / 3.0 : (a.pose == Pose::Walk ? 0.12 + 0.08 * m.step : 0.1);
    // The added ones keep the half sine above zero on the first and last frames: with three phases
    // it gives about 0.71, 1 and 0.71, so the acid shows at once and fades again.
    const double melt = a.pose == Pose::Attack ? std::sin(M_PI * (a.phase + 1) / (a.phases + 1)) : 0.0;
    groundShadow(cr, cx, footY - 4, 40, 10);
    // Acid pool spreading around the foot during a melt.
    if (melt > 0) {
        ellipse(cr, cx, footY - 6, 24 + 22 * melt, 7 + 6 * melt);
        setColour(cr, hex(0xc8ff40), 0.45 * melt);
        cairo_fill(cr);
    }
    // Leaves at the foot.
    const Rgb leaf = dry(hex(0x4aa040), w);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, footY - 10);
        cairo_curve_to(cr, cx + side * 20, footY - 30 + 10 * w, cx + side * 40, footY - 18, cx + side * 44,
                       footY - 6 + 6 * w);
        cairo_curve_to(cr, cx + side * 30, footY - 4, cx + side * 12, footY - 2, cx, footY - 10);
        fillShaded(cr, leaf, cx + side * 24, footY - 14, 22, 1.2);
    }
    // The pitcher: a tall urn leaning as it dries up.
    const Rgb urn = dry(body, w * 0.8);
    // From here to the matching restore the origin is the pitcher's base and up is negative y.
    // Tilt and squash therefore pivot on the foot, and face, rim, drops and lid follow them.
    cairo_save(cr);
    cairo_translate(cr, cx, footY - 10);
    cairo_rotate(cr, 0.35 * w);
    cairo_scale(cr, 1, 1 - 0.25 * w);
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 0);
    cairo_curve_to(cr, -30, -20, -24, -60, -16, -84);
    cairo_line_to(cr, 16, -84);
    cairo_curve_to(cr, 24, -60, 30, -20, 14, 0);
    cairo_close_path(cr);
    fillShaded(cr, urn, 0, -40, 44, 1.8);
    // Veins.
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, i * 6, -4);
        cairo_curve_to(cr, i * 14, -30, i * 12, -60, i * 9, -82);
        setColour(cr, shade(urn, -0.35), 0.7);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    // A friendly face on the pitcher; it looks up while melting and down as it withers.
    if (w < 0.75) {
        // The vertical look is 0.3 at rest, -0.3 at full melt and 0.5 when half withered. From w =
        // 0.75 on, the face is left out.
        eyes(cr, 2, -58, 14, 7, 0.5, 0.3 + 0.4 * w - 0.6 * melt, false);
        cairo_new_path(cr);
        cairo_arc(cr, 2, -44, 6, 0.3, M_PI - 0.3);
        setColour(cr, shade(urn, -0.7));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // Rim and mouth, glowing with acid while melting.
    ellipse(cr, 0, -84, 19, 6);
    fillFlat(cr, hex(0x3a140a), shade(urn, -0.6), 1.5);
    if (melt > 0) {
        glow(cr, 0, -86, 16 + 20 * melt, hex(0xd0ff50), 0.9 * melt);
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, -8 + i * 8, -92 - melt * (10 + i * 5), 2.5, 3.5);
            setColour(cr, hex(0xd8ff60), melt);
            cairo_fill(cr);
        }
    }
    ellipse(cr, 0, -84, 20, 7);
    setColour(cr, shade(urn, 0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The lid, hinged at the back rim.
    cairo_save(cr);
    // The lid's own origin is its hinge at the left of the rim, so the negative turn, up to 1.1
    // radians, lifts its right end.
    cairo_translate(cr, -16, -88);
    cairo_rotate(cr, -lid * 1.1);
    ellipse(cr, 17, -2, 19, 6);
    fillShaded(cr, shade(urn, 0.1), 17, -2, 19, 1.4);
    cairo_restore(cr);
    cairo_restore(cr);
}

} // namespace

// The motion is worked out for every subject, but only the Palm and the Trench use it. A subject
// not listed here leaves the surface untouched.
void drawPlant(cairo_t* cr, const SheetFrame& frame) {
    const Motion m = motionOf(frame.art);
    switch (frame.art.subject) {
    case Subject::Shrub:
        paintShrub(cr, frame.art);
        break;
    case Subject::Orchard:
        paintOrchard(cr, frame.art);
        break;
    case Subject::Greenroof:
        paintGreenroof(cr, frame.art);
        break;
    case Subject::Palm:
        paintPalm(cr, frame.art, m);
        break;
    case Subject::Trench:
        paintTrench(cr, frame.art, m);
        break;
    default:
        break;
    }
}

} // namespace assetgen
