// The heads-up display played on the mission screen with touches: the clock and the forest power on
// the bar, the mission, give-up, chart and book dialogs pausing and resuming the stage, the warning
// banner and the clear and failure banners.
#include "MissionFixture.h"
#include "engine/scene/LayerColor.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/forest/CUnitCreate.h"
#include "game/play/CHUD.h"
#include "game/play/CHUDTutorial.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Verdania {
namespace {

constexpr const char* kOneSeed = "1\n400,300,40,\n";

class HUDPlay : public MissionFixture {
protected:
    CHUD* hud() const { return mpMission->mpHUD; }

    // The digit a sprite shows, read from its rectangle of the system texture.
    static int DigitShown(const eng::Sprite* digit) {
        return static_cast<int>((digit->getTextureRect().origin.x - 8.0f) / 32.0f);
    }
    // The clock as the player reads it, "hh:mm:ss".
    std::string ClockText() const {
        std::string text;
        for (int i = 0; i < 6; ++i) {
            text += static_cast<char>('0' + DigitShown(hud()->mapClockDigits[i]));
            if (i == 1 || i == 3) {
                text += ':';
            }
        }
        return text;
    }
    // The forest power as the player reads it: the digits shown, left to right.
    std::string MoriPowText() const {
        std::string text;
        for (const eng::Sprite* digit : hud()->mapMoriPowDigits) {
            if (digit->isVisible()) {
                text += static_cast<char>('0' + DigitShown(digit));
            }
        }
        return text;
    }
    static eng::Vec2 CentreOf(const eng::Node* node) {
        const eng::Size size = node->getContentSize();
        return node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    }
    void TapNode(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        Tap(CentreOf(node));
    }
    void TapScreen() { Tap(eng::Vec2(util().mfCenterX, util().mfCenterY)); }
    const eng::Node* Button(int tag) const { return hud()->mpButtonMenu->getChildByTag(tag); }
    int Played(int sound) const {
        const std::vector<std::string> played = PlayedEffects();
        return static_cast<int>(
            std::count(played.begin(), played.end(), Korvel_SoundManager::GetSoundEffectFile(sound)));
    }
    int DimOpacity() const { return hud()->mpDimLayer->getOpacity(); }
};

TEST_F(HUDPlay, TheStageOpensPausedOnItsGoalAndATapOnceTheDialogHasOpenedStartsTheClock) {
    util().SetTargetSelectNumber(4 + 73); // what the stage select leaves behind for stage 4
    Open(4, "", kOneSeed);
    EXPECT_TRUE(util().mbPaused);
    ASSERT_TRUE(hud()->mbMissionOpen);
    ASSERT_NE(hud()->mpMissionLabel, nullptr);
    EXPECT_EQ(hud()->mpMissionLabel->getString(), UIStringTable::Get(127));
    EXPECT_NE(hud()->mpMissionLabel->getString().find("Oozies"), std::string::npos);

    // A tap while the title is still growing leaves the dialog open and the stage frozen.
    Frames(10);
    TapScreen();
    Frames(10);
    EXPECT_TRUE(hud()->mbMissionOpen);
    EXPECT_TRUE(util().mbPaused);
    EXPECT_EQ(util().getTimer(), 0);
    EXPECT_EQ(ClockText(), "00:00:00");
    EXPECT_EQ(DimOpacity(), 200);

    Frames(10);
    TapScreen();
    EXPECT_FALSE(hud()->mbMissionOpen);
    EXPECT_FALSE(util().mbPaused); // stage 4: no first advice, play resumes at once
    EXPECT_EQ(hud()->mpAdviceLabel, nullptr);
    Frames(61);
    EXPECT_EQ(ClockText(), "00:00:01");
    EXPECT_EQ(DimOpacity(), 0);
}

TEST_F(HUDPlay, TheClockShowsHoursMinutesAndSecondsUpToNinetyNineHours) {
    Launch(900, "", kOneSeed);
    // Columns: play clock in frames, what the clock shows.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"},
        {59, "00:00:00"},
        {60, "00:00:01"},
        {3599, "00:00:59"},
        {3600, "00:01:00"},
        {215999, "00:59:59"},
        {216000, "01:00:00"},
        {216000 * 99 + 215999, "99:59:59"},
        {216000 * 150, "99:00:00"},
    };
    for (const auto& [frames, shown] : cases) {
        hud()->UpdateTimer(frames);
        EXPECT_EQ(ClockText(), shown) << frames;
    }
    // In play the clock follows the stage time.
    mpMission->miFrameTicks = 3600 * 12 + 59;
    Frames(1);
    EXPECT_EQ(ClockText(), "00:12:01");
}

