// Runs one stage's world on its own, with no screens and no player: the play clock advances as on the
// mission screen, the world steps once per frame, and a census and a state hash tell what came of it.
// The simulator's balance and determinism runs and the world benchmarks are built on it.
#pragma once

#include <array>
#include <cstdint>

namespace eng {
class Scene;
}

namespace Verdania {

class CUnitRender;

class CStageRun {
public:
    /// Census columns: seeds, eggs, the five plant and six animal families, withered plants, corpses,
    /// nutrients, machines and the forest power.
    static constexpr int kColumnCount = 18;
    using Census = std::array<int, kColumnCount>;
    /// Frames per game minute at game speed 1.
    static constexpr int kFramesPerMinute = 3600;

    CStageRun() = default;
    ~CStageRun();
    CStageRun(const CStageRun&) = delete;
    CStageRun& operator=(const CStageRun&) = delete;

    /// Runs the game's one-time start-up (species table, texts, shared state, every unit list and
    /// class-wide table, mission-end table, save data from the writable folder, sounds) and loads the
    /// high-resolution unit sheets found on the search paths. Later calls, or calls after the unit
    /// lists exist, only hand the existing lists to a shared state made anew since.
    static void StartUp();
    /// The census columns' names, in table order.
    static const std::array<const char*, kColumnCount>& ColumnNames();

    /// Ends any world of this runner, then builds the world of `stage` (its two stage files read
    /// through the search paths, its starting seeds and eggs placed) with the play clock at 0. The
    /// random generator, local clock and forest power are the caller's to set first. False when the
    /// world layer could not be made.
    bool Begin(int stage);
    /// One frame of 1/60 s as the mission screen plays it at the current game speed: the play clock
    /// advances, the world steps, unit actions run and the frame's autoreleased objects are freed.
    /// Nothing without a world.
    void StepFrame();
    /// Empties every unit list, drops waiting zaps and frees the world with all its units.
    void End();

    /// The counts of the current world, in the order of ColumnNames().
    static Census TakeCensus();
    /// Living plants and animals of each species row 0-49 (what a stage's goal counts).
    static std::array<int, 50> TakeSpeciesCensus();
    /// A hash of the play clock, the forest power and the kind, species, life, position, motion, food
    /// and timers of every listed unit in list order; equal worlds give equal hashes on any run.
    static uint64_t StateHash();

    /// The world layer, or nullptr between End() and Begin().
    CUnitRender* GetWorld() const { return mpWorld; }
    /// Frames stepped since Begin().
    long GetFrames() const { return miFrames; }
    /// Enemy-warning banners the schedule asked for since Begin() (there is no screen to show them).
    int GetWarnings() const { return miWarnings; }

private:
    eng::Scene* mpScene = nullptr;
    CUnitRender* mpWorld = nullptr;
    // The mission screen's play clock: whole ticks and the part of a tick carried over.
    int64_t miFrameTicks = 0;
    float mfFrameRest = 0.0f;
    long miFrames = 0;
    int miWarnings = 0;
};

} // namespace Verdania
