// Instant actions finish on their first step.
#include "engine/actions/ActionInstant.h"

namespace eng {

float ActionInstant::step(float dt) {
    m_done = true;
    update(1.0f);
    return dt;
}

} // namespace eng
