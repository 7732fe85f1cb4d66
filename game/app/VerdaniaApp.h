// The root scene for the whole life of the process: the screen flow (splash, title, stage select,
// mission, book), the one-time start-up of every shared service, sheet loading behind a small
// animation, and the letterbox bands.
#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace eng {
class Sprite;
}

namespace Verdania {

class CSplashScene;
class CTitleScene;
class CChallengeScene;
class CMissionScene;
class CBookScene;

class VerdaniaApp : public eng::Scene {
public:
    /// Flow states of miAppState.
    enum AppState {
        kStateStartSplash = 1,
        kStateIdle = 2,
        kStateSplash = 3,
        kStateEndSplash = 4,
        kStateStartTitle = 5,
        kStateTitle = 6,
        kStateStartChallenge = 7,
        kStateChallenge = 8,
        kStateMission = 9,
        kStateBook = 10,
    };
    /// Local z-order of the letterbox layer among the root's children.
    static constexpr int kMarginZOrder = 30000;

    VerdaniaApp();

    /// A new autoreleased root, or null when the scene fails to initialise.
    static VerdaniaApp* create();

    /// Marks no screen as active (scene id 0), enters state 1 and schedules the per-frame update.
    bool init() override;
    /// The screen flow: at most one state change per frame.
    void update(float dt) override;
    /// Chooses the sheet set: 1 eight high-resolution sheets, 0 two sheets; any other value stores 0.
    void setQuality(int q);
    /// The one-time start-up of the species table, texts, shared state, unit lists, end conditions,
    /// save data, sounds and language, then the list of sheets to load.
    void InitSetting();
    /// Loads the next sprite sheet into the frame cache: 0 while sheets remain, 1 once all are in.
    int NowLoading();
    /// Advances the loading animation by one step (its width runs 147, 157 ... 187, 147 ...).
    void AnimationLoading();

    /// Plays `stage` straight after the sheets are loaded, in place of the title and the stage
    /// select (a player retrying a stage, a tester). A stage the stage select would not offer yet is
    /// played with saving held, and what it earned is dropped when it ends; 0 keeps the usual flow.
    void SetStartStage(int stage) { miStartStage = stage; }

    int GetAppState() const { return miAppState; }
    int GetQuality() const { return miQuality; }

    eng::Rect mLoadingRect;
    int miQuality = 0;
    // The screens alive now; the root owns them as its children.
    CSplashScene* mpSplash = nullptr;
    CTitleScene* mpTitle = nullptr;
    CChallengeScene* mpChallenge = nullptr;
    CMissionScene* mpMission = nullptr;
    CBookScene* mpBook = nullptr;
    int miStageNumber = 0;
    int miAppState = 0;
    eng::Sprite* mpLoadingSprite = nullptr;
    std::vector<std::string> mvSheetNames;
    int miSheetsLoaded = 0;
    std::vector<std::string>::const_iterator mitNextSheet;

private:
    void StartSplash();
    void StepSplashState(float dt);
    void EndSplash();
    void StepChallengeState();
    void StepMissionState();
    void StepBookState();
    // Creates the mission screen of `stage` and marks it as the active screen.
    void StartMission(int stage);
    // Adds a freshly created screen at z 0; a screen that failed to build is skipped with a log line.
    bool AddScreen(eng::Node* screen, const char* name);
    // Removes a screen with cleanup (which releases it) and forgets the pointer.
    template <typename T> void RemoveScreen(T*& screen);

    // Set once InitSetting() has run; the loading sprite may be missing, so its visibility cannot tell.
    bool mbSettingDone = false;
    int miStartStage = 0;
    // Set while a start stage beyond the unlocked ones is played with saving held.
    bool mbProgressHeld = false;
};

} // namespace Verdania
