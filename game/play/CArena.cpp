// The play field: building a stage's field, the per-frame world step and world image, touches, zaps,
// the magnifier and the debug create mode.
#include "game/play/CArena.h"

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/data/CLoadStage.h"
#include "game/forest/CUnitCreate.h"
#include "game/forest/CUnitRender.h"
#include "game/services/CScrollView.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/world/CGodZap.h"
#include "game/world/CSelectReticule.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Verdania {

namespace {

constexpr const char* kLoupeBackFile = "image/lupemask_128_back.png";
constexpr const char* kLoupeMaskFile = "image/lupemask_128.png";
constexpr const char* kLoupeRimFile = "image/lupe_128.png";
constexpr const char* kEffectSheetFile = "image/Combined1/effe.png";
// Sets both the size of the loupe's pictures and the magnification inside it, so changing this
// value changes the two together.
constexpr float kLoupeScale = 1.5f;
constexpr float kLoupeClearance = 4.0f; // points between the rim and the top band

// A picture from a file (or a rectangle of it); a missing picture leaves an empty sprite so the field
// still builds, with one log line naming the file.
eng::Sprite* PictureOrEmpty(const std::string& file, const eng::Rect* rect = nullptr) {
    eng::Sprite* sprite = rect != nullptr ? eng::Sprite::create(file, *rect) : eng::Sprite::create(file);
    if (sprite == nullptr) {
        eng::log("CArena: picture \"%s\" is missing; the field goes on without it", file.c_str());
        sprite = eng::Sprite::create();
    }
    return sprite;
}

// A frame name that is not found gives an empty sprite, as in PictureOrEmpty, but without a log
// line.
eng::Sprite* FrameOrEmpty(const std::string& frame) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    return sprite != nullptr ? sprite : eng::Sprite::create();
}

// The picture of a species row on the debug icon.
std::string DebugFrameName(int row) {
    // Pads numbers below 10 to two digits: prefix "ten", number 1 and suffix "_07.png" give
    // "ten01_07.png".
    auto numbered = [](const char* prefix, int n, const char* suffix) {
        return std::string(prefix) + (n < 10 ? "0" : "") + std::to_string(n) + suffix;
    };
    // The branches run in ascending order, so each test needs only its upper bound, and each
    // subtracts an offset that restarts its numbering at 1. Row 4 fails the first test and gives
    // "ten_r01_07.png"; row 9 gives "tamatukuri04a_07.png".
    if (row <= 3) {
        return numbered("ten", row + 1, "_07.png");
    }
    if (row <= 5) {
        return numbered("ten_r", row - 3, "_07.png");
    }
    if (row <= 9) {
        return numbered("tamatukuri", row - 5, "a_07.png");
    }
    if (row <= 13) {
        return numbered("thirteen", row - 9, "a_07.png");
    }
    if (row <= 21) {
        return numbered("zusi", row - 13, "a_07.png");
    }
    if (row <= 29) {
        return numbered("gamou", row - 21, "a_07.png");
    }
    // These frames are five numbers apart: rows 30 to 33 give 01, 06, 11 and 16.
    if (row <= 33) {
        return numbered("hana01_", 1 + 5 * (row - 30), ".png");
    }
    if (row <= 37) {
        return numbered("nawate", row - 33, "_01.png");
    }
    // Here the step is ten: rows 38 to 41 give 01, 11, 21 and 31.
    if (row <= 41) {
        return numbered("konohana01_", 1 + 10 * (row - 38), ".png");
    }
    if (row <= 45) {
        return numbered("ngk", row - 41, "_01.png");
    }
    // Takes whatever is left, so rows 46 to 49 give 01 to 04. There is no upper check here;
    // DebugTouchSpriteChange rejects rows outside 0 to 49 before it asks for a name.
    return numbered("koboreguchi", row - 45, "_01.png");
}

// Only 1 and -1 count as an ended stage; with any other result the stage is still being played.
bool StageEnded() {
    const int result = getMyUtil()->miMissionResult;
    return result == 1 || result == -1;
}

} // namespace

CArena* CArena::create() {
    return eng::create<CArena>(&CArena::init);
}

CArena::CArena() = default;

CArena::~CArena() {
    // TouchEventInForce took its own reference to the listener, so it has to be both unregistered
    // and released here.
    if (mpTouchListener != nullptr) {
        eng::EventDispatcher::getInstance().removeEventListener(mpTouchListener);
        mpTouchListener->release();
    }
    ReleaseSelected();
    if (mpTouch != nullptr) {
        mpTouch->release();
    }
    // Zaps still waiting name units of this field: they leave with it.
    CUtil* util = getMyUtil();
    for (CGodZap* zap : util->mvZaps) {
        delete zap;
    }
    util->mvZaps.clear();
    for (CGodZap* zap : util->mvZapRequests) {
        delete zap;
    }
    util->mvZapRequests.clear();
    CUnitList::ZapCount = 0;
    // The unit renderer is set only in Prepare, so an arena that was never prepared leaves the
    // shared unit lists alone.
    if (mpUnitRender != nullptr) {
        // The units of this field go with its world layer: no list may keep naming them.
        util->ReleaseAllLists();
        if (util->mpOffList != nullptr) {
            util->mpOffList->Destroy();
        }
        // Balances the retain in Prepare, which is separate from the reference the world layer
        // holds on its child.
        mpUnitRender->release();
    }
}

