// The logo splash.
#include "game/menus/CSplashScene.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "game/services/CMenuParts.h"
#include "game/services/CUtil.h"

namespace Verdania {

namespace {

// Plays the logos one after another on a single sprite, as a state machine that update() advances
// by counting frames. Prepare() must follow init() and sets up the fades and the remaining logos;
// each logo then passes through fade-in, wait, show, fade-out and gap. A tap only pushes the
// shared frame counter forward, so the fade-out still runs. When the logos are over, the sprite is
// removed and a flag tells the flow to go on.
const char* const kLogoFiles[CSplashScene::kLogoCount] = {
    "image/Logo_Korvel.png", "image/logo_verdania_black.png", "image/Logo_Brisk.png"};
constexpr float kFadeSeconds = 0.5f;
// A tap only cuts a logo short once it has been on screen this long.
constexpr float kTapAfterFrames = 15.0f;

} // namespace

CSplashScene::~CSplashScene() {
    // FinishSplash() may have released the fades already; the macro leaves null pointers behind,
    // so nothing is released twice.
    ENG_SAFE_RELEASE_NULL(mpFadeIn);
    ENG_SAFE_RELEASE_NULL(mpFadeOut);
}

CSplashScene* CSplashScene::create() {
    return CreateScreen<CSplashScene>();
}

bool CSplashScene::init() {
    if (!Korvel_Scene::init()) {
        return false;
    }
    for (eng::Rect& rect : maLogoRects) {
        rect = eng::Rect(0, 0, 960, 544);
    }
    mapLogoTextures[0] = CMenuParts::LoadTexture(kLogoFiles[0]);
    mpLogo = CMenuParts::PictureSprite(mapLogoTextures[0], maLogoRects[0]);
    const CUtil* util = getMyUtil();
    mpLogo->setPosition(util->mfCenterX, util->mfCenterY);
    mpLogo->setOpacity(0);
    addChild(mpLogo);
    return true;
}

void CSplashScene::Prepare() {
    miSplashState = kFadeIn;
    mbSplashDone = false;
    mfFrames = 0.0f;
    miShowFrames = 90;
    miFadeFrames = 30;
    miGapFrames = 30;
    CMenuParts::ListenTouches(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });
    // Dropping earlier fades first keeps a repeated call from leaking the references retained
    // below.
    ENG_SAFE_RELEASE_NULL(mpFadeIn);
    ENG_SAFE_RELEASE_NULL(mpFadeOut);
    mpFadeIn = eng::FadeIn::create(kFadeSeconds);
    // The same fade object runs again for every logo, so it needs a reference of its own to
    // outlive each run.
    mpFadeIn->retain();
    mpFadeOut = eng::FadeOut::create(kFadeSeconds);
    mpFadeOut->retain();
    for (int i = 1; i < kLogoCount; ++i) {
        mapLogoTextures[i] = CMenuParts::LoadTexture(kLogoFiles[i]);
    }
    miNextLogo = 1;
}

void CSplashScene::update(float) {
    mfFrames += 1.0f;
    switch (miSplashState) {
    case kFadeIn:
        if (mpLogo && mpFadeIn) {
            mpLogo->runAction(mpFadeIn);
        }
        mfFrames = 0.0f;
        miSplashState = kWait;
        break;
    case kWait:
        // The comparison is strict, so a limit of 30 takes 31 updates. One uncut logo lasts 1 + 31
        // + 91 + 31 + 31 = 185 updates.
        if (mfFrames > miFadeFrames) {
            mfFrames = 0.0f;
            miSplashState = kShow;
        }
        break;
    case kShow:
        if (mfFrames > miShowFrames) {
            mfFrames = 0.0f;
            if (mpLogo && mpFadeOut) {
                mpLogo->runAction(mpFadeOut);
            }
            miSplashState = kFadeOut;
        }
        break;
    case kFadeOut:
        if (mfFrames > miFadeFrames) {
            mfFrames = 0.0f;
            miSplashState = kGap;
        }
        break;
    case kGap:
        if (mfFrames > miGapFrames) {
            mfFrames = 0.0f;
            if (miNextLogo < kLogoCount) {
                // The fade-out is over by now, so the picture is exchanged while the sprite is
                // invisible.
                CMenuParts::ShowPicture(mpLogo, mapLogoTextures[miNextLogo], maLogoRects[miNextLogo]);
                ++miNextLogo;
                miSplashState = kFadeIn;
            } else {
                miSplashState = kFinished;
            }
        }
        break;
    case kFinished:
        // This state repeats on every later update, so the sprite is removed once and its pointer
        // cleared.
        if (mpLogo) {
            mpLogo->removeFromParent();
            mpLogo = nullptr;
        }
        mbSplashDone = true;
        break;
    default:
        break;
    }
}

bool CSplashScene::onTouchBegan(eng::Touch*, eng::Event*) {
    if (miSplashState == kShow && mfFrames > kTapAfterFrames) {
        // At frame 16 the counter becomes 106, past the limit of 90, so the next update starts the
        // fade-out.
        mfFrames += static_cast<float>(miShowFrames);
    }
    return true;
}

void CSplashScene::FinishSplash() {
    ENG_SAFE_RELEASE_NULL(mpFadeIn);
    ENG_SAFE_RELEASE_NULL(mpFadeOut);
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    for (eng::Texture2D*& texture : mapLogoTextures) {
        if (texture) {
            cache->removeTexture(texture);
            texture = nullptr;
        }
    }
}

} // namespace Verdania
