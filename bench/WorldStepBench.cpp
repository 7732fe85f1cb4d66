// One world step of a forest with a realistic mix of living units, as the mission screen runs it each
// frame (zaps, every list in order, removal, merges, compaction and the schedule), and beside it a plain
// grid nearest-neighbour pass over as many points, so the step's cost can be read as a ratio on any
// machine.
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "game/app/CStageRun.h"
#include "game/data/CSaveData.h"
#include "game/forest/CUnitCreate.h"
#include "game/services/CUtil.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/units/lifecycle/CUnitEgg.h"
#include "game/units/lifecycle/CUnitSeed.h"
#include "game/units/lifecycle/CUnitYoubun.h"
#include "game/world/CUnitList.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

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

// A full stage holds about 500 living units on its 800 x 540 field; a bigger forest gets a field
// scaled to keep that density (animals still keep to the stage's wandering area once they move).
struct Field {
    unsigned width;
    unsigned height;
};
Field FieldFor(int count) {
    const double scale = std::sqrt(std::max(1.0, count / 500.0));
    return {static_cast<unsigned>(800 * scale), static_cast<unsigned>(540 * scale)};
}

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

    /// A fresh world of `count` units in the pattern's mix, the same one every time, spread over a
    /// field that grows with the count so that the density stays that of a full stage.
    void Populate(int count) {
        CUtil::SeedRand(1);
        Verdania::CSaveData::SetMoriPow(1000);
        mRun.Begin(kStage);
        CUtil* util = getMyUtil();
        for (int i = 0; i < count; ++i) {
            const auto& unit = kPattern[i % std::size(kPattern)];
            const Field field = FieldFor(count);
            // Animals keep to the stage's wandering area (800 x 540 from y 20) whatever the field: they
            // start inside it, not piled onto its edges by their first step.
            const bool animal = unit.kind >= 30 && unit.kind <= 39;
            const unsigned width = animal ? 800u : field.width;
            const unsigned height = animal ? 540u : field.height;
            const float x = static_cast<float>(util->Rand() % width);
            const float y = static_cast<float>(20 + util->Rand() % height);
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
// mix stays what was asked for while units are born, eat and die. Counters: the mean number of living
// units during the timed steps, and the time of a step divided by them.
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
    const double units = living / static_cast<double>(steps > 0 ? steps : 1);
    state.counters["units"] = benchmark::Counter(units);
    state.counters["time_per_unit"] = benchmark::Counter(
        units, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(WorldStep)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The yardstick: state.range(0) points spread over the same field, binned into a uniform grid and each
// one's nearest other point found by searching outwards ring by ring. A linear world step costs a fixed
// multiple of this at every size.
void GridNearestBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Field field = FieldFor(count);
    std::mt19937 random(1);
    std::vector<float> xs(static_cast<size_t>(count));
    std::vector<float> ys(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        xs[static_cast<size_t>(i)] = static_cast<float>(random() % field.width);
        ys[static_cast<size_t>(i)] = static_cast<float>(random() % field.height);
    }
    // About two points a cell.
    const float cell = std::sqrt(static_cast<float>(field.width) * static_cast<float>(field.height) * 2.0f /
                                 static_cast<float>(count));
    const int w = static_cast<int>(static_cast<float>(field.width) / cell) + 1;
    const int h = static_cast<int>(static_cast<float>(field.height) / cell) + 1;
    std::vector<int> start(static_cast<size_t>(w * h + 1));
    std::vector<int> order(static_cast<size_t>(count));
    auto cellOf = [&](int i) {
        return static_cast<int>(ys[static_cast<size_t>(i)] / cell) * w +
               static_cast<int>(xs[static_cast<size_t>(i)] / cell);
    };
    for (auto _ : state) {
        std::fill(start.begin(), start.end(), 0);
        for (int i = 0; i < count; ++i) {
            ++start[static_cast<size_t>(cellOf(i)) + 1];
        }
        for (size_t c = 1; c < start.size(); ++c) {
            start[c] += start[c - 1];
        }
        std::vector<int> next(start.begin(), start.end() - 1);
        for (int i = 0; i < count; ++i) {
            order[static_cast<size_t>(next[static_cast<size_t>(cellOf(i))]++)] = i;
        }
        long sum = 0;
        for (int i = 0; i < count; ++i) {
            const float x = xs[static_cast<size_t>(i)];
            const float y = ys[static_cast<size_t>(i)];
            const int qx = static_cast<int>(x / cell);
            const int qy = static_cast<int>(y / cell);
            float best = 1e30f;
            int nearest = -1;
            for (int r = 0; r < w + h; ++r) {
                for (int cy = std::max(qy - r, 0); cy <= std::min(qy + r, h - 1); ++cy) {
                    for (int cx = std::max(qx - r, 0); cx <= std::min(qx + r, w - 1); ++cx) {
                        if (cy != qy - r && cy != qy + r && cx != qx - r && cx != qx + r) {
                            continue;
                        }
                        const size_t c = static_cast<size_t>(cy * w + cx);
                        for (int k = start[c]; k < start[c + 1]; ++k) {
                            const int j = order[static_cast<size_t>(k)];
                            const float dx = xs[static_cast<size_t>(j)] - x;
                            const float dy = ys[static_cast<size_t>(j)] - y;
                            const float d2 = dx * dx + dy * dy;
                            if (j != i && d2 < best) {
                                best = d2;
                                nearest = j;
                            }
                        }
                    }
                }
                const float reach = static_cast<float>(r) * cell;
                if (nearest >= 0 && reach * reach > best) {
                    break;
                }
            }
            sum += nearest;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["points"] = benchmark::Counter(count);
    state.counters["time_per_point"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(GridNearestBaseline)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