bool CArena::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    TouchEventInForce(true);
    mbPinchIn = false;
    mfPinchBaseScale = 0.0f;
    mbTouchDown = false;
    mbSelectionShown = false;
    mbIconTouched = false;
    miDebugSpecies = 0;
    mfHoldTime = 0.0f;
    mfIconHoldTime = 0.0f;
    mfLoupeTravel = 0.0f;
    mfScrollTravel = 0.0f;
    CUtil* util = getMyUtil();
    // Debug mode starts in touch mode 1, where a lifted finger creates a unit and the loupe is not
    // updated. Without debug mode the current touch mode is kept.
    if (util->mbDebugMode) {
        util->miTouchMode = 1;
    }
    return true;
}

// The order of the steps matters: the world layer must exist before the scroll view takes it as
// container, the scroll view must be placed before the world image copies its position, and the
// loupe's content layer must exist before its texture is added to it.
void CArena::Prepare(int stage) {
    CUtil* util = getMyUtil();
    const eng::Size visible = util->mVisibleSize;
    const float bottom = util->mfPlayBottom;
    miStageNum = stage;
    CLoadStage::SetStageNum(stage);

    // Stage 57 has its own picture and is tested first, since the later tests would otherwise give
    // it haikei2. Stage 52 gets haikei1 and stage 53 gets haikei2.
    const std::string background = stage == 57  ? "image/Combined1/haikei3.png"
                                   : stage < 53 ? "image/Combined1/haikei1.png"
                                                : "image/Combined1/haikei2.png";
    const eng::Rect groundRect(0.0f, 0.0f, 800.0f, 600.0f);
    const eng::Rect stripRect(0.0f, 450.0f, 800.0f, 150.0f);
    eng::Sprite* ground = PictureOrEmpty(background, &groundRect);
    eng::Sprite* strip = PictureOrEmpty(background, &stripRect);
    strip->setFlippedY(true);
    strip->setColor(eng::Color3B::BLACK);
    // The world keeps its 800 × 600 size even when the background picture is missing.
    const eng::Size groundSize = ground->getContentSize();
    mWorldSize = groundSize.width > 0.0f && groundSize.height > 0.0f ? groundSize : eng::Size(800.0f, 600.0f);

    // Centres the 800 point wide world on the screen: a visible width of 960 gives an offset of
    // 80, and a width below 800 gives a negative one.
    mfWorldOffsetX = (visible.width - 800.0f) / 2.0f;
    mpWorld = eng::Layer::create();
    mpWorld->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    mpWorld->setPosition(0.0f, 0.0f);
    mpWorld->setContentSize(mWorldSize);
    // The offset is taken off again because the scroll view that holds the world is itself moved
    // by it. With a centre of 480 and an offset of 80 the picture sits at 400, the middle of the
    // world.
    ground->setPosition(util->mfCenterX - mfWorldOffsetX, 300.0f);
    mpWorld->addChild(ground);
    // The black, flipped strip continues the picture above its top edge and overlaps it by one
    // point so that no gap shows. With a 600 high ground and a 150 high strip its centre is 300 +
    // 300 + 75 - 1 = 674.
    strip->setPosition(ground->getPositionX(), ground->getPositionY() + mWorldSize.height / 2.0f +
                                                   strip->getContentSize().height / 2.0f - 1.0f);
    mpWorld->addChild(strip);

    mpUnitRender = CUnitRender::create();
    if (mpUnitRender != nullptr) {
        mpUnitRender->setPosition(mpWorld->getPosition());
        mpUnitRender->miStage = stage;
        // Kept with an extra reference because the destructor uses this pointer to tell whether
        // the field was built.
        mpUnitRender->retain();
        mpWorld->addChild(mpUnitRender);
    }

    mpLoupeContent = eng::Layer::create();
    mpLoupeContent->setPosition(mpWorld->getPosition());
    mpLoupeContent->setScale(mpWorld->getScaleX(), mpWorld->getScaleY());
    mfScrollBaseY = visible.height / 2.9f;

    mpScrollView = CScrollView::create(eng::Size(mWorldSize.width, 600.0f), nullptr);
    mpScrollView->setZoomBounds(1.0f, 3.0f);
    // The window is 450 points high over a world of 600, which leaves 150 points to scroll
    // vertically at zoom 1.
    mpScrollView->setViewSize(eng::Size(mWorldSize.width, 450.0f));
    mpScrollView->setAnchorPoint(eng::Vec2(mfWorldOffsetX, 0.0f));
    mpScrollView->setPosition(mfWorldOffsetX, visible.height / 2.0f - mfScrollBaseY + bottom / 2.0f);
    mpScrollView->setContainer(mpWorld);
    mpScrollView->setContentSize(mWorldSize);
    mpScrollView->setContentOffset(eng::Vec2(0.0f, 0.0f));
    mpScrollView->setDirection(eng::ScrollView::Direction::BOTH);
    mpScrollView->setBounceable(false);
    mpScrollView->setDelegate(this);
    mpScrollView->setZoomScale(1.0f);
    addChild(mpScrollView);

    CreateWorldTexture();
    // From now on the world is seen only through its image.
    mpWorld->setVisible(false);

    mpLoupeBack = PictureOrEmpty(kLoupeBackFile);
    mpLoupeBack->setScale(kLoupeScale);
    mpLoupeBack->setColor(eng::Color3B::BLACK);
    mpLoupeStencil = PictureOrEmpty(kLoupeMaskFile);
    // Slightly smaller than the rim picture, so the edge of the magnified image stays hidden under
    // the rim.
    mpLoupeStencil->setScale(kLoupeScale * 0.95f);
    mpLoupeFrame = PictureOrEmpty(kLoupeRimFile);
    mpLoupeFrame->setScale(kLoupeScale);
    mpLoupeClip = eng::ClippingNode::create(mpLoupeStencil);
    mpLoupeClip->setAlphaThreshold(0.0f);
    mpLoupeClip->addChild(mpLoupeContent);
    CreateLoupeTexture();
    mpPointerDraw = eng::DrawNode::create();
    mpPointerDraw->setPosition(mpLoupeFrame->getPosition());
    // The loupe parts start hidden; LoupeUpdate shows them once a finger has been held long
    // enough, and HideLoupe hides them again.
    for (eng::Node* part : {static_cast<eng::Node*>(mpPointerDraw), static_cast<eng::Node*>(mpLoupeBack),
                            static_cast<eng::Node*>(mpLoupeClip), static_cast<eng::Node*>(mpLoupeFrame)}) {
        part->setVisible(false);
    }
    // From back to front: pointer, black backing, clipped image, rim. All four lie above the world
    // image at 1 and the reticle at 9, and below the debug icon at 800.
    addChild(mpPointerDraw, 10);
    addChild(mpLoupeBack, 11);
    addChild(mpLoupeClip, 12);
    addChild(mpLoupeFrame, 13);

    const eng::Rect markerRect(0.0f, 64.0f, 64.0f, 64.0f);
    mpSelectMarker = PictureOrEmpty(kEffectSheetFile, &markerRect);
    mpSelectMarker->setVisible(false);
    // A child of the world rather than of the arena, so it scrolls and zooms with the units and is
    // drawn into the world image and the loupe image. The high order keeps it above the other
    // world content.
    mpWorld->addChild(mpSelectMarker, 1200);
    mpReticle = CSelectReticule::create();
    if (mpReticle != nullptr) {
        addChild(mpReticle, 9);
    }

    // The frame of species row 0, which matches the value init gives miDebugSpecies.
    mpModeIcon = FrameOrEmpty("ten01_07.png");
    mpModeIcon->setPosition(128.0f, visible.height - 100.0f - bottom);
    mpModeIcon->setVisible(util->mbDebugMode);
    addChild(mpModeIcon, 800);

    // The scroll sound is driven by the distance from this position, so it must start at the
    // world's real place or the first update would count a jump.
    mLastWorldPos = mpWorld->getPosition();
}

