// One world step of a forest with a realistic mix of living units, as the mission screen runs it each
// frame: zaps, every list in order, removal, merges, compaction and the schedule.
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "game/app/CUtil.h"
#include "game/data/CSaveData.h"
#include "game/play/CStageRun.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/units/lifecycle/CUnitEgg.h"
#include "game/units/lifecycle/CUnitSeed.h"
#include "game/units/lifecycle/CUnitYoubun.h"
#include "game/world/CUnitCreate.h"
#include "game/world/CUnitList.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Verdania::CUtil;
using Verdania::getMyUtil;

// A forest is built from this pattern of twenty, repeated: seven plants, six creatures, two seeds, two
// eggs, two nutrients and one effect. Columns: kind, species row (for nutrients 1 = red, for effects
// the effect type).
constexpr struct {
    int kind;
    int ashu;
} kPattern[] = {
    {40, 30}, {30, 0}, {40, 30}, {42, 38}, {31, 6},  {20, 30}, {70, 0},  {40, 30}, {32, 10}, {21, 0},
    {43, 42}, {30, 0}, {41, 34}, {34, 22}, {20, 38}, {71, 1},  {44, 46}, {33, 14}, {21, 6},  {80, 11},
};

// A stage of its own with no schedule and no starting units, so the forest is exactly the one placed.
class BenchStage {
public:
    static constexpr int kStage = 990;

    BenchStage() {
        mRoot = std::filesystem::temp_directory_path() / ("verdania-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mRoot / "stage");
        std::ofstream(mRoot / "stage" / ("stage" + std::to_string(kStage) + ".dat")) << "0\n";
        std::ofstream(mRoot / "stage" / ("stage_s" + std::to_string(kStage) + ".dat")) << "0\n";
        // The start-up reads the save data: from a folder of the benchmark's own, never the player's.
        setenv("VERDANIA_WRITABLE_PATH", mRoot.string().c_str(), 1);
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setSearchPaths(
            {mRoot.string(), VERDANIA_BINARY_DIR "/resources", VERDANIA_SOURCE_DIR "/assets"});
        files->setSearchResolutionsOrder({"imageHD"});
        files->purgeCachedEntries();
        auto audio = std::make_unique<eng::RecordingAudioEngine>();
        mpAudio = audio.get();
        eng::AudioEngine::setInstance(std::move(audio));
        CUtil::SetFixedClock(12, 3);
        Verdania::CStageRun::StartUp();
    }
    ~BenchStage() {
        mRun.End();
        eng::AudioEngine::setInstance(nullptr);
        CUtil::SetClockProvider({});
        CUtil::ResetRand();
        std::filesystem::remove_all(mRoot);
        unsetenv("VERDANIA_WRITABLE_PATH");
    }

    /// A fresh world of `count` units in the pattern's mix, the same one every time.
    void Populate(int count) {
        CUtil::SeedRand(1);
        Verdania::CSaveData::SetMoriPow(1000);
        mRun.Begin(kStage);
        CUtil* util = getMyUtil();
        for (int i = 0; i < count; ++i) {
            const auto& unit = kPattern[i % std::size(kPattern)];
            const float x = static_cast<float>(util->Rand() % 800);
            const float y = static_cast<float>(20 + util->Rand() % 540);
            if (unit.kind == 20) {
                util->mpSeedList->Add(new Verdania::CUnitSeed(unit.ashu, x, y));
            } else if (unit.kind == 21) {
                util->mpEggList->Add(new Verdania::CUnitEgg(unit.ashu, x, y));
            } else if (unit.kind == 70 || unit.kind == 71) {
                util->mpYoubunList->Add(new Verdania::CUnitYoubun(unit.ashu == 1, x, y));
            } else if (unit.kind == 80) {
                Verdania::CUnitEffect::CreateEffect(290, unit.ashu, 1.0f, x, y, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                                    0.0f);
            } else {
                util->mKindListMap[unit.kind]->Add(
                    Verdania::GetGLUnitCreate()->CreateUnit(unit.kind, unit.ashu, x, y));
            }
        }
        mpAudio->clearCalls();
    }

    Verdania::CStageRun mRun;
    eng::RecordingAudioEngine* mpAudio = nullptr;

private:
    std::filesystem::path mRoot;
};

// One world step with state.range(0) units. The forest is rebuilt every game second (paused) so the
// mix stays what was asked for while units are born, eat and die.
void WorldStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchStage stage;
    long steps = 0;
    double living = 0;
    for (auto _ : state) {
        if (steps % 60 == 0) {
            state.PauseTiming();
            stage.Populate(count);
            stage.mpAudio->clearCalls();
            state.ResumeTiming();
        }
        stage.mRun.StepFrame();
        ++steps;
        living += getMyUtil()->GetAllCount();
    }
    state.counters["units"] = benchmark::Counter(living / static_cast<double>(steps > 0 ? steps : 1));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(WorldStep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
