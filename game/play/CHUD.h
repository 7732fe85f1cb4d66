// The heads-up display over the play field. Stand-in: it holds the two flags the mission screen reads
// (give-up and book) and the calls the mission screen makes each frame, which do nothing yet.
#pragma once

#include "engine/scene/Layer.h"

namespace Verdania {

class CHUD : public eng::Layer {
public:
    /// A new autoreleased HUD, or nullptr.
    static CHUD* create();
    /// The layer's own initialisation; both flags cleared.
    bool init() override;

    /// Builds the HUD for a stage.
    void Prepare(int stage) { miStageNum = stage; }
    /// Opens the mission dialog at the start of a stage.
    void StartShowMission() {}
    /// Per-frame step while the stage runs.
    void update(float) override {}
    /// Shows the play clock (frames).
    void UpdateTimer(int) {}
    /// Shows the forest power.
    void UpdateMoriPower() {}
    /// Starts the enemy-warning banner.
    void CreateWarning() {}
    /// Passes the stage-3 pinch flag to the tutorial.
    void SetPinchIn(bool) {}
    /// The player confirmed give-up.
    bool getExit() const { return mbExit; }
    /// The player asked for the book.
    bool getExitToBook() const { return mbExitToBook; }
    /// Sets the give-up flag.
    void MissionExit() { mbExit = true; }
    /// Sets the book flag.
    void MissionExitToBook() { mbExitToBook = true; }
    /// Back from the book: both flags cleared and play resumed (the pause lifted).
    void TurnBackFromBook();

    int miStageNum = 0;
    bool mbExit = false;
    bool mbExitToBook = false;
};

} // namespace Verdania
