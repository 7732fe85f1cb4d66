// Headless text measurement from per-code-point advances.
#include "engine/text/ApproximateFontMetrics.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace eng {

float ApproximateFontMetrics::lineWidth(const std::string&, float fontSize, std::string_view line) const {
    // Counting first and multiplying once keeps the result exact and independent of the order of
    // the characters, however long the line is.
    long narrow = 0;
    long wide = 0;
    size_t pos = 0;
    while (pos < line.size()) {
        const char32_t c = utf8::next(line, pos);
        if (c < 0x20 || c == 0x7F || utf8::isZeroWidth(c)) {
            continue;
        }
        ++(utf8::isWide(c) ? wide : narrow);
    }
    const float size = std::max(fontSize, 0.0f);
    return size * (kNarrowAdvance * static_cast<float>(narrow) + kWideAdvance * static_cast<float>(wide));
}

float ApproximateFontMetrics::defaultLineHeight(const std::string&, float fontSize) const {
    return std::max(fontSize, 0.0f) * kLineHeightFactor;
}

} // namespace eng
