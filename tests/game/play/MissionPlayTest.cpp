// One stage played on the mission screen, frame by frame through the director: taps become zaps, a
// long press zaps through the magnifier, pauses freeze the stage, and a met goal ends the stage three
// real seconds later with the next stage unlocked and saved.
#include "MissionFixture.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "game/data/CSaveData.h"
#include "game/forest/CUnitCreate.h"
#include "game/play/CArena.h"
#include "game/play/CHUD.h"
#include "game/play/CMissionScene.h"
#include "game/services/CScrollView.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/world/CGodZap.h"
#include "game/world/CSelectReticule.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace Verdania {
namespace {

class MissionPlay : public MissionFixture {};

constexpr const char* kOneSeed = "1\n400,300,40,\n";

TEST_F(MissionPlay, ScreenPointsMapOntoTheWorldTheyShow) {
    Launch(900, "", kOneSeed);
    CArena* arena = mpMission->mpArena;
    // Columns: world x, world y, zoom.
    const float cases[][3] = {{400, 300, 1}, {10, 440, 1}, {250, 120, 2.5f}};
    for (const auto& c : cases) {
        arena->mpScrollView->setZoomScale(c[2]);
        const eng::Vec2 back = arena->ScreenToWorld(OnScreen(eng::Vec2(c[0], c[1])));
        EXPECT_NEAR(back.x, c[0], 1e-2f);
        EXPECT_NEAR(back.y, c[1], 1e-2f);
    }
}

TEST_F(MissionPlay, ATapOnASeedKillsItInTheNextFrame) {
    Launch(900, "", kOneSeed);
    Frames(1);
    ASSERT_EQ(util().mpSeedList->GetCount(), 1);
    CUnitBase* seed = util().mpSeedList->Get(0);
    ASSERT_NE(seed->mpSprite, nullptr);
    audio().clearCalls();

    Tap(OnScreen(PictureCentre(seed)));
    ASSERT_EQ(util().mvZapRequests.size(), 1u);
    Frames(1);
    EXPECT_EQ(util().mpSeedList->GetCount(), 0);
    EXPECT_EQ(util().mpEffectList->GetCount(), 10); // the sparks of a kill
    const std::vector<std::string> played = PlayedEffects();
    EXPECT_NE(std::find(played.begin(), played.end(), "sound/saku04.wav"), played.end());
    EXPECT_TRUE(util().mvZaps.empty());
    EXPECT_EQ(CUnitList::ZapCount, 0);
}

TEST_F(MissionPlay, ATapOnAMachineOrOnBareGroundDoesNothing) {
    Launch(900, "1\n0,600,300,110,\n", "1\n100,100,40,\n");
    Frames(2);
    ASSERT_EQ(util().mpEnemyList->GetCount(), 1);
    CUnitBase* machine = util().mpEnemyList->Get(0);
    const float life = machine->mfLife;
    const int effects = util().mpEffectList->GetCount();
    audio().clearCalls();

    Tap(OnScreen(eng::Vec2(machine->mfX, machine->mfY)));
    Tap(OnScreen(eng::Vec2(700, 420)));
    Frames(1);
    EXPECT_EQ(util().mpEnemyList->GetCount(), 1);
    EXPECT_EQ(machine->mfLife, life);
    EXPECT_EQ(util().mpSeedList->GetCount(), 1);
    EXPECT_LE(util().mpEffectList->GetCount(), effects); // no sparks
    const std::vector<std::string> played = PlayedEffects();
    EXPECT_EQ(std::find(played.begin(), played.end(), "sound/hit40_b.wav"), played.end());
    EXPECT_TRUE(util().mvZaps.empty());
}

TEST_F(MissionPlay, ALongPressOpensTheLoupeAndReleaseZapsTheSelectedUnit) {
    Launch(900, "", kOneSeed);
    Frames(1);
    CArena* arena = mpMission->mpArena;
    CUnitBase* seed = util().mpSeedList->Get(0);
    const eng::Vec2 at = OnScreen(eng::Vec2(seed->mfX, seed->mfY));

    // A finger that moves 5 points or more per step keeps restarting the hold; slower drift does not.
    dispatcher().dispatchTouchesBegan({{1, at}});
    Frames(20);
    dispatcher().dispatchTouchesMoved({{1, at + eng::Vec2(6, 0)}});
    Frames(20);
    EXPECT_FALSE(arena->mpLoupeFrame->isVisible());
    dispatcher().dispatchTouchesMoved({{1, at + eng::Vec2(8, 0)}});
    Frames(20);
    EXPECT_TRUE(arena->mpLoupeFrame->isVisible());
    EXPECT_TRUE(arena->mpScrollView->getEnable()); // the world holds still under the loupe
    EXPECT_EQ(arena->mpReticle->mpSelected, seed);
    EXPECT_TRUE(arena->mpSelectMarker->isVisible());
    // The magnified image puts the world point under the finger at the loupe's centre.
    const eng::Vec2 underFinger = arena->ScreenToWorld(at + eng::Vec2(8, 0));
    const eng::Vec2 inImage = arena->mpWorld->getPosition() + underFinger * arena->GetWorldZoom();
    const eng::Vec2 shown = arena->mpLoupeTexture->convertToWorldSpace(inImage);
    const eng::Vec2 centre = arena->convertToWorldSpace(arena->mpLoupeFrame->getPosition());
    EXPECT_NEAR(shown.x, centre.x, 1e-2f);
    EXPECT_NEAR(shown.y, centre.y, 1e-2f);

    dispatcher().dispatchTouchesEnded({{1, at + eng::Vec2(8, 0)}});
    ASSERT_EQ(util().mvZaps.size(), 1u);
    EXPECT_TRUE(util().mvZaps[0]->mbHit);
    EXPECT_EQ(util().mvZaps[0]->mpUnit, seed);
    Frames(1);
    EXPECT_EQ(util().mpSeedList->GetCount(), 0);
    Frames(40); // the loupe lingers half a second, then closes
    EXPECT_FALSE(arena->mpLoupeFrame->isVisible());
    EXPECT_FALSE(arena->mpScrollView->getEnable());

    // A long press over bare ground throws no zap at all.
    const eng::Vec2 bare = OnScreen(eng::Vec2(700, 100));
    dispatcher().dispatchTouchesBegan({{2, bare}});
    Frames(40);
    EXPECT_TRUE(arena->mpLoupeFrame->isVisible());
    dispatcher().dispatchTouchesEnded({{2, bare}});
    EXPECT_TRUE(util().mvZaps.empty());
    EXPECT_TRUE(util().mvZapRequests.empty());
}

TEST_F(MissionPlay, ASecondFingerClosesTheLoupe) {
    Launch(900, "", kOneSeed);
    Frames(1);
    CArena* arena = mpMission->mpArena;
    dispatcher().dispatchTouchesBegan({{1, OnScreen(eng::Vec2(300, 200))}});
    Frames(40);
    ASSERT_TRUE(arena->mpLoupeFrame->isVisible());
    dispatcher().dispatchTouchesBegan({{2, OnScreen(eng::Vec2(500, 200))}});
    Frames(2);
    EXPECT_FALSE(arena->mpLoupeFrame->isVisible());
    EXPECT_FALSE(arena->mpScrollView->getEnable());
}

TEST_F(MissionPlay, WhilePausedNothingMovesAndTapsAreNotZaps) {
    Launch(900, "", kOneSeed);
    Frames(5);
    CUnitBase* seed = util().mpSeedList->Get(0);
    const int clock = util().getTimer();
    const float age = seed->mfAliveTime;
    util().mbPaused = true;
    Tap(OnScreen(PictureCentre(seed)));
    Frames(30);
    EXPECT_EQ(util().getTimer(), clock);
    EXPECT_EQ(seed->mfAliveTime, age);
    EXPECT_TRUE(util().mvZapRequests.empty());
    EXPECT_TRUE(util().mvZaps.empty());
    EXPECT_EQ(mpMission->StepChallenge(), 0);

    // Asking for the book from a dialog saves and hands over to the book.
    mpMission->mpHUD->MissionExitToBook();
    Frames(1);
    EXPECT_EQ(mpMission->StepChallenge(), 2);
    EXPECT_TRUE(std::filesystem::exists(mStageRoot / "save" / "savedata.plist"));
    mpMission->BackToMission();
    EXPECT_EQ(mpMission->StepChallenge(), 0);
    Frames(3);
    EXPECT_EQ(util().getTimer(), clock + 3);
}

TEST_F(MissionPlay, AMetGoalEndsTheStageThreeSecondsLaterAndUnlocksTheNext) {
    // Stage 42 is won by having one Dot.
    Launch(42, "", kOneSeed);
    Frames(1);
    EXPECT_EQ(util().miMissionResult, 0);
    util().mpTenList->Add(GetGLUnitCreate()->CreateUnit(30, 0, 300, 300));
    util().mfGameSpeed = 2.0f; // game time runs twice as fast; the close delay does not
    Frames(1);
    EXPECT_EQ(util().miMissionResult, 1);
    EXPECT_EQ(CSaveData::GetUnLockedStages(), 43);
    EXPECT_TRUE(std::filesystem::exists(mStageRoot / "save" / "savedata.plist"));
    EXPECT_EQ(mpMission->mpArena->mpTouchListener, nullptr); // the field takes no more touches

    int frames = 0;
    while (mpMission->StepChallenge() == 0 && frames < 400) {
        EXPECT_EQ(util().miMissionResult, 1) << "frame " << frames;
        Frames(1);
        ++frames;
    }
    // Three real seconds after the clear frame: 180 frames of 1/60 s, give or take the rounding.
    EXPECT_GE(frames, 179);
    EXPECT_LE(frames, 181);
    EXPECT_EQ(util().miMissionResult, 0);
    EXPECT_EQ(util().mpSeedList->GetCount(), 0); // leaving empties every list
    EXPECT_EQ(util().mpTenList->GetCount(), 0);
}

TEST_F(MissionPlay, AClearInTheFrameOfAFailureCountsAsCleared) {
    // Stage 1 with nobody left but the third Dot culled: both conditions hold.
    util().miZapTenCount = 3;
    Launch(1, "", "");
    Frames(1);
    EXPECT_EQ(util().miMissionResult, 1);
    EXPECT_EQ(CSaveData::GetUnLockedStages(), 2);

    // Clearing an old stage never locks a later one; a campaign stage unlocks the next campaign stage.
    CSaveData::miUnlockedStages = 30;
    mpMission->miNowStageNum = 5;
    util().miMissionResult = 0;
    for (int i = 0; i < 5; ++i) {
        util().mpThirteenList->Add(GetGLUnitCreate()->CreateUnit(32, 10, 300, 300));
    }
    Frames(1);
    EXPECT_EQ(util().miMissionResult, 1);
    EXPECT_EQ(CSaveData::GetUnLockedStages(), 30);

    mpMission->miNowStageNum = 55; // the last campaign stage: machines gone past 20 minutes
    mpMission->miFrameTicks = 72011;
    util().miMissionResult = 0;
    Frames(1);
    EXPECT_EQ(util().miMissionResult, 1);
    EXPECT_EQ(CSaveData::GetUnLockedChanpaignStages(), 56);
    EXPECT_EQ(CSaveData::GetUnLockedStages(), 30);
}

TEST_F(MissionPlay, ThePlayClockKeepsCountingWholeTicksPastWhereAFloatOrAnIntWouldStop) {
    Launch(900, "", "");
    // A float clock of one-tick steps stops at 2^24 (77.7 game hours), a 32-bit one wraps at 2^31.
    for (int64_t start : {int64_t{1} << 24, int64_t{INT32_MAX}, int64_t{1} << 40}) {
        mpMission->miFrameTicks = start;
        Frames(3);
        EXPECT_EQ(util().getTimer(), start + 3) << start;
    }
}

TEST_F(MissionPlay, EachStagePlaysItsMusicUnlessThePlayersTrackIsOn) {
    Launch(900, "", "");
    // Columns: stage, track expected (-1: whatever played before stays).
    const int cases[][2] = {{1, 6},  {17, 6}, {57, 6}, {7, 4},  {49, 4}, {20, 5}, {28, 5},
                            {30, 7}, {50, 7}, {53, 1}, {54, 2}, {55, 3}, {51, -1}};
    for (const auto& c : cases) {
        Korvel_SoundManager::PlayMusic(0);
        mpMission->miNowStageNum = c[0];
        mpMission->StartMusic();
        EXPECT_EQ(Korvel_SoundManager::MusicNowPlaying, c[1] < 0 ? 0 : c[1]) << "stage " << c[0];
    }
    Korvel_SoundManager::PlayMusic(8);
    mpMission->miNowStageNum = 7;
    mpMission->StartMusic();
    EXPECT_EQ(Korvel_SoundManager::MusicNowPlaying, 8);
}

TEST_F(MissionPlay, ReturningFromTheBackgroundRebuildsBothImagesOnce) {
    Launch(900, "", kOneSeed);
    Frames(1);
    CArena* arena = mpMission->mpArena;
    const eng::RenderTexture* world = arena->mpWorldTexture;
    util().mbFromBackground = true;
    Frames(1);
    EXPECT_FALSE(util().mbFromBackground);
    EXPECT_NE(arena->mpWorldTexture, nullptr);
    EXPECT_NE(arena->mpLoupeTexture, nullptr);
    EXPECT_EQ(arena->mpWorldTexture->getParent(), arena);
    const eng::RenderTexture* rebuilt = arena->mpWorldTexture;
    Frames(3);
    EXPECT_EQ(arena->mpWorldTexture, rebuilt);
    EXPECT_NE(world, nullptr);
    EXPECT_EQ(util().mpSeedList->GetCount(), 1); // the world runs on
}

TEST_F(MissionPlay, StageThreeCountsAPinchOnlyInItsWindowAndAboveThreeTenths) {
    // Columns: clock when zoomed, zoom reached, pinch counted.
    const struct {
        float clock;
        float zoom;
        bool pinch;
    } cases[] = {{700, 1.3f, false}, {700, 1.31f, true}, {3601, 2.0f, false}, {300, 2.0f, false}};
    for (const auto& c : cases) {
        eng::Director::getInstance()->reset();
        mpScene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(mpScene);
        Launch(3, "", kOneSeed);
        Frames(1); // the base zoom 1 is recorded
        CArena* arena = mpMission->mpArena;
        mpMission->miFrameTicks = static_cast<int64_t>(c.clock);
        arena->mpScrollView->setZoomScale(c.zoom);
        Frames(1);
        EXPECT_EQ(arena->GetPinchIn(), c.pinch) << c.clock << " " << c.zoom;
    }
}

TEST_F(MissionPlay, HoldingNearTheTopPutsTheLoupeBesideTheFingerElseAboveIt) {
    Launch(900, "", kOneSeed);
    Frames(1);
    CArena* arena = mpMission->mpArena;
    // Columns: screen y of the finger, whether the loupe sits a diameter to the side. (A finger low
    // enough for the loupe's bottom placement lies below the field's window, where no hold starts.)
    const struct {
        float y;
        bool beside;
    } cases[] = {{200, false}, {560, true}};
    int finger = 1;
    for (const auto& c : cases) {
        const eng::Vec2 at(480, c.y);
        dispatcher().dispatchTouchesBegan({{finger, at}});
        Frames(40);
        ASSERT_TRUE(arena->mpLoupeFrame->isVisible()) << c.y;
        const eng::Vec2 fingerInArena = arena->convertToNodeSpace(at);
        const eng::Vec2 loupe = arena->mpLoupeFrame->getPosition();
        const float d = arena->mpLoupeBack->getContentSize().height * arena->mpLoupeBack->getScaleY();
        EXPECT_NEAR(std::fabs(loupe.x - fingerInArena.x), c.beside ? d : 0.0f, 1e-3f) << c.y;
        if (!c.beside) {
            EXPECT_NEAR(loupe.y, fingerInArena.y + d / 2.0f + d / 3.0f, 1e-3f); // above the finger
        }
        EXPECT_EQ(arena->mpPointerDraw->getPolygonCount(), 1u);
        dispatcher().dispatchTouchesEnded({{finger, at}});
        Frames(40);
        ++finger;
    }
}

TEST_F(MissionPlay, DebugCreateModeMakesTheChosenSpeciesUntilAThousandFriends) {
    util().mbDebugMode = true;
    Launch(900, "", kOneSeed);
    CArena* arena = mpMission->mpArena;
    EXPECT_EQ(util().miTouchMode, 1);
    EXPECT_TRUE(arena->mpModeIcon->isVisible());
    Frames(1);
    arena->miDebugSpecies = 30; // a Shrub
    audio().clearCalls();
    Tap(OnScreen(eng::Vec2(500, 200)));
    ASSERT_EQ(util().mpHanaList->GetCount(), 1);
    EXPECT_EQ(util().mpHanaList->Get(0)->miAshu, 30);
    EXPECT_NEAR(util().mpHanaList->Get(0)->mfX, 500.0f, 0.05f);
    EXPECT_TRUE(util().mvZapRequests.empty()); // creating is not zapping

    for (int i = 0; i < 999; ++i) {
        auto* friendUnit = new CUnitBase();
        friendUnit->AddToWorld(nullptr, 0);
        util().mpSeedList->Add(friendUnit);
    }
    Tap(OnScreen(eng::Vec2(300, 200)));
    EXPECT_EQ(util().mpHanaList->GetCount(), 1);
    const std::vector<std::string> played = PlayedEffects();
    ASSERT_EQ(played.size(), 2u); // creation, then the refusal
    EXPECT_EQ(played[1], Korvel_SoundManager::GetSoundEffectFile(23));
    util().mpSeedList->Destroy();
    util().mbDebugMode = false;
    util().miTouchMode = 2;
}

TEST_F(MissionPlay, HoldingTheDebugIconASecondSwitchesBetweenZappingAndCreating) {
    util().mbDebugMode = true;
    util().miQuality = 1;
    Launch(900, "", kOneSeed);
    CArena* arena = mpMission->mpArena;
    ASSERT_EQ(util().miTouchMode, 1);
    const float top = util().mVisibleSize.height - util().mfPlayBottom;
    const eng::Vec2 onIcon(20, top - 20);

    // Columns: touch mode before the hold, touch mode after it.
    const int cases[][2] = {{1, 2}, {2, 1}};
    int finger = 1;
    for (const auto& c : cases) {
        ASSERT_EQ(util().miTouchMode, c[0]);
        const int species = arena->miDebugSpecies;
        dispatcher().dispatchTouchesBegan({{finger, onIcon}});
        Frames(30);
        EXPECT_EQ(util().miTouchMode, c[0]); // half a second is not enough
        Frames(35);
        EXPECT_EQ(util().miTouchMode, c[1]);
        dispatcher().dispatchTouchesEnded({{finger, onIcon}});
        // A touch that began on the icon never acts on the world.
        EXPECT_TRUE(util().mvZapRequests.empty());
        EXPECT_EQ(util().mpHanaList->GetCount() + util().mpTenList->GetCount(), 0);
        if (c[0] == 1) {
            EXPECT_EQ(arena->miDebugSpecies, (species + 1) % 50); // a tap on the icon picks the next row
        }
        Frames(1);
        ++finger;
    }
    util().mbDebugMode = false;
    util().miQuality = 0;
    util().miTouchMode = 2;
}

} // namespace
} // namespace Verdania
