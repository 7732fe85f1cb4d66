// The mission (play) screen. Stand-in: it runs no world yet and waits until told how the mission ends.
#pragma once

#include "game/app/Korvel_Scene.h"

namespace Verdania {

class CMissionScene : public Korvel_Scene {
public:
    /// A new autoreleased mission screen, or null when the layer fails to initialise.
    static CMissionScene* create();

    /// Starts the given stage.
    void Prepare(int stage) {
        ++miPrepareCount;
        miStageNum = stage;
    }
    /// 0 while playing, 1 when the mission is over (back to the stage select), 2 to open the book.
    int StepChallenge() const { return miStepAnswer; }
    /// The stage being played.
    int GetNowStageNum() const { return miStageNum; }
    /// Resumes play after the book closes.
    void BackToMission() {
        ++miBackToMissionCount;
        miStepAnswer = 0;
    }

    /// What StepChallenge() answers; BackToMission() puts it back to 0.
    int miStepAnswer = 0;
    int miStageNum = 0;
    int miPrepareCount = 0;
    int miBackToMissionCount = 0;
};

} // namespace Verdania
