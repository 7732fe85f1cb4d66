// The scene root.
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace eng {

Scene* Scene::create() { return eng::create<Scene>(&Scene::init); }

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace eng
