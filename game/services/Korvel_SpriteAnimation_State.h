// The per-unit animation player: walks a shared Korvel_SpriteAnimation in ticks.
#pragma once

#include "game/services/Korvel_SpriteAnimation.h"

namespace Korvel_Lib {

class Korvel_SpriteAnimation_State {
public:
    /// Plays anim from frame 0 with no time spent (anim is not owned and must outlive the player).
    void ChangeAnimation(Korvel_SpriteAnimation* anim);
    /// Plays anim from the current frame index and time (for a variant of the same length).
    void SwitchAnimation(Korvel_SpriteAnimation* anim);
    /// Most frames one Update() steps over; time beyond them is dropped.
    static constexpr int kMaxFrameStepsPerUpdate = 64;

    /// Advances by dt ticks, possibly over several frames (at most kMaxFrameStepsPerUpdate; the time
    /// left after them is dropped); without an animation only time grows.
    void Update(float dt);
    /// Total time of the animation being played, 0 without one.
    float GetTotalAnimationTime() const;

    /// Cell column of the current frame (0 without an animation).
    int GetCol() const { return mpAnimation ? mpAnimation->GetCol(miFrame) : 0; }
    /// Cell row of the current frame (0 without an animation).
    int GetRow() const { return mpAnimation ? mpAnimation->GetRow(miFrame) : 0; }
    /// Mirror flag of the current frame (false without an animation).
    bool GetFlip() const { return mpAnimation ? mpAnimation->GetFlip(miFrame) : false; }
    /// Region of the current frame (0 without an animation).
    int GetRegion() const { return mpAnimation ? mpAnimation->GetRegion(miFrame) : 0; }

    /// Current frame index; may be one past the last frame, which shows the last frame.
    int miFrame = 0;
    /// The animation being played, not owned.
    Korvel_SpriteAnimation* mpAnimation = nullptr;
    /// Ticks spent in the current frame.
    float mfTime = 0.0f;
};

} // namespace Korvel_Lib
