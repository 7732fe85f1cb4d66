// The players of a headless stage. Both start the stage as a person does, tapping its opening dialogs
// away once they have opened; the scripted player then plays by a strategy. It sees only what is on
// screen (where each picture is drawn and what it shows) and acts only with a finger on the play
// field, so its zaps go through the arena's touch handlers exactly as a person's.
#pragma once

#include "engine/base/Types.h"
#include "hosts/sim/Strategy.h"

#include <vector>

namespace eng {
class TouchRecordWriter;
}

namespace sim {

class MissionRun;

/// One picture on the play field as a player sees it.
struct SeenUnit {
    const void* identity = nullptr; // to follow the same picture from frame to frame
    int kind = 0; // the family (for a seed or an egg: the family it shows), or the machine kind
    UnitPattern::Class cls = UnitPattern::Class::Plant;
    bool young = false; // a seed or an egg
    eng::Vec2 world;    // the picture's middle in world points
    eng::Vec2 screen;   // the same on screen, design points
    eng::Rect box;      // the picture on screen
    eng::Vec2 feet;     // where the magnifier aims for it, on screen
};

/// What is on the play field now, in the order a tap tests it (seeds and eggs first, then plants, then
/// animals), machines last; only pictures inside the visible field above the HUD's bar.
std::vector<SeenUnit> lookAtPlayField(const MissionRun& run);

class Player {
public:
    /// `strategy` may be empty (nobody plays: only the opening dialogs are tapped); `rate` is the most
    /// actions a second; every finger event also goes to `record` when it is open.
    Player(const Strategy* strategy, double rate, eng::TouchRecordWriter* record);

    /// Looks and acts before the run's next frame.
    void BeforeFrame(MissionRun& run);

    /// Zaps thrown on the play field (taps and long presses).
    int GetActions() const { return miActions; }
    /// Taps that closed a dialog.
    int GetDialogTaps() const { return miDialogTaps; }
    /// How many times each rule acted, in rule order.
    const std::vector<int>& GetRuleUses() const { return mvRuleUses; }

private:
    void Finger(MissionRun& run, int phase, const eng::Vec2& at);
    bool Act(MissionRun& run);

    const Strategy* mpStrategy;
    long miFramesPerAction;
    eng::TouchRecordWriter* mpRecord;
    long miPausedFrames = 0;
    long miLastAction = -1000000;
    int miActions = 0;
    int miDialogTaps = 0;
    std::vector<int> mvRuleUses;
    std::vector<long> mvRuleStruckAt; // the stage clock each rule last struck at, -1 before its first
    // A long press in progress: the picture followed as it was last seen (its address alone is not
    // enough, since a unit that leaves may free it for the next one made; no identity once let go)
    // and the frames it has lasted.
    bool mbPressing = false;
    SeenUnit mPressed;
    eng::Vec2 mPressAt;
    long miPressFrames = 0;
};

} // namespace sim
