// The root scene's screen flow, driven through the launch callback and the director one frame at a
// time: the splash, the title, the stage select and the book run as a player sees them (taps through the
// dispatcher); the mission is driven through its own answers.
#include "game/app/AppDelegate.h"
#include "game/app/CSaveNotice.h"
#include "game/app/Margin.h"
#include "game/app/VerdaniaApp.h"
#include "game/data/CSaveData.h"
#include "game/data/CharPara.h"
#include "game/data/UIStringTable.h"
#include "game/forest/CUnitCreate.h"
#include "game/menus/CBookScene.h"
#include "game/menus/CChallengeScene.h"
#include "game/menus/CSplashScene.h"
#include "game/menus/CTitleScene.h"
#include "game/play/CArena.h"
#include "game/play/CHUD.h"
#include "game/play/CMissionScene.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/world/CUnitList.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/menus/CChallengeScroll.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Verdania;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The smallest PNG the texture cache can size: the signature and an IHDR chunk (the size is all
// that is read without a GPU).
std::string TinyPng(uint32_t width, uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    auto be32 = [&png](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            png.push_back(static_cast<char>((v >> shift) & 0xFF));
        }
    };
    be32(13);
    png += "IHDR";
    be32(width);
    be32(height);
    png += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0);
    return png;
}

class ScreenFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        mpLog = std::make_unique<eng::LogCapture>();
        eng::Director::getInstance()->reset();
        Korvel_SoundManager::ResetSoundEffectsNum();
        Korvel_SoundManager::BlockSoundFlag = false;
        // Pictures the flow asks for by name, under the high-resolution folder the launch selects.
        mFolder.write("res/imageHD/image/loading.png", TinyPng(200, 40));
        mFolder.write("res/imageHD/image/bsk_frame_0.png", TinyPng(960, 256));
        mFolder.write("res/imageHD/image/bsk_frame_right_0.png", TinyPng(256, 544));
        mFolder.write("res/imageHD/image/bsk_frame_left_0.png", TinyPng(256, 544));
        eng::FileUtils::destroyInstance();
        eng::FileUtils::getInstance()->setSearchPaths(
            {mFolder.path() + "res", VERDANIA_BINARY_DIR "/resources", VERDANIA_SOURCE_DIR "/assets"});
        setenv("VERDANIA_WRITABLE_PATH", (mFolder.path() + "save").c_str(), 1);

        auto audio = std::make_unique<eng::RecordingAudioEngine>();
        mpAudio = audio.get();
        eng::AudioEngine::setInstance(std::move(audio));

        ASSERT_TRUE(applicationDidFinishLaunching());
        mpApp = dynamic_cast<VerdaniaApp*>(eng::Director::getInstance()->getRunningScene());
        ASSERT_NE(mpApp, nullptr);
    }

    void TearDown() override {
        eng::Director::getInstance()->reset();
        CSaveData::HoldSaving(false);
        ReleasemUtil();
        eng::AudioEngine::setInstance(nullptr);
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::FileUtils::destroyInstance();
        unsetenv("VERDANIA_WRITABLE_PATH");
        mpLog.reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            eng::Director::getInstance()->mainLoop(kFrame);
        }
    }

    // Steps until the splash has shown its three logos; start-up runs in the frame they end.
    void FinishLogos() {
        ASSERT_NE(mpApp->mpSplash, nullptr);
        for (int frame = 0; frame < 1000 && !mpApp->mpSplash->StepSplash(); ++frame) {
            Step();
        }
        ASSERT_TRUE(mpApp->mpSplash->StepSplash());
    }

    // Steps until the flow is in the state, at most `frames` frames.
    void StepUntil(int state, int frames = 1000) {
        for (int frame = 0; frame < frames && mpApp->GetAppState() != state; ++frame) {
            Step();
        }
        ASSERT_EQ(mpApp->GetAppState(), state);
    }

    // A finger down and up on the centre of a node.
    static void Tap(const eng::Node* node) {
        const eng::Size size = node->getContentSize();
        const eng::Vec2 at = node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        eng::EventDispatcher::getInstance().dispatchTouchesBegan({{1, at}});
        eng::EventDispatcher::getInstance().dispatchTouchesEnded({{1, at}});
    }

    // Runs the splash to its end and through start-up and sheet loading, up to the title screen.
    void RunToTitle() {
        Step(2);
        FinishLogos();
        StepUntil(VerdaniaApp::kStateTitle);
    }

    void RunToStageSelect() {
        RunToTitle();
        Step(30); // the title fades in
        Tap(mpApp->mpTitle->GetButtonMenu()->getChildByTag(CTitleScene::kStartTag));
        StepUntil(VerdaniaApp::kStateChallenge, 120);
        Step(45); // the first page of stages comes in
    }

    // Two taps on a button of the stage select (stage buttons and menu buttons alike), a frame apart.
    void ChooseTwice(const eng::Node* button) {
        Tap(button);
        Step();
        Tap(button);
    }

    bool HasChild(eng::Node* node) const {
        const auto& children = mpApp->getChildren();
        return std::find(children.begin(), children.end(), node) != children.end();
    }

    engtest::TempFolder mFolder;
    std::unique_ptr<eng::LogCapture> mpLog;
    eng::RecordingAudioEngine* mpAudio = nullptr;
    VerdaniaApp* mpApp = nullptr;
};

} // namespace

