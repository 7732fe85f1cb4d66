// The play field of a mission: the stage's background and world layer with the world update inside,
// panned and zoomed through the game's scroll view and seen through an off-screen image; touches
// become god zaps, a long press opens the magnifier with the selection reticle, and a hidden debug
// mode creates units by touch.
#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"
#include "game/services/CScrollViewDelegate.h"

namespace eng {
class ClippingNode;
class DrawNode;
class Event;
class EventListenerTouchOneByOne;
class RenderTexture;
class Sprite;
class Touch;
} // namespace eng

namespace Verdania {

class CScrollView;
class CSelectReticule;
class CUnitBase;
class CUnitRender;

class CArena : public eng::Layer, public CScrollViewDelegate {
public:
    /// A finger held still this long (seconds) opens the magnifier; a shorter touch is a tap.
    static constexpr float kHoldToLoupe = 0.5f;
    /// Moves shorter than this (points, per step) do not restart the hold.
    static constexpr float kMoveSlop = 5.0f;
    /// The mission screen's scale of the arena layer; touches on the world divide by it.
    static constexpr float kArenaScale = 1.2f;

    /// A new autoreleased arena (touch listener registered, nothing built yet), or nullptr.
    static CArena* create();
    CArena();
    ~CArena() override;

    /// Registers the touch listener and zeroes the flags and timers; in debug mode the touch mode
    /// becomes create (1).
    bool init() override;
    /// Builds the stage's field: background, world update, scroll view, off-screen images, loupe,
    /// reticle and debug icon.
    void Prepare(int stage);
    /// One frame: moves the tap zaps, then (unless paused) steps the world with dt times the game
    /// speed, runs the magnifier and redraws the world image; ends touches once the stage is over.
    void update(float dt) override;

    /// Claims every touch; unless paused, starts a hold (and, in debug mode, the icon hold).
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    /// A move of kMoveSlop or more before the loupe opened restarts the hold.
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    /// Ends the touch as a zap (zap mode) or a creation (create mode); nothing while paused or when
    /// the touch began on the debug icon.
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    /// The host took the finger away: the hold and the loupe are cancelled.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event);
    /// Removes the touch listener; with true registers a fresh one.
    void TouchEventInForce(bool on);

    /// Records the zap a touch throws: the reticle's unit after a long press, else the tapped point.
    void ZapMode(eng::Touch* touch);
    /// Moves the tap zaps to the list the next world update tests, counting them as waiting.
    void CopyGodZaps();
    /// Debug: creates a unit of the chosen species at the touch (refused above 999 friends).
    void CreateMode(eng::Touch* touch);
    /// Points the reticle at a world point (only while the loupe is open) and picks the nearest
    /// seed, egg, plant or animal.
    void ReticleCheck(float x, float y);
    /// The magnifier step (zap mode only).
    void LoupeUpdate(float dt);
    /// Cancels the hold.
    void LoupeDeleteFlagOn();
    /// After a return from the background, rebuilds both off-screen images once.
    void ReturnToBackGround();
    /// Shows species row `row` on the debug icon.
    void DebugTouchSpriteChange(int row);
    /// Stage 3: the player has pinch-zoomed.
    bool GetPinchIn() const { return mbPinchIn; }

    /// A screen point (design points) as a world point.
    eng::Vec2 ScreenToWorld(const eng::Vec2& screen) const;
    /// The world zoom (the world layer's x scale).
    float GetWorldZoom() const;

    void scrollViewDidScroll(CScrollView*) override {}
    void scrollViewDidZoom(CScrollView*) override {}

    CUnitRender* mpUnitRender = nullptr;
    eng::Layer* mpWorld = nullptr;
    CScrollView* mpScrollView = nullptr;
    eng::EventListenerTouchOneByOne* mpTouchListener = nullptr;
    bool mbPinchIn = false;
    float mfPinchBaseScale = 0.0f;
    float mfWorldOffsetX = 0.0f;
    float mfScrollBaseY = 0.0f;
    int miStageNum = 0;
    eng::RenderTexture* mpLoupeTexture = nullptr;
    eng::RenderTexture* mpWorldTexture = nullptr;
    eng::Sprite* mpLoupeBack = nullptr;
    eng::Sprite* mpLoupeStencil = nullptr;
    eng::Sprite* mpLoupeFrame = nullptr;
    eng::ClippingNode* mpLoupeClip = nullptr;
    eng::Layer* mpLoupeContent = nullptr;
    eng::Vec2 mPointer[3];
    eng::DrawNode* mpPointerDraw = nullptr;
    bool mbSelectionShown = false;
    float mfLoupeTravel = 0.0f;
    eng::Vec2 mTouchStart;
    float mfScrollTravel = 0.0f;
    eng::Vec2 mLastWorldPos;
    bool mbTouchDown = false;
    float mfHoldTime = 0.0f;
    eng::Touch* mpTouch = nullptr;
    eng::Sprite* mpSelectMarker = nullptr;
    CSelectReticule* mpReticle = nullptr;
    eng::Sprite* mpModeIcon = nullptr;
    bool mbIconTouched = false;
    float mfIconHoldTime = 0.0f;
    int miDebugSpecies = 0;

private:
    // The loupe's parts hidden, the reticle and pointer cleared and the scroll view unlocked.
    void HideLoupe();
    // Draws the world layer into a target: shown for the pass, hidden again after it.
    void DrawWorldInto(eng::RenderTexture* target, float r, float g, float b);
    // (Re)creates the image the player sees the world through, and the loupe's image.
    void CreateWorldTexture();
    void CreateLoupeTexture();
    // The reticle's unit is held (counted) so a unit that leaves the world while selected cannot be
    // freed under the reticle; letting go hands the hold to the frame's autorelease pool.
    void HoldSelected(CUnitBase* unit);
    void ReleaseSelected();
    // Side of the debug icon's touch square: larger with the high-resolution set.
    float IconSquareSide() const;

    CUnitBase* mpHeldUnit = nullptr;
    eng::Size mWorldSize{800.0f, 600.0f};
};

} // namespace Verdania
