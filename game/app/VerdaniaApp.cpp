// The root scene and its screen flow.
#include "game/app/VerdaniaApp.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "game/app/CSaveNotice.h"
#include "game/app/Margin.h"
#include "game/data/CSaveData.h"
#include "game/data/CharPara.h"
#include "game/data/UIStringTable.h"
#include "game/forest/CUnitCreate.h"
#include "game/menus/CBookScene.h"
#include "game/menus/CChallengeScene.h"
#include "game/menus/CSplashScene.h"
#include "game/menus/CTitleScene.h"
#include "game/play/CMissionEnd.h"
#include "game/play/CMissionScene.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

namespace Verdania {

namespace {

// Drives the screens from one per-frame update(): a state number picks the step to run, and a
// finished step sets the next state. The splash steps first run InitSetting() and then load one
// sprite sheet per frame through NowLoading(); title, stage select, mission and book follow.
// Screens are children of this scene, held through member pointers that RemoveScreen() sets to
// null, which is how later steps know what exists. InitSetting() has to run before NowLoading()
// has sheets to load, and setQuality() before InitSetting(), which picks the sheet list by it.
constexpr float kLoadingMinWidth = 147.0f;
constexpr float kLoadingMaxWidth = 177.0f;
constexpr float kLoadingStep = 10.0f;
// UI strings 74-123 describe stages 1-50.
constexpr int kStageTextBase = 73;

} // namespace

// An iterator has to belong to the vector it is compared with. Starting at the end of the still
// empty list makes NowLoading() answer 1 if it is called before InitSetting().
VerdaniaApp::VerdaniaApp() : mitNextSheet(mvSheetNames.cend()) {}

VerdaniaApp* VerdaniaApp::create() {
    return eng::create<VerdaniaApp>(&VerdaniaApp::init);
}

bool VerdaniaApp::init() {
    if (!eng::Scene::init()) {
        return false;
    }
    CSaveData::SetNowScene(0);
    miAppState = kStateStartSplash;
    scheduleUpdate();
    // Over every screen and below the letterbox bands, for the whole life of the root.
    if (CSaveNotice* notice = CSaveNotice::create()) {
        addChild(notice, kMarginZOrder - 1);
    }
    return true;
}

void VerdaniaApp::setQuality(int q) {
    miQuality = (q == 0 || q == 1) ? q : 0;
}

void VerdaniaApp::update(float dt) {
    switch (miAppState) {
    case kStateStartSplash:
        StartSplash();
        miAppState = kStateIdle;
        break;
    case kStateIdle:
        // Leaves one frame between creating the splash and its first step.
        miAppState = kStateSplash;
        break;
    case kStateSplash:
        StepSplashState(dt);
        break;
    case kStateEndSplash:
        EndSplash();
        miAppState = kStateStartTitle;
        // A start stage runs in the same frame as the end of the splash and overrides the title
        // state just set.
        if (miStartStage > 0) {
            if (!CSaveData::IsStageUnlocked(miStartStage)) {
                // Saving is held before the mission starts; mbProgressHeld makes
                // StepMissionState() lift the hold and reload the save afterwards.
                CSaveData::HoldSaving(true);
                mbProgressHeld = true;
            }
            // The mission dialog shows the goal of the stage whose description the stage select
            // left behind (stage + 73): leave it as a choice there would have.
            getMyUtil()->SetTargetSelectNumber(miStartStage + kStageTextBase);
            StartMission(miStartStage);
            miAppState = kStateMission;
        }
        break;
    case kStateStartTitle:
        Korvel_SoundManager::ResetSoundEffectsNum();
        mpTitle = CTitleScene::create();
        // Prepare() is reached only for a screen that was built; AddScreen() has already logged a
        // null one.
        if (AddScreen(mpTitle, "title")) {
            mpTitle->Prepare();
        }
        miAppState = kStateTitle;
        break;
    case kStateTitle:
        Korvel_SoundManager::ResetSoundEffectsNum();
        // A title that could not be built counts as left, so the player still reaches the stages.
        if (mpTitle == nullptr || mpTitle->StepTitle() != 0) {
            if (mpTitle) {
                mpTitle->FinishTitle();
                RemoveScreen(mpTitle);
            }
            miAppState = kStateStartChallenge;
        }
        break;
    case kStateStartChallenge:
        Korvel_SoundManager::ResetSoundEffectsNum();
        mpChallenge = CChallengeScene::create();
        if (AddScreen(mpChallenge, "stage select")) {
            mpChallenge->Prepare();
        }
        miAppState = kStateChallenge;
        break;
    case kStateChallenge:
        Korvel_SoundManager::ResetSoundEffectsNum();
        StepChallengeState();
        break;
    case kStateMission:
        Korvel_SoundManager::ResetSoundEffectsNum();
        StepMissionState();
        break;
    case kStateBook:
        Korvel_SoundManager::ResetSoundEffectsNum();
        StepBookState();
        break;
    default:
        break;
    }
}

void VerdaniaApp::StartSplash() {
    mpLoadingSprite = eng::Sprite::create("image/loading.png");
    if (mpLoadingSprite) {
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        const eng::Size size = mpLoadingSprite->getContentSize();
        // With the anchor at the lower left, the left edge stays put while AnimationLoading()
        // widens the shown part of the picture. The position uses the full picture width, read
        // before the rectangle is narrowed below.
        mpLoadingSprite->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        mpLoadingSprite->setPosition(eng::Vec2(visible.width - size.width, size.height));
        mLoadingRect = mpLoadingSprite->getTextureRect();
        mLoadingRect.size.width = kLoadingMinWidth;
        mpLoadingSprite->setTextureRect(mLoadingRect);
        mpLoadingSprite->setVisible(false);
        addChild(mpLoadingSprite);
    }
    mpSplash = CSplashScene::create();
    if (AddScreen(mpSplash, "splash")) {
        mpSplash->Prepare();
    }
}

void VerdaniaApp::StepSplashState(float dt) {
    if (mpSplash) {
        mpSplash->update(dt);
        // A start stage does not wait for the logos, only for the loading.
        if (mpSplash->StepSplash() == 0 && miStartStage <= 0) {
            return;
        }
    }
    // Start-up and sheet loading are spread over frames: this one shows the loading picture and
    // runs InitSetting(), and each later one loads a sheet. With eight sheets, NowLoading()
    // returns 0 on eight frames and 1 on the ninth, which moves the flow on.
    if (!mbSettingDone) {
        if (mpLoadingSprite) {
            mpLoadingSprite->setVisible(true);
        }
        InitSetting();
        mbSettingDone = true;
        return;
    }
    if (NowLoading() == 0) {
        return;
    }
    // Added only once loading is done, so the splash and the loading picture are shown without the
    // bands.
    if (Margin* margin = Margin::create()) {
        addChild(margin, kMarginZOrder);
    }
    miAppState = kStateEndSplash;
}

void VerdaniaApp::EndSplash() {
    if (mpSplash) {
        mpSplash->FinishSplash();
    }
    if (mpLoadingSprite) {
        mpLoadingSprite->setVisible(false);
    }
    RemoveScreen(mpSplash);
    RemoveScreen(mpLoadingSprite);
}

void VerdaniaApp::StepChallengeState() {
    if (mpChallenge == nullptr || mpChallenge->StepChallenge() == 0) {
        return;
    }
    // getStep() answers in AppState values, so its result becomes the next state directly. It and
    // getStageNumber() have to be read before RemoveScreen() below drops the stage select.
    miAppState = mpChallenge->getStep();
    if (miAppState == kStateMission) {
        StartMission(mpChallenge->getStageNumber());
    } else if (miAppState == kStateBook) {
        mpBook = CBookScene::create();
        if (AddScreen(mpBook, "book")) {
            // Opened from the stage select, the book is prepared with 0; opened from a mission, it
            // gets that mission's current stage number.
            mpBook->Prepare(0);
        }
    }
    mpChallenge->FinishChallenge();
    RemoveScreen(mpChallenge);
}

void VerdaniaApp::StartMission(int stage) {
    miStageNumber = stage;
    mpMission = CMissionScene::create();
    if (AddScreen(mpMission, "mission")) {
        mpMission->Prepare(miStageNumber);
    }
    CSaveData::SetNowScene(kStateMission);
}

void VerdaniaApp::StepMissionState() {
    if (mpMission == nullptr) {
        return;
    }
    // 0 means the mission goes on, 1 that it is over, and 2 that the book is to open over it.
    const int result = mpMission->StepChallenge();
    if (result == 0) {
        return;
    }
    CSaveData::SetNowScene(0);
    if (result == 1) {
        RemoveScreen(mpMission);
        if (mbProgressHeld) {
            // Back to what the player had earned: the stage select offers what the save holds.
            mbProgressHeld = false;
            CSaveData::HoldSaving(false);
            CSaveData::LoadSaveData();
        }
        miAppState = kStateStartChallenge;
    } else if (result == 2) {
        // The mission stays a hidden child with all its state and resumes when the book closes.
        mpMission->setVisible(false);
        mpBook = CBookScene::create();
        if (mpBook) {
            mpBook->Prepare(mpMission->GetNowStageNum());
        }
        AddScreen(mpBook, "book");
        miAppState = kStateBook;
    }
}

void VerdaniaApp::StepBookState() {
    if (mpBook == nullptr || mpBook->StepBook() == 0) {
        return;
    }
    // Without a hidden mission to go back to, the book can only close towards the stage select.
    if (mpBook->StepBook() == -1 || mpMission == nullptr) {
        miAppState = kStateStartChallenge;
    } else {
        mpMission->setVisible(true);
        mpMission->BackToMission();
        // StepMissionState() set the scene id to 0 when the book opened, so the resumed mission
        // has to be marked as active again.
        CSaveData::SetNowScene(kStateMission);
        miAppState = kStateMission;
    }
    RemoveScreen(mpBook);
}

bool VerdaniaApp::AddScreen(eng::Node* screen, const char* name) {
    if (screen == nullptr) {
        eng::log("VerdaniaApp: the %s screen could not be built; skipped", name);
        return false;
    }
    addChild(screen, 0);
    return true;
}

// Takes the pointer by reference so that the member itself becomes null, since the step methods
// test these members before using them. A null pointer is accepted, which lets EndSplash() call
// this for a splash or loading picture that was never built.
template <typename T> void VerdaniaApp::RemoveScreen(T*& screen) {
    if (screen) {
        screen->removeFromParentAndCleanup(true);
        screen = nullptr;
    }
}

// The order matters: the shared species table and shared state must exist before the calls that
// fetch them, and the save data must be loaded before the language is read from it. At the end the
// sheet list is ready for NowLoading().
void VerdaniaApp::InitSetting() {
    InitmChar();
    getMyChar()->LoadParams();
    UIStringTable::Prepare();
    InitmUtil();
    InitGLUnitCreate();
    GetGLUnitCreate()->CreateUnitLists();
    InitMyMissionEnd();
    CSaveData::LoadSaveData();
    Korvel_SoundManager::PreLoadSounds();
    UIStringTable::Set_UILanguage(CSaveData::GetLagnguage());
    // Counts from 1 the sheet to load next, not the sheets already in: with two sheets it runs 1,
    // 2, 3, and NowLoading() stops at 3 because the list size 2 is below it.
    miSheetsLoaded = 1;
    getMyUtil()->miQuality = miQuality;
    if (miQuality == 1) {
        mvSheetNames = {"image/UnitsPacking/01.plist", "image/UnitsPacking/02.plist",
                        "image/UnitsPacking/03.plist", "image/UnitsPacking/04.plist",
                        "image/UnitsPacking/05.plist", "image/UnitsPacking/06.plist",
                        "image/UnitsPacking/07.plist", "image/UnitsPacking/08.plist"};
    } else {
        mvSheetNames = {"image/UnitsPacking/verdania_chara01.plist",
                        "image/UnitsPacking/verdania_chara02.plist"};
    }
    // Set after the list is filled, because assigning to the vector invalidates iterators into it.
    // For the same reason the list must not change until loading is over.
    mitNextSheet = mvSheetNames.cbegin();
}

int VerdaniaApp::NowLoading() {
    if (static_cast<int>(mvSheetNames.size()) < miSheetsLoaded || mitNextSheet == mvSheetNames.cend()) {
        return 1;
    }
    // A sheet that fails to load is logged by the cache; loading goes on with the next one.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(*mitNextSheet);
    ++mitNextSheet;
    ++miSheetsLoaded;
    AnimationLoading();
    return 0;
}

void VerdaniaApp::AnimationLoading() {
    // 177 is not above 177, so the widths run 147 ... 177, 187 and then back to 147.
    if (mLoadingRect.size.width > kLoadingMaxWidth) {
        mLoadingRect.size.width = kLoadingMinWidth;
    } else {
        mLoadingRect.size.width += kLoadingStep;
    }
    // Null when the picture is missing, and also when InitSetting() and NowLoading() are driven
    // without the splash, as CStageRun::StartUp() does.
    if (mpLoadingSprite) {
        mpLoadingSprite->setTextureRect(mLoadingRect);
    }
}

} // namespace Verdania
