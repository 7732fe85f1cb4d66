// The screen base.
#include "game/services/Korvel_Scene.h"

#include "engine/scene/Scene.h"

namespace Verdania {

// Sets up a screen in two stages: the constructor sets the cascade flags and resets the input
// state, then init() applies opacity 255 through the override that hands it to the children.
// scene() wraps a finished screen in an engine scene.
Korvel_Scene::Korvel_Scene() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(false);
    InitInput();
}

Korvel_Scene* Korvel_Scene::create() {
    return CreateScreen<Korvel_Scene>();
}

eng::Scene* Korvel_Scene::scene() {
    eng::Scene* holder = eng::Scene::create();
    Korvel_Scene* layer = create();
    if (holder == nullptr || layer == nullptr) {
        return nullptr;
    }
    holder->addChild(layer);
    return holder;
}

bool Korvel_Scene::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    // Set here and not in the constructor, so the virtual call reaches a derived screen's own
    // override.
    setOpacity(255);
    return true;
}

void Korvel_Scene::setOpacity(uint8_t opacity) {
    eng::Layer::setOpacity(opacity);
    for (eng::Node* child : getChildren()) {
        child->setOpacity(opacity);
    }
}

uint8_t Korvel_Scene::getOpacity() const {
    return eng::Layer::getOpacity();
}

void Korvel_Scene::InitInput() {
    mbHaltInput = false;
    mbHaltUpdate = false;
    miInputTouchId = 0;
    miInputTouchCount = 0;
    mbInputTouching = false;
    mbInputMoved = false;
    mbInputReleased = false;
    mfInputScale = 1.0f;
}

} // namespace Verdania
