// The gradient layer: corner colours from the position of each corner along the gradient's vector.
#include "engine/scene/LayerGradient.h"

#include "engine/director/Director.h"
#include "engine/render/RenderVisitor.h"

#include <cmath>
#include <numbers>

namespace eng {

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Vec2(0.0f, -1.0f));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
    auto* layer = new LayerGradient();
    layer->initWithColor(start, end, vector);
    layer->autorelease();
    return layer;
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector) {
    m_startColor = Color3B(start.r, start.g, start.b);
    m_endColor = Color3B(end.r, end.g, end.b);
    m_startOpacity = start.a;
    m_endOpacity = end.a;
    m_vector = vector;
    const Size win = Director::getInstance()->getWinSize();
    // The layer colour stays white: it tints the gradient, it is not one of its ends.
    return LayerColor::initWithColor(Color4B::WHITE, win.width, win.height);
}

Color4B LayerGradient::cornerColor(float cornerX, float cornerY) const {
    const Vec2 u = m_vector.getNormalized();
    // Where the corner (each coordinate -1 or 1) lies along the vector, from -reach to +reach. With
    // compressed interpolation the reach is the farthest corner, so the colours are met in full;
    // otherwise it is the half-diagonal and a diagonal vector never quite reaches them.
    const float reach = m_compressed ? std::fabs(u.x) + std::fabs(u.y) : std::numbers::sqrt2_v<float>;
    const float t = (cornerX * u.x + cornerY * u.y + reach) / (2.0f * reach);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, v))));
    };
    const float alpha =
        mix(m_startOpacity, m_endOpacity) * static_cast<float>(getDisplayedOpacity()) / 255.0f;
    const Color3B tint = getDisplayedColor();
    // The layer's own displayed colour tints the gradient, as cascading parents expect.
    return Color4B(byte(mix(m_startColor.r, m_endColor.r) * tint.r / 255.0f),
                   byte(mix(m_startColor.g, m_endColor.g) * tint.g / 255.0f),
                   byte(mix(m_startColor.b, m_endColor.b) * tint.b / 255.0f), byte(alpha));
}

void LayerGradient::draw(RenderVisitor& visitor, const AffineTransform& transform) {
    if (m_vector.lengthSquared() == 0.0f) {
        return;
    }
    RectCommand rect;
    rect.rect = Rect(0, 0, getContentSize().width, getContentSize().height);
    rect.transform = transform;
    rect.bottomLeft = cornerColor(-1, -1);
    rect.bottomRight = cornerColor(1, -1);
    rect.topLeft = cornerColor(-1, 1);
    rect.topRight = cornerColor(1, 1);
    visitor.add(getGlobalZOrder(), std::move(rect));
}

} // namespace eng
