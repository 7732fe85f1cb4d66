// The mission screen's frame and its contract with the screen flow.
#include "game/play/CMissionScene.h"

#include "engine/actions/FadeIn.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/AffineTransform.h"
#include "game/data/CSaveData.h"
#include "game/play/CArena.h"
#include "game/play/CHUD.h"
#include "game/play/CMissionEnd.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

namespace Verdania {

namespace {

// The music track of a stage; -1 leaves the music as it is.
int StageMusic(int stage) {
    // Stages 1 to 50 each have a case, as do 53, 54, 55 and 57. Stages 0, 51, 52, 56, 58 and 59
    // fall to the default, so whatever is playing carries on.
    switch (stage) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
    case 17:
    case 57:
        return 6;
    case 7:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 18:
    case 19:
    case 22:
    case 24:
    case 25:
    case 26:
    case 29:
    case 32:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 40:
    case 43:
    case 44:
    case 45:
    case 46:
    case 47:
    case 48:
    case 49:
        return 4;
    case 20:
    case 21:
    case 23:
    case 27:
    case 28:
        return 5;
    case 30:
    case 31:
    case 33:
    case 39:
    case 41:
    case 42:
    case 50:
        return 7;
    case 53:
        return 1;
    case 54:
        return 2;
    case 55:
        return 3;
    default:
        return -1;
    }
}

// The alternative track the player can choose on the title screen plays through every stage.
constexpr int kPlayersTrack = 8;

} // namespace

CMissionScene* CMissionScene::create() {
    return CreateScreen<CMissionScene>();
}

CMissionScene::~CMissionScene() {
    // Still null when init stopped at its base call. Otherwise the listener is unregistered first,
    // then the reference taken in init is given back.
    if (mpTouchListener != nullptr) {
        eng::EventDispatcher::getInstance().removeEventListener(mpTouchListener);
        mpTouchListener->release();
    }
}

bool CMissionScene::init() {
    if (!Korvel_Scene::init()) {
        return false;
    }
    getMyUtil()->setTimer(0);
    miStep = 0;
    mpTouchListener = eng::EventListenerTouchOneByOne::create();
    mpTouchListener->retain();
    // Returning true claims the touch, which is what makes the dispatcher send the later moved and
    // ended events here.
    mpTouchListener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    mpTouchListener->onTouchMoved = [](eng::Touch*, eng::Event*) {};
    mpTouchListener->onTouchEnded = [](eng::Touch*, eng::Event*) {};
    eng::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(mpTouchListener, this);
    scheduleUpdate();
    return true;
}

void CMissionScene::Prepare(int stage) {
    // Must be set before StartMusic below, which picks the track from it.
    miNowStageNum = stage;
    Korvel_SoundManager::BlockSoundFlag = false;
    miFrameTicks = 0;
    mfFrameRest = 0.0f;
    mfEndTimer = 0.0f;

    mpArena = CArena::create();
    if (mpArena != nullptr) {
        mpArena->Prepare(stage);
        mpArena->setScale(CArena::kArenaScale);
        // The field grows about the middle of the screen: the arena's placement rules and the
        // loupe's screen edges are worked out for that.
        const eng::Size size = mpArena->getContentSize();
        const eng::Vec2 middle(size.width / 2.0f, size.height / 2.0f);
        // The scale has to be set before this measurement. With the origin at the lower left
        // corner, a 480 by 320 arena at 1.2 puts its middle (240, 160) at (288, 192), so the
        // position moves by (-48, -32) and the middle stays put.
        const eng::Vec2 landed = mpArena->getNodeToParentTransform().apply(middle);
        mpArena->setPosition(mpArena->getPosition() + (middle - landed));
        addChild(mpArena);
    }
    StartMusic();
    mpHUD = CHUD::create();
    if (mpHUD != nullptr) {
        mpHUD->Prepare(stage);
        mpHUD->StartShowMission();
        addChild(mpHUD);
    }
    setOpacity(0);
    runAction(eng::FadeIn::create(1.0f));
}

