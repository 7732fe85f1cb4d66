// The app-level callbacks.
#include "game/app/AppDelegate.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/platform/FileUtils.h"
#include "game/app/VerdaniaApp.h"
#include "game/data/CSaveData.h"
#include "game/services/CUtil.h"

namespace Verdania {

namespace {

// The layout decisions use this fixed reference size rather than the device's frame size.
constexpr float kReferenceWidth = 1280.0f;
constexpr float kReferenceHeight = 800.0f;
constexpr float kDesignWidth = 960.0f;
constexpr float kDesignHeight = 544.0f;

bool gbPreferStandardImages = false;

} // namespace

void preferStandardImageSet(bool standard) {
    gbPreferStandardImages = standard;
}

GLContextAttrs initGLContextAttrs() {
    return GLContextAttrs{};
}

bool applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    // The director always owns its view; the host has already sized its frame to the window.
    eng::View* view = director->getOpenGLView();

    // With the reference size this is always fixed width: the visible width stays 960 and the visible
    // height follows the device's aspect ratio.
    const bool fixedHeight = static_cast<int>(kReferenceWidth / kReferenceHeight) > 1;
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                  fixedHeight ? eng::ResolutionPolicy::FIXED_HEIGHT
                                              : eng::ResolutionPolicy::FIXED_WIDTH);
    director->setAnimationInterval(1.0 / 60.0);

    int quality = 0;
    if (kReferenceWidth > 1200.0f && !gbPreferStandardImages) {
        director->setContentScaleFactor(2.0f);
        eng::FileUtils::getInstance()->setSearchResolutionsOrder({"imageHD"});
        quality = 1;
    } else {
        eng::FileUtils::getInstance()->setSearchResolutionsOrder({"imageSD"});
    }

    VerdaniaApp* app = VerdaniaApp::create();
    if (app == nullptr) {
        eng::log("applicationDidFinishLaunching: the root scene could not be built");
        return true;
    }
    app->setQuality(quality);
    director->runWithScene(app);
    return true;
}

void applicationDidEnterBackground() {
    CSaveData::SaveBackGround();
    eng::Director::getInstance()->stopAnimation();
    eng::logInfo("Stop Animation?");
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->pauseMusic();
    audio->pauseAllEffects();
    eng::logInfo("Simple Audio?");
    getMyUtil()->mbFromBackground = true;
    eng::logInfo("Get MyUtil?");
}

void applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->resumeMusic();
    audio->resumeAllEffects();
}

} // namespace Verdania
