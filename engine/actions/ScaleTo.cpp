// The scale to given factors.
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace eng {

// Reads the node's scale at start and writes a blend of start and end on each update, treating the
// axes separately. ScaleBy builds on this by replacing the end factors after the start.
ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return eng::create<ScaleTo>(&ScaleTo::initWithDuration, duration, scaleX, scaleY);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    m_endX = scaleX;
    m_endY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

// Writes the scale outright from the stored start, so a scale set by anything else meanwhile is
// overwritten rather than added to as in MoveBy.
void ScaleTo::update(float t) {
    m_target->setScale(lerpTo(m_startX, m_endX, t), lerpTo(m_startY, m_endY, t));
}

} // namespace eng
