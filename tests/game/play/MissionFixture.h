// A headless mission screen on the game's view (960 points wide on a 16:10 screen) over a stage the
// test writes, with the unit sheets, the texts in English, a save folder of its own and recorded
// sound; frames are stepped through the director and touches go through the engine's dispatcher.
#pragma once

#include "../WorldFixture.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "game/data/CSaveData.h"
#include "game/data/UIStringTable.h"
#include "game/play/CArena.h"
#include "game/play/CMissionScene.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/world/CUnitBase.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Verdania {

class MissionFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        dispatcher().removeAllEventListeners();
        // The game's own view: 960 points wide on a 1280 × 800 screen, so 600 points high.
        director->getView().setFrameSize(eng::Size(1280, 800));
        director->getView().setDesignResolutionSize(960, 544, eng::ResolutionPolicy::FIXED_WIDTH);
        director->setContentScaleFactor(2.0f); // the high-resolution pictures, as the launch picks
        util().InitWithVisibleSize(director->getVisibleSize());
        for (int i = 1; i <= 8; ++i) {
            char name[40];
            std::snprintf(name, sizeof name, "image/UnitsPacking/%02d.plist", i);
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name);
        }
        setenv("VERDANIA_WRITABLE_PATH", (mStageRoot / "save").c_str(), 1);
        CSaveData::miUnlockedStages = 1;
        CSaveData::miUnlockedChanpaignStages = 1;
        UIStringTable::Prepare();
        UIStringTable::Set_UILanguage(1);
        mpScene = eng::Scene::create();
        director->runWithScene(mpScene);
    }

    void TearDown() override {
        eng::Director::getInstance()->reset();
        dispatcher().removeAllEventListeners();
        unsetenv("VERDANIA_WRITABLE_PATH");
        util().miMissionResult = 0;
        util().mbPaused = false;
        util().mfGameSpeed = 1.0f;
        WorldFixture::TearDown();
    }

    static eng::EventDispatcher& dispatcher() { return eng::EventDispatcher::getInstance(); }

    /// The stage's mission screen, prepared: paused on its mission dialog.
    CMissionScene* Open(int stage, const std::string& schedule, const std::string& starts) {
        WriteStageFiles(schedule, starts, stage);
        mpMission = CMissionScene::create();
        mpScene->addChild(mpMission);
        mpMission->Prepare(stage);
        return mpMission;
    }
    /// The stage's mission screen with its opening dialogs tapped away: the stage runs.
    CMissionScene* Launch(int stage, const std::string& schedule, const std::string& starts) {
        Open(stage, schedule, starts);
        StartPlaying();
        return mpMission;
    }

    // A stage opens paused on its mission dialog (and, in the tutorial stages, the first advice after
    // it): the player waits for each to open and taps it away, as at the start of every stage.
    void StartPlaying() {
        Frames(30);
        Tap(eng::Vec2(util().mfCenterX, util().mfCenterY));
        if (util().mbPaused) {
            Frames(45);
            Tap(eng::Vec2(util().mfCenterX, util().mfCenterY));
            Frames(25);
        }
        ASSERT_FALSE(util().mbPaused);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Korvel_SoundManager::ResetSoundEffectsNum();
            eng::Director::getInstance()->stepFrame(1.0f / 60.0f);
        }
    }

    // Where the player sees a world point: through the world layer's real transform on screen.
    eng::Vec2 OnScreen(const eng::Vec2& world) const {
        return mpMission->mpArena->mpWorld->convertToWorldSpace(world);
    }
    // The middle of a unit's picture, in world points.
    static eng::Vec2 PictureCentre(const CUnitBase* unit) {
        const eng::Rect box = unit->mpSprite->getBoundingBox();
        return eng::Vec2(box.getMidX(), box.getMidY());
    }
    void Tap(const eng::Vec2& screen) {
        dispatcher().dispatchTouchesBegan({{1, screen}});
        dispatcher().dispatchTouchesEnded({{1, screen}});
    }

    eng::Scene* mpScene = nullptr;
    CMissionScene* mpMission = nullptr;
};

} // namespace Verdania
