// The delay.
#include "engine/actions/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    // The base's empty update stays in place, so only elapsed time advances.
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

} // namespace eng
