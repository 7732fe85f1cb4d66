// The endless repeat.
#include "engine/actions/RepeatForever.h"

namespace eng {

RepeatForever* RepeatForever::create(Action* action) {
    return eng::create<RepeatForever>(&RepeatForever::initForever, action);
}

} // namespace eng
