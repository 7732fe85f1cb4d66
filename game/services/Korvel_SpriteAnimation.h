// A unit animation: an ordered list of sprite-sheet cells, each shown for a number of ticks.
// Built once per unit class at start-up and shared by every unit of that class.
#pragma once

#include <vector>

namespace Korvel_Lib {

class Korvel_SpriteAnimation {
public:
    struct Frame {
        int miRegion = 0;
        int miColumn = 0;
        int miRow = 0;
        float mfTime = 0.0f;
        bool mbFlip = false;
    };

    /// Appends an unmirrored frame of the given region and cell shown for `time` ticks.
    void AddFrame(int region, int column, int row, float time);
    /// Appends a horizontally mirrored frame of the given region and cell shown for `time` ticks.
    void AddFrameFlipped(int region, int column, int row, float time);
    /// Appends an unmirrored frame with the common region and common time.
    void AddFrameQuick(int column, int row);
    /// Sets the region and time that `AddFrameQuick` uses.
    void SetCommonValues(int region, float time);
    /// Sets the sprite index once; later calls leave the first value.
    void SetSpriteIndex(int i);
    /// Drops every frame; the total time starts again from 0.
    void Term();

    /// Region of frame i; an index at or past the end reads the last frame.
    int GetRegion(int i) const { return FrameAt(i).miRegion; }
    /// Cell column of frame i; an index at or past the end reads the last frame.
    int GetCol(int i) const { return FrameAt(i).miColumn; }
    /// Cell row of frame i; an index at or past the end reads the last frame.
    int GetRow(int i) const { return FrameAt(i).miRow; }
    /// Mirror flag of frame i; an index at or past the end reads the last frame.
    bool GetFlip(int i) const { return FrameAt(i).mbFlip; }
    /// Shown time of frame i in ticks; an index at or past the end reads the last frame.
    float GetTime(int i) const { return FrameAt(i).mfTime; }

    /// True when t has used up frame i's time; rest receives t minus that time, or -1 when false.
    bool CheckFrameTime(int i, float t, float& rest) const;
    /// The index after i: i + 1 while i is inside the list, then 0 when looping or the last index.
    int GetNextFrameNum(int i) const;

    /// Number of frames.
    int GetFrameCount() const { return static_cast<int>(mvFrames.size()); }
    /// Sum of the times of every frame added since construction or the last Term(), in ticks.
    float GetTotalTime() const { return mfTotalTime; }
    /// The texture or sheet the animation draws from, -1 until set.
    int GetSpriteIndex() const { return miSpriteIndex; }

    /// Start again at frame 0 after the last frame; set by the code that builds the animation.
    bool mbLoop = false;

private:
    // Index n (one past the end) is a real position of the player, so every read clamps to the last
    // frame; negative indices never occur but clamp to frame 0 rather than read outside the list.
    const Frame& FrameAt(int i) const;

    std::vector<Frame> mvFrames;
    int miCommonRegion = 0;
    float mfCommonTime = 0.0f;
    int miSpriteIndex = -1;
    float mfTotalTime = 0.0f;
};

} // namespace Korvel_Lib