TEST_F(HUDPlay, ForestPowerShowsEveryDigitAndNoLeadingZeros) {
    CSaveData::SetMoriPow(0);
    Launch(900, "", kOneSeed);
    // Columns: forest power, digits shown (forest power only grows, so the rows rise).
    const std::pair<int, const char*> cases[] = {{0, "0"}, {7, "7"}, {1204, "1204"}, {9999999, "9999999"}};
    for (const auto& [power, shown] : cases) {
        CSaveData::SetMoriPow(power);
        Frames(1);
        EXPECT_EQ(MoriPowText(), shown);
        // The icon sits just left of the first digit shown.
        const size_t n = std::string(shown).size();
        const eng::Sprite* first = hud()->mapMoriPowDigits[CHUD::kMoriPowDigits - n];
        EXPECT_LT(hud()->mpMoriPowIcon->getPositionX(), first->getPositionX());
        EXPECT_GT(hud()->mpMoriPowIcon->getPositionX(), first->getPositionX() - 40.0f);
    }
    CSaveData::SetMoriPow(0);
}

TEST_F(HUDPlay, GiveUpPausesTheStageNoResumesItAndYesLeavesOnce) {
    Launch(900, "", kOneSeed);
    Frames(5);
    const int clock = util().getTimer();
    audio().clearCalls();

    TapNode(Button(CHUD::kGiveUpTag));
    EXPECT_TRUE(util().mbPaused);
    EXPECT_EQ(Played(6), 1);
    ASSERT_NE(hud()->mpGiveUpNo, nullptr);
    // The answers are hidden while the title grows: an early tap answers nothing.
    Frames(5);
    TapNode(hud()->mpGiveUpNo);
    EXPECT_TRUE(util().mbPaused);
    // Another bar button does nothing while the dialog is open.
    TapNode(Button(CHUD::kChartTag));
    EXPECT_FALSE(hud()->mbChartOpen);
    Frames(20);
    EXPECT_EQ(util().getTimer(), clock);
    EXPECT_EQ(DimOpacity(), 200);

    TapNode(hud()->mpGiveUpNo);
    EXPECT_FALSE(util().mbPaused);
    EXPECT_FALSE(hud()->getExit());
    Frames(30);
    EXPECT_EQ(util().getTimer(), clock + 30);
    EXPECT_EQ(DimOpacity(), 0);
    EXPECT_EQ(mpMission->StepChallenge(), 0);

    TapNode(Button(CHUD::kGiveUpTag));
    Frames(25);
    audio().clearCalls();
    eng::MenuItemSprite* yes = hud()->mpGiveUpYes;
    TapNode(yes);
    TapNode(yes);
    EXPECT_TRUE(hud()->getExit());
    EXPECT_EQ(Played(6), 1); // the second press was not taken
    Frames(1);
    EXPECT_EQ(mpMission->StepChallenge(), 1);
}

TEST_F(HUDPlay, TheChartOpensInTheLanguageOfTheTextsAndClosesOnATapOnceOpen) {
    // Columns: UI language, chart picture.
    const std::pair<int, const char*> names[] = {{0, "image/Language_jp/chart_jp.png"},
                                                 {1, "image/Language_en/chart_en.png"},
                                                 {2, "image/Language/chart.png"}};
    for (const auto& [language, name] : names) {
        EXPECT_EQ(CHUD::ChartPicture(language), name);
    }

    Launch(900, "", kOneSeed);
    UIStringTable::Set_UILanguage(2);
    TapNode(Button(CHUD::kChartTag));
    ASSERT_TRUE(hud()->mbChartOpen);
    ASSERT_NE(hud()->mpChartSprite->getTexture(), nullptr);
    const std::string path = hud()->mpChartSprite->getTexture()->getPath();
    EXPECT_EQ(path.substr(path.size() - 24), "image/Language/chart.png");
    Frames(5);
    TapScreen();
    EXPECT_TRUE(hud()->mbChartOpen);
    Frames(20);
    TapScreen();
    EXPECT_FALSE(hud()->mbChartOpen);
    EXPECT_FALSE(util().mbPaused);
}