TEST_F(ScreenFlowTest, LaunchConfiguresTheViewAndTheHighResolutionSet) {
    eng::Director* director = eng::Director::getInstance();
    EXPECT_EQ(director->getVisibleSize().width, 960.0f);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 2.0f);
    EXPECT_EQ(eng::FileUtils::getInstance()->getSearchResolutionsOrder().front(), "imageHD/");
    EXPECT_EQ(mpApp->GetQuality(), 1);
    EXPECT_EQ(mpApp->GetAppState(), VerdaniaApp::kStateStartSplash);
    EXPECT_EQ(CSaveData::NowScene, 0);

    const GLContextAttrs attrs = initGLContextAttrs();
    EXPECT_EQ(attrs.miRedBits + attrs.miGreenBits + attrs.miBlueBits + attrs.miAlphaBits, 32);
    EXPECT_EQ(attrs.miDepthBits, 24);
    EXPECT_EQ(attrs.miStencilBits, 8);

    // Columns: value given to setQuality, value stored.
    const int qualities[][2] = {{1, 1}, {0, 0}, {5, 0}, {-1, 0}};
    for (const auto& q : qualities) {
        mpApp->setQuality(q[0]);
        EXPECT_EQ(mpApp->GetQuality(), q[1]) << "setQuality(" << q[0] << ")";
    }
}

TEST_F(ScreenFlowTest, ASmallScreenAsksForTheStandardSetWithItsTwoSheets) {
    TearDown();
    preferStandardImageSet(true);
    SetUp();
    preferStandardImageSet(false);
    EXPECT_FLOAT_EQ(eng::Director::getInstance()->getContentScaleFactor(), 1.0f);
    EXPECT_EQ(eng::FileUtils::getInstance()->getSearchResolutionsOrder().front(), "imageSD/");
    EXPECT_EQ(mpApp->GetQuality(), 0);
    EXPECT_EQ(eng::Director::getInstance()->getVisibleSize().width, 960.0f);
}

