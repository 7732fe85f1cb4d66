// Pictures of the game's screens as the desktop draws them, checked for what a player would notice
// (a letter hidden under an icon, an arrow that points beside its unit), not compared whole.
#include "tests/hosts/desktop/GameScreenFixture.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/app/VerdaniaApp.h"
#include "game/data/CSaveData.h"
#include "game/forest/CUnitCreate.h"
#include "game/menus/CChallengeScene.h"
#include "game/menus/CChallengeScroll.h"
#include "game/menus/CCreditOverlay.h"
#include "game/menus/CTitleScene.h"
#include "game/play/CArena.h"
#include "game/play/CHUD.h"
#include "game/play/CHUDTutorial.h"
#include "game/play/CMissionScene.h"
#include "game/services/CUtil.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"

#include <algorithm>
#include <string>
#include <vector>

namespace desktop {
namespace {

class ScreenImages : public GameScreenFixture {
protected:
    Verdania::CHUDTutorial* Tutorial() const { return app()->mpMission->mpHUD->mpTutorial; }
    Verdania::CHUD* Hud() const { return app()->mpMission->mpHUD; }
    // Into stage `stage`, playing, in the language.
    void Play(int stage, int language) {
        Launch(language);
        ToTitle();
        Verdania::CSaveData::miUnlockedStages = 3;
        ToStageSelect();
        ToStage(stage);
    }
};

double Luminance(uint32_t c) {
    return 0.2126 * (c >> 16 & 0xFF) + 0.7152 * (c >> 8 & 0xFF) + 0.0722 * (c & 0xFF);
}

// Letters of the instruction: white on the dark bar.
bool Letter(uint32_t c) {
    return (c >> 16 & 0xFF) > 190 && (c >> 8 & 0xFF) > 190 && (c & 0xFF) > 190;
}

// Columns: stage, UI language.
class TutorialBarImage : public ScreenImages, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(TutorialBarImage, TheIconSitsInAGapOfTheTextAndCoversNoLetter) {
    const auto [stage, language] = GetParam();
    const std::string name = "tutorial-bar-" + std::to_string(stage) + "-" + std::to_string(language);
    Play(stage, language);
    ASSERT_NE(Tutorial()->mpBarIcon, nullptr);
    ASSERT_NE(Tutorial()->mpBarLabel, nullptr);
    Draw(name);
    // The letters under the icon are what the player would miss: draw the bar once without it.
    const PixelBox icon = BoxOf(Tutorial()->mpBarIcon);
    Tutorial()->mpBarIcon->setVisible(false);
    const Picture bare = Draw(name + "-without-icon");
    const PixelBox text = BoxOf(Tutorial()->mpBarLabel);
    const PixelBox letters = InkBox(bare, text, Letter);
    ASSERT_FALSE(letters.empty()) << "no text drawn on the bar";
    const PixelBox underIcon = InkBox(bare, icon, Letter);
    EXPECT_TRUE(underIcon.empty()) << "a letter at x " << underIcon.x << "-" << underIcon.x + underIcon.w
                                   << " lies under the icon at x " << icon.x << "-" << icon.x + icon.w;
    // The icon stays within the text's line, where its marker was.
    EXPECT_GE(icon.x + 2, text.x);
    EXPECT_LE(icon.x + icon.w, text.x + text.w + 2);
}

INSTANTIATE_TEST_SUITE_P(StagesAndLanguages, TutorialBarImage,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(0, 1, 2)));

TEST_F(ScreenImages, ADotWalkingUnderTheInstructionBarIsShadedByIt) {
    Play(1, 1);
    const eng::Node* bar = Tutorial()->mpBar;
    ASSERT_NE(bar, nullptr);
    Run(30); // the bar has opened to its full height
    // A Dot on the field where the bar's left end lies, clear of its text and icon.
    auto* dot = Verdania::GetGLUnitCreate()->CreateUnit(30, 0, 400, 300);
    ASSERT_NE(dot, nullptr);
    Verdania::getMyUtil()->mpTenList->Add(dot);
    Run(1);
    const eng::Node* field = dot->mpSprite->getParent();
    const eng::Vec2 wanted = field->convertToNodeSpace(bar->convertToWorldSpace({120, 22}));
    const eng::Vec2 drawn = dot->mpSprite->getPosition();
    dot->mfX += wanted.x - drawn.x;
    dot->mfY += wanted.y - drawn.y;
    Run(1);
    // The part of the Dot's box the bar covers, a pixel or two in from the bar's rounded edges.
    PixelBox under = BoxOf(dot->mpSprite);
    const PixelBox band = BoxOf(bar);
    const int top = std::max(under.y, band.y + 2);
    under.h = std::min(under.y + under.h, band.y + band.h - 2) - top;
    under.y = top;
    ASSERT_FALSE(under.empty()) << "the Dot is not under the bar";
    ASSERT_FALSE(under.overlaps(BoxOf(Tutorial()->mpBarLabel)));
    auto brightest = [&](const Picture& shot) {
        double most = 0.0;
        for (int y = under.y; y < under.y + under.h; ++y) {
            for (int x = under.x; x < under.x + under.w; ++x) {
                most = std::max(most, Luminance(shot.at(x, y)));
            }
        }
        return most;
    };
    const double shaded = brightest(Draw("dot-under-bar"));
    Tutorial()->mpBar->setVisible(false);
    const double bare = brightest(Draw("dot-under-bar-without-bar"));
    Tutorial()->mpBar->setVisible(true);
    // The whites of its eyes show through the bar's shade, never at full brightness in front of it.
    ASSERT_GT(bare, 200.0) << "the Dot's eyes are not in the box";
    EXPECT_LT(shaded, 0.6 * bare) << "the Dot is drawn in front of the bar";
}

TEST_F(ScreenImages, ForestPowerDigitsStandApartAtTheirSpacing) {
    Play(1, 1);
    Verdania::CSaveData::SetMoriPow(123456);
    Run(2);
    const Picture shot = Draw("forest-power");
    PixelBox all;
    int shown = 0;
    for (const eng::Sprite* digit : Hud()->mapMoriPowDigits) {
        if (digit != nullptr && digit->isVisible()) {
            const PixelBox box = BoxOf(digit);
            all = shown++ == 0 ? box
                               : PixelBox{std::min(all.x, box.x), std::min(all.y, box.y),
                                          std::max(all.x + all.w, box.x + box.w) - std::min(all.x, box.x),
                                          std::max(all.y + all.h, box.y + box.h) - std::min(all.y, box.y)};
        }
    }
    ASSERT_EQ(shown, 6);
    // The white faces of the figures, column by column: six figures apart make six separate runs.
    int runs = 0;
    bool inRun = false;
    for (int x = all.x; x < all.x + all.w; ++x) {
        bool white = false;
        for (int y = all.y; y < all.y + all.h && !white; ++y) {
            white = Letter(shot.at(x, y));
        }
        runs += white && !inRun ? 1 : 0;
        inRun = white;
    }
    EXPECT_EQ(runs, 6) << "neighbouring figures run into each other";
}

TEST_F(ScreenImages, TheFailureBannerReadsClearlyOverTheMeadow) {
    Play(1, 1);
    Verdania::getMyUtil()->miMissionResult = -1;
    Run(40); // the banner grows for 0.4 s
    const Picture shot = Draw("failure-banner");
    const PixelBox box = BoxOf(Hud()->mpFailBanner);
    // The middle of the banner: its letters (the brightest tenth) against what lies behind them (the
    // median).
    std::vector<uint32_t> inner;
    for (int y = box.y + box.h / 4; y < box.y + box.h * 3 / 4; ++y) {
        for (int x = box.x + box.w / 8; x < box.x + box.w * 7 / 8; ++x) {
            inner.push_back(shot.at(x, y));
        }
    }
    ASSERT_FALSE(inner.empty());
    std::sort(inner.begin(), inner.end(), [](uint32_t a, uint32_t b) { return Luminance(a) < Luminance(b); });
    const uint32_t behind = inner[inner.size() / 2];
    const uint32_t letters = inner[inner.size() * 19 / 20];
    EXPECT_GE(ContrastRatio(letters, behind), 4.5) << std::hex << letters << " on " << behind;
}

TEST_F(ScreenImages, TheCreditsCloseButtonIsAFingersSize) {
    Launch(1);
    ToTitle();
    Tap(app()->mpTitle->GetButtonMenu()->getChildByTag(Verdania::CTitleScene::kCreditsTag));
    Run(40);
    ASSERT_NE(app()->mpTitle->GetCredits(), nullptr);
    Draw("credits");
    const PixelBox button = BoxOf(app()->mpTitle->GetCredits()->GetCloseButton());
    // 44 points, the usual smallest comfortable target, in frame pixels.
    const float minimum = 44.0f * PixelOf({1, 0}).x - 44.0f * PixelOf({0, 0}).x;
    EXPECT_GE(button.h, minimum);
    EXPECT_GE(button.w, minimum);
}

TEST_F(ScreenImages, TheLoupeRimStaysClearOfTheTopBand) {
    Play(1, 1);
    const Verdania::CUtil* util = Verdania::getMyUtil();
    const float bandBottom = PixelOf({0, util->mVisibleSize.height - util->mfPlayBottom}).y;
    // Fingers held near the top of the field, where the loupe is pushed up the most.
    const eng::Vec2 holds[] = {{400, 560}, {400, 500}, {700, 540}, {150, 565}, {480, 420}};
    int shown = 0;
    for (const eng::Vec2& at : holds) {
        eng::EventDispatcher::getInstance().dispatchTouchesBegan({{1, at}});
        Run(45);
        const eng::Sprite* rim = app()->mpMission->mpArena->mpLoupeFrame;
        ASSERT_NE(rim, nullptr);
        if (rim->isVisible()) {
            ++shown;
            Draw("loupe-" + std::to_string(shown));
            EXPECT_GT(BoxOf(rim).y, bandBottom) << "held at " << at.x << "," << at.y;
        }
        eng::EventDispatcher::getInstance().dispatchTouchesCancelled({{1, at}});
        Run(45);
    }
    EXPECT_EQ(shown, 5) << "a hold did not open the loupe";
}

// Columns: UI language.
class StageSelectImage : public ScreenImages, public ::testing::WithParamInterface<int> {};

TEST_P(StageSelectImage, LeavesSitOnTheBareBoardAndBackKeepsOffThePanel) {
    Launch(GetParam());
    ToTitle();
    Verdania::CSaveData::miUnlockedStages = 3;
    ToStageSelect();
    const Picture shot = Draw("stage-select-" + std::to_string(GetParam()));
    Verdania::CChallengeScene* select = app()->mpChallenge;
    // Beside a leaf, in the corners of its button, the board shows as it does with no leaves at all.
    std::vector<PixelBox> leaves;
    for (int stage = 1; stage <= Verdania::CChallengeScroll::kStagesPerPage; ++stage) {
        leaves.push_back(BoxOf(select->GetScroll()->GetStageButton(stage)));
    }
    select->GetScroll()->setVisible(false);
    const Picture board = Draw("stage-select-board-" + std::to_string(GetParam()));
    select->GetScroll()->setVisible(true);
    for (size_t i = 0; i < leaves.size(); ++i) {
        const PixelBox& box = leaves[i];
        for (const int x : {box.x + 3, box.x + box.w - 4}) {
            for (const int y : {box.y + 4, box.y + box.h - 5}) {
                EXPECT_LT(std::abs(Luminance(shot.at(x, y)) - Luminance(board.at(x, y))), 2.0)
                    << "stage " << i + 1 << " at " << x << "," << y << ": " << std::hex << shot.at(x, y)
                    << " beside the leaf, " << board.at(x, y) << " on the bare board";
            }
        }
    }
    const PixelBox back = BoxOf(select->GetButton(Verdania::CChallengeScene::kBackTag));
    const PixelBox panel = BoxOf(select->GetPanel());
    EXPECT_FALSE(back.overlaps(panel))
        << "BACK ends at y " << back.y + back.h << ", the panel starts at " << panel.y;
    const PixelBox free = BoxOf(select->GetButton(Verdania::CChallengeScene::kFreeModeTag));
    EXPECT_FALSE(back.overlaps(free))
        << "BACK starts at y " << back.y << ", FREE ends at " << free.y + free.h;
}

INSTANTIATE_TEST_SUITE_P(Languages, StageSelectImage, ::testing::Values(0, 1, 2));

} // namespace
} // namespace desktop
