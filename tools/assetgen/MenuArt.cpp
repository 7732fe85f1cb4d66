// Menu pictures: the three splash logos, the title picture with its buttons, the title banners, the
// language button, the stage-select sheets and the book.
#include "tools/assetgen/ScreenArt.h"

#include <cmath>
#include <string>

namespace assetgen {
namespace {

// A brass padlock whose body is centred on (cx, cy); size 1 is 34 points wide.
void padlock(cairo_t* cr, double cx, double cy, double size) {
    // cairo_arc joins onto any leftover current point with a line, hence the fresh path. With y
    // running down, the arc from pi to 2 pi is the upper half circle, and its ends meet the body's
    // top edge at cy - 12 * size. The body is filled afterwards so that it covers the lower ends
    // of the shackle.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 12 * size, 11 * size, M_PI, 2 * M_PI);
    setColour(cr, hex(0x8a8a90));
    cairo_set_line_width(cr, 5 * size);
    cairo_stroke(cr);
    roundRect(cr, cx - 17 * size, cy - 12 * size, 34 * size, 26 * size, 5 * size);
    fillShaded(cr, hex(0xe0b030), cx, cy, 20 * size, 1.5 * size);
    ellipse(cr, cx, cy - 2 * size, 3.5 * size, 3.5 * size);
    fillFlat(cr, hex(0x3a2a10), hex(0x3a2a10), 0);
}

// The kind picks one of three backgrounds, and any kind other than the two named here gets the
// game's own wordmark on black. Each branch paints the whole picture first, and everything after
// that is placed relative to the centre.
void logo(cairo_t* cr, const Picture& p) {
    const double cx = p.width / 2.0, cy = p.height / 2.0;
    if (p.kind == "logo-korvel") {
        cairo_rectangle(cr, 0, 0, p.width, p.height);
        fillVertical(cr, 0, hex(0x10203a), p.height, hex(0x05080f));
        // A ring of dots circling the name.
        for (int i = 0; i < 24; ++i) {
            // The 24 dots sit 15 degrees apart on a circle of radius 150 whose centre is 20 points
            // above the middle, the same point the name is centred on. The colour runs from blue
            // at i = 0 to 23/24 of the way to purple, so it jumps where the last dot meets the
            // first.
            const double a = i * M_PI / 12;
            ellipse(cr, cx + std::cos(a) * 150, cy - 20 + std::sin(a) * 150, 6, 6);
            setColour(cr, mix(hex(0x40a0ff), hex(0xa060ff), i / 24.0), 0.9);
            cairo_fill(cr);
        }
        text(cr, "KORVEL", cx, cy - 20, 78, {1, 1, 1}, Align::Centre, 0, {}, true);
        text(cr, "GAMES", cx, cy + 50, 26, hex(0x80b0ff), Align::Centre);
    } else if (p.kind == "logo-brisk") {
        cairo_rectangle(cr, 0, 0, p.width, p.height);
        setColour(cr, {1, 1, 1});
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            // The fill before this loop emptied the path, so the three slanted bars gather in a
            // new one and a single stroke paints them all.
            cairo_move_to(cr, cx - 250 + i * 24, cy + 40);
            cairo_line_to(cr, cx - 200 + i * 24, cy - 40);
        }
        setColour(cr, hex(0xff8a20));
        cairo_set_line_width(cr, 12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        text(cr, "Brisk", cx + 30, cy, 110, hex(0xff7a10), Align::Centre, 0, {}, true);
    } else {
        cairo_rectangle(cr, 0, 0, p.width, p.height);
        setColour(cr, {0, 0, 0});
        cairo_fill(cr);
        glow(cr, cx, cy, 300, hex(0x2a6a2a), 0.5);
        wordmark(cr, cx, cy, 110);
    }
}

void titlePicture(cairo_t* cr, const Picture& p) {
    // The scene covers the ground first, then the figures go on in the order of the calls, so a
    // later one covers an earlier one where they overlap.
    scene(cr, 960, 544, 7, false);
    figure(cr, "ngk01_01.png", 140, 250, 2.6);
    figure(cr, "konohana01_01.png", 820, 300, 2.4);
    figure(cr, "nawate01_01.png", 700, 330, 2.0);
    figure(cr, "hana01_06.png", 260, 420, 2.0);
    figure(cr, "hana01_01.png", 620, 440, 1.8);
    figure(cr, "zusi01a_07.png", 430, 300, 1.5);
    figure(cr, "gamou03a_07.png", 620, 360, 1.3);
    figure(cr, "ten01_07.png", 330, 400, 2.4);
    figure(cr, "ten02_01.png", 520, 420, 2.2);
    figure(cr, "tamatukuri01a_07.png", 760, 420, 2.0);
    figure(cr, "thirteen01a_07.png", 180, 470, 1.8);
    figure(cr, "sumi01_13.png", 860, 90, 1.6);
    // The strip below the picture holds the three buttons the title cuts out.
    cairo_rectangle(cr, 0, 560, p.width, p.height - 560);
    setColour(cr, {0, 0, 0}, 0.0);
    cairo_fill(cr);
    const struct {
        const char* what;
        const char* label;
        uint32_t colour;
    } buttons[] = {
        {"start", "START", 0x40b040}, {"credits", "CREDITS", 0x3a8ad0}, {"help", "HELP", 0xe0a030}};
    for (const auto& b : buttons) {
        // Buttons are looked up by name, so each `what` has to match the name of a rectangle in
        // the picture's manifest entry. The position and size come from there, never from this
        // table.
        const NamedRect& r = rectOf(p, b.what);
        // The card starts 1 point in from the left and top and stops 2 points short on the right
        // and 3 at the bottom, which keeps its body inside the rectangle the game cuts out.
        card(cr, r.x + 1, r.y + 1, r.w - 3, r.h - 4, 12, hex(b.colour), shade(hex(b.colour), -0.5));
        textFit(cr, b.label, r.x + r.w / 2.0, r.y + r.h / 2.0 - 1, 24, r.w - 14, {1, 1, 1}, Align::Centre, 2,
                shade(hex(b.colour), -0.6), true);
    }
}

void titleBanner(cairo_t* cr, const Picture& p) {
    const double cx = p.width / 2.0;
    roundRect(cr, 6, 8, p.width - 12, p.height - 16, 40);
    setColour(cr, {0, 0, 0}, 0.25);
    cairo_fill(cr);
    if (p.language == "jp") {
        wordmark(cr, cx, 62, 70, "ヴェルダニア");
        text(cr, "Verdania  ―  森の神さま", cx, 118, 24, {1, 1, 1}, Align::Centre, 2, hex(0x1a3a1a), true);
    } else {
        wordmark(cr, cx, 62, 84);
        text(cr, p.language == "fr" ? "Le petit dieu de la forêt" : "The little god of the forest", cx, 118, 24,
             {1, 1, 1}, Align::Centre, 2, hex(0x1a3a1a), true);
    }
}

void languageIcon(cairo_t* cr, const Picture& p) {
    // Each row names the three languages with the current one lit: (0, 0) is shown while English is
    // on, (0, 64) while Japanese is, (0, 128) while French is; pressing moves to the next one.
    const struct {
        const char* name;
        double x, size;
    } names[] = {{"日本語", 38, 17}, {"English", 100, 15}, {"Français", 163, 14}};
    const int litName[] = {1, 0, 2};
    for (int row = 0; row < 3; ++row) {
        const double y = row * 64;
        card(cr, 3, y + 4, p.width - 7, 56, 24, hex(0x2a5a3a), hex(0xd0f0c0));
        for (int n = 0; n < 3; ++n) {
            const bool lit = litName[row] == n;
            if (lit) {
                roundRect(cr, names[n].x - 31, y + 14, 62, 36, 16);
                setColour(cr, hex(0x9af060));
                cairo_fill(cr);
            }
            textFit(cr, names[n].name, names[n].x, y + 32, names[n].size, 56,
                    lit ? hex(0x1a3a1a) : hex(0xb0c8b0), Align::Centre, 0, {}, true);
        }
    }
}

void stageSelect(cairo_t* cr, const Picture& p) {
    {
        // The board behind the list: a clearing framed in wood. It keeps to its own rectangle: the
        // stage leaves below it are cut out edge to edge, and a soft patch of the meadow spilling into
        // them showed as a pale box behind every leaf.
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, 800, 600);
        cairo_clip(cr);
        meadow(cr, 800, 600, 21, hex(0x8ad060), hex(0x4a9a4a));
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, 800, 600);
        cairo_rectangle(cr, 18, 18, 764, 564);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setColour(cr, hex(0x7a4a24));
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_rectangle(cr, 18, 18, 764, 564);
        setColour(cr, hex(0x3a2010));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Trees and bushes along the edges leave the middle clear for the stage tags and buttons.
        const struct {
            const char* frame;
            double x, y, scale;
        } trees[] = {{"ngk01_01.png", 90, 70, 1.1},       {"konohana01_01.png", 720, 60, 1.5},
                     {"ngk02_01.png", 700, 520, 0.9},     {"hana01_06.png", 60, 540, 1.4},
                     {"konohana01_21.png", 250, 45, 1.2}, {"hana01_16.png", 480, 560, 1.3},
                     {"nawate02_01.png", 40, 300, 1.4},   {"hana01_11.png", 770, 300, 1.3}};
        for (const auto& t : trees) {
            figure(cr, t.frame, t.x, t.y, t.scale);
        }
        cairo_restore(cr);
    }
    {
        const NamedRect& r = rectOf(p, "title");
        card(cr, r.x + 1, r.y + 1, r.w - 2, r.h - 3, 10, hex(0x3a7a30), hex(0xd0f0a0));
        textFit(cr, "STAGE SELECT", r.x + r.w / 2.0, r.y + r.h / 2.0 - 1, 18, r.w - 10, {1, 1, 1},
                Align::Centre, 1.5, hex(0x1a3a10), true);
    }
    {
        const NamedRect& r = rectOf(p, "lock");
        padlock(cr, r.x + r.w / 2.0, r.y + r.h / 2.0 + 8, 1.0);
    }
    for (int j = 0; j < 50; ++j) {
        for (int lit = 0; lit < 2; ++lit) {
            const NamedRect& r = rectOf(p, "stage " + std::to_string(j + 1) + (lit ? " unlocked" : ""));
            // A hanging leaf tag with the stage number: dim for the button, bright when unlocked.
            const Rgb c = lit ? mix(hex(0x60c040), hex(0x3090e0), (j % 10) / 12.0) : hex(0x6a7a6a);
            const double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0 + 4;
            cairo_new_path(cr);
            cairo_move_to(cr, cx, r.y + 2);
            cairo_curve_to(cr, r.x + r.w + 4, r.y + 20, r.x + r.w - 2, r.y + r.h - 10, cx, r.y + r.h - 2);
            cairo_curve_to(cr, r.x + 2, r.y + r.h - 10, r.x - 4, r.y + 20, cx, r.y + 2);
            cairo_close_path(cr);
            fillShaded(cr, c, cx, cy, 30, 1.5);
            text(cr, std::to_string(j + 1), cx, cy + 2, j + 1 >= 10 ? 19 : 22,
                 lit ? hex(0xffffff) : hex(0xc8d0c8), Align::Centre, 1.6, shade(c, -0.6), true);
        }
    }
}