TEST_F(ScreenFlowTest, FirstFramesBuildTheSplashIdleOnceThenUpdateIt) {
    Step();
    EXPECT_EQ(mpApp->GetAppState(), VerdaniaApp::kStateIdle);
    ASSERT_NE(mpApp->mpSplash, nullptr);
    ASSERT_NE(mpApp->mpLoadingSprite, nullptr);
    EXPECT_TRUE(HasChild(mpApp->mpSplash));
    EXPECT_EQ(mpApp->mpSplash->GetSplashState(), CSplashScene::kFadeIn); // prepared, not yet stepped
    EXPECT_FALSE(mpApp->mpLoadingSprite->isVisible());
    EXPECT_FLOAT_EQ(mpApp->mLoadingRect.size.width, 147.0f);
    EXPECT_FLOAT_EQ(mpApp->mpLoadingSprite->getTextureRect().size.width, 147.0f);
    // Anchored at its lower-left corner, flush with the right edge and lifted by its own height.
    const eng::Size picture =
        eng::TextureCache::getInstance()->addImage("image/loading.png")->getContentSize();
    EXPECT_EQ(mpApp->mpLoadingSprite->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_FLOAT_EQ(mpApp->mpLoadingSprite->getPositionX(), 960.0f - picture.width);
    EXPECT_FLOAT_EQ(mpApp->mpLoadingSprite->getPositionY(), picture.height);

    Step();
    EXPECT_EQ(mpApp->GetAppState(), VerdaniaApp::kStateSplash);
    EXPECT_EQ(mpApp->mpSplash->GetSplashState(), CSplashScene::kFadeIn);

    Step();
    EXPECT_EQ(mpApp->mpSplash->GetSplashState(), CSplashScene::kWait); // the first logo fades in
    EXPECT_FALSE(mpApp->mpLoadingSprite->isVisible()); // the logos are not over yet
}

TEST_F(ScreenFlowTest, SheetsLoadOnePerFrameThenTheMarginArrives) {
    // Columns: quality, sheets in the set.
    const int sets[][2] = {{1, 8}, {0, 2}};
    for (const auto& set : sets) {
        TearDown();
        SetUp();
        mpApp->setQuality(set[0]);
        Step(3);
        FinishLogos(); // start-up runs in the frame the logos end and shows the loading animation
        ASSERT_EQ(mpApp->GetAppState(), VerdaniaApp::kStateSplash);
        EXPECT_TRUE(mpApp->mpLoadingSprite->isVisible());
        EXPECT_EQ(static_cast<int>(mpApp->mvSheetNames.size()), set[1]);
        EXPECT_EQ(getMyUtil()->miQuality, set[0]);

        float width = 147.0f;
        for (int sheet = 1; sheet <= set[1]; ++sheet) {
            Step();
            ASSERT_EQ(mpApp->GetAppState(), VerdaniaApp::kStateSplash) << "sheet " << sheet;
            EXPECT_EQ(mpApp->miSheetsLoaded, sheet + 1);
            width = width > 177.0f ? 147.0f : width + 10.0f;
            EXPECT_FLOAT_EQ(mpApp->mpLoadingSprite->getTextureRect().size.width, width);
        }
        Step(); // reports completion and adds the letterbox
        EXPECT_EQ(mpApp->GetAppState(), VerdaniaApp::kStateEndSplash) << "quality " << set[0];
        bool hasMargin = false;
        for (eng::Node* child : mpApp->getChildren()) {
            if (dynamic_cast<Margin*>(child)) {
                hasMargin = true;
                EXPECT_EQ(child->getLocalZOrder(), VerdaniaApp::kMarginZOrder);
            }
        }
        EXPECT_TRUE(hasMargin);

        Step(); // the splash and the loading sprite leave
        EXPECT_EQ(mpApp->GetAppState(), VerdaniaApp::kStateStartTitle);
        EXPECT_EQ(mpApp->mpSplash, nullptr);
        EXPECT_EQ(mpApp->mpLoadingSprite, nullptr);
    }
    EXPECT_EQ(mpApp->mvSheetNames.front(), "image/UnitsPacking/verdania_chara01.plist");
}

TEST_F(ScreenFlowTest, StartUpLoadsTheServicesAndAppliesTheSavedLanguage) {
    // A French player's save from an earlier run.
    CSaveData::LoadSaveData();
    CSaveData::SetLanguage(2);
    CSaveData::SaveSaveData();
    CSaveData::SetLanguage(1);
    mpAudio->clearCalls();

    Step(3);
    FinishLogos();
    // The language is applied after the save is read, so the saved one wins.
    EXPECT_EQ(CSaveData::GetLagnguage(), 2);
    EXPECT_EQ(UIStringTable::Get_UILanguage(), 2);
    EXPECT_EQ(getMyChar()->GetRow(0).miKind, 30); // the species table was read
    int preloadedEffects = 0;
    for (const eng::AudioCall& call : mpAudio->calls()) {
        preloadedEffects += call.op == eng::AudioCall::Op::PreloadEffect ? 1 : 0;
    }
    EXPECT_EQ(preloadedEffects, Korvel_SoundManager::kSoundEffectCount);
    UIStringTable::Set_UILanguage(1);
}

TEST_F(ScreenFlowTest, LoadingWidthCyclesThroughOneEightySeven) {
    std::vector<float> widths;
    mpApp->mLoadingRect.size.width = 147.0f;
    for (int i = 0; i < 7; ++i) {
        mpApp->AnimationLoading();
        widths.push_back(mpApp->mLoadingRect.size.width);
    }
    EXPECT_EQ(widths, (std::vector<float>{157, 167, 177, 187, 147, 157, 167}));
}

TEST_F(ScreenFlowTest, MarginBandsCoverTheLetterbox) {
    RunToTitle();
    Margin* margin = nullptr;
    for (eng::Node* child : mpApp->getChildren()) {
        margin = margin ? margin : dynamic_cast<Margin*>(child);
    }
    ASSERT_NE(margin, nullptr);
    ASSERT_EQ(margin->getChildrenCount(), 4u);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float ox = (visible.width - 960.0f) / 2.0f;
    const float oy = (visible.height - 544.0f) / 2.0f;
    // Columns: expected centre x, centre y, width, height, mirrored; in the order top, bottom, right, left.
    const float bands[][5] = {{visible.width / 2, 672 + oy, 960, 256, 1},
                              {visible.width / 2, -128 + oy, 960, 256, 0},
                              {1088 + ox, visible.height / 2, 256, 544, 0},
                              {-128 + ox, visible.height / 2, 256, 544, 0}};
    for (size_t i = 0; i < 4; ++i) {
        auto* band = dynamic_cast<eng::Sprite*>(margin->getChildren()[i]);
        ASSERT_NE(band, nullptr);
        EXPECT_FLOAT_EQ(band->getPositionX(), bands[i][0]) << "band " << i;
        EXPECT_FLOAT_EQ(band->getPositionY(), bands[i][1]) << "band " << i;
        EXPECT_EQ(band->getTextureRect(), eng::Rect(0, 0, bands[i][2], bands[i][3])) << "band " << i;
        EXPECT_EQ(band->isFlippedX(), bands[i][4] != 0) << "band " << i;
        EXPECT_EQ(band->isFlippedY(), bands[i][4] != 0) << "band " << i;
        EXPECT_FLOAT_EQ(band->getGlobalZOrder(), 3000000.0f);
    }
    EXPECT_TRUE(mpLog->contains("size.height="));
    EXPECT_TRUE(mpLog->contains("size.width="));
}

TEST_F(ScreenFlowTest, BookFromAMissionReturnsToTheSameHiddenMission) {
    RunToTitle();
    CSaveData::SetUnLockedStages(5);
    Step(30);
    Tap(mpApp->mpTitle->GetButtonMenu()->getChildByTag(CTitleScene::kStartTag));
    StepUntil(VerdaniaApp::kStateChallenge, 120);
    Step(45);
    ChooseTwice(mpApp->mpChallenge->GetScroll()->GetStageButton(5));
    StepUntil(VerdaniaApp::kStateMission, 40);
    EXPECT_EQ(mpApp->mpChallenge, nullptr);
    CMissionScene* mission = mpApp->mpMission;
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->GetNowStageNum(), 5);
    EXPECT_EQ(mpApp->miStageNumber, 5);
    EXPECT_EQ(CSaveData::NowScene, 9);

    Step(3); // playing
    EXPECT_EQ(mpApp->mpMission, mission);
    CArena* arena = mission->mpArena;
    ASSERT_NE(arena, nullptr);
    // The player asks for the book from a HUD dialog.
    getMyUtil()->mbPaused = true;
    mission->mpHUD->MissionExitToBook();
    Step(2); // the mission answers in one frame, the flow reads it in the next
    ASSERT_EQ(mpApp->GetAppState(), VerdaniaApp::kStateBook);
    EXPECT_EQ(CSaveData::NowScene, 0);
    EXPECT_FALSE(mission->isVisible());
    EXPECT_TRUE(HasChild(mission));
    ASSERT_NE(mpApp->mpBook, nullptr);
    EXPECT_EQ(mpApp->mpBook->GetOrigin(), 5);

    Step(60); // reading
    Tap(mpApp->mpBook->GetBackButton());
    StepUntil(VerdaniaApp::kStateMission, 30);
    EXPECT_EQ(mpApp->mpMission, mission);
    EXPECT_EQ(mission->mpArena, arena); // the very same stage goes on
    EXPECT_TRUE(mission->isVisible());
    EXPECT_FALSE(getMyUtil()->mbPaused);
    EXPECT_EQ(mission->StepChallenge(), 0);
    EXPECT_EQ(CSaveData::NowScene, 9);
    EXPECT_EQ(mpApp->mpBook, nullptr);

    const int clock = getMyUtil()->getTimer();
    Step(2);
    EXPECT_GT(getMyUtil()->getTimer(), clock); // play resumed

    mission->mpHUD->MissionExit(); // the player gives up
    Step(2);
    EXPECT_EQ(mpApp->GetAppState(), VerdaniaApp::kStateStartChallenge);
    EXPECT_EQ(mpApp->mpMission, nullptr);
    EXPECT_EQ(CSaveData::NowScene, 0);
    Step();
    EXPECT_EQ(mpApp->GetAppState(), VerdaniaApp::kStateChallenge);
    EXPECT_NE(mpApp->mpChallenge, nullptr);
}

