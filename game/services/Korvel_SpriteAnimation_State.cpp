// The per-unit animation player.
#include "game/services/Korvel_SpriteAnimation_State.h"

namespace Korvel_Lib {

void Korvel_SpriteAnimation_State::ChangeAnimation(Korvel_SpriteAnimation* anim) {
    mpAnimation = anim;
    miFrame = 0;
    mfTime = 0.0f;
}

void Korvel_SpriteAnimation_State::SwitchAnimation(Korvel_SpriteAnimation* anim) {
    mpAnimation = anim;
}

void Korvel_SpriteAnimation_State::Update(float dt) {
    mfTime += dt;
    // An animation without frames, or whose frames all last no time, would spin here for ever.
    if (mpAnimation == nullptr || mpAnimation->GetFrameCount() == 0 || mpAnimation->GetTotalTime() <= 0.0f) {
        return;
    }
    const int last = mpAnimation->GetFrameCount() - 1;
    float rest = mfTime;
    for (int steps = 0; rest > 0.0f; ++steps) {
        // A step of absurd length (a creature whose speed drives its walk) would step through
        // frames for ever: after a bounded number the time left over is dropped.
        if (steps == kMaxFrameStepsPerUpdate) {
            mfTime = 0.0f;
            break;
        }
        // A held (non-looping) animation alternates between the last index and the one past it;
        // if the last frame lasts no time that alternation would never consume anything.
        if (!mpAnimation->mbLoop && miFrame >= last && mpAnimation->GetTime(last) <= 0.0f) {
            break;
        }
        if (!mpAnimation->CheckFrameTime(miFrame, mfTime, rest)) {
            break;
        }
        // The index runs one past the last frame before wrapping, so the last picture shows for
        // two of its periods; species code counting frames allows for that index.
        miFrame = mpAnimation->GetNextFrameNum(miFrame);
        mfTime = rest;
    }
}

float Korvel_SpriteAnimation_State::GetTotalAnimationTime() const {
    return mpAnimation ? mpAnimation->GetTotalTime() : 0.0f;
}

} // namespace Korvel_Lib
