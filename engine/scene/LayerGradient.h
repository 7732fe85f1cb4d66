// A layer filled with a two-colour gradient: skies, the shade at the bottom of a panel.
#pragma once

#include "engine/scene/LayerColor.h"

namespace eng {

/// A colour layer whose fill runs from a start colour and opacity to an end colour and opacity along a
/// vector (default (0, -1): start at the top, end at the bottom). The node's displayed opacity
/// multiplies both.
class LayerGradient : public LayerColor {
public:
    /// A full-screen gradient from `start` to `end` (alphas are the start and end opacities).
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    /// A full-screen gradient along `vector`.
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);
    using LayerColor::initWithColor;
    /// Sets the colours and vector; always succeeds.
    bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector);

    /// Sets the colour where the gradient starts.
    void setStartColor(const Color3B& color) { m_startColor = color; }
    /// The colour where the gradient starts.
    const Color3B& getStartColor() const { return m_startColor; }
    /// Sets the colour where the gradient ends.
    void setEndColor(const Color3B& color) { m_endColor = color; }
    /// The colour where the gradient ends.
    const Color3B& getEndColor() const { return m_endColor; }
    /// Sets the opacity where the gradient starts.
    void setStartOpacity(uint8_t opacity) { m_startOpacity = opacity; }
    /// The opacity where the gradient starts.
    uint8_t getStartOpacity() const { return m_startOpacity; }
    /// Sets the opacity where the gradient ends.
    void setEndOpacity(uint8_t opacity) { m_endOpacity = opacity; }
    /// The opacity where the gradient ends.
    uint8_t getEndOpacity() const { return m_endOpacity; }
    /// Sets the direction from start to end; a zero vector draws nothing.
    void setVector(const Vec2& vector) { m_vector = vector; }
    /// The direction from start to end.
    const Vec2& getVector() const { return m_vector; }
    /// When true (default) a diagonal vector still reaches the full colours at opposite corners.
    void setCompressedInterpolation(bool compressed) { m_compressed = compressed; }
    /// See setCompressedInterpolation.
    bool isCompressedInterpolation() const { return m_compressed; }

    /// Emits the rectangle with the gradient's corner colours.
    void draw(RenderVisitor& visitor, const AffineTransform& transform) override;

private:
    Color4B cornerColor(float cornerX, float cornerY) const;

    Color3B m_startColor = Color3B::BLACK;
    Color3B m_endColor = Color3B::BLACK;
    uint8_t m_startOpacity = 255;
    uint8_t m_endOpacity = 255;
    Vec2 m_vector{0.0f, -1.0f};
    bool m_compressed = true;
};

} // namespace eng
