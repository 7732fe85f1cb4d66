// Text on screen in a TrueType font: the HUD's mission text, the stage and book descriptions, the
// tutorial balloons. Its size comes from the font-metrics provider, so layouts built around a label
// read the same size the host will draw.
#pragma once

#include "engine/render/RenderSink.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace eng {

/// A text label. Its content size is the laid-out text's (widest line × lines × line height), or
/// the dimensions where they are set: a dimensions width wraps the text to it, a dimensions height
/// fixes the box's height and the vertical alignment places the text in it. The drawn colour is the
/// text colour times the node's displayed colour and opacity.
class Label : public Node {
public:
    /// A new autoreleased label. The font file is a resource name; a font that cannot be found is
    /// handed to the host by its name, which falls back to a default font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);
    /// A new autoreleased empty label with no font (size 12).
    static Label* create();

    /// Sets the label up; false for a negative or non-finite size (logged).
    virtual bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                             const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    /// Replaces the text (UTF-8, "\n" breaks a line).
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    /// Replaces the font file (resource name).
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return m_fontFile; }
    /// Sets the font size in points; a negative or non-finite size is ignored.
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    /// Sets the horizontal alignment of the lines.
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    /// Sets the vertical alignment of the text in a box taller than it.
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }
    /// Sets both alignments.
    void setAlignment(TextHAlignment h, TextVAlignment v);
    /// Sets the distance between baselines in points; until set it is the font's default for the
    /// current font and size. A negative or non-finite height is ignored.
    void setLineHeight(float height);
    float getLineHeight() const;
    /// Sets the box: width > 0 wraps, height > 0 fixes the height; zero leaves that side to the text.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return m_dimensions; }
    /// Sets the text colour (alpha included).
    void setTextColor(const Color4B& color) { m_textColor = color; }
    const Color4B& getTextColor() const { return m_textColor; }
    /// Number of lines after wrapping.
    size_t getStringNumLines() const { return m_lines; }
    /// Width in points of one line of text (no breaks) in this label's font and size, as the
    /// font-metrics provider measures it: where a piece of the label's own text ends on screen.
    float measureLine(std::string_view line) const;

    /// Emits the laid-out text.
    void draw(RenderVisitor& visitor, const AffineTransform& transform) override;

private:
    void relayout();

    std::string m_text;
    std::string m_fontFile;
    std::string m_fontPath; // what the host is given: the full path, or the name when not found
    float m_fontSize = 12.0f;
    float m_lineHeight = 0.0f;
    bool m_lineHeightSet = false;
    TextHAlignment m_hAlignment = TextHAlignment::Left;
    TextVAlignment m_vAlignment = TextVAlignment::Top;
    Size m_dimensions;
    Color4B m_textColor = Color4B::WHITE;
    std::string m_laidOut; // the lines joined with "\n", as drawn
    size_t m_lines = 0;
};

} // namespace eng
