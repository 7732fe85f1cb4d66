// Text measurement with the real fonts, so labels size themselves as they are drawn.
#pragma once

#include "engine/text/ApproximateFontMetrics.h"
#include "engine/text/FontMetrics.h"

#include <memory>

namespace desktop {

class FontLibrary;

/// Measures with SDL_ttf through a FontLibrary (shared with the renderer, so both use the same file
/// for a name). When no font at all can be opened it answers like the headless approximation.
class SdlFontMetrics final : public eng::FontMetrics {
public:
    explicit SdlFontMetrics(std::shared_ptr<FontLibrary> fonts);

    /// Width of the line at the font's size in points; finite for any bytes.
    float lineWidth(const std::string& fontFile, float fontSize, std::string_view line) const override;
    /// The font's own line skip at that size, in points.
    float defaultLineHeight(const std::string& fontFile, float fontSize) const override;

private:
    std::shared_ptr<FontLibrary> m_fonts;
    eng::ApproximateFontMetrics m_approximation;
};

} // namespace desktop