void CArena::CreateWorldTexture() {
    mpWorldTexture =
        eng::RenderTexture::create(static_cast<int>(mWorldSize.width), static_cast<int>(mWorldSize.height));
    // Without a texture the pointer stays null, which DrawWorldInto accepts, so the field still
    // runs but shows no world image.
    if (mpWorldTexture == nullptr) {
        return;
    }
    // The image lies exactly over the scroll view's window onto the world, so a tap lands on what
    // the player sees there.
    const eng::Vec2 view = mpScrollView->getPosition();
    // The image is placed by its centre, hence the added half sizes: a view at (80, 100) with an
    // 800 by 600 world puts it at (480, 400).
    mpWorldTexture->setPosition(view.x + mWorldSize.width / 2.0f, view.y + mWorldSize.height / 2.0f);
    addChild(mpWorldTexture, 1);
    // Filled at once, so a new texture never shows undefined content before the next update.
    DrawWorldInto(mpWorldTexture, 0.0f, 0.0f, 0.0f);
}

void CArena::CreateLoupeTexture() {
    const eng::Size size = mpWorld->getContentSize();
    mpLoupeTexture = eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (mpLoupeTexture != nullptr) {
        mpLoupeContent->addChild(mpLoupeTexture);
    }
}

void CArena::DrawWorldInto(eng::RenderTexture* target, float r, float g, float b) {
    if (target == nullptr || mpWorld == nullptr) {
        return;
    }
    // The world is normally invisible and an invisible node would not be rendered, so it is shown
    // just for this drawing and then hidden again to keep it from appearing on screen directly.
    mpWorld->setVisible(true);
    target->beginWithClear(r, g, b, 1.0f);
    target->renderNode(mpWorld);
    target->end();
    mpWorld->setVisible(false);
}

