// The stage list.
#include "game/menus/CChallengeScroll.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/data/CSaveData.h"
#include "game/services/CMenuParts.h"
#include "game/services/CScrollView.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

#include <cmath>

namespace Verdania {

namespace {

// Builds the stage buttons and turns their pages on a flick, treating the seven menus as a ring.
// ScrollInit() must run before the other calls, which reach into the button and page arrays. The
// page in view has its previous neighbour parked above and its next one below, and
// ScrollMenuItems() keeps it so. Two locks work side by side: mbButtonsOn makes buttonCallback()
// drop taps during a move, while the pages' own enabled state also serves the flick, a confirmed
// stage and the owning screen.
const eng::Color3B kDark(120, 120, 120);
// Buttons are built at 1.7, but the resets set 1.8, so they grow slightly at the first reset.
constexpr float kButtonScale = 1.7f;
constexpr float kRestScale = 1.8f;
constexpr float kGroupSeconds = 0.2f;
constexpr float kMoveSeconds = 0.4f;
constexpr float kOpeningMoveSeconds = 0.5f;
constexpr float kRestAfterMove = 0.2f;
constexpr int kSelectSound = 23;
constexpr int kFlickSound = 18;
constexpr int kArriveSound = 20;
// The description of stage n is UI text n + 73; 180 is the hint shown when nothing is highlighted.
constexpr int kStageTextBase = 73;
constexpr int kHintText = 180;

} // namespace

CChallengeScroll* CChallengeScroll::create() {
    return eng::create<CChallengeScroll>(&CChallengeScroll::init);
}

eng::MenuItemSprite* CChallengeScroll::GetStageButton(int stage) const {
    return stage >= 1 && stage <= kStageCount ? mapStageButtons[stage - 1] : nullptr;
}

void CChallengeScroll::ScrollInit() {
    mbButtonsOn = true;
    // Starting on the last page lets the opening move, which goes to the next page, wrap round to
    // page 0.
    miCurrentPage = kPageCount - 1;
    miStageNumberFlag = -1;
    mbStepEnd = false;
    miPageCount = kPageCount;
    miUnlocked = CSaveData::GetUnLockedStages();

    eng::Texture2D* sheet = CMenuParts::LoadTexture("image/Combined1/gamemenu.png");
    for (int page = 0; page < kPageCount; ++page) {
        mapPages[page] = eng::Menu::create();
        addChild(mapPages[page]);
    }
    // For stage 23, j is 22: a = 2 and b = 2 in the sheet, page 22 / 8 = 2, slot 6, so it sits at
    // x = 275, y = -150. Six full pages hold stages 1 to 48 and the seventh holds 49 and 50.
    for (int j = 0; j < kStageCount; ++j) {
        const float a = static_cast<float>(j % 10);
        // The division must stay an integer one: 22 / 10 has to give row 2, not 2.2.
        const float b = static_cast<float>(j / 10);
        eng::MenuItemSprite* button = CMenuParts::PictureButton(
            sheet, eng::Rect(47 * a, 601 + 76 * b, 47, 76), [this](eng::Ref* item) { buttonCallback(item); });
        button->setTag(j + 1);
        button->setScale(kButtonScale);
        const int slot = j % kStagesPerPage;
        button->setPosition(110.0f * (slot % 4) + 55.0f, -150.0f * (slot / 4));
        // A count of n opens stages 1 to n; 51 simply opens all 50.
        const bool unlocked = j < miUnlocked;
        eng::Sprite* mark = CMenuParts::PictureSprite(
            sheet, unlocked ? eng::Rect(47 * a + 480, 601 + 76 * b, 47, 76) : eng::Rect(801, 0, 43, 71));
        const eng::Size size = button->getContentSize();
        mark->setPosition(size.width / 2.0f, size.height / 2.0f);
        button->addChild(mark);
        button->setEnabled(unlocked);
        mapPages[j / kStagesPerPage]->addItem(button);
        mapStageButtons[j] = button;
    }

    const CUtil* util = getMyUtil();
    const float visibleHeight = util->mVisibleSize.height;
    mfPageX = util->mfCenterX - 338.4f;
    for (eng::Menu* page : mapPages) {
        page->setPosition(mfPageX, util->mfCenterY - 600.0f + 136.8f);
    }
    // Taller screens place the page in view a little lower, so it keeps clear of the panel.
    float height = visibleHeight < 544.0f ? 544.0f : visibleHeight;
    if (visibleHeight >= 720.0f) {
        height *= 2.0f;
    }
    eng::logInfo("masterWidth = %f", util->mVisibleSize.width);
    eng::logInfo("centerHeight = %f", util->mfCenterY);
    eng::logInfo("height = %f", height);
    // The offset above the centre is 136.8 up to a height of 544, about 124 at 600, and about 51.7
    // at 720, where the doubled height gives 544 / 1440.
    mfCentreY = 544.0f / height * 136.8f + util->mfCenterY;
    mfBottomY = visibleHeight / 2.0f - 600.0f + 136.8f;
    mfTopY = 600.0f + visibleHeight / 2.0f + 136.8f;
    eng::logInfo("scrollMenu_NAKA_PosY=%f", mfCentreY);
    // Only the page in view and its two neighbours need their places now; the others wait until a
    // move brings them next to it.
    mapPages[miCurrentPage]->setPositionY(mfCentreY);
    mapPages[Wrap(miCurrentPage + 1)]->setPositionY(mfBottomY);
    mapPages[Wrap(miCurrentPage - 1)]->setPositionY(mfTopY);

    // An invisible view over the list whose only job is to notice a quick vertical flick.
    eng::LayerGradient* container =
        eng::LayerGradient::create(eng::Color4B(0, 0, 0, 0), eng::Color4B(0, 0, 0, 0));
    container->setAnchorPoint(eng::Vec2(0, 0));
    container->setPosition(0, 0);
    container->setContentSize(eng::Size(0, 0));
    mpFlickView = CScrollView::create(eng::Size(800, 600), container);
    mpFlickView->setAnchorPoint(eng::Vec2(0, 0));
    mpFlickView->setPosition(0, 0);
    mpFlickView->setContentOffset(eng::Vec2(0, 600.0f - container->getContentSize().height));
    mpFlickView->setDirection(eng::ScrollView::Direction::VERTICAL);
    // The delegate callbacks do nothing; update() asks the view for its flick value instead.
    mpFlickView->setDelegate(this);
    mpFlickView->setFlickMode(true);
    mpFlickView->setEnable(true);
    addChild(mpFlickView);

    // Has to come last, since the move uses the pages, the three heights and the flick view set up
    // above.
    ScrollMenuItems(kOpeningMove);
}

void CChallengeScroll::update(float) {
    // A flick counts only after the finger has lifted, and a confirmed stage ends page turning.
    if (mpFlickView == nullptr || mpFlickView->getTouchCount() != 0 || mbStepEnd) {
        return;
    }
    mfFlick = mpFlickView->getFlickStep();
    if (std::fabs(mfFlick) > CScrollView::kFlickThreshold) {
        // The pages go off for the turn, and changeMenuEnable() puts them back on when the move is
        // over.
        forbitButtonDown();
        ScrollMenuItems(mfFlick > 0.0f ? 1 : -1);
        // Uses the flick up; left in place, it would turn another page later.
        mpFlickView->setFlickStep(0.0f);
    }
}

void CChallengeScroll::MovePage(int page, float y, float seconds) {
    // An older move still running would pull the page towards a different place.
    mapPages[page]->stopAllActions();
    mapPages[page]->runAction(eng::MoveTo::create(seconds, eng::Vec2(mfPageX, y)));
}

void CChallengeScroll::ScrollMenuItems(int direction) {
    if (direction == 0) {
        return;
    }
    // This is a toggle, so a move must start with the buttons on. This call turns them off and the
    // delayed one below turns them on again, 0.6 s later for a flick and 0.7 s for the opening.
    changeMenuEnable();
    const bool opening = direction == kOpeningMove;
    const float seconds = opening ? kOpeningMoveSeconds : kMoveSeconds;
    if (direction > 0) {
        const int next = Wrap(miCurrentPage + 1);
        MovePage(miCurrentPage, mfTopY, seconds);
        MovePage(next, mfCentreY, seconds);
        // From page 5, for example, 5 leaves upwards, 6 comes to the centre and 0 is set below,
        // ready for the next flick.
        mapPages[Wrap(next + 1)]->setPositionY(mfBottomY);
        miCurrentPage = next;
    } else {
        const int previous = Wrap(miCurrentPage - 1);
        MovePage(miCurrentPage, mfBottomY, seconds);
        MovePage(previous, mfCentreY, seconds);
        // The mirror case: from page 0, 6 comes down into view and 5 is set above it.
        mapPages[Wrap(previous - 1)]->setPositionY(mfTopY);
        miCurrentPage = previous;
    }
    if (opening) {
        StartEffectSounds();
    } else {
        Korvel_SoundManager::PlaySound(kFlickSound);
    }
    // Runs on the list itself, so All_Stop_Action(), which reaches only the buttons, cannot cancel
    // it and leave taps switched off.
    runAction(eng::Sequence::create(eng::DelayTime::create(seconds + kRestAfterMove),
                                    eng::CallFunc::create([this] { changeMenuEnable(); })));
}

void CChallengeScroll::StartEffectSounds() {
    // Four clicks 0.12 s apart as the pages settle.
    auto click = [] { Korvel_SoundManager::PlaySound(kArriveSound); };
    runAction(eng::Sequence::create(eng::CallFunc::create(click), eng::DelayTime::create(0.12f),
                                    eng::CallFunc::create(click), eng::DelayTime::create(0.12f),
                                    eng::CallFunc::create(click), eng::DelayTime::create(0.12f),
                                    eng::CallFunc::create(click)));
}

void CChallengeScroll::changeMenuEnable() {
    const bool wasOn = mbButtonsOn;
    // Turning off leaves the pages' enabled state alone; it is the test in buttonCallback() that
    // drops taps meanwhile.
    mbButtonsOn = !wasOn;
    if (mpFlickView) {
        mpFlickView->setEnable(wasOn);
    }
    if (mbButtonsOn) {
        leaveButtonDown();
    }
}

void CChallengeScroll::buttonCallback(eng::Ref* ref) {
    auto* item = dynamic_cast<eng::MenuItemSprite*>(ref);
    if (item == nullptr || mbStepEnd || !mbButtonsOn || item->getTag() > miUnlocked) {
        return;
    }
    const int tag = item->getTag();
    // With nothing highlighted the flag is 0 or -1, which no tag from 1 to 50 equals, so a first
    // tap cannot confirm. There is no return here: the confirmed button goes on pulsing while the
    // owner sees StepEnd().
    if (tag == miStageNumberFlag) {
        forbitButtonDown();
        miStageNumber = tag;
        mbStepEnd = true;
    }
    // Must come before the colour and the pulse below, because it greys and stops the tapped
    // button as well.
    DarkenAll();
    Korvel_SoundManager::PlaySound(kSelectSound);
    item->setColor(eng::Color3B::WHITE);
    item->runAction(eng::Sequence::create(
        eng::ScaleTo::create(kGroupSeconds, 2.4f),
        eng::RepeatForever::create(eng::Sequence::create(eng::ScaleTo::create(kGroupSeconds, 2.2f),
                                                         eng::ScaleTo::create(kGroupSeconds, 2.4f)))));
    miStageNumberFlag = tag;
    getMyUtil()->SetTargetSelectNumber(tag + kStageTextBase);
}

void CChallengeScroll::resetStageNumberFlag() {
    // Replaces whatever text number was set, so a caller that wants another text must set it after
    // this call.
    getMyUtil()->SetTargetSelectNumber(kHintText);
    miStageNumberFlag = 0;
}

void CChallengeScroll::forbitButtonDown() {
    for (eng::Menu* page : mapPages) {
        page->setEnabled(false);
    }
}

void CChallengeScroll::leaveButtonDown() {
    for (eng::Menu* page : mapPages) {
        page->setEnabled(true);
    }
}

void CChallengeScroll::DarkenAll() {
    // Stopping first keeps a running pulse from moving the scale away from 1.8 again.
    All_Stop_Action();
    All_Draw_Dark();
    RestScale();
}

void CChallengeScroll::RestScale() {
    CMenuParts::ScaleButtons(mapStageButtons, kRestScale);
}

void CChallengeScroll::All_Scale_Free() {
    // Starts a new action on each button, so the old ones have to be stopped before this call, not
    // after it.
    CMenuParts::ScaleButtons(mapStageButtons, kRestScale, kGroupSeconds);
}

void CChallengeScroll::All_Draw_Free() {
    CMenuParts::TintButtons(mapStageButtons, eng::Color3B::WHITE);
}

void CChallengeScroll::All_Draw_Dark() {
    CMenuParts::TintButtons(mapStageButtons, kDark);
}

void CChallengeScroll::All_Stop_Action() {
    CMenuParts::StopButtons(mapStageButtons);
}

} // namespace Verdania