TEST_F(ScreenFlowTest, StageSelectLeadsToTheBookOrBackToTheTitle) {
    RunToStageSelect();
    ChooseTwice(mpApp->mpChallenge->GetButton(CChallengeScene::kBookTag));
    StepUntil(VerdaniaApp::kStateBook, 40);
    ASSERT_NE(mpApp->mpBook, nullptr);
    EXPECT_EQ(mpApp->mpBook->GetOrigin(), 0);
    EXPECT_EQ(mpApp->mpMission, nullptr);

    Step(60);
    Tap(mpApp->mpBook->GetBackButton());
    StepUntil(VerdaniaApp::kStateChallenge, 30);
    ASSERT_NE(mpApp->mpChallenge->GetScroll(), nullptr); // a new stage select, built by its Prepare()

    Step(45);
    ChooseTwice(mpApp->mpChallenge->GetButton(CChallengeScene::kBackTag));
    StepUntil(VerdaniaApp::kStateTitle, 40);
    ASSERT_NE(mpApp->mpTitle, nullptr);
    EXPECT_NE(mpApp->mpTitle->GetButtonMenu(), nullptr); // a new title, built by its Prepare()
}

TEST_F(ScreenFlowTest, EnteringTheBackgroundSavesOnlyDuringAMission) {
    const std::string mainSave = mFolder.path() + "save/savedata.plist";
    RunToStageSelect();
    mpLog->clear();
    applicationDidEnterBackground();
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(mainSave));
    EXPECT_TRUE(getMyUtil()->mbFromBackground);
    EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
    EXPECT_FALSE(mpAudio->isMusicPlaying());
    // Columns of the log: the order the steps ran in.
    std::vector<std::string> steps;
    for (const std::string& line : mpLog->lines()) {
        if (line == "Stop Animation?" || line == "Simple Audio?" || line == "Get MyUtil?" ||
            line == "SaveBackGround End") {
            steps.push_back(line);
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"SaveBackGround End", "Stop Animation?", "Simple Audio?",
                                               "Get MyUtil?"}));
    applicationWillEnterForeground();
    EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
    EXPECT_EQ(mpAudio->calls().back().op, eng::AudioCall::Op::ResumeAllEffects);

    ChooseTwice(mpApp->mpChallenge->GetScroll()->GetStageButton(1));
    StepUntil(VerdaniaApp::kStateMission, 40);
    applicationDidEnterBackground();
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(mainSave));
    applicationWillEnterForeground();
}

