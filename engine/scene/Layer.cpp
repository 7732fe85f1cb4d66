// The plain layer.
#include "engine/scene/Layer.h"

namespace eng {

// Builds a layer by running Node::init first and then sizing it with coverDesignResolution.
Layer* Layer::create() {
    return eng::create<Layer>(&Layer::init);
}

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    coverDesignResolution();
    return true;
}

} // namespace eng
