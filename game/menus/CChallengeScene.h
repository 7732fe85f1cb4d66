// The stage select. Stand-in: it waits until told where the player goes (a stage, the book or back
// to the title).
#pragma once

#include "game/app/Korvel_Scene.h"

namespace Verdania {

class CChallengeScene : public Korvel_Scene {
public:
    /// A new autoreleased stage select, or null when the layer fails to initialise.
    static CChallengeScene* create();

    /// Sets the screen up after the flow adds it.
    void Prepare() { ++miPrepareCount; }
    /// Non-zero when the screen is done.
    int StepChallenge() const { return miStepAnswer; }
    /// Next flow state: 9 play a stage, 10 open the book, 5 back to the title.
    int getStep() const { return miNextStep; }
    /// The stage chosen, for getStep() 9.
    int getStageNumber() const { return miStageNumber; }
    /// Ends the screen before the flow removes it.
    void FinishChallenge() { ++miFinishCount; }

    /// What StepChallenge(), getStep() and getStageNumber() answer.
    int miStepAnswer = 0;
    int miNextStep = 9;
    int miStageNumber = 1;
    int miPrepareCount = 0;
    int miFinishCount = 0;
};

} // namespace Verdania