TEST_F(ScreenFlowTest, ASaveThatFailsDuringAMissionShowsTheSaveErrorNoticeForAFewSeconds) {
    RunToStageSelect();
    ChooseTwice(mpApp->mpChallenge->GetScroll()->GetStageButton(1));
    StepUntil(VerdaniaApp::kStateMission, 40);
    CSaveNotice* notice = nullptr;
    for (eng::Node* child : mpApp->getChildren()) {
        notice = notice != nullptr ? notice : dynamic_cast<CSaveNotice*>(child);
    }
    ASSERT_NE(notice, nullptr);
    Step(10);
    EXPECT_EQ(notice->GetShownText(), "");
    // Folders standing where both files' temporary copies go: neither file can be written.
    for (const char* file : {"save/savedata.plist.tmp", "save/savedataSub.plist.tmp"}) {
        std::filesystem::create_directories(mFolder.path() + file);
    }
    applicationDidEnterBackground();
    applicationWillEnterForeground();
    Step();
    EXPECT_EQ(notice->GetShownText(), UIStringTable::Get(179) + " savedata.plist, savedataSub.plist");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->getChildren().empty()) << "the notice is drawn";
    Step(static_cast<int>(CSaveNotice::kShowSeconds * 60.0f) + 2);
    EXPECT_EQ(notice->GetShownText(), "");
    EXPECT_TRUE(notice->getChildren().empty());
}

