// The heads-up display over the play field: the bottom bar with the play clock, the forest power and
// the mission, chart, book and give-up buttons; the dialogs behind them, the first advice of the
// tutorial stages, the enemy-warning banner and the clear and failure banners.
#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class Ref;
class Sprite;
class Texture2D;
class Touch;
} // namespace eng

namespace Verdania {

class CHUDTutorial;

class CHUD : public eng::Layer {
public:
    /// Every HUD picture is cut from this texture.
    static constexpr const char* kSystemTexture = "image/Combined1/system_gra.png";
    /// Button tags: the four bar buttons and the two give-up answers.
    static constexpr int kMissionTag = 1;
    static constexpr int kChartTag = 2;
    static constexpr int kBookTag = 3;
    static constexpr int kGiveUpTag = 4;
    static constexpr int kYesTag = 5;
    static constexpr int kNoTag = 6;
    /// Forest-power digits shown at most (9,999,999).
    static constexpr int kMoriPowDigits = 7;

    /// A new autoreleased HUD (touch listener registered and off, nothing built yet), or nullptr.
    static CHUD* create();
    ~CHUD() override;

    /// Clears every flag and registers the layer's touch listener, switched off.
    bool init() override;
    /// Builds the HUD for a stage: mission text id, tutorial layer, bar, buttons, clock, forest power,
    /// warning and result banners.
    void Prepare(int stage);
    /// Pauses, dims and opens the mission dialog (the start of every stage).
    void StartShowMission();
    /// Per-frame step while the stage runs: shows a new result banner once; unless busy, moves the
    /// warning banner and steps the tutorial.
    void update(float dt) override;
    /// Shows the play clock (frames at 60 a second) as hours, minutes and seconds, each capped at 99.
    void UpdateTimer(int64_t frames);
    /// Shows the current forest power.
    void UpdateMoriPower();
    /// Starts the enemy-warning banner from the right edge (a banner still moving starts over).
    void CreateWarning();
    /// Passes the stage-3 pinch flag to the tutorial.
    void SetPinchIn(bool pinch);
    /// The player confirmed give-up.
    bool getExit() const { return mbExit; }
    /// The player asked for the book.
    bool getExitToBook() const { return mbExitToBook; }
    /// Sets the give-up flag.
    void MissionExit() { mbExit = true; }
    /// Sets the book flag.
    void MissionExitToBook() { mbExitToBook = true; }
    /// Back from the book: both flags and busy cleared, the dimming fades out, touches off, play resumed.
    void TurnBackFromBook();

    /// The four bar buttons; ignored while busy.
    void CallBackMI(eng::Ref* item);
    /// The yes and no answers of the give-up dialog; a second answer while one is processed is ignored.
    void CallBackGiveUp(eng::Ref* item);
    /// Flips the game speed between 1 and 2 (no control is bound to it).
    void CallBackSpeedUp(eng::Ref* item);
    /// Flips the busy flag.
    void ChangeButtonDown() { mbBusy = !mbBusy; }

    /// The dialogs.
    void mission_open();
    void mission_close();
    void chart_open();
    void chart_close();
    void giveup_open();
    void giveup_close();
    void firstAdvice_open();
    void firstAdvice_close();
    void book_open();

    /// Claims every touch while the layer's touch is on: closes the dialog on screen once it has opened.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);

    /// The chart picture of a UI language ("image/Language_jp/chart_jp.png", ..._en, and the
    /// language-less "image/Language/chart.png" for any other language).
    static std::string ChartPicture(int language);
    /// The font of a UI language: the Japanese one for 0, the Latin one for any other.
    static std::string FontFor(int language);

    CHUDTutorial* mpTutorial = nullptr;
    int miStageNum = 0;
    bool mbExit = false;
    bool mbExitToBook = false;
    eng::Sprite* mpBar = nullptr;
    eng::Texture2D* mpSystemTexture = nullptr; // retained
    eng::LayerColor* mpDimLayer = nullptr;
    bool mbWarningActive = false;
    int miWarningFrames = 0;
    eng::Rect mWarningRectA;
    eng::Rect mWarningRectB;
    eng::Sprite* mpWarning = nullptr;
    bool mbResultShown = false;
    eng::Sprite* mpFailBanner = nullptr;
    eng::Sprite* mpClearBanner = nullptr;
    eng::Sprite* mapMoriPowDigits[kMoriPowDigits] = {};
    eng::Sprite* mpMoriPowIcon = nullptr;
    eng::Sprite* mapClockDigits[6] = {};
    eng::Sprite* mapClockSeparators[2] = {};
    eng::Sprite* mpClockLabel = nullptr;
    eng::Menu* mpButtonMenu = nullptr;
    eng::Sprite* mpMissionSprite = nullptr;
    eng::Sprite* mpChartSprite = nullptr;
    eng::Sprite* mpGiveUpTitle = nullptr;
    eng::MenuItemSprite* mpGiveUpYes = nullptr;
    eng::MenuItemSprite* mpGiveUpNo = nullptr;
    eng::Menu* mpGiveUpMenu = nullptr;
    std::string mFontName;
    eng::Label* mpMissionLabel = nullptr;
    eng::Label* mpAdviceLabel = nullptr;
    bool mbBusy = false;
    bool mbGiveUpPressed = false;
    bool mbMissionOpen = false;
    bool mbChartOpen = false;
    bool mbAdviceOpen = false;

private:
    void InitTimer();
    void InitMoriPower();
    // Shows v (0 .. 9,999,999) on the last digits and moves the icon to the left of the first.
    void AddMoriPowerDigitQuads(int v);
    void UpdateWarning(float dt);
    // The result banner of the result just reached: sound, grow, busy, balloons away.
    void ShowResult(eng::Sprite* banner, int sound);
    // Fades the dimming to an opacity; a fade still running is dropped so the last one asked wins.
    void DimTo(float seconds, uint8_t opacity);
    // The layer's own touch listener on or off (on while a dialog waits for a tap).
    void SetTouch(bool on);
    // A dialog closed: not busy, the dimming fades out, touches off, the stage runs again.
    void ResumePlay(float fadeSeconds);
    // A dialog title or picture added at `at`, growing from nothing to `scale`.
    eng::Sprite* GrowIn(eng::Sprite* sprite, const eng::Vec2& at, float seconds, float scale);
    // A centred dialog text of the UI texts in the HUD's font, or null.
    eng::Label* DialogText(int textId, float size, const eng::Vec2& at);
    static void RemoveText(eng::Label*& label);
    // A dialog title or picture shrinks away and leaves the HUD.
    static void ShrinkAway(eng::Node* node, float seconds);
    eng::Sprite* Picture(const eng::Rect& rect) const;

    eng::EventListenerTouchOneByOne* mpTouchListener = nullptr; // retained
    int miShownMoriPow = -1;
};

} // namespace Verdania
