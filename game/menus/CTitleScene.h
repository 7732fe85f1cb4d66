// The title screen: the title picture with start, credits and help buttons, a language button, a
// bouncing banner that switches the music, the help and credits overlays, and the hidden corner
// sequence that switches the play field's debug mode.
#pragma once

#include "game/services/Korvel_Scene.h"

namespace eng {
class Event;
class LayerColor;
class Menu;
class MenuItemSprite;
class Ref;
class Sprite;
class Touch;
} // namespace eng

namespace Verdania {

class CCreditOverlay;
class CHelpOverlay;

class CTitleScene : public Korvel_Scene {
public:
    /// Button tags.
    enum ButtonTag { kStartTag = 1, kCreditsTag = 2, kHelpTag = 3, kLanguageTag = 4 };
    /// Music tracks the banner switches between.
    static constexpr int kTitleMusic = 0;
    static constexpr int kOtherMusic = 8;

    /// A new autoreleased title screen, or null when the layer fails to initialise.
    static CTitleScene* create();

    /// Clears the screen's flags, listens for touches and schedules the per-frame update.
    bool init() override;
    /// Builds the picture, the banner, the buttons and the language button, then fades in.
    void Prepare();
    /// Removes an overlay that reports its end and counts a frame.
    void update(float dt) override;
    /// True once the player leaves for the stage select.
    bool StepTitle() const { return mbStepTitle; }
    /// Nothing to do before removal.
    void FinishTitle() {}
    /// Nothing to tear down.
    void Destroy() override {}
    /// The corner sequence.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);

    /// A button was pressed: the menus wait while the button grows and shrinks, then it acts.
    void CallBackBtns(eng::Ref* item);
    /// The press sound of a button (23 for the language button, 6 for the others).
    void CallBackSound(int tag);
    /// What a button does once its press has shown.
    void CallBackOpens(int tag);
    /// The banner: switches between the title music and track 8, at most once every 60 frames.
    void CallBackMusic();
    /// Switches between Japanese and English and remembers the choice.
    void CallBackLanguage();
    /// Marks the title as left.
    void CallBackTitleExitOn() { mbStepTitle = true; }

    bool IsHelpShown() const { return mbHelpShown; }
    bool IsCreditsShown() const { return mbCreditsShown; }
    CHelpOverlay* GetHelp() const { return mpHelp; }
    CCreditOverlay* GetCredits() const { return mpCredits; }
    int GetCornerState() const { return miCornerState; }
    eng::Menu* GetButtonMenu() const { return mpButtonMenu; }
    eng::Menu* GetLanguageMenu() const { return mpLanguageMenu; }
    eng::Menu* GetBannerMenu() const { return mpBannerMenu; }
    eng::Sprite* GetBanner() const { return mpBanner; }
    eng::Sprite* GetLanguageIcon() const { return mpLanguageIcon; }

private:
    void EnableMenus(bool enabled);
    void ShowLanguage();
    bool CornerTouched(int corner, float x, float y) const;

    bool mbStepTitle = false;
    bool mbHelpShown = false;
    bool mbCreditsShown = false;
    CHelpOverlay* mpHelp = nullptr;
    CCreditOverlay* mpCredits = nullptr;
    int miFrameCount = 0;
    int miCornerState = 0;
    bool mbCornerTopLeft = false;
    bool mbCornerBottomRight = false;
    bool mbCornerBottomLeft = false;
    bool mbCornerTopRight = false;
    eng::Sprite* mpTitlePicture = nullptr;
    eng::LayerColor* mpFader = nullptr;
    eng::LayerColor* mpBand = nullptr;
    eng::Sprite* mpBanner = nullptr;
    eng::Menu* mpBannerMenu = nullptr;
    eng::Menu* mpButtonMenu = nullptr;
    eng::Sprite* mpLanguageIcon = nullptr;
    eng::Menu* mpLanguageMenu = nullptr;
};

} // namespace Verdania