// The horizontal scale stands for both axes. Without a world the result is 1, so callers can
// divide by it.
float CArena::GetWorldZoom() const {
    return mpWorld != nullptr ? mpWorld->getScaleX() : 1.0f;
}

// Subtracts the world's origin on the screen, then divides by the combined scale. With the origin
// at (80, 100), a zoom of 2 and the other factors multiplying to 1, a touch at (280, 300) gives
// (100, 100). Before the world has a parent the point is returned unchanged.
eng::Vec2 CArena::ScreenToWorld(const eng::Vec2& screen) const {
    if (mpWorld == nullptr || mpWorld->getParent() == nullptr) {
        return screen;
    }
    const eng::Vec2 origin = mpWorld->getParent()->convertToWorldSpace(mpWorld->getPosition());
    const float scale = getMyUtil()->mfScaleFactor * kArenaScale;
    const float sx = mpWorld->getScaleX() * scale;
    const float sy = mpWorld->getScaleY() * scale;
    return eng::Vec2((screen.x - origin.x) / sx, (screen.y - origin.y) / sy);
}

void CArena::update(float dt) {
    CUtil* util = getMyUtil();
    // Runs before the units are updated, so zaps requested by taps since the last frame are
    // already in the list for this step. It also runs while the game is paused.
    CopyGodZaps();
    if (!util->mbPaused && mpWorld != nullptr) {
        // The hold times below grow by this scaled step as well: at game speed 2 a one second hold
        // takes half a second of real time.
        const float step = dt * util->mfGameSpeed;
        const eng::Size visible = util->mVisibleSize;
        // Zero means that no hold is being timed. onTouchBegan starts the clock with a small
        // positive value, and more than one second switches between touch modes 1 and 2.
        if (mfIconHoldTime > 0.0f) {
            mfIconHoldTime += step;
            if (mfIconHoldTime > 1.0f) {
                if (util->miTouchMode == 2) {
                    util->miTouchMode = 1;
                    DebugTouchSpriteChange(miDebugSpecies);
                } else {
                    util->miTouchMode = 2;
                    if (mpModeIcon != nullptr) {
                        mpModeIcon->setSpriteFrame("effe_l01.png");
                        mpModeIcon->setPosition(128.0f, visible.height - 100.0f - util->mfPlayBottom);
                    }
                }
                Korvel_SoundManager::PlaySound(23);
                // Makes onTouchEnded swallow the lift of this finger, so switching the mode does
                // not also create a unit or send a zap.
                mbIconTouched = true;
                mfIconHoldTime = 0.0f;
            }
        }

        const eng::Vec2 worldPos = mpWorld->getPosition();
        mfScrollTravel += worldPos.distance(mLastWorldPos);
        // The limit grows with the zoom, so the sound follows distance in world units: 100 points
        // at zoom 1, 200 at zoom 2.
        if (mfScrollTravel > 100.0f * GetWorldZoom()) {
            Korvel_SoundManager::PlaySound(17);
            mfScrollTravel = 0.0f;
        }
        mLastWorldPos = worldPos;

        if (mpUnitRender != nullptr) {
            // Units move first, then the loupe picks and marks among their new positions, and last
            // the world image is drawn, so that it shows both results of this frame.
            mpUnitRender->update(step);
        }
        if (util->miTouchMode > 1) {
            LoupeUpdate(step);
        }
        ReturnToBackGround();
        DrawWorldInto(mpWorldTexture, 0.0f, 0.0f, 0.0f);
    }
    // Repeats in every update after the end, paused or not. That does no harm, because
    // TouchEventInForce skips the removal when there is no listener.
    if (StageEnded()) {
        LoupeDeleteFlagOn();
        TouchEventInForce(false);
    }
    // Once set, the flag is not looked at again here. Up to clock 600 the base scale follows the
    // zoom; from 660 to 3600 a difference above 0.3 counts as a pinch. A base of 1.0 and a zoom of
    // 1.4 at clock 700 sets it, while a zoom of 1.2 does not.
    if (!mbPinchIn) {
        const int64_t clock = util->miTimer;
        const float zoom = GetWorldZoom();
        if (clock < 601) {
            mfPinchBaseScale = zoom;
        } else if (clock >= 660 && clock <= 3600 && std::fabs(zoom - mfPinchBaseScale) > 0.3f) {
            mbPinchIn = true;
        }
    }
}

float CArena::IconSquareSide() const {
    return getMyUtil()->miQuality == 1 ? 512.0f : 256.0f;
}

