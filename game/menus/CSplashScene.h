// The logo splash shown while the game starts: three logos, each fading in, showing and fading out,
// one after another. A tap during a logo's display cuts it short.
#pragma once

#include "engine/base/Types.h"
#include "game/services/Korvel_Scene.h"

namespace eng {
class Action;
class Event;
class Sprite;
class Texture2D;
class Touch;
} // namespace eng

namespace Verdania {

class CSplashScene : public Korvel_Scene {
public:
    /// Logos shown, in order.
    static constexpr int kLogoCount = 3;
    /// Splash states of miSplashState.
    enum SplashState { kFinished = 0, kFadeIn = 1, kWait = 2, kShow = 3, kFadeOut = 4, kGap = 5 };

    ~CSplashScene() override;

    /// A new autoreleased splash, or null when the layer fails to initialise.
    static CSplashScene* create();

    /// Loads the first logo and places it, invisible, at the screen centre.
    bool init() override;
    /// Starts the logo sequence (called once after the flow adds the splash) and listens for taps.
    void Prepare();
    /// One step of the logo sequence; the screen flow calls it itself each frame, the splash schedules
    /// nothing. Every call counts one frame whatever dt is.
    void update(float dt) override;
    /// True once every logo has been shown.
    bool StepSplash() const { return mbSplashDone; }
    /// Lets go of the fades and drops the logo pictures from the texture cache.
    void FinishSplash();
    /// A tap during a logo's display, once 15 frames of it have passed, ends the display.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    /// Nothing to tear down beyond FinishSplash.
    void Destroy() override {}

    int GetSplashState() const { return miSplashState; }
    /// The logo on screen (null once the logos are over).
    eng::Sprite* GetLogo() const { return mpLogo; }
    /// Index of the logo on screen, 0-2 (2 also after the last one).
    int GetLogoIndex() const { return miNextLogo - 1; }

private:
    eng::Texture2D* mapLogoTextures[kLogoCount] = {};
    eng::Rect maLogoRects[kLogoCount];
    eng::Sprite* mpLogo = nullptr;
    int miSplashState = kFadeIn;
    float mfFrames = 0.0f;
    int miShowFrames = 90;
    int miFadeFrames = 30;
    int miGapFrames = 30;
    int miNextLogo = 1;
    eng::Action* mpFadeIn = nullptr;  // retained for the screen's life
    eng::Action* mpFadeOut = nullptr; // retained for the screen's life
    bool mbSplashDone = false;
};

} // namespace Verdania
