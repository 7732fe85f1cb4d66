// The fuzz targets' shared helpers.
#include "tests/fuzz/FuzzSupport.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "game/app/CStageRun.h"
#include "game/data/CSaveData.h"
#include "game/data/CharPara.h"
#include "game/forest/CUnitCreate.h"
#include "game/services/CUtil.h"
#include "game/units/lifecycle/CUnitGrowthRules.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fuzz {

std::string Text(const uint8_t* data, size_t size) {
    // The explicit length keeps NUL bytes inside the string; the stage targets rely on this to
    // split their input at the first NUL.
    return std::string(reinterpret_cast<const char*>(data), size);
}

std::vector<std::string> Arguments(const uint8_t* data, size_t size) {
    // Starts with one open piece that bytes are appended to; each separator opens another. So
    // "a\n\nb" gives "a", "", "b", and a trailing separator leaves a last empty argument.
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0' || data[i] == '\n') {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    // Without this, empty input would yield one empty argument instead of none.
    if (size == 0) {
        args.clear();
    }
    return args;
}

void QuietLog() {
    // Never deleted, so the capture lives until the process ends; clearing it on each call keeps
    // its lines from piling up over many inputs.
    static eng::LogCapture* capture = new eng::LogCapture();
    capture->clear();
}

const std::string& BootHeadlessGame() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "verdania-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's inside `pattern` itself, so every later use sees the real
        // folder name.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        // The saves of the run stay in the scratch folder too.
        setenv("VERDANIA_WRITABLE_PATH", pattern.c_str(), 1);
        std::filesystem::create_directories(pattern + "/stage");
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setSearchPaths({pattern, VERDANIA_FUZZ_RESOURCES, VERDANIA_FUZZ_ASSETS});
        files->setSearchResolutionsOrder({"imageHD"});
        eng::Director* director = eng::Director::getInstance();
        director->getView().setFrameSize(eng::Size(1280, 800));
        director->getView().setDesignResolutionSize(960, 544, eng::ResolutionPolicy::FIXED_WIDTH);
        director->setContentScaleFactor(2.0f);
        eng::AudioEngine::setInstance(std::make_unique<eng::RecordingAudioEngine>());
        Verdania::CStageRun::StartUp();
        return pattern;
    }();
    return folder;
}

void WriteScratchFile(const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the cache is purged. Only the "stage" subfolder is created at boot.
    std::ofstream(BootHeadlessGame() + "/" + name, std::ios::binary | std::ios::trunc) << content;
    eng::FileUtils::getInstance()->purgeCachedEntries();
}

void RunWorld(int stage, int frames) {
    BootHeadlessGame();
    // Seed, clock and power are process-wide, so they are reset here to keep one input from
    // influencing the next.
    Verdania::CUtil::SeedRand(1);
    Verdania::CUtil::SetFixedClock(12, 0);
    Verdania::CSaveData::SetMoriPow(0);
    Verdania::CStageRun run;
    if (run.Begin(stage)) {
        for (int row = 0; row < Verdania::CharPara::kRowCount; ++row) {
            // Ten units to a line: row 23 stands at x = 80 + 3 * 70 = 290, y = 80 + 2 * 90 = 260.
            const float x = 80.0f + static_cast<float>(row % 10) * 70.0f;
            const float y = 80.0f + static_cast<float>(row / 10) * 90.0f;
            Verdania::CUnitBase* unit =
                Verdania::GetGLUnitCreate()->CreateUnit(Verdania::CharPara::FamilyKindOfRow(row), row, x, y);
            Verdania::CUnitGrowthRules::JoinKindList(unit);
        }
        for (int i = 0; i < frames; ++i) {
            run.StepFrame();
        }
    }
    // Runs even when Begin refused the stage.
    run.End();
    auto* audio = dynamic_cast<eng::RecordingAudioEngine*>(eng::AudioEngine::getInstance());
    // The recording engine outlives the run, so its calls would otherwise accumulate across
    // inputs.
    if (audio != nullptr) {
        audio->clearCalls();
    }
}

} // namespace fuzz
