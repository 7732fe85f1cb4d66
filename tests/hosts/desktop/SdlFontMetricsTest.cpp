// Text measurement with the real fonts and the fallback that stands in for the game's own fonts.
#include "hosts/desktop/SdlFontMetrics.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/ApproximateFontMetrics.h"
#include "hosts/desktop/FontLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using desktop::FontLibrary;
using desktop::SdlFontMetrics;

const std::string kGameFont = "fonts/TT_Humming-B.ttf";

// Each test starts from the files a fresh process sees, where the game's own font file is absent: an
// earlier test may have pointed the search paths at a build folder that holds it.
class FontMeasurement : public ::testing::Test {
protected:
    void SetUp() override { eng::FileUtils::destroyInstance(); }
    void TearDown() override { eng::FileUtils::destroyInstance(); }
};

TEST_F(FontMeasurement, MeasuresWithTheFallbackFontWhenTheGamesFontIsAbsent) {
    eng::LogCapture log;
    auto fonts = std::make_shared<FontLibrary>();
    ASSERT_FALSE(fonts->resolve(kGameFont).empty()) << "the fallback font (fonts-vlgothic) is not installed";
    EXPECT_NE(fonts->resolve(kGameFont).find("VL-PGothic"), std::string::npos);
    SdlFontMetrics metrics(fonts);
    const float narrow = metrics.lineWidth(kGameFont, 20, "iiii");
    const float wide = metrics.lineWidth(kGameFont, 20, "WWWW");
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, narrow * 1.5f) << "a proportional font, not a fixed advance";
    EXPECT_NEAR(metrics.lineWidth(kGameFont, 40, "WWWW"), 2 * wide, wide * 0.1f);
    // Japanese and French letters are in the fallback: kana measure about one em each.
    EXPECT_NEAR(metrics.lineWidth(kGameFont, 20, "もりのかみ"), 100, 15);
    EXPECT_GT(metrics.lineWidth(kGameFont, 20, "Forêt éphémère"), 0);
    // The font's own line skip, not the approximation's 1.25 em.
    EXPECT_GE(metrics.defaultLineHeight(kGameFont, 20), 20);
    EXPECT_NE(metrics.defaultLineHeight(kGameFont, 20), eng::ApproximateFontMetrics().defaultLineHeight(kGameFont, 20));
    metrics.lineWidth(kGameFont, 12, "again");
    int mentions = 0;
    for (const std::string& line : log.lines()) {
        mentions += line.find("TT_Humming-B.ttf") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(mentions, 1) << "the missing font is named once, not at every measurement";
}

TEST_F(FontMeasurement, OddInputStillGivesFiniteAnswers) {
    SdlFontMetrics metrics(std::make_shared<FontLibrary>());
    // Columns: font size, bytes.
    const std::vector<std::pair<float, std::string>> cases = {
        {20, "\xff\xfe broken \xc3"}, {20, ""}, {0, "abc"}, {-5, "abc"}, {0.4f, "abc"}, {5000, "abc"}};
    for (const auto& [size, text] : cases) {
        const float w = metrics.lineWidth(kGameFont, size, text);
        EXPECT_TRUE(std::isfinite(w) && w >= 0) << size << " '" << text << "'";
    }
    EXPECT_EQ(metrics.lineWidth(kGameFont, 20, ""), 0);
    EXPECT_GT(metrics.lineWidth(kGameFont, 20, "\xff\xfe"), 0) << "bad bytes show as replacement marks";
}

TEST_F(FontMeasurement, WithoutAnyFontItAnswersLikeTheHeadlessApproximation) {
    eng::LogCapture log;
    auto fonts = std::make_shared<FontLibrary>();
    fonts->setFallbackPaths({"/nonexistent/font.ttf"});
    SdlFontMetrics metrics(fonts);
    const eng::ApproximateFontMetrics approx;
    EXPECT_EQ(metrics.lineWidth(kGameFont, 20, "forest"), approx.lineWidth(kGameFont, 20, "forest"));
    EXPECT_EQ(metrics.defaultLineHeight(kGameFont, 20), approx.defaultLineHeight(kGameFont, 20));
    EXPECT_TRUE(log.contains("no fallback font"));
}

} // namespace
