// The book of discovered species. Stand-in: it stays open until told how it closes.
#pragma once

#include "game/app/Korvel_Scene.h"

namespace Verdania {

class CBookScene : public Korvel_Scene {
public:
    /// A new autoreleased book, or null when the layer fails to initialise.
    static CBookScene* create();

    /// Opens the book: stage 0 from the stage select, the current stage from a mission.
    void Prepare(int stage) {
        ++miPrepareCount;
        miPreparedStage = stage;
    }
    /// 0 while open, -1 when it closes towards the stage select, any other value back to the mission.
    int StepBook() const { return miStepAnswer; }

    /// What StepBook() answers.
    int miStepAnswer = 0;
    int miPreparedStage = -1;
    int miPrepareCount = 0;
};

} // namespace Verdania