bool CArena::onTouchBegan(eng::Touch* touch, eng::Event*) {
    CUtil* util = getMyUtil();
    // The touch is accepted but not recorded, so no hold can begin during a pause.
    if (util->mbPaused) {
        return true;
    }
    mbSelectionShown = false;
    mbTouchDown = true;
    // The new touch is retained before the old one is released, which stays correct when both are
    // the same object.
    touch->retain();
    if (mpTouch != nullptr) {
        mpTouch->release();
    }
    mpTouch = touch;
    mTouchStart = touch->getLocation();
    if (util->mbDebugMode) {
        const float h = util->mVisibleSize.height;
        if (util->miTouchMode == 1) {
            const eng::Rect icon(-128.0f, h - util->mfPlayBottom - 128.0f, 256.0f, 256.0f);
            if (icon.containsPoint(mTouchStart)) {
                Korvel_SoundManager::PlaySound(6);
                // Each tap on the icon moves to the next species row, and row 49 wraps round to 0.
                miDebugSpecies = miDebugSpecies >= 49 ? 0 : miDebugSpecies + 1;
                DebugTouchSpriteChange(miDebugSpecies);
                mbIconTouched = true;
                mfIconHoldTime = 0.01f;
            }
        } else if (util->miTouchMode == 2) {
            const float e = IconSquareSide();
            if (eng::Rect(-e / 2.0f, h - e / 2.0f, e, e).containsPoint(mTouchStart)) {
                mfIconHoldTime = 0.01f;
            }
        }
    }
    return true;
}

void CArena::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (touch->getLocation().distance(touch->getPreviousLocation()) < kMoveSlop) {
        return;
    }
    // A finger that keeps moving never opens the loupe.
    if (mfHoldTime <= kHoldToLoupe) {
        mTouchStart = touch->getLocation();
        mfHoldTime = 0.0f;
    }
    // The touch that moved last becomes the one the loupe follows.
    if (touch != mpTouch) {
        touch->retain();
        if (mpTouch != nullptr) {
            mpTouch->release();
        }
        mpTouch = touch;
    }
    CUtil* util = getMyUtil();
    if (mbIconTouched) {
        const float e = IconSquareSide();
        const float h = util->mVisibleSize.height;
        const eng::Rect icon(-e / 2.0f, h - util->mfPlayBottom - e / 2.0f, e, e);
        // Sliding off the icon stops the mode switch, but mbIconTouched stays set, so lifting the
        // finger still neither creates nor zaps.
        if (!icon.containsPoint(touch->getLocation())) {
            mfIconHoldTime = 0.0f;
        }
    }
}

void CArena::onTouchEnded(eng::Touch* touch, eng::Event*) {
    mfLoupeTravel = 0.0f;
    if (mbIconTouched) {
        mbIconTouched = false;
        mfIconHoldTime = 0.0f;
        return;
    }
    CUtil* util = getMyUtil();
    if (util->mbPaused) {
        // A finger lifted during a dialog leaves no hold behind to open the loupe on resume.
        LoupeDeleteFlagOn();
        return;
    }
    if (util->miTouchMode == 1) {
        CreateMode(touch);
    } else if (util->miTouchMode == 2) {
        ZapMode(touch);
    }
}

void CArena::onTouchCancelled(eng::Touch*, eng::Event*) {
    mfLoupeTravel = 0.0f;
    mbIconTouched = false;
    mfIconHoldTime = 0.0f;
    LoupeDeleteFlagOn();
}

void CArena::TouchEventInForce(bool on) {
    eng::EventDispatcher& dispatcher = eng::EventDispatcher::getInstance();
    // Any earlier listener is removed first, so switching touches on twice never leaves two
    // registered.
    if (mpTouchListener != nullptr) {
        dispatcher.removeEventListener(mpTouchListener);
        mpTouchListener->release();
        mpTouchListener = nullptr;
    }
    if (!on) {
        return;
    }
    mpTouchListener = eng::EventListenerTouchOneByOne::create();
    mpTouchListener->retain();
    // The dispatcher keeps the arena alive while the listener is registered.
    mpTouchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    mpTouchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    mpTouchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    mpTouchListener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    dispatcher.addEventListenerWithSceneGraphPriority(mpTouchListener, this);
}

void CArena::ZapMode(eng::Touch* touch) {
    if (StageEnded()) {
        return;
    }
    CUtil* util = getMyUtil();
    // A long hold zaps the unit chosen through the loupe; a short tap zaps the touched spot. This
    // test must come before LoupeDeleteFlagOn, which clears the hold time.
    if (mfHoldTime > kHoldToLoupe) {
        CUnitBase* unit = mpReticle != nullptr ? mpReticle->mpSelected : nullptr;
        // Only a unit still in the world: it then stays in its list until the next world update.
        if (unit != nullptr && unit->miAlive != 0) {
            auto* zap = new CGodZap();
            zap->mbHit = true;
            zap->mpUnit = unit;
            zap->mRect = eng::Rect(unit->mfX, unit->mfY, static_cast<float>(unit->miCellW),
                                   static_cast<float>(unit->miCellH));
            util->mvZaps.push_back(zap);
        }
        ReleaseSelected();
        LoupeDeleteFlagOn();
        return;
    }
    // A tap also ends its hold, so the time it gathered cannot count towards the next touch.
    LoupeDeleteFlagOn();
    if (util->miTouchMode == 1 && util->mbDebugMode) {
        return;
    }
    const eng::Vec2 at = ScreenToWorld(touch->getLocation());
    // Keeps the zap the same size on the screen at any zoom: 12 world units at zoom 1 and 4 at
    // zoom 3.
    const float size = 12.0f / GetWorldZoom();
    auto* zap = new CGodZap();
    zap->mbHit = false;
    zap->mRect = eng::Rect(at.x, at.y, size, size);
    // Tap zaps wait here until CopyGodZaps moves them at the start of the next update.
    util->mvZapRequests.push_back(zap);
}