// Works like the title's buttons: names and colours come from the table, places from the manifest.
// The lock overlays are separate rectangles of the same sheet, drawn without a button beneath
// them.
void stageMenu(cairo_t* cr, const Picture& p) {
    const struct {
        const char* what;
        const char* label;
        uint32_t colour;
    } buttons[] = {
        {"book", "BOOK", 0xe0a030},
        {"opening", "OPENING", 0x8a6ad0},
        {"campaign 1", "CAMPAIGN 1", 0xd05a3a},
        {"campaign 2", "CAMPAIGN 2", 0xd05a3a},
        {"campaign 3", "CAMPAIGN 3", 0xd05a3a},
        {"ending", "ENDING", 0x8a6ad0},
        {"free mode", "FREE", 0x3aa0b0},
        {"back", "BACK", 0x607080},
    };
    for (const auto& b : buttons) {
        const NamedRect& r = rectOf(p, b.what);
        card(cr, r.x + 1, r.y + 1, r.w - 3, r.h - 4, 12, hex(b.colour), shade(hex(b.colour), -0.55));
        textFit(cr, b.label, r.x + r.w / 2.0, r.y + r.h / 2.0 - 1, 20, r.w - 12, {1, 1, 1}, Align::Centre,
                1.6, shade(hex(b.colour), -0.6), true);
    }
    // Locks: chains across a button with a padlock in the middle (stretched to the button's width).
    for (const char* what : {"lock", "lock 2"}) {
        const NamedRect& r = rectOf(p, what);
        // The veil is only 45 percent opaque, so what the lock is laid over stays visible but
        // dimmed. It goes under the chain to keep the links bright.
        roundRect(cr, r.x + 2, r.y + 8, r.w - 4, r.h - 16, 10);
        setColour(cr, {0, 0, 0}, 0.45);
        cairo_fill(cr);
        // Links 14 points apart and 7 in half width touch end to end. The twelve of them run from
        // 1 to 169 points right of the rectangle's left edge; that length does not follow r.w, so
        // a lock of another width needs another count.
        for (int i = 0; i < 12; ++i) {
            ellipse(cr, r.x + 8 + i * 14, r.y + r.h / 2.0, 7, 3.5);
            setColour(cr, hex(0xb0b0b8));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        padlock(cr, r.x + r.w / 2.0, r.y + r.h / 2.0 + 3, 0.65);
    }
}

void descriptionPanel(cairo_t* cr, const Picture& p) {
    card(cr, 2, 2, p.width - 6, p.height - 7, 16, hex(0xfff4d8), hex(0x8a6a3a));
    // The inner line keeps 8 points from the card's edge on all four sides: the card runs from 2
    // to width - 4, the line from 10 to width - 12. Change the two calls together to keep the
    // border even.
    roundRect(cr, 10, 10, p.width - 22, p.height - 23, 11);
    setColour(cr, hex(0xc8a870), 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    leaf(cr, p.width - 28, p.height - 28, 12, 0.6, hex(0x60b040));
}

void book(cairo_t* cr, const Picture& p) {
    if (p.kind == "book") {
        // An open book: leather cover, two cream pages and a spine.
        roundRect(cr, 0, 0, 800, 600, 26);
        fillVertical(cr, 0, hex(0x7a3a1a), 600, hex(0x4a200a));
        for (int side = 0; side < 2; ++side) {
            const double x = side ? 402 : 22;
            roundRect(cr, x, 24, 376, 552, 10);
            fillVertical(cr, 24, hex(0xfffaec), 576, hex(0xf0e4c8));
            Scatter s(40 + side);
            for (int i = 0; i < 24; ++i) {
                ellipse(cr, x + s.range(10, 366), s.range(40, 560), s.range(10, 40), s.range(4, 12));
                setColour(cr, hex(0xd8c8a0), 0.12);
                cairo_fill(cr);
            }
        }
        cairo_rectangle(cr, 392, 16, 16, 568);
        fillVertical(cr, 16, hex(0x5a2a10), 584, hex(0x3a1808));
        {
            const NamedRect& r = rectOf(p, "back");
            card(cr, r.x + 1, r.y + 1, r.w - 3, r.h - 4, 14, hex(0x3a8ad0), hex(0x1a3a60));
            text(cr, "BACK", r.x + r.w / 2.0, r.y + r.h / 2.0 - 1, 22, {1, 1, 1}, Align::Centre, 1.6,
                 hex(0x102030), true);
        }
        {
            const NamedRect& r = rectOf(p, "title tag");
            card(cr, r.x + 1, r.y + 1, r.w - 3, r.h - 4, 8, hex(0x3a8a30), hex(0xd0f0a0));
            text(cr, "BOOK", r.x + r.w / 2.0, r.y + r.h / 2.0 - 1, 22, {1, 1, 1}, Align::Centre, 1.6,
                 hex(0x103010), true);
        }
        {
            // The text panel is shown turned by 90 degrees: a parchment strip.
            const NamedRect& r = rectOf(p, "text panel");
            card(cr, r.x + 1, r.y + 1, r.w - 3, r.h - 4, 12, hex(0xfff2d0), hex(0x9a7a4a));
        }
        {
            const NamedRect& r = rectOf(p, "placeholder");
            roundRect(cr, r.x + 1, r.y + 1, r.w - 2, r.h - 2, 5);
            setColour(cr, hex(0xb0a890));
            cairo_fill(cr);
            text(cr, "?", r.x + r.w / 2.0, r.y + r.h / 2.0, 28, hex(0xf8f0e0), Align::Centre, 0, {}, true);
        }
    }
    // Species cards: an empty frame on the book page, the coloured picture in the second texture.
    for (int row = 0; row < 50; ++row) {
        const NamedRect& r = rectOf(p, "species " + std::to_string(row));
        if (p.kind == "book") {
            card(cr, r.x + 1, r.y + 1, r.w - 3, r.h - 4, 8, hex(0xe8dcc0), hex(0x9a7a4a));
            continue;
        }
        card(cr, r.x + 1, r.y + 1, r.w - 3, r.h - 4, 8, hex(0xd8f0c8), hex(0x3a7a30));
        cairo_save(cr);
        roundRect(cr, r.x + 3, r.y + 3, r.w - 7, r.h - 8, 6);
        cairo_clip(cr);
        const SheetFrame* f = findFrame(speciesFrame(row));
        // Small species are drawn larger so every card is filled alike.
        const bool tiny = row < 6; // the Dot and Rawberry families are small inside their cells
        const double scale = f == nullptr ? 1.0 : (f->width >= 128 ? 0.5 : tiny ? 1.7 : 1.05);
        const double lift = f != nullptr && f->width >= 128 ? 8 : tiny ? 16 : 5;
        figure(cr, speciesFrame(row), r.x + r.w / 2.0, r.y + r.h / 2.0 - lift, scale);
        cairo_restore(cr);
        // The rim once more over the figure, so a horn or a jaw never covers the card's edge.
        roundRect(cr, r.x + 2, r.y + 2, r.w - 5, r.h - 6, 8);
        setColour(cr, hex(0x3a7a30));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

} // namespace

// The leaf is built around the origin with its tip at -size and its stem end at +size, then moved
// and turned, so the angle rotates it about its own centre. A positive angle turns it clockwise,
// because y runs down.
void leaf(cairo_t* cr, double cx, double cy, double size, double angle, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, size);
    cairo_curve_to(cr, -size * 0.9, size * 0.3, -size * 0.6, -size * 0.7, 0, -size);
    cairo_curve_to(cr, size * 0.6, -size * 0.7, size * 0.9, size * 0.3, 0, size);
    cairo_close_path(cr);
    fillShaded(cr, c, 0, 0, size, size * 0.06);
    // fillShaded leaves an empty path, so the midrib starts afresh. It stops at 0.8 of the way to
    // the tip.
    cairo_move_to(cr, 0, size);
    cairo_line_to(cr, 0, -size * 0.8);
    setColour(cr, shade(c, -0.5));
    cairo_set_line_width(cr, size * 0.06);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The game's name as a logo: green letters with a leaf on the V.
void wordmark(cairo_t* cr, double cx, double cy, double size, const std::string& word) {
    // The black copy, shifted a little right and down and with a thicker outline, is the drop
    // shadow and has to be drawn before the green letters.
    text(cr, word, cx + size * 0.03, cy + size * 0.05, size, {0, 0, 0}, Align::Centre, size * 0.08, {0, 0, 0},
         true);
    // text() returns the advance width, which gives the left edge of the centred word and so the
    // place of the leaf. With size 100, cx 480 and a width of 400, the leaf lands at x = 480 - 200
    // + 30 = 310, over the first letter.
    const double w =
        text(cr, word, cx, cy, size, hex(0x9af060), Align::Centre, size * 0.06, hex(0x1a4a1a), true);
    leaf(cr, cx - w / 2 + size * 0.3, cy - size * 0.55, size * 0.22, -0.5, hex(0x50c040));
}

// A bright meadow scene with a few creatures and plants, used behind the title and the story pages.
void scene(cairo_t* cr, double w, double h, uint32_t seed, bool dusk) {
    // The layers go from back to front: ground over the whole area, sky over the top 30 percent,
    // then hills across the line between them. The seed affects only the meadow; sky and hills are
    // the same for each seed.
    meadow(cr, w, h, seed, dusk ? hex(0x7a9a70) : hex(0x9ae070), dusk ? hex(0x2a3a50) : hex(0x3a9a4a));
    cairo_rectangle(cr, 0, 0, w, h * 0.3);
    fillVertical(cr, 0, dusk ? hex(0xf09a60) : hex(0x8ad0ff), h * 0.3, dusk ? hex(0x6a5a8a) : hex(0xd8f0ff));
    // Distant hills.
    for (int i = 0; i < 3; ++i) {
        // Each ridge joins nine points whose height swings between 0.18 and 0.26 of h. Each later
        // ridge sits 6 points lower with its wave shifted, so the nearer one partly covers the one
        // behind. The shapes end at 0.32 h, just below the sky's edge at 0.3 h, which hides the
        // seam.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h * 0.3);
        for (int k = 0; k <= 8; ++k) {
            cairo_line_to(cr, w * k / 8, h * (0.22 + 0.04 * std::sin(k * 1.3 + i * 2)) + i * 6);
        }
        cairo_line_to(cr, w, h * 0.32);
        cairo_line_to(cr, 0, h * 0.32);
        cairo_close_path(cr);
        setColour(cr, mix(hex(0x5aa070), dusk ? hex(0x3a3a5a) : hex(0x4a8a50), i / 3.0), 0.9);
        cairo_fill(cr);
    }
}

// Returns false without touching the context when the kind belongs to no menu painter, so the
// caller can tell that nothing was drawn. A new menu kind needs a branch here.
bool drawMenuPicture(cairo_t* cr, const Picture& p) {
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    if (p.kind.rfind("logo-", 0) == 0) {
        logo(cr, p);
    } else if (p.kind == "title") {
        titlePicture(cr, p);
    } else if (p.kind == "title-banner") {
        titleBanner(cr, p);
    } else if (p.kind == "language-icon") {
        languageIcon(cr, p);
    } else if (p.kind == "stage-select") {
        stageSelect(cr, p);
    } else if (p.kind == "stage-menu") {
        stageMenu(cr, p);
    } else if (p.kind == "description-panel") {
        descriptionPanel(cr, p);
    } else if (p.kind == "book" || p.kind == "book-species") {
        book(cr, p);
    } else {
        return false;
    }
    return true;
}

} // namespace assetgen
