// Stand-in logo splash.
#include "game/menus/CSplashScene.h"

namespace Verdania {

CSplashScene* CSplashScene::create() {
    return CreateScreen<CSplashScene>();
}

void CSplashScene::Prepare() {
    ++miPrepareCount;
    mfElapsed = 0.0f;
}

void CSplashScene::update(float dt) {
    ++miUpdateCount;
    mfElapsed += dt;
    if (miStepAnswer == 0 && mfElapsed >= mfLogoSeconds) {
        miStepAnswer = 1;
    }
}

void CSplashScene::FinishSplash() {
    ++miFinishCount;
}

} // namespace Verdania
