// The fade out.
#include "engine/actions/FadeOut.h"

namespace eng {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration, 0);
    action->autorelease();
    return action;
}

} // namespace eng
