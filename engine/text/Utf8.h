// UTF-8 walking for text measurement and line breaking: decodes one code point at a time and never
// reads past the end, whatever the bytes are.
#pragma once

#include <cstddef>
#include <string_view>

namespace eng::utf8 {

/// The code point that stands in for a byte sequence that is not valid UTF-8.
inline constexpr char32_t kReplacement = 0xFFFD;

/// Decodes the code point starting at `pos` and advances `pos` past it. A malformed or truncated
/// sequence yields kReplacement and advances by one byte, so every byte is consumed exactly once.
char32_t next(std::string_view text, size_t& pos);

/// True for code points drawn about one em wide: CJK ideographs, kana, Hangul, full-width forms.
bool isWide(char32_t c);

/// True for code points drawn with no advance of their own (combining marks, zero-width joiners).
bool isZeroWidth(char32_t c);

/// True where a line may break before this code point without a space (CJK text has no spaces).
inline bool breaksAnywhere(char32_t c) {
    return isWide(c);
}

} // namespace eng::utf8
