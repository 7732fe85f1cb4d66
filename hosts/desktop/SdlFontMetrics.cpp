// Text measurement through SDL_ttf.
#include "hosts/desktop/SdlFontMetrics.h"

#include "hosts/desktop/FontLibrary.h"

#include <SDL_ttf.h>

#include <cmath>

namespace desktop {

namespace {
// Fonts open at whole pixel sizes; a fractional size is measured at the nearest one and scaled.
int measuringSize(float fontSize) {
    return static_cast<int>(std::lround(std::fmax(1.0f, fontSize)));
}
} // namespace

SdlFontMetrics::SdlFontMetrics(std::shared_ptr<FontLibrary> fonts) : m_fonts(std::move(fonts)) {}

float SdlFontMetrics::lineWidth(const std::string& fontFile, float fontSize, std::string_view line) const {
    if (!(fontSize > 0.0f) || line.empty()) {
        return 0.0f;
    }
    const int size = measuringSize(fontSize);
    TTF_Font* font = m_fonts->font(fontFile, size);
    int w = 0;
    int h = 0;
    // SDL_ttf reads up to a terminating zero, so the view is copied; bad bytes become U+FFFD there.
    if (font == nullptr || TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h) != 0) {
        return m_approximation.lineWidth(fontFile, fontSize, line);
    }
    return static_cast<float>(w) * fontSize / static_cast<float>(size);
}

float SdlFontMetrics::defaultLineHeight(const std::string& fontFile, float fontSize) const {
    if (!(fontSize > 0.0f)) {
        return m_approximation.defaultLineHeight(fontFile, fontSize);
    }
    const int size = measuringSize(fontSize);
    TTF_Font* font = m_fonts->font(fontFile, size);
    if (font == nullptr || TTF_FontLineSkip(font) <= 0) {
        return m_approximation.defaultLineHeight(fontFile, fontSize);
    }
    return static_cast<float>(TTF_FontLineSkip(font)) * fontSize / static_cast<float>(size);
}

} // namespace desktop
