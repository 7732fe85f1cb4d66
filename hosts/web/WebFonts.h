// The labels' TrueType fonts in the browser through stb_truetype: which file a font name stands for,
// text measurement for the engine's labels, and lines of text drawn into alpha pictures.
#pragma once

#include "engine/text/ApproximateFontMetrics.h"
#include "engine/text/FontMetrics.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace web {

/// A line of text drawn white on transparent: one alpha byte per pixel, rows top down.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

/// Opens fonts once from the resource search paths. A name the game uses is used as it is when that
/// file exists, else the fallback font stands in for it (logged once per name), as on the desktop.
/// Sizes are the font's em in pixels (or points for measuring), like SDL_ttf's point size at 72 dpi.
class WebFonts {
public:
    /// Where the fallback font lies in the page's files.
    static constexpr const char* kFallbackFont = "fonts/VL-PGothic-Regular.ttf";

    WebFonts();
    ~WebFonts();
    WebFonts(const WebFonts&) = delete;
    WebFonts& operator=(const WebFonts&) = delete;

    /// Width of a line at an em size (same units in and out); negative when no font can be opened.
    float lineWidth(const std::string& fontFile, float size, std::string_view line);
    /// Baseline to baseline at an em size; negative when no font can be opened.
    float lineSkip(const std::string& fontFile, float size);
    /// The line drawn at an em of `pixelSize` pixels: as wide as lineWidth and as tall as the font's
    /// ascent plus descent. Empty when no font can be opened.
    TextBitmap render(const std::string& fontFile, int pixelSize, std::string_view line);

private:
    struct Font;
    Font* font(const std::string& fontFile);

    std::map<std::string, std::unique_ptr<Font>> m_byPath;
    std::map<std::string, Font*> m_byName;
};

/// The engine's label measurement through WebFonts, falling back to the headless approximation when
/// no font file can be opened.
class WebFontMetrics final : public eng::FontMetrics {
public:
    explicit WebFontMetrics(std::shared_ptr<WebFonts> fonts) : m_fonts(std::move(fonts)) {}
    float lineWidth(const std::string& fontFile, float fontSize, std::string_view line) const override;
    float defaultLineHeight(const std::string& fontFile, float fontSize) const override;

private:
    std::shared_ptr<WebFonts> m_fonts;
    eng::ApproximateFontMetrics m_approximation;
};

} // namespace web
