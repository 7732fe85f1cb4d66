// The shared headless world for simulation tests.
#include "WorldFixture.h"

#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "game/data/CLoadStage.h"
#include "game/data/CharPara.h"
#include "game/forest/CUnitCreate.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/world/CGodZap.h"
#include "game/world/CUnitList.h"

#include <fstream>
#include <memory>
#include <unistd.h>

namespace Verdania {

namespace {

// The lists and class-wide tables are made once per process, like at the game's start-up; a shared
// state made anew by another test gets the same lists registered again. The species table is read
// again for every test, since another test may have emptied or changed it.
void StartUp() {
    InitmChar();
    getMyChar()->LoadParams();
    if (getMyUtil()->mpSeedList == nullptr) {
        GetGLUnitCreate()->CreateUnitLists();
    }
}

// Creates missing parent directories and replaces any earlier file. Empty text is written as
// "0\n", so the file is never empty.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << (text.empty() ? std::string("0\n") : text);
}

} // namespace

void WorldFixture::SetUp() {
    mStageRoot = std::filesystem::temp_directory_path() /
                 ("verdania-world-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(mStageRoot);
    std::filesystem::create_directories(mStageRoot);

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths({mStageRoot.string(), std::string(VERDANIA_BINARY_DIR) + "/resources/imageHD",
                           std::string(VERDANIA_BINARY_DIR) + "/resources",
                           std::string(VERDANIA_SOURCE_DIR) + "/assets"});
    files->purgeCachedEntries();

    StartUp();
    CUtil& u = util();
    u.init();
    u.ReleaseAllLists();
    u.mpOffList->Destroy();
    CUtil::SeedRand(kDefaultSeed);
    CUtil::SetFixedClock(kDefaultHour, kDefaultWeekday);
    auto audio = std::make_unique<eng::RecordingAudioEngine>();
    mpAudio = audio.get();
    eng::AudioEngine::setInstance(std::move(audio));
    Korvel_SoundManager::ResetSoundEffectsNum();
    Korvel_SoundManager::BlockSoundFlag = false;
    mfTimerRest = 0.0f;
}

void WorldFixture::TearDown() {
    CUtil& u = util();
    // The world layer frees every unit with it: the lists must let go first.
    u.ReleaseAllLists();
    u.mpOffList->Destroy();
    // The zaps are deleted by hand, and each vector is cleared afterwards so that no dangling
    // pointer reaches the next test.
    for (CGodZap* zap : u.mvZaps) {
        delete zap;
    }
    u.mvZaps.clear();
    for (CGodZap* zap : u.mvZapRequests) {
        delete zap;
    }
    u.mvZapRequests.clear();
    // Gives back the reference BuildWorld took; the pool is drained next, while the stage files
    // still exist.
    ENG_SAFE_RELEASE_NULL(mpWorld);
    eng::AutoreleasePool::instance().clear();
    u.setTargetNode(nullptr);
    CUtil::SetClockProvider({});
    CUtil::ResetRand();
    std::filesystem::remove_all(mStageRoot);
}

// Writes the stage files and sets the stage number before creating the world. A previous world is
// released first. The fixture keeps the reference, so callers must not release the result, which
// is null if creation fails.
CUnitRender* WorldFixture::BuildWorld(const std::string& scheduleText, const std::string& startsText,
                                      int stage) {
    WriteStageFiles(scheduleText, startsText, stage);
    ENG_SAFE_RELEASE_NULL(mpWorld);
    CLoadStage::SetStageNum(stage);
    mpWorld = CUnitRender::create();
    if (mpWorld != nullptr) {
        // Without this reference, the pool clearing at the end of StepSeconds could free the world
        // between steps.
        mpWorld->retain();
        mpWorld->miStage = stage;
    }
    return mpWorld;
}

void WorldFixture::WriteStageFiles(const std::string& scheduleText, const std::string& startsText,
                                   int stage) {
    WriteFile(mStageRoot / "stage" / ("stage" + std::to_string(stage) + ".dat"), scheduleText);
    WriteFile(mStageRoot / "stage" / ("stage_s" + std::to_string(stage) + ".dat"), startsText);
    eng::FileUtils::getInstance()->purgeCachedEntries();
}

// Lists effect paths in call order, repeats included, and skips other audio calls.
std::vector<std::string> WorldFixture::PlayedEffects() const {
    std::vector<std::string> played;
    for (const eng::AudioCall& call : mpAudio->calls()) {
        if (call.op == eng::AudioCall::Op::PlayEffect) {
            played.push_back(call.path);
        }
    }
    return played;
}

void WorldFixture::StepTicks(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        StepSeconds(1.0f / 60.0f);
    }
}

void WorldFixture::StepSeconds(float dt) {
    CUtil& u = util();
    // The play clock counts whole ticks; the fraction carries to the next step.
    mfTimerRest += dt * 60.0f * u.mfGameSpeed;
    // The small allowance keeps a sum such as 0.99999 from truncating to 0; the remainder may then
    // dip just below zero and evens out later. At speed 1, two steps of 0.025 s add 1.5 ticks
    // each: the first counts 1 and carries 0.5, the second counts 2.
    int whole = static_cast<int>(mfTimerRest + 1e-4f);
    mfTimerRest -= static_cast<float>(whole);
    u.miTimer += whole;
    Korvel_SoundManager::ResetSoundEffectsNum();
    // The timer has already advanced when the world updates, and both use the same game speed.
    if (mpWorld != nullptr) {
        mpWorld->update(dt * u.mfGameSpeed);
    }
    eng::AutoreleasePool::instance().clear();
}

} // namespace Verdania
