// How big a line of text is in a given font: the host measures with the real font, headless a
// deterministic approximation stands in so layouts that depend on label sizes stay reproducible.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace eng {

/// Measures text for labels. Font files are resource paths ("fonts/TT_Humming-B.ttf"); sizes and
/// results are in points. An unknown font or malformed UTF-8 must still give a finite answer.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// The current provider; never null (the approximation until a host installs one).
    static FontMetrics* getInstance();
    /// Replaces the current provider; null puts the approximation back.
    static void setInstance(std::unique_ptr<FontMetrics> metrics);

    /// Width of one line of UTF-8 text (the caller has split it at line breaks), >= 0.
    virtual float lineWidth(const std::string& fontFile, float fontSize, std::string_view line) const = 0;
    /// Distance between the baselines of two lines when a label does not set its own, > 0 for a
    /// positive size.
    virtual float defaultLineHeight(const std::string& fontFile, float fontSize) const = 0;
};

} // namespace eng
