// The logo splash shown while the game starts. Stand-in: it shows no logos yet and reports that they
// are over once its updates have added up to mfLogoSeconds.
#pragma once

#include "game/app/Korvel_Scene.h"

namespace Verdania {

class CSplashScene : public Korvel_Scene {
public:
    /// A new autoreleased splash, or null when the layer fails to initialise.
    static CSplashScene* create();

    /// Starts the logo sequence (called once after the flow adds the splash).
    void Prepare();
    /// Advances the logos; the screen flow calls it itself each frame, the splash schedules nothing.
    void update(float dt) override;
    /// Non-zero once the logos are over.
    int StepSplash() const { return miStepAnswer; }
    /// Ends the splash before the flow removes it.
    void FinishSplash();

    /// Seconds of updates after which the logos count as over.
    float mfLogoSeconds = 2.0f;
    /// What StepSplash() answers; update() sets 1 when the logo time is over, tests may set it.
    int miStepAnswer = 0;
    /// Calls received, for the flow's tests.
    int miPrepareCount = 0;
    int miUpdateCount = 0;
    int miFinishCount = 0;

private:
    float mfElapsed = 0.0f;
};

} // namespace Verdania
