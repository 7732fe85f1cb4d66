// The title screen. Stand-in: it waits until told that the player leaves it.
#pragma once

#include "game/app/Korvel_Scene.h"

namespace Verdania {

class CTitleScene : public Korvel_Scene {
public:
    /// A new autoreleased title screen, or null when the layer fails to initialise.
    static CTitleScene* create();

    /// Sets the screen up after the flow adds it.
    void Prepare() { ++miPrepareCount; }
    /// Non-zero when the player leaves the title.
    int StepTitle() const { return miStepAnswer; }
    /// Ends the title before the flow removes it.
    void FinishTitle() { ++miFinishCount; }

    /// What StepTitle() answers.
    int miStepAnswer = 0;
    int miPrepareCount = 0;
    int miFinishCount = 0;
};

} // namespace Verdania
