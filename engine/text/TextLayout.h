// Breaking a label's text into lines and measuring the block, so the size a label reports and the
// lines it hands to the renderer always agree.
#pragma once

#include "engine/base/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FontMetrics;

/// The lines of a text block and the size they take.
struct TextLayout {
    /// The lines in order, without their line breaks.
    std::vector<std::string> lines;
    /// The widest line's width and lines × line height, in points.
    Size size;

    /// Lays out UTF-8 text: "\n" always breaks (a "\r" before it is dropped); with maxWidth > 0 a
    /// line that would grow wider breaks after its last space, or before a CJK character, or, when
    /// neither exists, before the character that overflows; a line always keeps at least one
    /// character. Empty text has no lines and a zero size.
    static TextLayout layout(std::string_view text, const std::string& fontFile, float fontSize,
                             float lineHeight, float maxWidth, const FontMetrics& metrics);

    /// The lines joined with "\n".
    std::string joined() const;
};

} // namespace eng