TEST_F(HUDPlay, TheBookButtonHandsOverToTheBookAndTheStageResumesOnReturn) {
    Launch(900, "", kOneSeed);
    Frames(3);
    const int clock = util().getTimer();
    TapNode(Button(CHUD::kBookTag));
    EXPECT_TRUE(util().mbPaused);
    Frames(10);
    EXPECT_EQ(mpMission->StepChallenge(), 0); // the button's press plays out first
    Frames(20);
    EXPECT_EQ(mpMission->StepChallenge(), 2);
    EXPECT_EQ(DimOpacity(), 255);
    EXPECT_EQ(util().getTimer(), clock);

    mpMission->BackToMission();
    EXPECT_FALSE(util().mbPaused);
    Frames(30);
    EXPECT_EQ(mpMission->StepChallenge(), 0);
    EXPECT_EQ(util().getTimer(), clock + 30);
    EXPECT_EQ(DimOpacity(), 0);
    // The bar's buttons work again.
    TapNode(Button(CHUD::kMissionTag));
    EXPECT_TRUE(hud()->mbMissionOpen);
}

TEST_F(HUDPlay, TheWarningBannerCrossesOnceARequestAndAFreshRequestStartsItOver) {
    Launch(900, "", kOneSeed);
    audio().clearCalls();
    const float start = util().mVisibleSize.width + 240.0f;

    util().mbWarningRequest = true;
    Frames(1);
    EXPECT_FALSE(util().mbWarningRequest);
    ASSERT_TRUE(hud()->mpWarning->isVisible());
    EXPECT_FLOAT_EQ(hud()->mpWarning->getPositionX(), start);
    EXPECT_EQ(Played(1), 1);
    EXPECT_TRUE(Korvel_SoundManager::BlockSoundFlag); // the warning sounds alone

    // 12 points a frame, the picture flickering between its two frames every ten frames.
    Frames(10);
    EXPECT_NEAR(hud()->mpWarning->getPositionX(), start - 120.0f, 0.01f);
    EXPECT_EQ(hud()->mpWarning->getTextureRect().origin.x, 256.0f);
    Frames(10);
    EXPECT_EQ(hud()->mpWarning->getTextureRect().origin.x, 0.0f);

    Frames(40);
    util().mbWarningRequest = true;
    Frames(1);
    EXPECT_FLOAT_EQ(hud()->mpWarning->getPositionX(), start);
    EXPECT_EQ(Played(1), 1); // the siren still sounding is not started again

    // Off the left edge after (960 + 240 + 120) / 12 = 110 frames: hidden, other sounds allowed again.
    Frames(109);
    EXPECT_TRUE(hud()->mpWarning->isVisible());
    Frames(1);
    EXPECT_FALSE(hud()->mpWarning->isVisible());
    EXPECT_FALSE(Korvel_SoundManager::BlockSoundFlag);
    util().mbWarningRequest = true;
    Frames(1);
    EXPECT_EQ(Played(1), 2);
}

// Columns: stage, starting units, the result reached, the banner's sound.
struct ResultCase {
    int miStage;
    const char* mStarts;
    int miResult;
    int miSound;
};

class HUDResult : public HUDPlay, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(HUDResult, TheResultBannerGrowsOnceAndTheBarButtonsStopWorking) {
    const ResultCase c = GetParam();
    Launch(c.miStage, "", c.mStarts);
    if (c.miResult == 1) {
        util().mpTenList->Add(GetGLUnitCreate()->CreateUnit(30, 0, 300, 300)); // stage 42 wants one Dot
    }
    audio().clearCalls();
    Frames(2);
    ASSERT_EQ(util().miMissionResult, c.miResult);
    eng::Sprite* shown = c.miResult == 1 ? hud()->mpClearBanner : hud()->mpFailBanner;
    eng::Sprite* other = c.miResult == 1 ? hud()->mpFailBanner : hud()->mpClearBanner;
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(Played(c.miSound), 1);
    Frames(30);
    EXPECT_FLOAT_EQ(shown->getScale(), 1.0f);

    TapNode(Button(CHUD::kGiveUpTag));
    EXPECT_EQ(hud()->mpGiveUpTitle, nullptr);
    EXPECT_FALSE(util().mbPaused);
    util().mbWarningRequest = true;
    Frames(2);
    EXPECT_NEAR(hud()->mpWarning->getPositionX(), util().mVisibleSize.width + 240.0f, 0.01f); // frozen
    EXPECT_EQ(Played(c.miSound), 1);
}

INSTANTIATE_TEST_SUITE_P(ClearAndFailure, HUDResult,
                         ::testing::Values(ResultCase{42, kOneSeed, 1, 29}, ResultCase{5, "", -1, 30}));

} // namespace
} // namespace Verdania