void CMissionScene::update(float dt) {
    CUtil* util = getMyUtil();
    if (util->mbPaused) {
        // While paused this is the one request still answered; the step test keeps the save from
        // repeating on each paused frame.
        if (mpHUD != nullptr && mpHUD->getExitToBook() && miStep != 2) {
            CSaveData::SaveSaveData();
            miStep = 2;
        }
        return;
    }
    // At speed 1.5 a frame of 1/60 s is worth 1.5 ticks: one whole tick is counted and 0.5 waits
    // in mfFrameRest, so the next such frame counts two.
    const int64_t clock = CUtil::AdvancePlayClock(miFrameTicks, mfFrameRest, dt * 60.0f * util->mfGameSpeed);
    util->setTimer(clock);
    if (mpHUD != nullptr) {
        mpHUD->UpdateTimer(clock);
        mpHUD->UpdateMoriPower();
        mpHUD->update(dt);
    }
    if (mpArena != nullptr) {
        mpArena->update(dt);
    }
    // Giving up sets the step at once, without a mission result and without the end delay.
    if (mpHUD != nullptr && mpHUD->getExit() && miStep != 1) {
        CSaveData::SaveSaveData();
        miStep = 1;
        util->mbWarningRequest = false;
    }

    CMissionEnd* end = getMyMissionEnd();
    // A result of 0 means undecided, 1 cleared and -1 failed. The test for 0 lets the block run
    // once per ending, although the condition itself is asked on every unpaused frame.
    if (end->GetClearDelegate(miNowStageNum) && util->miMissionResult == 0) {
        if (mpArena != nullptr) {
            mpArena->TouchEventInForce(false);
        }
        util->miMissionResult = 1;
        // Unlocking comes before the save so that the new stage is part of what is written.
        UnlockNextStage();
        CSaveData::SaveSaveData();
        mfEndTimer = 0.0f;
    }
    // A clear found in the same frame wins: the result is no longer 0 here.
    if (end->GetFailDelegate(miNowStageNum) && util->miMissionResult == 0) {
        if (mpArena != nullptr) {
            mpArena->TouchEventInForce(false);
        }
        util->miMissionResult = -1;
        CSaveData::SaveSaveData();
        mfEndTimer = 0.0f;
    }
    // The HUD and the arena keep updating during this wait. The frame that decided the stage
    // already adds its own dt.
    if (util->miMissionResult != 0) {
        mfEndTimer += dt; // real seconds, whatever the game speed
        if (mfEndTimer > kEndDelay) {
            // Dropping the request here keeps the block below from opening a warning on the frame
            // that closes the stage.
            util->mbWarningRequest = false;
            util->miMissionResult = 0;
            miStep = 1;
        }
    }
    if (util->mbWarningRequest) {
        util->mbWarningRequest = false;
        if (mpHUD != nullptr) {
            mpHUD->CreateWarning();
        }
    }
    // Ticks 60 to 3600 run from one second to one minute of play at normal speed.
    if (miNowStageNum == 3 && clock >= 60 && clock <= 3600 && mpHUD != nullptr && mpArena != nullptr) {
        mpHUD->SetPinchIn(mpArena->GetPinchIn());
    }
}

void CMissionScene::UnlockNextStage() {
    const int s = miNowStageNum;
    // Clearing stage 12 unlocks 13. Stages 53 to 55 go to the separate campaign progress instead,
    // and stage 57 unlocks nothing.
    if (s >= 1 && s <= 50) {
        CSaveData::SetUnLockedStages(s + 1);
    } else if (s >= 53 && s <= 55) {
        CSaveData::SetUnLockedChanpaignStages(s + 1);
    }
}

int CMissionScene::StepChallenge() {
    if (miStep == 1) {
        CUtil* util = getMyUtil();
        // The lists are emptied when the flow asks, not inside update, so the frame that set the
        // step finishes with its units in place.
        util->ReleaseAllLists();
        util->miZapTenCount = 0;
        util->miZapHanaCount = 0;
        return 1;
    }
    return miStep == 2 ? 2 : 0;
}

void CMissionScene::BackToMission() {
    if (mpHUD != nullptr) {
        mpHUD->TurnBackFromBook();
    }
    // Without this the next StepChallenge would report 2 again, and update would ignore a new
    // request for the book.
    miStep = 0;
}

void CMissionScene::StartMusic() {
    if (Korvel_SoundManager::MusicNowPlaying == kPlayersTrack) {
        return;
    }
    const int track = StageMusic(miNowStageNum);
    if (track >= 0) {
        Korvel_SoundManager::PlayMusic(track);
    }
}

} // namespace Verdania
