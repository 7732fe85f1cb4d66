// Pictures of the game's screens as the desktop draws them, checked for what a player would notice
// (a letter hidden under an icon, an arrow that points beside its unit), not compared whole.
#include "tests/hosts/desktop/GameScreenFixture.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "game/app/CUtil.h"
#include "game/app/VerdaniaApp.h"
#include "game/data/CSaveData.h"
#include "game/play/CHUD.h"
#include "game/play/CHUDTutorial.h"
#include "game/play/CMissionScene.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"

#include <string>

namespace desktop {
namespace {

class ScreenImages : public GameScreenFixture {
protected:
    Verdania::CHUDTutorial* Tutorial() const { return app()->mpMission->mpHUD->mpTutorial; }
};

// Letters of the instruction: white on the dark bar.
bool Letter(uint32_t c) {
    return (c >> 16 & 0xFF) > 190 && (c >> 8 & 0xFF) > 190 && (c & 0xFF) > 190;
}

// Columns: stage, UI language.
class TutorialBarImage : public ScreenImages, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(TutorialBarImage, TheIconSitsInAGapOfTheTextAndCoversNoLetter) {
    const auto [stage, language] = GetParam();
    const std::string name = "tutorial-bar-" + std::to_string(stage) + "-" + std::to_string(language);
    Launch(language);
    ToTitle();
    Verdania::CSaveData::miUnlockedStages = 3;
    ToStageSelect();
    ToStage(stage);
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

} // namespace
} // namespace desktop
