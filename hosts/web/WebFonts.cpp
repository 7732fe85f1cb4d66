// Font files read through the engine's files, measured and drawn with stb_truetype.
#include "hosts/web/WebFonts.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Utf8.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace web {

// An opened font. stb_truetype keeps pointing into `data` through `info` and copies nothing, so
// the bytes must stay unchanged for as long as `info` is used. The three measures are in unscaled
// font units.
struct WebFonts::Font {
    std::vector<uint8_t> data;
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
};

// Defaulted here and not in the header because destroying the map of unique_ptr<Font> needs the
// complete Font type.
WebFonts::WebFonts() = default;
WebFonts::~WebFonts() = default;

// Two caches work together: m_byPath owns one Font per file, m_byName maps each requested name to
// it. Names that fall back to the same file thus share one Font. The raw pointers in m_byName stay
// valid because entries of m_byPath are not removed while this object lives.
WebFonts::Font* WebFonts::font(const std::string& fontFile) {
    if (auto it = m_byName.find(fontFile); it != m_byName.end()) {
        return it->second;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string path = files->isFileExist(fontFile) ? files->fullPathForFilename(fontFile) : std::string();
    if (path.empty() && files->isFileExist(kFallbackFont)) {
        path = files->fullPathForFilename(kFallbackFont);
        eng::log("WebFonts: font \"%s\" not found, using %s", fontFile.c_str(), path.c_str());
    }
    Font* found = nullptr;
    if (path.empty()) {
        eng::log("WebFonts: font \"%s\" not found and no fallback font is there", fontFile.c_str());
    } else if (auto it = m_byPath.find(path); it != m_byPath.end()) {
        found = it->second.get();
    } else {
        auto opened = std::make_unique<Font>();
        opened->data = files->getDataFromFile(path);
        // An empty read gives offset -1 and so takes the same path as a broken file, before
        // stb_truetype looks at any byte.
        const int offset = opened->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(opened->data.data(), 0);
        if (offset < 0 || stbtt_InitFont(&opened->info, opened->data.data(), offset) == 0) {
            // A broken font file would fail at every size: say so once and stop trying it.
            eng::log("WebFonts: %s: not a usable font", path.c_str());
            m_byPath.emplace(path, nullptr);
        } else {
            stbtt_GetFontVMetrics(&opened->info, &opened->ascent, &opened->descent, &opened->lineGap);
            found = opened.get();
            m_byPath.emplace(path, std::move(opened));
        }
    }
    // A null result is remembered too, so a name without a usable font is searched for and logged
    // only once.
    m_byName.emplace(fontFile, found);
    return found;
}

// Adds up the advances plus the kerning between neighbours, without rounding. With a scale of
// 0.01, an advance of 1000 units adds 10. render() steps through the line in the same way, so both
// must change together or drawn text no longer fits its measured width.
float WebFonts::lineWidth(const std::string& fontFile, float size, std::string_view line) {
    Font* f = font(fontFile);
    if (f == nullptr) {
        return -1.0f;
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&f->info, size);
    float width = 0.0f;
    int previous = 0;
    for (size_t pos = 0; pos < line.size();) {
        const int glyph = stbtt_FindGlyphIndex(&f->info, static_cast<int>(eng::utf8::next(line, pos)));
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&f->info, glyph, &advance, &bearing);
        // Glyph 0 stands for the start of the line or a character the font lacks; neither has a
        // pair to kern with.
        if (previous != 0) {
            width += static_cast<float>(stbtt_GetGlyphKernAdvance(&f->info, previous, glyph)) * scale;
        }
        width += static_cast<float>(advance) * scale;
        previous = glyph;
    }
    return width;
}

float WebFonts::lineSkip(const std::string& fontFile, float size) {
    Font* f = font(fontFile);
    if (f == nullptr) {
        return -1.0f;
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&f->info, size);
    // The descent is negative below the baseline, so subtracting it adds its depth: ascent 1800,
    // descent -400 and gap 200 give 2400 units, or 24 at a scale of 0.01.
    return static_cast<float>(f->ascent - f->descent + f->lineGap) * scale;
}

