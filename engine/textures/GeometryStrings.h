// Points, sizes and rectangles written as text in sprite sheets: "{2,4}" and "{{2,4},{64,64}}".
#pragma once

#include "engine/base/Types.h"

#include <string>

namespace eng {

/// Reads the brace forms of sheet property lists. Numbers may be negative or fractional and may
/// have blanks around them; anything else (a missing brace, a stray character, a non-finite number)
/// is refused and leaves the output untouched.
class GeometryStrings {
public:
    /// Reads "{x,y}"; false when the text is not of that form.
    static bool parsePoint(const std::string& text, Vec2& out);
    /// Reads "{w,h}"; false when the text is not of that form.
    static bool parseSize(const std::string& text, Size& out);
    /// Reads "{{x,y},{w,h}}"; false when the text is not of that form.
    static bool parseRect(const std::string& text, Rect& out);
};

} // namespace eng
