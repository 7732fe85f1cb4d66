// The title screen driven with taps: leaving for the stage select, the music banner, the language
// button, the help pages, the credits and the hidden corner sequence.
#include "game/menus/CTitleScene.h"

#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/data/CSaveData.h"
#include "game/data/UIStringTable.h"
#include "game/menus/CCreditOverlay.h"
#include "game/menus/CHelpOverlay.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "tests/game/menus/MenuFixture.h"

#include <string>

using namespace Verdania;

namespace {

class TitleMenu : public MenuFixture {
protected:
    CTitleScene* OpenTitle() {
        CTitleScene* title = Show(CTitleScene::create());
        title->Prepare();
        Step(30); // the fade from black
        return title;
    }
    static eng::Node* Button(CTitleScene* title, int tag) {
        eng::Menu* menu =
            tag == CTitleScene::kLanguageTag ? title->GetLanguageMenu() : title->GetButtonMenu();
        return menu->getChildByTag(tag);
    }
    static std::string TexturePath(const eng::Sprite* sprite) {
        return sprite->getTexture() ? sprite->getTexture()->getPath() : "";
    }
};

} // namespace

TEST_F(TitleMenu, StartLeavesAfterThePressAndTheFadeAndIgnoresOtherButtonsMeanwhile) {
    CTitleScene* title = OpenTitle();
    EXPECT_EQ(Music(), Korvel_SoundManager::GetMusicFile(0));
    Tap(Button(title, CTitleScene::kStartTag));
    Tap(Button(title, CTitleScene::kHelpTag)); // the menus wait while the start button acts
    Step(12);
    EXPECT_EQ(Played(6), 1);
    EXPECT_FALSE(title->StepTitle());
    Step(20);
    EXPECT_FALSE(title->StepTitle()); // still fading to black
    Step(10);
    EXPECT_TRUE(title->StepTitle());
    EXPECT_FALSE(title->IsHelpShown());
}

TEST_F(TitleMenu, TheBannerSwitchesTheMusicAtMostOnceInSixtyFrames) {
    CTitleScene* title = OpenTitle(); // 30 frames since the title opened
    eng::Node* banner = title->GetBannerMenu()->getChildren().front();
    Tap(banner);
    EXPECT_EQ(Korvel_SoundManager::MusicNowPlaying, 0) << "too early";
    Step(31);
    Tap(banner);
    EXPECT_EQ(Korvel_SoundManager::MusicNowPlaying, 8);
    EXPECT_EQ(Music(), Korvel_SoundManager::GetMusicFile(8));
    Step(60);
    Tap(banner);
    EXPECT_EQ(Korvel_SoundManager::MusicNowPlaying, 8) << "only 60 frames since the switch";
    Step(1);
    Tap(banner);
    EXPECT_EQ(Korvel_SoundManager::MusicNowPlaying, 0);

    // A title opened while track 8 plays keeps it.
    title->removeFromParent();
    OpenTitle();
    Korvel_SoundManager::PlayMusic(8);
    CTitleScene* again = Show(CTitleScene::create());
    again->Prepare();
    EXPECT_EQ(Korvel_SoundManager::MusicNowPlaying, 8);
}

TEST_F(TitleMenu, TheLanguageButtonCyclesThroughJapaneseEnglishAndFrenchAndSavesTheChoice) {
    UIStringTable::Set_UILanguage(0);
    CTitleScene* title = OpenTitle();
    EXPECT_NE(TexturePath(title->GetBanner()).find("titlebanner_jp.png"), std::string::npos);
    EXPECT_EQ(title->GetLanguageIcon()->getTextureRect(), eng::Rect(0, 64, 198, 64));

    // Columns of each round: language after the switch, banner picture, language icon rectangle.
    const struct {
        int language;
        const char* banner;
        eng::Rect icon;
    } rounds[] = {{1, "titlebanner_en.png", {0, 0, 198, 64}},
                  {2, "Language/titlebanner.png", {0, 128, 198, 64}},
                  {0, "titlebanner_jp.png", {0, 64, 198, 64}}};
    int presses = 0;
    for (const auto& round : rounds) {
        Tap(Button(title, CTitleScene::kLanguageTag));
        Step(13);
        EXPECT_EQ(Played(23), ++presses);
        Step(25); // faded to black: the switch happens behind the curtain
        EXPECT_EQ(UIStringTable::Get_UILanguage(), round.language);
        EXPECT_EQ(CSaveData::GetLagnguage(), round.language);
        EXPECT_NE(TexturePath(title->GetBanner()).find(round.banner), std::string::npos);
        EXPECT_EQ(title->GetLanguageIcon()->getTextureRect(), round.icon);
        EXPECT_TRUE(title->GetButtonMenu()->isEnabled());
        Step(30);

        // The choice is on disk: a fresh load finds it.
        CSaveData::SetLanguage(5);
        CSaveData::LoadSaveData();
        EXPECT_EQ(CSaveData::GetLagnguage(), round.language);
    }
}

TEST_F(TitleMenu, HelpPagesTurnOncePerTapAndTheFifthTapCloses) {
    UIStringTable::Set_UILanguage(1);
    CTitleScene* title = OpenTitle();
    Tap(Button(title, CTitleScene::kHelpTag));
    Step(20); // the press, then a few frames of the first page
    ASSERT_TRUE(title->IsHelpShown());
    CHelpOverlay* help = title->GetHelp();
    EXPECT_EQ(help->PictureFile(), "image/Language_en/help01_en.png");
    EXPECT_FALSE(title->GetButtonMenu()->isEnabled());

    TapAt({480, 272});
    TapAt({480, 272}); // within five frames of the turn: ignored
    Step(5);
    EXPECT_EQ(help->GetPage(), 2);
    EXPECT_EQ(help->PictureFile(), "image/Language_en/help02_en.png");
    for (int page = 3; page <= 5; ++page) {
        TapAt({480, 272});
        Step(5);
        EXPECT_EQ(help->GetPage(), page);
    }
    TapAt({480, 272});
    Step(1);
    EXPECT_FALSE(title->IsHelpShown());
    EXPECT_EQ(title->GetHelp(), nullptr);
    EXPECT_TRUE(title->GetButtonMenu()->isEnabled());
    EXPECT_EQ(Played(6), 1 + 5); // the help button, then every turn and the close
    EXPECT_FALSE(title->StepTitle());
}

