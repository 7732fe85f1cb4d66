// The stage list of the stage select: the 50 stage buttons on seven pages of eight, one page in view,
// turned by a vertical flick. A stage is chosen with two taps on the same unlocked button.
#pragma once

#include "engine/scene/Layer.h"
#include "game/services/CScrollViewDelegate.h"

namespace eng {
class Menu;
class MenuItemSprite;
class Ref;
} // namespace eng

namespace Verdania {

class CScrollView;

class CChallengeScroll : public eng::Layer, public CScrollViewDelegate {
public:
    static constexpr int kStageCount = 50;
    static constexpr int kPageCount = 7;
    static constexpr int kStagesPerPage = 8;
    /// Direction given for the move that brings the first page in when the screen opens.
    static constexpr int kOpeningMove = 1000;

    /// A new autoreleased, empty list (ScrollInit builds it), or null when the layer fails.
    static CChallengeScroll* create();

    /// The empty layer; the pages come with ScrollInit().
    bool init() override { return eng::Layer::init(); }
    /// Builds the 50 buttons, the pages, the flick catcher, and brings the first page in.
    void ScrollInit();
    /// Turns the page when the flick catcher has seen a flick and let go of the finger.
    void update(float dt) override;
    /// Moves the pages: direction >= 0 brings the next page up into view, < 0 the previous one down,
    /// 0 nothing. The buttons and the flick catcher rest until 0.2 s after the move.
    void ScrollMenuItems(int direction);
    /// A stage button: the first tap highlights it, a second tap on the highlighted one confirms it.
    void buttonCallback(eng::Ref* item);
    /// True once a stage has been confirmed.
    bool StepEnd() const { return mbStepEnd; }
    /// The confirmed stage (0 before).
    int getStageNumber() const { return miStageNumber; }
    /// The highlighted stage (0 none, -1 before anything was tapped).
    int getStageNumberFlag() const { return miStageNumberFlag; }
    /// Nothing highlighted: the description goes back to the hint.
    void resetStageNumberFlag();
    /// Disables every page.
    void forbitButtonDown();
    /// Enables every page.
    void leaveButtonDown();
    /// Flips between buttons on (flick catcher free) and off (flick catcher locked); turning on
    /// also enables every page.
    void changeMenuEnable();
    /// The sound of the pages arriving.
    void StartEffectSounds();
    /// Every stage button scales to 1.8 in 0.2 s.
    void All_Scale_Free();
    /// Every stage button turns white.
    void All_Draw_Free();
    /// Every stage button turns grey.
    void All_Draw_Dark();
    /// Every stage button stops its actions.
    void All_Stop_Action();
    /// Every stage button stops, turns grey and is set to scale 1.8.
    void DarkenAll();
    /// Every stage button is set to scale 1.8 at once.
    void RestScale();

    void scrollViewDidScroll(CScrollView*) override {}
    void scrollViewDidZoom(CScrollView*) override {}

    int GetCurrentPage() const { return miCurrentPage; }
    bool AreButtonsOn() const { return mbButtonsOn; }
    eng::MenuItemSprite* GetStageButton(int stage) const;
    eng::Menu* GetPage(int page) const { return mapPages[page]; }
    CScrollView* GetFlickView() const { return mpFlickView; }
    /// Y of the page in view, in the list.
    float GetCentreY() const { return mfCentreY; }

private:
    void MovePage(int page, float y, float seconds);
    static int Wrap(int page) { return (page + kPageCount) % kPageCount; }

    eng::MenuItemSprite* mapStageButtons[kStageCount] = {};
    eng::Menu* mapPages[kPageCount] = {};
    int miPageCount = kPageCount;
    int miCurrentPage = kPageCount - 1;
    bool mbButtonsOn = true;
    int miUnlocked = 1;
    int miStageNumberFlag = -1;
    int miStageNumber = 0;
    bool mbStepEnd = false;
    CScrollView* mpFlickView = nullptr;
    float mfFlick = 0.0f;
    float mfPageX = 0.0f;
    float mfTopY = 0.0f;
    float mfCentreY = 0.0f;
    float mfBottomY = 0.0f;
};

} // namespace Verdania
