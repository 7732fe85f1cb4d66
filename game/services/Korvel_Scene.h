// The base of every full screen (splash, title, stage select, book, mission): a layer whose opacity
// is handed to its children, with the screen hooks the game's library defines.
#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>

namespace eng {
class Scene;
}

namespace Verdania {

class Korvel_Scene : public eng::Layer {
public:
    /// Switches cascading opacity on (colour stays off) and resets the input bookkeeping.
    Korvel_Scene();

    /// A new autoreleased, initialised screen with opacity 255, or null when init fails.
    static Korvel_Scene* create();
    /// A fresh engine scene holding a new screen (autoreleased), or null when either fails.
    static eng::Scene* scene();

    /// The layer's own initialisation.
    bool init() override;
    /// Stores the opacity and gives it to every direct child; grandchildren follow their parents.
    void setOpacity(uint8_t opacity) override;
    /// The opacity last set (255 after create()).
    virtual uint8_t getOpacity() const;

    /// Screen hooks; the base does nothing (Render answers true).
    virtual void Loading() {}
    virtual void UpdateScene() {}
    virtual bool Render() { return true; }
    virtual void Destroy() {}
    virtual void InputLoop() {}
    virtual void InputScene() {}

    /// Sets the halt-input flag.
    void HaltInputLoop() { mbHaltInput = true; }
    /// Sets the halt-update flag.
    void HaltUpdateLoop() { mbHaltUpdate = true; }
    /// Clears both halt flags and the input bookkeeping (counters 0, flags off, scale 1).
    void InitInput();

    bool IsInputHalted() const { return mbHaltInput; }
    bool IsUpdateHalted() const { return mbHaltUpdate; }

protected:
    /// A new autoreleased screen of type T after a successful init(), else null (and nothing leaks).
    template <typename T> static T* CreateScreen() {
        T* screen = new T();
        if (screen->init()) {
            screen->autorelease();
            return screen;
        }
        delete screen;
        return nullptr;
    }

    bool mbHaltInput = false;
    bool mbHaltUpdate = false;
    // Input bookkeeping kept for screens that want it; no screen of this game reads it.
    int miInputTouchId = 0;
    int miInputTouchCount = 0;
    bool mbInputTouching = false;
    bool mbInputMoved = false;
    bool mbInputReleased = false;
    float mfInputScale = 1.0f;
};

} // namespace Verdania
