// Frame lists of the unit animations.
#include "game/services/Korvel_SpriteAnimation.h"

#include <cstddef>

namespace Korvel_Lib {

namespace {
// Read by an animation with no frames; the builders never leave one empty, but a reader must not
// fall off the list if one slips through.
const Korvel_SpriteAnimation::Frame kNoFrame{};
} // namespace

// Adds the time to the running total as well, so GetTotalTime() needs no walk over the list.
void Korvel_SpriteAnimation::AddFrame(int region, int column, int row, float time) {
    mvFrames.push_back(Frame{region, column, row, time, false});
    mfTotalTime += time;
}

void Korvel_SpriteAnimation::AddFrameFlipped(int region, int column, int row, float time) {
    mvFrames.push_back(Frame{region, column, row, time, true});
    mfTotalTime += time;
}

void Korvel_SpriteAnimation::AddFrameQuick(int column, int row) {
    // Copies the common values as they are now; a later SetCommonValues affects only frames added
    // after it.
    mvFrames.push_back(Frame{miCommonRegion, column, row, mfCommonTime, false});
    mfTotalTime += mfCommonTime;
}

void Korvel_SpriteAnimation::SetCommonValues(int region, float time) {
    miCommonRegion = region;
    mfCommonTime = time;
}

void Korvel_SpriteAnimation::SetSpriteIndex(int i) {
    if (miSpriteIndex == -1) {
        miSpriteIndex = i;
    }
}

void Korvel_SpriteAnimation::Term() {
    // The sprite index, loop flag and common values survive, so a rebuilt list keeps them.
    mvFrames.clear();
    mfTotalTime = 0.0f;
}

bool Korvel_SpriteAnimation::CheckFrameTime(int i, float t, float& rest) const {
    const float frameTime = GetTime(i);
    // With a frame time of 5, t = 7 gives true and rest 2; t = 5 also gives true, with rest 0.
    if (t >= frameTime) {
        rest = t - frameTime;
        return true;
    }
    rest = -1.0f;
    return false;
}

int Korvel_SpriteAnimation::GetNextFrameNum(int i) const {
    const int count = GetFrameCount();
    // With 3 frames, 2 leads to 3, and 3 leads to 0 when looping or back to 2 when not. An empty
    // list that does not loop gives -1.
    if (i < count) {
        return i + 1;
    }
    return mbLoop ? 0 : count - 1;
}

const Korvel_SpriteAnimation::Frame& Korvel_SpriteAnimation::FrameAt(int i) const {
    if (mvFrames.empty()) {
        return kNoFrame;
    }
    if (i < 0) {
        return mvFrames.front();
    }
    const std::size_t index = static_cast<std::size_t>(i);
    return index < mvFrames.size() ? mvFrames[index] : mvFrames.back();
}

} // namespace Korvel_Lib
