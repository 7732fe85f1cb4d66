// The browser build's floating-point to_chars and from_chars against the C++ library's own.
#include "hosts/web/compat/StdCompat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// The set mixes plain decimals with the smallest subnormal (5e-324), the largest finite double and
// 0.1 + 0.2, which needs 17 digits. The round trip alone cannot tell -0.0 from 0.0, because they
// compare equal; a lost sign shows only in the length check, as "0" against "-0".
const double kDoubles[] = {0.0,  -0.0,       0.6,    0.1 + 0.2, 1.0 / 3.0, 100000.0, 1e16,
                           1e20, 1e-5,       1.5e-7, -2.25,     123.456,   5e-324,   1.7976931348623157e308,
                           3.0,  16.0 / 60.0};

TEST(WebFloatText, WritesTheShortestExactTextAsTheLibraryDoes) {
    for (double value : kDoubles) {
        char mine[64];
        char theirs[64];
        const auto m = webcompat::toChars(mine, mine + sizeof mine, value);
        const auto t = std::to_chars(theirs, theirs + sizeof theirs, value);
        ASSERT_EQ(m.ec, std::errc()) << value;
        ASSERT_EQ(t.ec, std::errc());
        // The library's reader does the reading back, so a mistake in the writer cannot be hidden
        // by a matching one in webcompat's own reader.
        double back = 0;
        std::from_chars(mine, m.ptr, back);
        EXPECT_EQ(back, value) << std::string(mine, m.ptr);
        // Both are shortest; the digits may be written fixed or with an exponent.
        EXPECT_EQ(std::string(mine, m.ptr).size(), std::string(theirs, t.ptr).size())
            << std::string(mine, m.ptr) << " vs " << std::string(theirs, t.ptr);
    }
    // Floats have their own shortest text, so the result is read back as a float: "0.6" restores
    // 0.6f but not the double nearest to it.
    for (float value : {0.6f, 0.1f, 1e-3f, 123456.7f, -7.25f}) {
        char mine[32];
        const auto m = webcompat::toChars(mine, mine + sizeof mine, value);
        float back = 0;
        std::from_chars(mine, m.ptr, back);
        EXPECT_EQ(back, value) << std::string(mine, m.ptr);
    }
    char small[3];
    // "0.125" takes five characters and the buffer holds three.
    EXPECT_EQ(webcompat::toChars(small, small + sizeof small, 0.125).ec, std::errc::value_too_large);
}

// `consumed` is compared only in rows where `ok` is set.
struct ReadCase {
    const char* text;
    bool ok;
    size_t consumed;
};

// text, read, characters consumed
const ReadCase kReads[] = {
    {"0.6", true, 3},  {"-1e3x", true, 4}, {"12abc", true, 2}, {"+1", false, 0},
    {" 1", false, 0},  {"", false, 0},     {"abc", false, 0},  {"1e999", false, 5},
    {"0x10", true, 1}, {"inf", true, 3},   {".5", true, 2},    {"5.", true, 2},
};

TEST(WebFloatText, ReadsAsTheLibraryReads) {
    for (const ReadCase& c : kReads) {
        const std::string text = c.text;
        // No row reads as 42, so a failed read that still stores something is noticed.
        double mine = 42;
        double theirs = 42;
        const auto m = webcompat::fromChars(text.data(), text.data() + text.size(), mine);
        const auto t = std::from_chars(text.data(), text.data() + text.size(), theirs);
        EXPECT_EQ(m.ec == std::errc(), c.ok) << text;
        // Comparing the codes themselves keeps malformed text ("abc") apart from a number out of
        // range ("1e999").
        EXPECT_EQ(m.ec, t.ec) << text;
        if (c.ok) {
            EXPECT_EQ(static_cast<size_t>(m.ptr - text.data()), c.consumed) << text;
            EXPECT_EQ(mine, theirs) << text;
        } else {
            EXPECT_EQ(mine, 42) << "left untouched: " << text;
        }
    }
}

} // namespace