TEST_F(ScreenFlowTest, SoundCountersResetEachFrameOnceTheTitleExists) {
    Step(3);
    // During the splash nothing resets the counters: two plays in total.
    Korvel_SoundManager::PlaySound(12);
    Step();
    Korvel_SoundManager::PlaySound(12);
    Step();
    Korvel_SoundManager::PlaySound(12);
    EXPECT_EQ(mpAudio->playedEffects().size(), 2u);

    // From the title on, every screen lets each effect sound twice in every frame, however many
    // frames it has run.
    auto twiceEachFrame = [this](const char* screen) {
        mpAudio->clearCalls();
        for (int frame = 0; frame < 3; ++frame) {
            Korvel_SoundManager::PlaySound(12);
            Korvel_SoundManager::PlaySound(12);
            Korvel_SoundManager::PlaySound(12);
            Step();
        }
        EXPECT_EQ(mpAudio->playedEffects().size(), 6u) << screen;
    };
    RunToTitle();
    twiceEachFrame("title");
    Step(30);
    Tap(mpApp->mpTitle->GetButtonMenu()->getChildByTag(CTitleScene::kStartTag));
    StepUntil(VerdaniaApp::kStateChallenge, 120);
    twiceEachFrame("stage select");
    Step(45);
    ChooseTwice(mpApp->mpChallenge->GetScroll()->GetStageButton(1));
    StepUntil(VerdaniaApp::kStateMission, 40);
    twiceEachFrame("mission");
    getMyUtil()->mbPaused = true;
    mpApp->mpMission->mpHUD->MissionExitToBook();
    StepUntil(VerdaniaApp::kStateBook, 5);
    twiceEachFrame("book");
}