TEST_F(TitleMenu, FrenchHelpPagesAreTheSetWithoutALanguagePart) {
    UIStringTable::Set_UILanguage(2);
    CHelpOverlay* help = Show(CHelpOverlay::create());
    EXPECT_EQ(help->PictureFile(), "image/Language/help01.png");
    EXPECT_NE(help->GetPicture()->getTexture(), nullptr) << "the French help pages exist";
}

TEST_F(TitleMenu, CreditsScrollByThemselvesFollowTheFingerAndClose) {
    CTitleScene* title = OpenTitle();
    Tap(Button(title, CTitleScene::kCreditsTag));
    Step(14);
    ASSERT_TRUE(title->IsCreditsShown());
    CCreditOverlay* credits = title->GetCredits();
    const float start = credits->GetRectA().origin.y;
    Step(10);
    EXPECT_FLOAT_EQ(credits->GetRectA().origin.y, start + 10);
    EXPECT_FLOAT_EQ(credits->GetRectB().origin.y, credits->GetRectA().origin.y + 272);

    // A finger flung 30 points up carries the picture with it, and the picture glides on after the
    // release, slower each frame, until it scrolls by itself again.
    const float before = credits->GetRectA().origin.y;
    TouchDown({480, 200});
    TouchMove({480, 230});
    EXPECT_FLOAT_EQ(credits->GetRectA().origin.y, before + 30);
    TouchUp({480, 230});
    float last = credits->GetRectA().origin.y;
    float lastStep = 1000;
    for (int frame = 0; frame < 6; ++frame) {
        Step(1);
        const float step = credits->GetRectA().origin.y - last;
        EXPECT_GT(step, 0) << frame;
        EXPECT_LE(step, lastStep) << frame;
        last += step;
        lastStep = step;
    }
    EXPECT_GT(last - before - 30, 6 + 20) << "the fling carried it further than the slow scroll";
    Step(1);
    EXPECT_FLOAT_EQ(credits->GetRectA().origin.y, last + 1) << "the glide is over";

    Tap(credits->GetCloseButton());
    EXPECT_EQ(Played(6), 2);
    Step(8);
    EXPECT_FALSE(title->IsCreditsShown());
    EXPECT_TRUE(title->GetButtonMenu()->isEnabled());
}

TEST_F(TitleMenu, CreditsWindowsWrapThroughTheTallPicture) {
    CCreditOverlay* credits = Show(CCreditOverlay::create());
    credits->Prepare();
    // Scrolling down the picture: the lower window goes back above the top once it passes the end,
    // and the upper window stays joined above it while it is inside.
    for (int frame = 0; frame < 2048; ++frame) {
        credits->update(1.0f / 60.0f);
        const float b = credits->GetRectB().origin.y;
        ASSERT_LE(b, CCreditOverlay::kPictureHeight) << frame;
        if (b > 0) {
            ASSERT_FLOAT_EQ(credits->GetRectA().origin.y, b - 272) << frame;
        }
    }
    EXPECT_LT(credits->GetRectB().origin.y, 2048 - 272);
}

TEST_F(TitleMenu, TheCornerSequenceSwitchesDebugModeOncePerVisit) {
    CTitleScene* title = OpenTitle();
    // The corners of the play area, 28 points inside the 600-high screen.
    const float w = 960;
    const float top = 600 - 28;
    const float bottom = 28;
    const eng::Vec2 topLeft(10, top + 40), bottomRight(w - 10, bottom - 20), bottomLeft(40, bottom + 45),
        topRight(w - 10, top - 12);

    // One tap a frame, as a player taps.
    auto tap = [this](const eng::Vec2& at) {
        TapAt(at);
        Step(1);
    };
    tap(bottomRight); // out of order: nothing
    tap({480, 272});
    EXPECT_EQ(title->GetCornerState(), 0);
    tap(topLeft);
    tap({480, 300}); // a touch elsewhere does not reset the sequence
    tap(bottomRight);
    tap(bottomLeft);
    EXPECT_EQ(title->GetCornerState(), 3);
    EXPECT_FALSE(getMyUtil()->mbDebugMode);
    tap(topRight);
    EXPECT_EQ(title->GetCornerState(), -1);
    EXPECT_TRUE(getMyUtil()->mbDebugMode);
    EXPECT_EQ(Played(14), 3);
    EXPECT_EQ(Played(29), 1);
    EXPECT_FALSE(Korvel_SoundManager::BlockSoundFlag);

    for (const eng::Vec2& corner : {topLeft, bottomRight, bottomLeft, topRight}) {
        tap(corner);
    }
    EXPECT_TRUE(getMyUtil()->mbDebugMode) << "a second sequence in the same visit does nothing";

    // A new visit allows it again, and it switches the mode back off.
    title->removeFromParent();
    CTitleScene* next = OpenTitle();
    for (const eng::Vec2& corner : {topLeft, bottomRight, bottomLeft, topRight}) {
        tap(corner);
    }
    EXPECT_EQ(next->GetCornerState(), -1);
    EXPECT_FALSE(getMyUtil()->mbDebugMode);
}