TextBitmap WebFonts::render(const std::string& fontFile, int pixelSize, std::string_view line) {
    TextBitmap bitmap;
    Font* f = font(fontFile);
    if (f == nullptr || pixelSize < 1) {
        return bitmap;
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&f->info, static_cast<float>(pixelSize));
    // Rounded up to a whole row, so that glyphs shift only sideways by fractions of a pixel.
    const float baseline = std::ceil(static_cast<float>(f->ascent) * scale);
    // At least one pixel each way, so even a line without width gives a picture that can be
    // uploaded; an empty `alpha` then means only that there was no font or no valid size.
    bitmap.width =
        std::max(1, static_cast<int>(std::ceil(lineWidth(fontFile, static_cast<float>(pixelSize), line))));
    bitmap.height =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(f->ascent - f->descent) * scale)));
    bitmap.alpha.assign(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height), 0);
    std::vector<uint8_t> glyphPixels;
    float x = 0.0f;
    int previous = 0;
    for (size_t pos = 0; pos < line.size();) {
        const int glyph = stbtt_FindGlyphIndex(&f->info, static_cast<int>(eng::utf8::next(line, pos)));
        if (previous != 0) {
            x += static_cast<float>(stbtt_GetGlyphKernAdvance(&f->info, previous, glyph)) * scale;
        }
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&f->info, glyph, &advance, &bearing);
        // The fraction of the pen position goes into the rasterizer, the whole part into `left`.
        // At x = 12.4 the glyph is drawn shifted by 0.4 and placed from column 12, which keeps the
        // letter spacing even.
        const float shift = x - std::floor(x);
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&f->info, glyph, scale, scale, shift, 0.0f, &x0, &y0, &x1, &y1);
        const int w = x1 - x0;
        const int h = y1 - y0;
        // A space has an empty box: nothing is drawn, but the pen still advances below.
        if (w > 0 && h > 0) {
            glyphPixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
            stbtt_MakeGlyphBitmapSubpixel(&f->info, glyphPixels.data(), w, h, w, scale, scale, shift, 0.0f,
                                          glyph);
            const int left = static_cast<int>(std::floor(x)) + x0;
            // y0 counts from the baseline and is negative above it: baseline 18 and y0 = -14 start
            // the glyph at row 4. Parts that reach outside the picture are cut off in the loops.
            const int top = static_cast<int>(baseline) + y0;
            for (int row = 0; row < h; ++row) {
                const int y = top + row;
                if (y < 0 || y >= bitmap.height) {
                    continue;
                }
                for (int col = 0; col < w; ++col) {
                    const int px = left + col;
                    if (px < 0 || px >= bitmap.width) {
                        continue;
                    }
                    // Neighbouring glyphs may overlap by a pixel: keep the stronger coverage.
                    uint8_t& out = bitmap.alpha[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) +
                                                static_cast<size_t>(px)];
                    out = std::max(out, glyphPixels[static_cast<size_t>(row) * static_cast<size_t>(w) +
                                                    static_cast<size_t>(col)]);
                }
            }
        }
        x += static_cast<float>(advance) * scale;
        previous = glyph;
    }
    return bitmap;
}

float WebFontMetrics::lineWidth(const std::string& fontFile, float fontSize, std::string_view line) const {
    // Written as a negated comparison so that a NaN size also measures 0.
    if (!(fontSize > 0.0f) || line.empty()) {
        return 0.0f;
    }
    const float width = m_fonts->lineWidth(fontFile, fontSize, line);
    // Negative means that no font could be opened; a width of 0 is a valid answer and is kept.
    return width >= 0.0f ? width : m_approximation.lineWidth(fontFile, fontSize, line);
}

float WebFontMetrics::defaultLineHeight(const std::string& fontFile, float fontSize) const {
    const float skip = fontSize > 0.0f ? m_fonts->lineSkip(fontFile, fontSize) : -1.0f;
    return skip > 0.0f ? skip : m_approximation.defaultLineHeight(fontFile, fontSize);
}

} // namespace web
