// A layer filled with one colour: backgrounds, dimming curtains, fades to black.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {

/// A layer that draws its content rectangle in its displayed colour and opacity.
class LayerColor : public Layer {
public:
    /// A full-screen layer of the colour (alpha becomes the opacity).
    static LayerColor* create(const Color4B& color);
    /// A layer of the colour and size in points.
    static LayerColor* create(const Color4B& color, float width, float height);
    /// Sets colour, opacity and size; always succeeds.
    virtual bool initWithColor(const Color4B& color, float width, float height);
    /// Sets colour and opacity at the design resolution.
    bool initWithColor(const Color4B& color);
    /// Transparent black, full screen.
    bool init() override;
    /// Emits the filled rectangle.
    void draw(RenderVisitor& visitor, const AffineTransform& transform) override;
};

} // namespace eng
