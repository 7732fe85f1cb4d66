// The scene root.
#include "engine/scene/Scene.h"

namespace eng {

Scene* Scene::create() {
    return eng::create<Scene>(&Scene::init);
}

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    coverDesignResolution();
    return true;
}

} // namespace eng
