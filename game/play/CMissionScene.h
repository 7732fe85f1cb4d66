// The mission (play) screen: the arena and the HUD of one stage, the play clock, the stage music, the
// clear and fail checks with their three-second close, unlocking and saving, and what the screen flow
// is told (keep playing, back to the stage select, open the book).
#pragma once

#include "game/services/Korvel_Scene.h"

namespace eng {
class EventListenerTouchOneByOne;
}

namespace Verdania {

class CArena;
class CHUD;

class CMissionScene : public Korvel_Scene {
public:
    /// Real seconds between the stage's end (cleared or failed) and the return to the stage select.
    static constexpr float kEndDelay = 3.0f;

    /// A new autoreleased mission screen, or null when the layer fails to initialise.
    static CMissionScene* create();
    ~CMissionScene() override;

    /// Clock 0, step 0, a touch listener that claims touches and does nothing with them, and the
    /// per-frame update.
    bool init() override;
    /// Builds the stage: arena (scaled 1.2), music, HUD with its mission dialog, and a 1 s fade-in.
    void Prepare(int stage);
    /// The frame: clock, HUD, arena and world, give-up, the end checks and the end delay. Frozen while
    /// paused.
    void update(float dt) override;
    /// 1 leave to the stage select (every unit list emptied first), 2 open the book, else 0.
    int StepChallenge();
    /// The stage being played.
    int GetNowStageNum() const { return miNowStageNum; }
    /// The book opened from this screen closed: the HUD resumes play and the step is back to 0.
    void BackToMission();
    /// Starts the stage's music unless the player's alternative track is playing.
    void StartMusic();
    /// Does nothing.
    void FinishChallenge() {}

    int miNowStageNum = 0;
    CArena* mpArena = nullptr;
    CHUD* mpHUD = nullptr;
    int miStep = 0;
    /// The play clock in whole ticks (60 a second of real time, times the game speed).
    int64_t miFrameTicks = 0;
    /// The part of a tick carried to the next frame, 0 <= rest < 1.
    float mfFrameRest = 0.0f;
    /// The frame timer as a float, derived from the whole ticks and the rest.
    double GetFrameTimer() const { return static_cast<double>(miFrameTicks) + mfFrameRest; }
    float mfEndTimer = 0.0f;

private:
    // The stage is cleared: unlock the next one (normal or campaign), then save.
    void UnlockNextStage();

    eng::EventListenerTouchOneByOne* mpTouchListener = nullptr;
};

} // namespace Verdania
