// Text measurement for labels: the headless approximation is UTF-8 aware and deterministic, and line
// breaking keeps what a label reports in step with the lines it draws.
#include "engine/text/ApproximateFontMetrics.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const std::string kFont = "fonts/TT_Humming-B.ttf";
}

TEST(TextMeasure, ApproximateWidthCountsCodePointsNotBytes) {
    eng::ApproximateFontMetrics metrics;
    // Columns: text, width at size 10 (narrow advance 5, wide advance 10).
    const std::pair<const char*, float> cases[] = {
        {"", 0.0f},
        {"abc", 15.0f},
        {"\xC3\x89t\xC3\xA9", 15.0f},        // "Été": two-byte letters are one advance each
        {"e\xCC\x81", 5.0f},                 // e + combining acute: the mark has no advance
        {"\xE6\x97\xA5\xE6\x9C\xAC", 20.0f}, // two ideographs are wide
        {"a\xEF\xBC\xA1", 15.0f},            // a + full-width A
        {"\xFF\xFE", 10.0f},                 // two stray bytes: one replacement each
        {"\xE6\x97", 10.0f},                 // a truncated ideograph: two replacements
        {"\xC0\xAF", 10.0f},                 // an overlong slash is not a slash
        {"\xED\xA0\x80", 15.0f},             // a surrogate: three replacements
        {"\xF0\x9F\x98\x80", 10.0f},         // an emoticon is drawn wide
        {"tab\there", 35.0f},                // control characters take no room
    };
    for (auto [text, width] : cases) {
        SCOPED_TRACE(text);
        EXPECT_FLOAT_EQ(metrics.lineWidth(kFont, 10.0f, text), width);
    }
    EXPECT_FLOAT_EQ(metrics.lineWidth(kFont, -4.0f, "abc"), 0.0f);
    EXPECT_FLOAT_EQ(metrics.defaultLineHeight(kFont, 16.0f), 20.0f);
}

TEST(TextMeasure, LinesBreakAtNewlinesSpacesAndBetweenCjkCharacters) {
    eng::ApproximateFontMetrics metrics;
    struct Case {
        const char* text;
        float maxWidth; // 0: no wrapping
        std::vector<std::string> lines;
    };
    // At size 10 a narrow character is 5 wide, an ideograph 10.
    const Case cases[] = {
        {"hello world", 0.0f, {"hello world"}},
        {"hello world", 30.0f, {"hello", "world"}},
        {"hello   big world", 40.0f, {"hello", "big", "world"}},
        {"a\nb", 0.0f, {"a", "b"}},
        {"a\r\nb", 30.0f, {"a", "b"}},
        {"a\n", 0.0f, {"a", ""}},
        {"abcdefgh", 20.0f, {"abcd", "efgh"}},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99",
         25.0f,
         {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E\xE3\x81\xA7", "\xE3\x81\x99"}},
        {"ab \xE6\x97\xA5\xE6\x9C\xAC", 25.0f, {"ab \xE6\x97\xA5", "\xE6\x9C\xAC"}},
        {"\xE6\x97\xA5"
         "ab",
         15.0f,
         {"\xE6\x97\xA5", "ab"}},
        {"  abcdef", 15.0f, {"  a", "bcd", "ef"}},
        {"\xE6\x97\xA5\xE6\x97\xA5", 5.0f, {"\xE6\x97\xA5", "\xE6\x97\xA5"}}, // wider than the box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.maxWidth);
        eng::TextLayout layout = eng::TextLayout::layout(c.text, kFont, 10.0f, 12.0f, c.maxWidth, metrics);
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_FLOAT_EQ(layout.size.height, 12.0f * static_cast<float>(c.lines.size()));
    }
}

TEST(TextMeasure, BlockSizeIsWidestLineByLineCount) {
    eng::ApproximateFontMetrics metrics;
    eng::TextLayout layout = eng::TextLayout::layout("GREAT!\nok", kFont, 44.0f, 50.0f, 0.0f, metrics);
    EXPECT_EQ(layout.size, eng::Size(6 * 22.0f, 100.0f));
    EXPECT_EQ(layout.joined(), "GREAT!\nok");

    eng::TextLayout empty = eng::TextLayout::layout("", kFont, 44.0f, 50.0f, 100.0f, metrics);
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_EQ(empty.size, eng::Size::ZERO);
}

namespace {
struct FixedMetrics : eng::FontMetrics {
    float lineWidth(const std::string&, float, std::string_view line) const override {
        return 7.0f * static_cast<float>(line.size());
    }
    float defaultLineHeight(const std::string&, float) const override { return 9.0f; }
};
} // namespace

TEST(TextMeasure, HostProviderReplacesTheApproximation) {
    ASSERT_NE(dynamic_cast<eng::ApproximateFontMetrics*>(eng::FontMetrics::getInstance()), nullptr);
    eng::FontMetrics::setInstance(std::make_unique<FixedMetrics>());
    EXPECT_FLOAT_EQ(eng::FontMetrics::getInstance()->lineWidth(kFont, 10.0f, "abc"), 21.0f);
    eng::FontMetrics::setInstance(nullptr);
    EXPECT_NE(dynamic_cast<eng::ApproximateFontMetrics*>(eng::FontMetrics::getInstance()), nullptr);
}