void CArena::CopyGodZaps() {
    CUtil* util = getMyUtil();
    for (CGodZap* zap : util->mvZapRequests) {
        util->mvZaps.push_back(zap);
        // Zaps aimed through the loupe go straight into mvZaps and so are not counted here.
        CUnitList::ZapCount += 1;
    }
    // Only the pointers are dropped, since the zaps now belong to mvZaps; the swap also gives back
    // the queue's memory.
    std::vector<CGodZap*>().swap(util->mvZapRequests);
}

void CArena::CreateMode(eng::Touch* touch) {
    CUtil* util = getMyUtil();
    // With 1000 or more friends nothing is created and only the refusal sound plays; at 999 one
    // more is still allowed.
    if (util->GetFriendCount() > 999) {
        Korvel_SoundManager::PlaySound_Pitch(23);
        return;
    }
    Korvel_SoundManager::PlaySound(22);
    const eng::Vec2 at = ScreenToWorld(touch->getLocation());
    if (miDebugSpecies > 49) {
        return;
    }
    const int kind = CUtil::GetTypeAnimalTypeFromAnimalIndex(miDebugSpecies);
    CUnitBase* unit = GetGLUnitCreate()->CreateUnit(kind, miDebugSpecies, at.x, at.y);
    // The new unit joins the list for its kind. A failed creation or a kind without a list adds
    // nothing.
    const auto list = util->mKindListMap.find(kind);
    if (unit != nullptr && list != util->mKindListMap.end() && list->second != nullptr) {
        list->second->Add(unit);
    }
}

void CArena::HoldSelected(CUnitBase* unit) {
    if (unit == mpHeldUnit) {
        return;
    }
    // The new unit is retained before the old one is let go. The reticle is set last because
    // ReleaseSelected clears its selection.
    if (unit != nullptr) {
        unit->retain();
    }
    ReleaseSelected();
    mpHeldUnit = unit;
    if (mpReticle != nullptr) {
        mpReticle->mpSelected = unit;
    }
}

void CArena::ReleaseSelected() {
    if (mpReticle != nullptr) {
        mpReticle->mpSelected = nullptr;
    }
    if (mpHeldUnit != nullptr) {
        // Through the pool: a zap recorded this frame may still name the unit until the world update.
        mpHeldUnit->autorelease();
        mpHeldUnit = nullptr;
    }
}

void CArena::ReticleCheck(float x, float y) {
    if (!(mfHoldTime > kHoldToLoupe) || mpReticle == nullptr) {
        return;
    }
    CUtil* u = getMyUtil();
    // A 24 by 24 square centred on the aim: (100, 50) covers 88 to 112 across and 38 to 62 up.
    mpReticle->mRect = eng::Rect(x - 12.0f, y - 12.0f, 24.0f, 24.0f);
    // Cleared so that the result comes from this pass over the lists alone. If no list selects a
    // unit, the null pick makes HoldSelected release the one held before.
    mpReticle->mpSelected = nullptr;
    for (CUnitList* list : u->TouchOrderLists()) {
        if (list != nullptr) {
            list->CheckSelected(mpReticle);
        }
    }
    CUnitBase* picked = mpReticle->mpSelected;
    mpReticle->mpSelected = mpHeldUnit; // HoldSelected compares with what is held now
    HoldSelected(picked);
}

// Only resets the hold. The loupe itself disappears when LoupeUpdate next runs and finds a hold
// time of zero.
void CArena::LoupeDeleteFlagOn() {
    mfHoldTime = 0.0f;
    mbTouchDown = false;
}

void CArena::HideLoupe() {
    ReleaseSelected();
    if (mpScrollView != nullptr) {
        mpScrollView->setEnable(false);
    }
    if (mpPointerDraw != nullptr) {
        mpPointerDraw->clear();
    }
    for (eng::Node* part : {static_cast<eng::Node*>(mpLoupeBack), static_cast<eng::Node*>(mpLoupeFrame),
                            static_cast<eng::Node*>(mpLoupeClip), static_cast<eng::Node*>(mpPointerDraw)}) {
        if (part != nullptr) {
            part->setVisible(false);
        }
    }
}