TEST_F(ScreenFlowTest, AJingleSilencesEffectsOnlyUntilTheNextScreenIsPrepared) {
    RunToStageSelect();
    // A clear or failure jingle blocks every effect after it, so nothing talks over it.
    auto blocked = [this] {
        Korvel_SoundManager::BlockSoundFlag = true;
        mpAudio->clearCalls();
        Korvel_SoundManager::PlaySound(12);
        return mpAudio->playedEffects().empty();
    };
    auto sounds = [this] {
        mpAudio->clearCalls();
        Korvel_SoundManager::PlaySound(12);
        return mpAudio->playedEffects().size() == 1u;
    };
    ASSERT_TRUE(blocked());
    ChooseTwice(mpApp->mpChallenge->GetScroll()->GetStageButton(1));
    StepUntil(VerdaniaApp::kStateMission, 40);
    EXPECT_TRUE(sounds()) << "the mission lifts the block";

    getMyUtil()->mbPaused = false; // the goal dialog is closed: playing
    Step(3);
    ASSERT_TRUE(blocked());
    mpApp->mpMission->mpHUD->MissionExit();
    StepUntil(VerdaniaApp::kStateChallenge, 5);
    EXPECT_TRUE(sounds()) << "the stage select lifts the block";
}

TEST_F(ScreenFlowTest, AStartStageAheadOfTheUnlockedOnesIsPlayedWithoutSavingWhatItEarned) {
    const std::string mainSave = mFolder.path() + "save/savedata.plist";
    mpApp->SetStartStage(42); // a fresh save offers stage 1 only
    for (int frame = 0; frame < 40 && mpApp->GetAppState() != VerdaniaApp::kStateMission; ++frame) {
        Step();
        ASSERT_NE(mpApp->GetAppState(), VerdaniaApp::kStateTitle) << "straight to the stage, no title";
    }
    ASSERT_EQ(mpApp->GetAppState(), VerdaniaApp::kStateMission);
    CMissionScene* mission = mpApp->mpMission;
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->GetNowStageNum(), 42);
    EXPECT_EQ(CSaveData::NowScene, 9);
    EXPECT_EQ(getMyUtil()->GetTargetSelectNumber(), 42 + 73 + 50)
        << "the mission dialog shows stage 42's goal";

    // Stage 42 is won by having one Dot; the player also discovers a species and gathers power.
    getMyUtil()->mbPaused = false;
    getMyUtil()->mpTenList->Add(GetGLUnitCreate()->CreateUnit(30, 0, 300, 300));
    CSaveData::SetUnLockedAshus(7);
    CSaveData::AddMoriPower(500);
    Step();
    ASSERT_EQ(getMyUtil()->miMissionResult, 1);
    applicationDidEnterBackground();
    applicationWillEnterForeground();
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(mainSave))
        << "neither the clear nor the background saved";

    StepUntil(VerdaniaApp::kStateChallenge, 300);
    EXPECT_EQ(CSaveData::GetUnLockedStages(), 1) << "the stage select offers what the player had earned";
    EXPECT_FALSE(CSaveData::GetUnLockedAshus(7));
    EXPECT_EQ(CSaveData::GetMoriPow(), 0);
    EXPECT_FALSE(CSaveData::SavingHeld());

    // Play chosen from the stage select saves as ever.
    Step(45);
    ChooseTwice(mpApp->mpChallenge->GetScroll()->GetStageButton(1));
    StepUntil(VerdaniaApp::kStateMission, 40);
    applicationDidEnterBackground();
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(mainSave));
    applicationWillEnterForeground();
}

TEST_F(ScreenFlowTest, AStartStageThePlayerHasUnlockedSavesItsClearAsUsual) {
    mpApp->SetStartStage(1);
    StepUntil(VerdaniaApp::kStateMission, 40);
    ASSERT_EQ(mpApp->mpMission->GetNowStageNum(), 1);
    // Stage 1 is cleared by the third Dot culled.
    getMyUtil()->mbPaused = false;
    getMyUtil()->miZapTenCount = 3;
    Step();
    ASSERT_EQ(getMyUtil()->miMissionResult, 1);
    CSaveData::SetUnLockedStages(1); // forget the value in memory: the file must hold the unlock
    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::GetUnLockedStages(), 2);
}
