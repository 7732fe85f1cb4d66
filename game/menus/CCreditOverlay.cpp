// The scrolling credits.
#include "game/menus/CCreditOverlay.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/data/UIStringTable.h"
#include "game/services/CMenuParts.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

#include <algorithm>

namespace Verdania {

namespace {

// Scrolls a tall picture through two stacked windows, each a sprite showing a 272-texel strip of
// one texture. The touch handlers and update() share the two texture rectangles, the speed and the
// automatic-scroll flag: a drag moves the rectangles and leaves a speed behind, then update()
// slows that speed, wraps the rectangles and hands them to the sprites. Prepare() has to run
// before the first update, because init() schedules updates while the sprites are still null.
// Closing ends in a flag that the title polls.
constexpr float kWindowHeight = 272.0f;
constexpr int kCloseSound = 6;
constexpr int kCloseMenuZ = 50;
constexpr float kCloseScale = 1.6f;

} // namespace

CCreditOverlay* CCreditOverlay::create() {
    return eng::create<CCreditOverlay>(&CCreditOverlay::init);
}

bool CCreditOverlay::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    CMenuParts::ListenTouches(
        this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); });
    scheduleUpdate();
    return true;
}

void CCreditOverlay::Prepare() {
    const std::string suffix = CMenuParts::LanguageSuffix(UIStringTable::Get_UILanguage());
    mpTexture = CMenuParts::LoadTexture("image/Language" + suffix + "/CREDITS.png");
    const CUtil* util = getMyUtil();
    mRectA = eng::Rect(0, 0, 960, kWindowHeight);
    mRectB = eng::Rect(0, kWindowHeight, 960, kWindowHeight);
    mpSpriteA = CMenuParts::PictureSprite(mpTexture, mRectA);
    // The sprite centres lie 136 above and 136 below the screen centre, 272 apart, so the two
    // strips meet and together cover a height of 544.
    mpSpriteA->setPosition(util->mfCenterX, util->mfCenterY + kWindowHeight / 2.0f);
    addChild(mpSpriteA);
    mpSpriteB = CMenuParts::PictureSprite(mpTexture, mRectB);
    mpSpriteB->setPosition(util->mfCenterX, util->mfCenterY - kWindowHeight / 2.0f);
    addChild(mpSpriteB);

    eng::Texture2D* buttons = CMenuParts::LoadTexture("image/Combined1/gamemenu2.png");
    mpCloseButton =
        CMenuParts::PictureButton(buttons, eng::Rect(0, 336, 60, 33), [this](eng::Ref*) { CreditEnd(); });
    // The picture is a small menu button; over the whole-screen credits it is the only way out, so it
    // is drawn larger, a comfortable finger's size.
    mpCloseButton->setScale(kCloseScale);
    mpCloseMenu = eng::Menu::createWithArray({mpCloseButton});
    const eng::Size windowB = mpSpriteB->getContentSize();
    // With a window of 960 by 272 the menu lands 420 left of and 239 below the centre. The button,
    // scaled to 96 by 52.8, then stays inside the lower left corner at 480 and 272.
    mpCloseMenu->setPosition(util->mfCenterX + 60.0f - windowB.width / 2.0f,
                             util->mfCenterY + 33.0f - windowB.height);
    addChild(mpCloseMenu, kCloseMenuZ);

    mbAutoScroll = true;
    mfScrollSpeed = 0.0f;
    miTouches = 0;
    mbCreditsDone = false;
}

void CCreditOverlay::MoveWindows(float texels) {
    mRectA.origin.y += texels;
    mRectB.origin.y += texels;
}

// Works in frames and ignores the elapsed time, so the scroll rate follows the frame rate.
// Wrapping comes after both moves, so a rectangle that ran past an end is corrected before it is
// shown.
void CCreditOverlay::update(float) {
    if (mbAutoScroll) {
        MoveWindows(1.0f);
    }
    Deceleration();
    WrapWindows();
    CMenuParts::ShowPicture(mpSpriteA, nullptr, mRectA);
    CMenuParts::ShowPicture(mpSpriteB, nullptr, mRectB);
    mbAutoScroll = true;
}

