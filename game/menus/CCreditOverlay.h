// The title's credits: a tall picture that scrolls by itself, follows the finger when dragged, glides
// on after a fling and wraps around; a close button ends it.
#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

namespace eng {
class Event;
class Menu;
class MenuItemSprite;
class Sprite;
class Texture2D;
class Touch;
} // namespace eng

namespace Verdania {

class CCreditOverlay : public eng::Layer {
public:
    /// Height of the credits picture in texels: the two windows wrap through it.
    static constexpr float kPictureHeight = 2048.0f;

    /// A new autoreleased credits overlay, or null when the layer fails to initialise.
    static CCreditOverlay* create();

    /// Listens for touches and schedules the scrolling.
    bool init() override;
    /// Builds the two windows onto the picture of the UI language and the close button.
    void Prepare();
    /// Scrolls one texel per frame while no finger holds the picture, glides, wraps the windows.
    void update(float dt) override;
    /// Slows a glide: the speed shrinks by 1.5 and one texel per frame until it stops.
    void Deceleration();
    /// The close button: a sound, the button grows, then the overlay reports its end.
    void CreditEnd();
    /// True once the close button has done its work; the title then removes the overlay.
    bool StepCredit() const { return mbCreditsDone; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    /// Texture rectangle of the upper window (A) and the lower one (B).
    const eng::Rect& GetRectA() const { return mRectA; }
    const eng::Rect& GetRectB() const { return mRectB; }
    float GetScrollSpeed() const { return mfScrollSpeed; }
    eng::MenuItemSprite* GetCloseButton() const { return mpCloseButton; }

private:
    void MoveWindows(float texels);
    // A finger left: the count goes down, and the picture scrolls by itself again once none is left.
    void ReleaseTouch();
    void WrapWindows();

    eng::Texture2D* mpTexture = nullptr;
    eng::Sprite* mpSpriteA = nullptr;
    eng::Sprite* mpSpriteB = nullptr;
    eng::Rect mRectA;
    eng::Rect mRectB;
    bool mbAutoScroll = true;
    float mfScrollSpeed = 0.0f;
    int miTouches = 0;
    eng::MenuItemSprite* mpCloseButton = nullptr;
    eng::Menu* mpCloseMenu = nullptr;
    bool mbCreditsDone = false;
};

} // namespace Verdania
