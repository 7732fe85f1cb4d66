// Labels: the size a screen lays itself out by comes from the font metrics (headless: the
// approximation), wrapping follows the dimensions, and what is drawn is what was measured.
#include "../support/DirectorFixture.h"

#include "engine/base/Log.h"
#include "engine/text/FontMetrics.h"
#include "engine/ui/Label.h"

using eng::Label;
using eng::Size;

namespace {
const char* const kFont = "fonts/TT_Humming-B.ttf";
}

class LabelTest : public enginetest::DirectorTest {};

TEST_F(LabelTest, ContentSizeComesFromTheMeasuredTextOrTheDimensions) {
    // At size 20 the approximation gives 10 points per narrow character, 20 per ideograph, and a
    // line height of 25.
    struct Case {
        const char* text;
        Size dimensions;
        Size expected;
        size_t lines;
    };
    const Case cases[] = {
        {"GREAT!", {0, 0}, {60, 25}, 1},
        {"a\nbbb", {0, 0}, {30, 50}, 2},
        {"hello world", {50, 0}, {50, 50}, 2}, // wrapped at the box width
        {"hello world", {200, 100}, {200, 100}, 1},
        {"\xE6\x97\xA5\xE6\x9C\xAC", {0, 0}, {40, 25}, 1},
        {"", {0, 0}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF(c.text, kFont, 20, c.dimensions);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), c.expected) << c.text;
        EXPECT_EQ(label->getStringNumLines(), c.lines) << c.text;
    }
}

TEST_F(LabelTest, LineHeightStartsAtTheFontsAndCanBeRaised) {
    Label* label = Label::createWithTTF("one\ntwo", kFont, 16);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 20.0f);
    label->setLineHeight(label->getLineHeight() + 2);
    EXPECT_EQ(label->getContentSize(), Size(24, 44));
    label->setFontSize(32); // a set line height stays
    EXPECT_FLOAT_EQ(label->getLineHeight(), 22.0f);
    EXPECT_EQ(label->getContentSize(), Size(48, 44));
    label->setString("one");
    EXPECT_EQ(label->getContentSize(), Size(48, 22));
}

TEST_F(LabelTest, DrawsTheMeasuredLinesInItsColourAndBox) {
    eng::Scene* scene = runScene();
    Label* label = Label::createWithTTF("hello world", kFont, 20, Size(60, 0), eng::TextHAlignment::Center);
    label->setTextColor(eng::Color4B(255, 255, 255, 200));
    label->setColor(eng::Color3B(0, 0, 255));
    label->setOpacity(51);
    label->setAnchorPoint(eng::Vec2(0, 1));
    label->setPosition(100, 300);
    scene->addChild(label);
    stepFrames(1);

    const auto texts = sink.commandsOf<eng::TextCommand>();
    ASSERT_EQ(texts.size(), 1u);
    const eng::TextCommand& t = texts[0];
    EXPECT_EQ(t.text, "hello\nworld");
    EXPECT_EQ(t.fontFile, kFont) << "a font that is not found goes to the host by name";
    EXPECT_FLOAT_EQ(t.fontSize, 20.0f);
    EXPECT_FLOAT_EQ(t.lineHeight, 25.0f);
    EXPECT_EQ(t.hAlignment, eng::TextHAlignment::Center);
    EXPECT_EQ(t.dimensions, Size(60, 50));
    EXPECT_EQ(t.color, eng::Color4B(0, 0, 255, 40));
    // Anchored at its top-left corner: the box's lower-left corner is one box height below.
    EXPECT_EQ(t.transform.apply(eng::Vec2(0, 0)), eng::Vec2(100, 250));
}

namespace {
struct WideMetrics : eng::FontMetrics {
    float lineWidth(const std::string&, float size, std::string_view line) const override {
        return size * static_cast<float>(line.size());
    }
    float defaultLineHeight(const std::string&, float size) const override { return size * 2; }
};
} // namespace

TEST_F(LabelTest, HostMetricsDecideTheSizeAndBadSizesAreRefused) {
    eng::FontMetrics::setInstance(std::make_unique<WideMetrics>());
    Label* label = Label::createWithTTF("abc", kFont, 10);
    EXPECT_EQ(label->getContentSize(), Size(30, 20));
    eng::FontMetrics::setInstance(nullptr);

    eng::LogCapture log;
    EXPECT_EQ(Label::createWithTTF("abc", kFont, -3), nullptr);
    EXPECT_TRUE(log.contains(kFont));
}
