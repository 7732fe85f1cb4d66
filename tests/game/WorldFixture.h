// A headless forest world for simulation tests: the shared state, every unit list, the authored species
// table, a stage written by the test, a seeded random generator and a fixed local clock.
//
// Usage:
//     class SeedGermination : public WorldFixture {};
//     TEST_F(SeedGermination, ...) {
//         BuildWorld(/*schedule*/ "", /*starts*/ "");   // or with stage file text of its own
//         auto* seed = new CUnitSeed(30, 400, 300);
//         util().mpSeedList->Add(seed);
//         StepTicks(600);
//         EXPECT_EQ(util().mpHanaList->GetCount(), 1);
//     }
//
// Each test starts from empty lists, timer 0, the generator seeded with kDefaultSeed and the clock at
// kDefaultHour on kDefaultWeekday. StepTicks advances the play clock and runs one world update per tick
// (dt = 1/60 s), then drains the autorelease pool, exactly as the mission screen does each frame.
// The lists and class-wide tables are created once per test program, as in the game.
#pragma once

#include "engine/audio/RecordingAudioEngine.h"
#include "game/forest/CUnitRender.h"
#include "game/services/CUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Verdania {

class WorldFixture : public ::testing::Test {
public:
    static constexpr long kDefaultSeed = 12345;
    static constexpr int kDefaultHour = 12;
    static constexpr int kDefaultWeekday = 3; // Wednesday

protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes the stage's two files (schedule "count\ntime,x,y,kind,..." and starts "count\nx,y,kind,...")
    /// as stage `stage` and builds its world; an empty text writes a file with count 0.
    CUnitRender* BuildWorld(const std::string& scheduleText, const std::string& startsText, int stage = 900);
    /// Writes the stage's two files only (same texts as BuildWorld), for code that builds its own world.
    void WriteStageFiles(const std::string& scheduleText, const std::string& startsText, int stage);
    /// Runs `ticks` world steps of one tick each, advancing the play clock like the mission screen.
    void StepTicks(int ticks);
    /// Runs one world step of `dt` seconds (play clock advanced by dt * 60 ticks, rounded down).
    void StepSeconds(float dt);
    /// Steps one tick at a time until `done` holds or `limit` ticks have passed; answers the ticks stepped.
    template <typename Pred> int StepUntil(Pred done, int limit = 2000) {
        int steps = 0;
        while (!done() && steps < limit) {
            StepTicks(1);
            ++steps;
        }
        return steps;
    }

    CUtil& util() { return *getMyUtil(); }
    /// The recording sound service installed for this test.
    eng::RecordingAudioEngine& audio() { return *mpAudio; }
    /// The effect files played since the test began (or since audio().clearCalls()).
    std::vector<std::string> PlayedEffects() const;
    CUnitRender* world() { return mpWorld; }

    /// The temporary folder that holds the test's stage files (first on the search path).
    std::filesystem::path mStageRoot;

private:
    CUnitRender* mpWorld = nullptr;
    eng::RecordingAudioEngine* mpAudio = nullptr;
    float mfTimerRest = 0.0f;
};

} // namespace Verdania