void CArena::LoupeUpdate(float dt) {
    if (mfIconHoldTime > 0.0f || mpWorld == nullptr || mpLoupeBack == nullptr) {
        return;
    }
    // A zero hold time marks a hold that has just ended or not yet begun. Adding dt at the end of
    // the block makes it nonzero, so the hiding is not repeated in every idle frame.
    if (mfHoldTime == 0.0f) {
        if (mbSelectionShown) {
            // The finger was just lifted from a selection: the loupe lingers half a second.
            mpSelectMarker->setVisible(false);
            // Redrawn without the marker, so the lingering loupe shows the plain world.
            DrawWorldInto(mpLoupeTexture, 1.0f, 1.0f, 1.0f);
            scheduleOnce([this](float) { HideLoupe(); }, 0.5f, "CArena.loupe.hide");
        } else {
            mpSelectMarker->setVisible(false);
            HideLoupe();
        }
        mfHoldTime += dt;
    }
    if (!mbTouchDown || mpTouch == nullptr) {
        return;
    }
    mfHoldTime += dt;
    if (!(mfHoldTime > kHoldToLoupe)) {
        return;
    }
    // A second finger turns the gesture into a pinch.
    if (mpScrollView->getTouchCount() != 1) {
        LoupeDeleteFlagOn();
        return;
    }
    // A new hold within the half second cancels the pending hide, which would otherwise close the
    // loupe under the finger.
    unschedule("CArena.loupe.hide");
    mbSelectionShown = false;
    mpScrollView->setEnable(true);

    const eng::Vec2 touchAt = mpTouch->getLocation();
    mfLoupeTravel += touchAt.distance(mTouchStart);
    mTouchStart = touchAt;
    if (mfLoupeTravel > 100.0f) {
        Korvel_SoundManager::PlaySound(17);
        mfLoupeTravel = 0.0f;
    }

    const CUtil* util = getMyUtil();
    const float w = util->mVisibleSize.width;
    const float h = util->mVisibleSize.height;
    const float b = util->mfPlayBottom;
    const eng::Vec2 finger = convertToNodeSpace(touchAt);
    // d is the loupe's diameter as shown, r its radius and t a third of the diameter. A 128 point
    // picture at scale 1.5 gives 192, 96 and 64.
    const float d = mpLoupeBack->getContentSize().height * mpLoupeBack->getScaleY();
    const float r = d / 2.0f;
    const float t = d / 3.0f;
    const eng::Vec2 corner = convertToNodeSpace(eng::Vec2(w, h));
    const float dx = 960.0f - corner.x;
    const float dy = 600.0f - corner.y;

    // Only the middle 960 points of the screen take part: at a width of 1200 a finger left of 120
    // or right of 1080 ends the hold.
    if (finger.x < w / 2.0f - 480.0f || finger.x > w / 2.0f + 480.0f) {
        LoupeDeleteFlagOn();
        return;
    }
    const float bandLeft = w / 2.0f - 480.0f + r + dx;
    const float bandRight = w / 2.0f + 480.0f - r - dx;
    // The inner max keeps the upper bound from falling below the lower one on narrow screens,
    // which std::clamp does not allow. With w 960 and dx 0 the centre stays between 96 and 864.
    eng::Vec2 centre(std::clamp(finger.x, bandLeft, std::max(bandLeft, bandRight)), 0.0f);
    eng::Vec2 point = finger;
    const float bottomLine = h / 2.0f - 300.0f + dy + 2.0f * b;
    const float topLine = h / 2.0f + 300.0f - d - dy + t - 75.0f - 2.0f * b;
    // Three cases by finger height. With h 600, b and dy 0 and d 192, bottomLine is 0 and topLine
    // is 397. Below bottomLine the pointer is held at that line and the loupe goes to topLine.
    if (finger.y < bottomLine) {
        point.y = bottomLine;
        centre.y = topLine;
    } else if (finger.y >= topLine) {
        point.y = std::min(finger.y, h / 2.0f + 300.0f + 75.0f - r - b / 2.0f);
        centre.y = h / 2.0f + 300.0f - r - dy + 37.5f - 2.0f * b;
        // Near the top there is no room above the finger, so the loupe moves one diameter to the
        // left. If that passes the left limit, a finger at x 150 sends it to the right side at
        // 288, while one at 250 leaves it at the limit of 96 (w 960, d 192, dx 0).
        centre.x -= d;
        if (centre.x < bandLeft) {
            centre.x = finger.x < w / 2.0f - 480.0f + d + dx ? w / 2.0f - 480.0f + 1.5f * d + dx : bandLeft;
        }
    } else {
        // The usual case puts the centre a radius and a third of the diameter above the finger: a
        // finger at 200 gives 200 + 96 + 64 = 360.
        centre.y = std::min(finger.y + r + t, h / 2.0f + 300.0f - r - dy + 37.5f);
    }
    // The rim stays clear of the band along the top of the screen, whichever case placed it.
    const float playTop = convertToNodeSpace(eng::Vec2(0.0f, h - b)).y;
    // With a play top of 600 and a radius of 96 the centre may not rise above 500, so the 541.5
    // that the top case gives is brought down to 500.
    centre.y = std::min(centre.y, playTop - r - kLoupeClearance);

    for (eng::Node* part : {static_cast<eng::Node*>(mpLoupeBack), static_cast<eng::Node*>(mpLoupeFrame),
                            static_cast<eng::Node*>(mpLoupeClip)}) {
        part->setPosition(centre);
        part->setVisible(true);
    }
    // The pointer: the two tangents from the finger point to the loupe's disc, and the finger point.
    const float rim =
        (mpLoupeStencil != nullptr ? mpLoupeStencil->getContentSize().width : 128.0f) / 2.0f - 1.0f;
    const eng::Vec2 toCentre = centre - point;
    const float dist = toCentre.length();
    mpPointerDraw->clear();
    // A point inside the circle has no tangents and the square root would be of a negative number,
    // so the cleared pointer then stays empty.
    if (dist > rim) {
        const float along = std::sqrt(dist * dist - rim * rim);
        const float theta = std::acos(along / dist);
        const eng::Vec2 u = toCentre / dist;
        auto turned = [&u](float a) {
            return eng::Vec2(u.x * std::cos(a) - u.y * std::sin(a), u.x * std::sin(a) + u.y * std::cos(a));
        };
        mPointer[0] = point + turned(theta) * along;
        mPointer[1] = point + turned(-theta) * along;
        mPointer[2] = point;
        // The corners are already in the arena's coordinates, so the node must sit at the origin
        // or they would be shifted twice.
        mpPointerDraw->setPosition(eng::Vec2::ZERO);
        mpPointerDraw->drawPolygon(mPointer, 3, eng::Color4B(0, 0, 0, 128), 1.0f,
                                   eng::Color4B(255, 255, 255, 200));
        mpPointerDraw->setVisible(true);
    }

    // The magnified image: the world point under the pointer sits at the loupe's centre, 1.5 times
    // the world's own scale.
    const float zoom = GetWorldZoom();
    // The image already contains the world's zoom, so it is divided out: at zoom 2 the factor is
    // 0.75, and 0.75 times 2 is 1.5.
    const float k = kLoupeScale / zoom;
    const eng::Vec2 pointInWorld = mpWorld->convertToNodeSpace(convertToWorldSpace(point));
    const eng::Size size = mpWorld->getContentSize();
    const eng::Vec2 inImage = mpWorld->getPosition() + pointInWorld * zoom;
    mpLoupeContent->setScale(1.0f);
    // Moves the wanted image point to the loupe's centre. In an 800 by 600 image, point (500, 300)
    // with k 1.5 shifts the content by (-150, 0).
    mpLoupeContent->setPosition((eng::Vec2(size.width / 2.0f, size.height / 2.0f) - inImage) * k);
    // Must come before the scale is set and the image drawn, since it may replace the loupe
    // texture.
    ReturnToBackGround();
    if (mpLoupeTexture != nullptr) {
        mpLoupeTexture->setScale(k);
    }
    DrawWorldInto(mpLoupeTexture, 1.0f, 1.0f, 1.0f);

    const eng::Vec2 aim = ScreenToWorld(touchAt);
    ReticleCheck(aim.x, aim.y);
    // The loupe image above was drawn with the marker as the last frame left it; the position set
    // below first appears in the world image that update draws next.
    mpSelectMarker->setVisible(false);
    CUnitBase* held = mpReticle != nullptr ? mpReticle->mpSelected : nullptr;
    // A unit at a distance of 2000 or more stays held but gets no marker. mbSelectionShown then
    // stays false, so the loupe closes without lingering when the finger lifts.
    if (held != nullptr && mpReticle->mfDistance < 2000.0f) {
        mbSelectionShown = true;
        mpSelectMarker->setScale(static_cast<float>(held->miCellW / 64));
        mpSelectMarker->setPosition(held->mfX, held->mfY);
        mpSelectMarker->setVisible(true);
    }
}

