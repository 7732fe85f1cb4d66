// Line breaking for labels.
#include "engine/text/TextLayout.h"

#include "engine/text/FontMetrics.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace eng {

namespace {

// Splits text into lines and measures the block they form. The text is cut at each newline; a
// paragraph then goes through the greedy breaker when maxWidth is positive and is kept whole
// otherwise, both ways appending to the same list. The finished lines are measured once more at
// the end, so the size belongs to the exact strings stored. Joining them gives the text with the
// chosen breaks in it.
std::string_view trimTrailingSpaces(std::string_view s) {
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// Greedy breaking of one paragraph (no "\n" inside) into lines no wider than maxWidth.
void breakParagraph(std::string_view para, const std::string& font, float fontSize, float maxWidth,
                    const FontMetrics& metrics, std::vector<std::string>& out) {
    constexpr size_t kNone = std::string_view::npos;
    size_t lineStart = 0;
    size_t breakEnd = kNone;  // where the line's text ends if it breaks at the last opportunity
    size_t breakNext = kNone; // where the next line starts then
    bool previousWide = false;
    size_t pos = 0;
    while (pos < para.size()) {
        const size_t cpStart = pos;
        const char32_t c = utf8::next(para, pos);
        if (c == ' ') {
            breakEnd = cpStart;
            breakNext = pos;
            previousWide = false;
            continue; // spaces may hang past the edge: they are trimmed at the break
        }
        const bool wide = utf8::breaksAnywhere(c);
        // A line may break on either side of a wide character, so a Latin letter right after an
        // ideograph can start a line too. No break is noted at lineStart, where it would leave
        // nothing before it.
        if ((wide || previousWide) && cpStart > lineStart) {
            breakEnd = cpStart;
            breakNext = cpStart;
        }
        previousWide = wide;
        const float width = metrics.lineWidth(font, fontSize, para.substr(lineStart, pos - lineStart));
        // The first character of a line stays even when it is wider than maxWidth; otherwise pos
        // would return to the same place and the loop would not end.
        if (width <= maxWidth || cpStart == lineStart) {
            continue;
        }
        const std::string_view beforeBreak =
            breakEnd != kNone && breakEnd > lineStart
                ? trimTrailingSpaces(para.substr(lineStart, breakEnd - lineStart))
                : std::string_view();
        if (!beforeBreak.empty()) {
            out.emplace_back(beforeBreak);
            lineStart = breakNext;
        } else {
            out.emplace_back(para.substr(lineStart, cpStart - lineStart));
            lineStart = cpStart;
        }
        while (lineStart < para.size() && para[lineStart] == ' ') {
            ++lineStart;
        }
        breakEnd = kNone;
        breakNext = kNone;
        previousWide = false;
        // Scanning restarts at the new line, so characters read past the break are measured again
        // as part of it.
        pos = lineStart;
    }
    // An empty paragraph skips the loop and still gives one empty line.
    out.emplace_back(para.substr(lineStart));
}

} // namespace

TextLayout TextLayout::layout(std::string_view text, const std::string& fontFile, float fontSize,
                              float lineHeight, float maxWidth, const FontMetrics& metrics) {
    TextLayout result;
    if (text.empty()) {
        return result;
    }
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string_view para = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!para.empty() && para.back() == '\r') {
            para.remove_suffix(1);
        }
        if (maxWidth > 0.0f) {
            breakParagraph(para, fontFile, fontSize, maxWidth, metrics, result.lines);
        } else {
            result.lines.emplace_back(para);
        }
        if (end == std::string_view::npos) {
            break;
        }
        // For "a\n" start becomes 2, the size of the text, which substr accepts; the last pass
        // then adds an empty second line.
        start = end + 1;
    }
    float width = 0.0f;
    for (const std::string& line : result.lines) {
        width = std::max(width, metrics.lineWidth(fontFile, fontSize, line));
    }
    result.size = Size(width, static_cast<float>(result.lines.size()) * std::max(lineHeight, 0.0f));
    return result;
}

std::string TextLayout::joined() const {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += lines[i];
    }
    return text;
}

} // namespace eng
