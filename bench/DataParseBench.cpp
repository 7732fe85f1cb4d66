// Reading the game's authored data: the species table at start-up and a stage's two files when a
// mission begins.
#include "engine/platform/FileUtils.h"
#include "game/data/CLoadStage.h"
#include "game/data/CharPara.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string AuthoredText(const std::string& name) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths({VERDANIA_SOURCE_DIR "/assets"});
    return files->getStringFromFile(name);
}

void SpeciesTableParse(benchmark::State& state) {
    const std::string text = AuthoredText(Verdania::CharPara::kFileName);
    Verdania::CharPara table;
    for (auto _ : state) {
        table.LoadParamsFromText(text, Verdania::CharPara::kFileName);
        benchmark::DoNotOptimize(table.GetRow(49).miChance);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(SpeciesTableParse);

// Stage 55's schedule is the longest and stage 44's starting table the largest.
void StageFilesParse(benchmark::State& state) {
    const std::string schedule = AuthoredText("stage/stage55.dat");
    const std::string starts = AuthoredText("stage/stage_s44.dat");
    Verdania::CLoadStage* reader = Verdania::CLoadStage::create();
    reader->retain();
    for (auto _ : state) {
        reader->LoadEnemyDataFromText(schedule, "stage/stage55.dat");
        reader->LoadInitialPositionDataFromText(starts, "stage_s44.dat");
        benchmark::DoNotOptimize(reader->miEnemyCount + reader->miInitCount);
    }
    reader->release();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(schedule.size() + starts.size()));
}
BENCHMARK(StageFilesParse);

} // namespace
