// The plain layer.
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace eng {

Layer* Layer::create() { return eng::create<Layer>(&Layer::init); }

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace eng
