// The fade in.
#include "engine/actions/FadeIn.h"

namespace eng {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration, 255);
    action->autorelease();
    return action;
}

} // namespace eng
