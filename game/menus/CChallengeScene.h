// The stage select: the paged list of the 50 stages, eight buttons on the right (the book, the
// opening, the three campaign stages, the ending, free mode, back to the title) and a panel that
// describes whatever is highlighted. Every choice takes two taps on the same button.
#pragma once

#include "game/services/Korvel_Scene.h"

namespace eng {
class Event;
class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class Ref;
class Sprite;
class Touch;
} // namespace eng

namespace Verdania {

class CChallengeScroll;
class CEndingOverlay;
class COpeningOverlay;

class CChallengeScene : public Korvel_Scene {
public:
    /// Menu button tags.
    enum MenuTag {
        kBookTag = 0,
        kOpeningTag = 1,
        kCampaign1Tag = 2,
        kCampaign2Tag = 3,
        kCampaign3Tag = 4,
        kEndingTag = 5,
        kFreeModeTag = 6,
        kBackTag = 7,
    };
    static constexpr int kButtonCount = 8;
    /// miSelectedButton when no menu button is highlighted, and when a stage of the list is.
    static constexpr int kNoButton = 8;
    static constexpr int kStageHighlighted = 9;

    /// A new autoreleased stage select, or null when the layer fails to initialise.
    static CChallengeScene* create();

    /// Clears the screen's flags, listens for touches and schedules the per-frame update.
    bool init() override;
    /// Builds the picture, the stage list, the description panel and the menu, then fades in.
    void Prepare();
    /// Turns pages, ends story overlays, takes a confirmed stage and shows the description.
    void update(float dt) override;
    /// True once the screen is done; getStep() says where the player goes.
    bool StepChallenge() const { return mbLeave; }
    /// Next flow state: 9 play a stage, 10 open the book, 5 back to the title.
    int getStep() const { return miNextStep; }
    /// The stage chosen, for getStep() 9.
    int getStageNumber() const { return miStageNumber; }
    /// Nothing to do before removal.
    void FinishChallenge() {}
    /// Plays the title music unless it or track 8 is already playing.
    void StartMusic();
    /// Builds the eight menu buttons with their locks.
    void MenuButtons();
    /// A menu button: the first tap highlights it, a second tap on it confirms.
    void Select_Menu(eng::Ref* item);
    /// Highlights a menu button (it pulses) and greys everything else.
    void Menu_Selecting(eng::MenuItemSprite* item);
    /// Acts on the confirmed menu button.
    void Change_Select();
    /// Marks the screen as done.
    void setMissionExitOn() { mbLeave = true; }
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch*, eng::Event*) {}
    /// A tap on no button clears every highlight.
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    /// The eight menu buttons at once: grey, white, back to 1.2 in 0.2 s, stop.
    void All_Dark_Draw();
    void All_Free_Draw();
    void All_Free_Scale();
    void All_Stop_Action();

    CChallengeScroll* GetScroll() const { return mpScroll; }
    eng::MenuItemSprite* GetButton(int tag) const {
        return tag >= 0 && tag < kButtonCount ? mapButtons[tag] : nullptr;
    }
    eng::Menu* GetMenu() const { return mpMenu; }
    eng::Label* GetDescription() const { return mpDescription; }
    /// The description panel's picture.
    eng::Sprite* GetPanel() const { return mpPanel; }
    int GetSelectedButton() const { return miSelectedButton; }
    COpeningOverlay* GetOpening() const { return mpOpening; }
    CEndingOverlay* GetEnding() const { return mpEnding; }

private:
    void LeaveSoon(int nextStep);
    void ResetButtons();
    void EndStory();

    bool mbLeave = false;
    bool mbOpeningShown = false;
    bool mbEndingShown = false;
    int miStageNumber = 0;
    int miNextStep = 0;
    int miSelectedButton = kNoButton;
    int miUnlockedCampaign = 1;
    float mfTextSize = 13.0f;
    float mfButtonScale = 1.2f;
    eng::Sprite* mapButtonPictures[kButtonCount] = {};
    eng::MenuItemSprite* mapButtons[kButtonCount] = {};
    eng::Menu* mpMenu = nullptr;
    eng::Sprite* mpBackground = nullptr;
    eng::Label* mpDescription = nullptr;
    eng::Sprite* mpPanel = nullptr;
    CChallengeScroll* mpScroll = nullptr;
    COpeningOverlay* mpOpening = nullptr;
    CEndingOverlay* mpEnding = nullptr;
    eng::LayerColor* mpFader = nullptr;
};

} // namespace Verdania
