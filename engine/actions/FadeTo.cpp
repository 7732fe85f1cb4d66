// The fade to an opacity.
#include "engine/actions/FadeTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return eng::create<FadeTo>(&FadeTo::initWithDuration, duration, opacity);
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    m_to = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read when the fade starts, not when it is created, so it continues from whatever opacity the
    // node has by then.
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    // Halfway from 255 to 0 the blend is 127.5, which rounds to 128.
    m_target->setOpacity(static_cast<uint8_t>(std::lround(lerpTo(m_from, m_to, t))));
}

} // namespace eng
