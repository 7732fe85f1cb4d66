// Text labels: layout through the font-metrics provider and the text draw command.
#include "engine/ui/Label.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderVisitor.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Keeps a label's text, font and box, and turns them into joined lines and a content size in
// relayout, which works through TextLayout and FontMetrics. Setters that can change the measure
// lay the text out at once; alignment and colour wait until draw copies them into a TextCommand
// with the stored lines. The check here passes zero and turns away negatives, infinities and NaN.
bool validSize(float size) {
    return std::isfinite(size) && size >= 0.0f;
}
} // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    if (label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label* Label::create() {
    return createWithTTF("", "", 12.0f);
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!validSize(fontSize)) {
        log("Label: font size %g for \"%s\" is not usable, label not made", static_cast<double>(fontSize),
            fontFile.c_str());
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_text = text;
    m_fontSize = fontSize;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    // A negative side becomes zero, which relayout reads as not set.
    m_dimensions = Size(std::max(dimensions.width, 0.0f), std::max(dimensions.height, 0.0f));
    // This comes last because it runs the first relayout, which needs the text, size and box in
    // place.
    setFontFile(fontFile);
    return true;
}

void Label::setString(const std::string& text) {
    if (text != m_text) {
        m_text = text;
        relayout();
    }
}

void Label::setFontFile(const std::string& fontFile) {
    m_fontFile = fontFile;
    const FileUtils* files = FileUtils::getInstance();
    // The name is resolved once here; measuring and drawing both use m_fontPath, so they work with
    // the same font.
    m_fontPath =
        !fontFile.empty() && files->isFileExist(fontFile) ? files->fullPathForFilename(fontFile) : fontFile;
    relayout();
}

void Label::setFontSize(float size) {
    if (validSize(size)) {
        m_fontSize = size;
        relayout();
    }
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    // No relayout is needed: alignment moves lines inside the box but changes neither wrapping nor
    // size.
    m_hAlignment = alignment;
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    m_vAlignment = alignment;
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    m_hAlignment = h;
    m_vAlignment = v;
}

void Label::setLineHeight(float height) {
    if (validSize(height)) {
        m_lineHeight = height;
        // A separate flag is kept because zero is a valid height and cannot stand for "not set".
        m_lineHeightSet = true;
        relayout();
    }
}

float Label::getLineHeight() const {
    return m_lineHeightSet ? m_lineHeight
                           : FontMetrics::getInstance()->defaultLineHeight(m_fontPath, m_fontSize);
}

float Label::measureLine(std::string_view line) const {
    return FontMetrics::getInstance()->lineWidth(m_fontPath, m_fontSize, line);
}

void Label::setDimensions(float width, float height) {
    // An unusable side is reset to zero, unlike setFontSize, which keeps the old value.
    m_dimensions = Size(validSize(width) ? width : 0.0f, validSize(height) ? height : 0.0f);
    relayout();
}

void Label::relayout() {
    const TextLayout layout = TextLayout::layout(m_text, m_fontPath, m_fontSize, getLineHeight(),
                                                 m_dimensions.width, *FontMetrics::getInstance());
    m_laidOut = layout.joined();
    m_lines = layout.lines.size();
    // Each side is chosen on its own: a 200 x 0 box around text laid out as 180 x 48 gives 200 x
    // 48.
    setContentSize(Size(m_dimensions.width > 0.0f ? m_dimensions.width : layout.size.width,
                        m_dimensions.height > 0.0f ? m_dimensions.height : layout.size.height));
}

void Label::draw(RenderVisitor& visitor, const AffineTransform& transform) {
    if (m_laidOut.empty()) {
        return;
    }
    const Color3B& tint = getDisplayedColor();
    // The product is computed as int, so it cannot overflow a byte: 255 with 255 stays 255, and
    // 128 with 128 gives 64.
    const auto mix = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    TextCommand text;
    text.text = m_laidOut;
    text.fontFile = m_fontPath;
    text.fontSize = m_fontSize;
    text.lineHeight = getLineHeight();
    text.hAlignment = m_hAlignment;
    text.vAlignment = m_vAlignment;
    // This is the content size rather than m_dimensions, so the command carries a real box even
    // where a side was left at zero.
    text.dimensions = getContentSize();
    text.color = Color4B(mix(m_textColor.r, tint.r), mix(m_textColor.g, tint.g), mix(m_textColor.b, tint.b),
                         mix(m_textColor.a, getDisplayedOpacity()));
    text.transform = transform;
    visitor.add(getGlobalZOrder(), std::move(text));
}

} // namespace eng
