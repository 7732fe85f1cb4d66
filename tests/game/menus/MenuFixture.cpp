// The headless stage for the menu screens.
#include "tests/game/menus/MenuFixture.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "game/data/CSaveData.h"
#include "game/data/CharPara.h"
#include "game/data/UIStringTable.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

#include <cstdlib>

namespace Verdania {

// Tests may call TearDown and then SetUp again in mid-test, as the splash tap test does for each
// row, so everything set here must bear being set twice.
void MenuFixture::SetUp() {
    mpLog = std::make_unique<eng::LogCapture>();
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    // A 16:10 screen: 960 x 600 visible, with a 28-point band below and above the 544-high content.
    director->getOpenGLView()->setFrameSize(eng::Size(1280, 800));
    // Fixed width scales by 1280 / 960 = 4/3, so 800 pixels of height give 600 points, and (600 -
    // 544) / 2 leaves the 28-point bands.
    director->getOpenGLView()->setDesignResolutionSize(960, 544, eng::ResolutionPolicy::FIXED_WIDTH);
    director->setContentScaleFactor(2.0f);
    eng::FileUtils::destroyInstance();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths({VERDANIA_BINARY_DIR "/resources", VERDANIA_SOURCE_DIR "/assets"});
    files->setSearchResolutionsOrder({"imageHD"});
    // Must be set before LoadSaveData below. The folder belongs to the fixture object, so a second
    // SetUp within one test finds the same folder again.
    setenv("VERDANIA_WRITABLE_PATH", (mFolder.path() + "save").c_str(), 1);

    auto audio = std::make_unique<eng::RecordingAudioEngine>();
    // Taken before the move empties the unique_ptr. Valid only while this engine stays installed,
    // which TearDown ends.
    mpAudio = audio.get();
    eng::AudioEngine::setInstance(std::move(audio));
    Korvel_SoundManager::ResetSoundEffectsNum();
    Korvel_SoundManager::BlockSoundFlag = false;
    Korvel_SoundManager::MusicNowPlaying = -1;

    // Read for every test: another test may have emptied or changed the table.
    InitmChar();
    getMyChar()->LoadParams();
    UIStringTable::Prepare();
    CSaveData::LoadSaveData(); // an empty folder: a new player's values
    // Follows the load because the language comes from the save; a language set by an earlier test
    // does not carry over.
    UIStringTable::Set_UILanguage(CSaveData::GetLagnguage());
    ReleasemUtil();
    InitmUtil();

    mpScene = eng::Scene::create();
    director->runWithScene(mpScene);
}

// The director lets go of the running scene before the services and caches are dropped, and the
// log capture goes last so it spans the whole teardown.
void MenuFixture::TearDown() {
    eng::Director::getInstance()->reset();
    eng::EventDispatcher::getInstance().removeAllEventListeners();
    ReleasemUtil();
    eng::AudioEngine::setInstance(nullptr);
    eng::SpriteFrameCache::destroyInstance();
    eng::TextureCache::destroyInstance();
    eng::FileUtils::destroyInstance();
    unsetenv("VERDANIA_WRITABLE_PATH");
    CSaveData::SetNowScene(0);
    mpLog.reset();
}

void MenuFixture::AddToScene(eng::Node* screen) {
    // A fatal assertion needs a void function, so it sits here and not in Show. It leaves only
    // this function: the test itself runs on with the null pointer.
    ASSERT_NE(screen, nullptr);
    mpScene->addChild(screen, 0);
}

void MenuFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Reset before the frame, so sounds from taps sent between two steps share the counters of
        // the frame before.
        Korvel_SoundManager::ResetSoundEffectsNum();
        eng::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
}

eng::Vec2 MenuFixture::CentreOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    // The middle in the node's own space, (99, 32) for a 198 x 64 node, carried through its
    // parents to the screen.
    return node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
}

void MenuFixture::TouchDown(const eng::Vec2& at, int id) {
    eng::EventDispatcher::getInstance().dispatchTouchesBegan({{id, at}});
}

void MenuFixture::TouchMove(const eng::Vec2& at, int id) {
    eng::EventDispatcher::getInstance().dispatchTouchesMoved({{id, at}});
}

void MenuFixture::TouchUp(const eng::Vec2& at, int id) {
    eng::EventDispatcher::getInstance().dispatchTouchesEnded({{id, at}});
}

void MenuFixture::TapAt(const eng::Vec2& at, int id) {
    // No frame runs between down and up; to hold a finger, call TouchDown, Step and TouchUp with
    // one id.
    TouchDown(at, id);
    TouchUp(at, id);
}

void MenuFixture::Tap(const eng::Node* node, int id) {
    ASSERT_NE(node, nullptr);
    // The centre is worked out at this moment, and a hidden or disabled node is still tapped.
    TapAt(CentreOf(node), id);
}

int MenuFixture::Played(int id, float pitch) const {
    const std::string file = Korvel_SoundManager::GetSoundEffectFile(id);
    int count = 0;
    for (const eng::AudioCall& call : mpAudio->calls()) {
        const bool match = call.op == eng::AudioCall::Op::PlayEffect && call.path == file;
        // The conditional binds last, so both tests must hold to add 1. Pitch is compared exactly,
        // without tolerance.
        count += match && (pitch < 0.0f || call.pitch == pitch) ? 1 : 0;
    }
    return count;
}

std::string MenuFixture::Music() const {
    // Asks the recorder, not MusicNowPlaying, so a test can check the file and the track number
    // separately.
    return mpAudio->currentMusic();
}

} // namespace Verdania
