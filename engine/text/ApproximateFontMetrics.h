// Headless text measurement: the same text always measures the same, on every machine, without any
// font file.
#pragma once

#include "engine/text/FontMetrics.h"

namespace eng {

/// Width is the sum of per-code-point advances: kNarrowAdvance × size for ordinary characters,
/// kWideAdvance × size for CJK and full-width ones, nothing for combining marks; the font file is
/// ignored. The default line height is kLineHeightFactor × size.
class ApproximateFontMetrics : public FontMetrics {
public:
    static constexpr float kNarrowAdvance = 0.5f;
    static constexpr float kWideAdvance = 1.0f;
    static constexpr float kLineHeightFactor = 1.25f;

    float lineWidth(const std::string& fontFile, float fontSize, std::string_view line) const override;
    float defaultLineHeight(const std::string& fontFile, float fontSize) const override;
};

} // namespace eng
