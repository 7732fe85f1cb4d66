// The mission screen run headless.
#include "hosts/sim/MissionRun.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "game/app/CStageRun.h"
#include "game/data/CSaveData.h"
#include "game/play/CMissionScene.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/world/CUnitList.h"
#include "hosts/sim/SimSetup.h"

#include <string>

namespace sim {

// Drives one stage of the game without a window and keeps its result. Begin resets the shared
// CUtil state, builds a root scene with the mission screen in it and prepares the stage; the
// caller then alternates finger calls and StepFrame. Touches are dispatched at once, outside any
// frame, so they belong before the StepFrame that should see them. Each step advances the
// director, then reads miMissionResult from the shared state until it first turns non-zero. The
// destructor takes the scene and the shared state down again, also after a Begin that failed.
MissionRun::MissionRun(eng::RecordingAudioEngine* sounds) : mpSounds(sounds) {}

MissionRun::~MissionRun() {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    eng::EventDispatcher::getInstance().removeAllEventListeners();
    if (mpRoot != nullptr) {
        mpRoot->release();
    }
    // The field leaves with the root, after the director's last drain: a unit the finger still held
    // in the magnifier when the stage ended is let go through the pool, so drain it once more.
    eng::AutoreleasePool::instance().clear();
    Verdania::ReleasemUtil();
}

bool MissionRun::Begin(int stage, int power) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // Either file name is enough: stage 3 opens with stage3.dat or stage_s3.dat. The test comes
    // before any game state is touched.
    if (!files->isFileExist("stage/stage" + std::to_string(stage) + ".dat") &&
        !files->isFileExist("stage/stage_s" + std::to_string(stage) + ".dat")) {
        return false;
    }
    Verdania::CStageRun::StartUp();
    Verdania::CUtil* util = Verdania::getMyUtil();
    util->init();
    util->ReleaseAllLists();
    // StepFrame reads any non-zero value as the end of the stage, so a result left from an earlier
    // one would close this stage on its first frame.
    util->miMissionResult = 0;
    util->mbPaused = false;
    util->mfGameSpeed = 1.0f;
    util->miZapTenCount = 0;
    util->miZapHanaCount = 0;
    Verdania::CUnitList::ZapCount = 0;
    Verdania::CSaveData::SetMoriPow(power);

    eng::Director* director = eng::Director::getInstance();
    mpRoot = eng::Scene::create();
    if (mpRoot == nullptr) {
        return false;
    }
    // This reference is the run's own; it keeps the root alive through the director's reset until
    // the destructor releases it.
    mpRoot->retain();
    director->runWithScene(mpRoot);
    mpMission = Verdania::CMissionScene::create();
    if (mpMission == nullptr) {
        return false;
    }
    mpRoot->addChild(mpMission);
    mpMission->Prepare(stage);
    mOutcome = Outcome::Open;
    miFrames = 0;
    return true;
}

void MissionRun::StepFrame() {
    Verdania::Korvel_SoundManager::ResetSoundEffectsNum();
    eng::Director::getInstance()->stepFrame(kFrameSeconds);
    ++miFrames;
    // The outcome is latched: once it leaves Open, later results are ignored and miEndClock stays
    // fixed, while frames may still be stepped.
    if (mOutcome == Outcome::Open) {
        const int result = Verdania::getMyUtil()->miMissionResult;
        if (result != 0) {
            mOutcome = result > 0 ? Outcome::Cleared : Outcome::Failed;
            miEndClock = GetClock();
        }
    }
    if (mpSounds != nullptr) {
        mpSounds->clearCalls();
    }
}

void MissionRun::FingerDown(int finger, const eng::Vec2& at) {
    eng::EventDispatcher::getInstance().dispatchTouchesBegan({{finger, at}});
}

void MissionRun::FingerMove(int finger, const eng::Vec2& at) {
    eng::EventDispatcher::getInstance().dispatchTouchesMoved({{finger, at}});
}

void MissionRun::FingerUp(int finger, const eng::Vec2& at) {
    eng::EventDispatcher::getInstance().dispatchTouchesEnded({{finger, at}});
}

long MissionRun::GetEndClock() const {
    return mOutcome == Outcome::Open ? GetClock() : miEndClock;
}

long MissionRun::GetClock() const {
    return Verdania::getMyUtil()->miTimer;
}

bool MissionRun::IsPaused() const {
    return Verdania::getMyUtil()->mbPaused;
}

} // namespace sim