void CCreditOverlay::WrapWindows() {
    // The two windows show consecutive strips of the picture; when the lower one runs off an end it
    // jumps to the other end, and the upper one follows it so the strips stay joined.
    if (mfScrollSpeed > 0.0f) {
        // A positive speed moves the windows up the texture. At -273 the lower window jumps to
        // 2047; the upper one, already at 1775, is exactly one strip above it.
        if (mRectB.origin.y < -mRectB.size.height) {
            mRectB.origin.y += mRectB.size.height + kPictureHeight;
        }
        if (mRectB.origin.y < 0.0f) {
            mRectA.origin.y = mRectB.origin.y + kPictureHeight;
        }
    } else {
        // This branch also serves plain automatic scrolling, where the speed is 0. At 2049 the
        // lower window jumps to -272 while the upper one runs on from 1777; once the lower one
        // reaches 1, the upper one is set to -271 and follows it again.
        if (mRectB.origin.y > 0.0f) {
            mRectA.origin.y = mRectB.origin.y - mRectA.size.height;
        }
        if (mRectB.origin.y > kPictureHeight) {
            mRectB.origin.y = -mRectB.size.height;
        }
    }
}

void CCreditOverlay::Deceleration() {
    if (mfScrollSpeed < 0.0f) {
        // The clamp keeps the speed from changing sign: -30 becomes -19, while -1 would become
        // about 0.33 and is held at 0.
        mfScrollSpeed = std::min(0.0f, mfScrollSpeed / 1.5f + 1.0f);
    } else if (mfScrollSpeed > 0.0f) {
        mfScrollSpeed = std::max(0.0f, mfScrollSpeed / 1.5f - 1.0f);
    }
    MoveWindows(-mfScrollSpeed);
}

void CCreditOverlay::CreditEnd() {
    if (mpCloseMenu) {
        mpCloseMenu->setEnabled(false);
    }
    Korvel_SoundManager::PlaySound(kCloseSound);
    // The growth multiplies the existing scale, 1.6 to 3.2. The flag is set only after it, so the
    // title keeps the overlay until the button has finished.
    mpCloseButton->runAction(eng::Sequence::create(eng::ScaleBy::create(0.1f, 2.0f),
                                                   eng::CallFunc::create([this] { mbCreditsDone = true; })));
}

bool CCreditOverlay::onTouchBegan(eng::Touch*, eng::Event*) {
    ++miTouches;
    mbAutoScroll = false;
    return true;
}

void CCreditOverlay::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (mbAutoScroll) {
        miTouches = 0;
    }
    mfScrollSpeed = 0.0f;
    // With two or more touches counted the speed stays at the zero just set, so the move neither
    // drags the picture nor leaves a glide.
    if (miTouches < 2) {
        // The picture follows the finger: a finger moving up moves the windows down the texture.
        mfScrollSpeed = touch->getPreviousLocation().y - touch->getLocation().y;
        MoveWindows(-mfScrollSpeed);
    }
}

void CCreditOverlay::onTouchEnded(eng::Touch*, eng::Event*) {
    // The speed of the last step stays, so a fling glides on through Deceleration().
    ReleaseTouch();
}

void CCreditOverlay::onTouchCancelled(eng::Touch*, eng::Event*) {
    ReleaseTouch();
}

void CCreditOverlay::ReleaseTouch() {
    if (mbAutoScroll) {
        miTouches = 0;
    } else if (--miTouches <= 0) {
        // Clamping at zero keeps a release without a counted touch from making the next count
        // start below zero.
        miTouches = 0;
        mbAutoScroll = true;
    }
}

} // namespace Verdania