void CArena::ReturnToBackGround() {
    CUtil* util = getMyUtil();
    // update and LoupeUpdate both call this. The first call after a return from the background
    // rebuilds both textures and clears the flag, so the second does nothing.
    if (!util->mbFromBackground || mpWorld == nullptr) {
        return;
    }
    if (mpWorldTexture != nullptr) {
        mpWorldTexture->removeFromParentAndCleanup(true);
        mpWorldTexture = nullptr;
    }
    CreateWorldTexture();
    if (mpLoupeTexture != nullptr) {
        // The scale is carried over because only LoupeUpdate sets it, and the loupe may still be
        // lingering on screen without another update of its scale.
        const float scale = mpLoupeTexture->getScaleX();
        mpLoupeTexture->removeFromParentAndCleanup(true);
        mpLoupeTexture = nullptr;
        CreateLoupeTexture();
        if (mpLoupeTexture != nullptr) {
            mpLoupeTexture->setScale(scale);
        }
    } else {
        CreateLoupeTexture();
    }
    util->mbFromBackground = false;
}

void CArena::DebugTouchSpriteChange(int row) {
    if (mpModeIcon == nullptr || row < 0 || row > 49) {
        return;
    }
    const CUtil* util = getMyUtil();
    mpModeIcon->setSpriteFrame(DebugFrameName(row));
    // The icons of these rows sit 20 points lower: with a height of 640 and no bottom offset, at
    // 520 instead of 540.
    const bool tall = (row >= 14 && row <= 29) || (row >= 42 && row <= 45);
    mpModeIcon->setPosition(128.0f,
                            util->mVisibleSize.height - (tall ? 120.0f : 100.0f) - util->mfPlayBottom);
}

} // namespace Verdania
