// A small strict reader for the brace forms: sheets written by hand or by packing tools vary in
// blanks and signs, and a damaged one must be refused rather than read as zeros.
#include "engine/textures/GeometryStrings.h"

#include <charconv>
#include <cmath>

namespace eng {

namespace {

// Reads points, sizes and rectangles from brace text by moving a cursor over the characters. Each
// step skips blanks, takes one token and reports failure, and the parse functions chain the steps
// with short-circuit tests, so the first mismatch ends the reading. The result is written only
// after the whole text has matched.
struct Cursor {
    const char* p;
    const char* end;

    void skipBlanks() {
        while (p != end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) {
            ++p;
        }
    }
    bool expect(char c) {
        skipBlanks();
        if (p == end || *p != c) {
            return false;
        }
        ++p;
        return true;
    }
    bool number(float& out) {
        skipBlanks();
        // from_chars accepts a minus sign but not a leading plus, so the plus is stepped over
        // here.
        if (p != end && *p == '+') {
            ++p;
        }
        double value = 0.0;
        auto [next, ec] = std::from_chars(p, end, value);
        // from_chars also reads words such as inf and nan, which the finite test refuses.
        if (ec != std::errc() || next == p || !std::isfinite(value)) {
            return false;
        }
        p = next;
        out = static_cast<float>(value);
        return true;
    }
    bool pair(float& a, float& b) {
        return expect('{') && number(a) && expect(',') && number(b) && expect('}');
    }
    bool atEnd() {
        skipBlanks();
        return p == end;
    }
};

Cursor cursorOf(const std::string& text) {
    // The cursor points into the text without copying it, so the string must outlive it.
    return Cursor{text.data(), text.data() + text.size()};
}

} // namespace

bool GeometryStrings::parsePoint(const std::string& text, Vec2& out) {
    Cursor c = cursorOf(text);
    float x = 0.0f;
    float y = 0.0f;
    // The end test refuses leftovers: "{1,2} " passes, "{1,2}x" does not.
    if (!c.pair(x, y) || !c.atEnd()) {
        return false;
    }
    out = Vec2(x, y);
    return true;
}

bool GeometryStrings::parseSize(const std::string& text, Size& out) {
    Vec2 pair;
    if (!parsePoint(text, pair)) {
        return false;
    }
    out = Size(pair.x, pair.y);
    return true;
}

bool GeometryStrings::parseRect(const std::string& text, Rect& out) {
    Cursor c = cursorOf(text);
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    // "{{2,4},{60,30}}" gives origin (2, 4) and size 60 x 30.
    if (!c.expect('{') || !c.pair(x, y) || !c.expect(',') || !c.pair(w, h) || !c.expect('}') || !c.atEnd()) {
        return false;
    }
    out = Rect(x, y, w, h);
    return true;
}

} // namespace eng
