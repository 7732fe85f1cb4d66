// The tint to a colour.
#include "engine/actions/TintTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace eng {

// Captures the node's colour at start and sets a blend towards the end colour on each update,
// replacing any colour set in between.
TintTo* TintTo::create(float duration, const Color3B& color) {
    return eng::create<TintTo>(&TintTo::initWithDuration, duration, color);
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    m_to = color;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    // Rounding keeps each channel at the nearest step: a blended 127.6 becomes 128, where a bare
    // cast would cut it to 127.
    auto channel = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(lerpTo(a, b, t))); };
    m_target->setColor(
        Color3B(channel(m_from.r, m_to.r), channel(m_from.g, m_to.g), channel(m_from.b, m_to.b)));
}

} // namespace eng
