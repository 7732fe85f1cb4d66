// One stage played on the real mission screen without a window: the screen, its arena and HUD are the
// game's own, frames go through the director, fingers through the engine's touch dispatcher, and the
// stage's clear and fail tests are the mission screen's. The judge, the scripted player and the
// replay's stage are built on it.
#pragma once

#include "engine/base/Types.h"

namespace eng {
class RecordingAudioEngine;
class Scene;
} // namespace eng

namespace Verdania {
class CMissionScene;
}

namespace sim {

class MissionRun {
public:
    /// How the stage stands: still open, or ended by its clear or its fail test.
    enum class Outcome { Open, Cleared, Failed };

    /// `sounds` is the device's recording (dropped every frame so a long run stays small); only
    /// warnings of the game's log reach the terminal (a sweep runs thousands of stages).
    explicit MissionRun(eng::RecordingAudioEngine* sounds);
    /// Ends the screen, the director's scene and the game's shared state.
    ~MissionRun();
    MissionRun(const MissionRun&) = delete;
    MissionRun& operator=(const MissionRun&) = delete;

    /// Runs the game's start-up once, sets the forest power and opens stage `stage` on a fresh mission
    /// screen, paused on its mission dialog as every stage starts. False when the screen could not be
    /// built or the stage has no files.
    bool Begin(int stage, int power);
    /// One frame of 1/60 s through the director.
    void StepFrame();

    /// Fingers in design points (origin lower left), straight to the touch dispatcher as a host's.
    void FingerDown(int finger, const eng::Vec2& at);
    void FingerMove(int finger, const eng::Vec2& at);
    void FingerUp(int finger, const eng::Vec2& at);

    /// The stage's result as the mission screen recorded it (the first frame it was met).
    Outcome GetOutcome() const { return mOutcome; }
    /// The play clock (ticks) when the stage ended, or now while it is open.
    long GetEndClock() const;
    /// The play clock now, in ticks.
    long GetClock() const;
    /// True while a dialog holds the stage (the mission dialog, the first advice, a menu).
    bool IsPaused() const;
    /// Frames stepped since Begin().
    long GetFrames() const { return miFrames; }
    /// The mission screen, or nullptr before Begin().
    Verdania::CMissionScene* GetMission() const { return mpMission; }

private:
    eng::RecordingAudioEngine* mpSounds;
    eng::Scene* mpRoot = nullptr;
    Verdania::CMissionScene* mpMission = nullptr;
    Outcome mOutcome = Outcome::Open;
    long miEndClock = 0;
    long miFrames = 0;
};

} // namespace sim
