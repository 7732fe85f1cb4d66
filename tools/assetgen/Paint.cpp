// Drawing helpers over cairo: colour arithmetic, shaded shapes, shadows, eyes and text.
#include "tools/assetgen/Paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace assetgen {

// Takes 0xRRGGBB and ignores the top byte: 0x40a0ff becomes about 0.25, 0.63 and 1.0.
Rgb hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// t = 0 gives a and t = 1 gives b. t is not clamped, so values outside 0..1 run past the two
// colours.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// f runs from -1 (black) to 1 (white): 0.45 goes 45 percent of the way to white, -0.6 leaves 40
// percent of each channel.
Rgb shade(Rgb c, double f) {
    return f >= 0 ? mix(c, {1, 1, 1}, f) : mix(c, {0, 0, 0}, -f);
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_path(cr);
    // Scaling by zero would put the context into an error state in which cairo ignores all further
    // drawing. Returning with the path already emptied makes the caller's fill paint nothing
    // instead.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore but the scaling does not, so a later stroke has an even width
    // all round.
    cairo_restore(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is cut to half the shorter side: an 80 by 40 rectangle asked for 30 gets 20 and
    // becomes a pill. The straight edges need no calls of their own, since cairo links one arc to
    // the next with a line.
    r = std::min({r, w / 2, h / 2});
    cairo_new_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// Fills and consumes the current path. cx, cy and radius place only the gradient, not the shape;
// its bright spot lies up and to the left, so shapes drawn this way appear lit from the same side.
void fillShaded(cairo_t* cr, Rgb base, double cx, double cy, double radius, double outline) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.05, cx,
                                                     cy, radius * 1.15);
    Rgb hi = shade(base, 0.45), lo = shade(base, -0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // cairo_set_source holds its own reference, so ours can go at once.
    cairo_pattern_destroy(g);
    if (outline > 0) {
        setColour(cr, shade(base, -0.6));
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // Without an outline the preserved path is still there, and clearing it keeps it out of the
    // next shape.
    cairo_new_path(cr);
}

// Like fillShaded it uses up the path. With outline 0 the line colour has no effect.
void fillFlat(cairo_t* cr, Rgb fill, Rgb line, double outline) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    if (outline > 0) {
        setColour(cr, line);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

// y0 and y1 are coordinates, not offsets into the shape. Parts of the path beyond them take the
// nearer end colour.
void fillVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling turns the round gradient and the unit circle into one matching ellipse. Both radii
    // have to be above zero.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0, 0, 0, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// The light falls to 60 percent of alpha at 0.4 of the radius and to nothing at the rim: radius
// 300 with alpha 0.5 gives 0.3 at 120 points out.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    if (radius <= 0) {
        return;
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void eyes(cairo_t* cr, double cx, double cy, double spacing, double size, double lookX, double lookY,
          bool closed) {
    // side is -1 and then 1, putting the eyes half the spacing left and right of cx. Closed eyes
    // are drawn as crosses.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * spacing / 2;
        if (closed) {
            setColour(cr, {0.1, 0.08, 0.08});
            cairo_set_line_width(cr, size * 0.35);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, ex - size * 0.5, cy - size * 0.5);
            cairo_line_to(cr, ex + size * 0.5, cy + size * 0.5);
            cairo_move_to(cr, ex + size * 0.5, cy - size * 0.5);
            cairo_line_to(cr, ex - size * 0.5, cy + size * 0.5);
            cairo_stroke(cr);
            continue;
        }
        ellipse(cr, ex, cy, size * 0.55, size * 0.7);
        fillFlat(cr, {1, 1, 1}, {0.1, 0.08, 0.08}, size * 0.14);
        // With lookX and lookY within -1..1 the pupil stays inside the white: sideways 0.2 + 0.3 =
        // 0.5 against 0.55, up and down 0.25 + 0.4 = 0.65 against 0.7.
        ellipse(cr, ex + lookX * size * 0.2, cy + lookY * size * 0.25, size * 0.3, size * 0.4);
        fillFlat(cr, {0.08, 0.06, 0.1}, {0, 0, 0}, 0);
        ellipse(cr, ex + lookX * size * 0.2 - size * 0.1, cy + lookY * size * 0.25 - size * 0.15, size * 0.1,
                size * 0.1);
        fillFlat(cr, {1, 1, 1}, {0, 0, 0}, 0);
    }
}

namespace {

// The game's font, read straight from its file: no font matching, so every machine with
// fonts-vlgothic draws the same letters, and no fontconfig caches are left behind at exit.
const char* const kFontFile = "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";
// These handles are null until setUpFonts() and again after releaseFonts(); selectFont() then asks
// cairo for the font by name.
FT_Library g_freetype = nullptr;
cairo_font_face_t* g_regular = nullptr;
cairo_font_face_t* g_bold = nullptr;
// cairo tells user data apart by the key's address, so its content does not matter.
const cairo_user_data_key_t kFaceKey{};

// Needs g_freetype to be initialised. Each call opens the file anew, so the regular and bold faces
// own separate FreeType faces.
cairo_font_face_t* faceFromFile(bool bold) {
    FT_Face face = nullptr;
    if (FT_New_Face(g_freetype, kFontFile, 0, &face) != 0) {
        return nullptr;
    }
    cairo_font_face_t* f = cairo_ft_font_face_create_for_ft_face(face, 0);
    // The FreeType face lives as long as the cairo face that draws with it.
    cairo_font_face_set_user_data(f, &kFaceKey, face, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    if (bold) {
        // Bold is made by thickening the regular letters, as both weights come from the same file.
        cairo_ft_font_face_set_synthesize(f, CAIRO_FT_SYNTHESIZE_BOLD);
    }
    return f;
}

// Changes the context's font, so callers wrap it in save and restore.
void selectFont(cairo_t* cr, double size, bool bold) {
    cairo_font_face_t* face = bold ? g_bold : g_regular;
    if (face != nullptr) {
        cairo_set_font_face(cr, face);
    } else {
        cairo_select_font_face(cr, "VL PGothic", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
    cairo_set_font_size(cr, size);
}

} // namespace

// Call once before drawing; a second call would overwrite the handles without releasing them.
// After a false return the library or one of the faces may still be held, and releaseFonts() lets
// them go.
bool setUpFonts() {
    if (FT_Init_FreeType(&g_freetype) != 0) {
        return false;
    }
    g_regular = faceFromFile(false);
    g_bold = faceFromFile(true);
    return g_regular != nullptr && g_bold != nullptr;
}

// The order matters: dropping the last reference to a cairo face runs FT_Done_Face, which needs
// the FreeType library still alive. Call this only when no other cairo objects are in use, since
// resetting cairo's static data requires that.
void releaseFonts() {
    cairo_font_face_destroy(g_regular);
    cairo_font_face_destroy(g_bold);
    g_regular = g_bold = nullptr;
    // Scaled fonts cached by cairo still hold the faces; resetting cairo lets them go first.
    cairo_debug_reset_static_data();
    if (g_freetype != nullptr) {
        FT_Done_FreeType(g_freetype);
        g_freetype = nullptr;
    }
}

double textWidth(cairo_t* cr, const std::string& utf8, double size, bool bold) {
    cairo_save(cr);
    selectFont(cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    cairo_restore(cr);
    // This is the pen's advance, not the width of the ink, and it leaves out any outline.
    return ext.x_advance;
}

// y is the vertical middle of the line, not its baseline. Returns the advance width, which
// wordmark() uses to find the left edge.
double text(cairo_t* cr, const std::string& utf8, double x, double y, double size, Rgb colour, Align align,
            double outline, Rgb outlineColour, bool bold) {
    cairo_save(cr);
    selectFont(cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    cairo_font_extents_t fext;
    cairo_font_extents(cr, &fext);
    double left = x;
    if (align == Align::Centre) {
        left = x - ext.x_advance / 2;
    } else if (align == Align::Right) {
        left = x - ext.x_advance;
    }
    // Centre the letters' body on y: ascent and descent of the font, not of this string, so that
    // lines of different text sit on one baseline.
    const double baseline = y + (fext.ascent - fext.descent) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, utf8.c_str());
    if (outline > 0) {
        setColour(cr, outlineColour);
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
    return ext.x_advance;
}

// Finds one size for all lines. It only ever shrinks, so lines already checked still fit.
// Shrinking stops at 6 or just below, where a very long line can still be too wide.
double fitSize(cairo_t* cr, const std::vector<std::string>& lines, double size, double maxWidth, bool bold) {
    for (const std::string& line : lines) {
        while (size > 6 && textWidth(cr, line, size, bold) > maxWidth) {
            size *= 0.96;
        }
    }
    return size;
}

double textFit(cairo_t* cr, const std::string& utf8, double x, double y, double size, double maxWidth,
               Rgb colour, Align align, double outline, Rgb outlineColour, bool bold) {
    // The outline is counted on both sides here, unlike in fitSize(). A size of 24 goes to 22.56,
    // then about 21.2, until the text fits or the size reaches 6.
    while (size > 6 && textWidth(cr, utf8, size, bold) + 2 * outline > maxWidth) {
        size *= 0.94;
    }
    return text(cr, utf8, x, y, size, colour, align, outline, outlineColour, bold);
}

// The state must start non-zero, because xorshift maps zero to zero and would return 0 forever.
double Scatter::next() {
    // xorshift32: tiny, fast and the same on every machine.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // Dropping the low 8 bits leaves 24, and dividing by 2^24 gives a value from 0 up to but not
    // including 1.
    return (m_state >> 8) / 16777216.0;
}

} // namespace assetgen
