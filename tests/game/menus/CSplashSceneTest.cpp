// The logo splash stepped the way the screen flow steps it: one update per frame, taps through the
// dispatcher.
#include "game/menus/CSplashScene.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "tests/game/menus/MenuFixture.h"

#include <string>
#include <vector>

using namespace Verdania;

namespace {

// Updates one logo takes: fade-in start, 31 waiting, 91 showing, 31 fading out, 31 gap.
constexpr int kLogoUpdates = 185;

class SplashLogos : public MenuFixture {
protected:
    CSplashScene* StartSplash() {
        CSplashScene* splash = Show(CSplashScene::create());
        splash->Prepare();
        return splash;
    }
    // One frame as the flow runs it: the splash's own update, then the engine (fades).
    void Frame(CSplashScene* splash, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            splash->update(1.0f / 60.0f);
            Step();
        }
    }
    static std::string LogoFile(const CSplashScene* splash) {
        const eng::Texture2D* texture = splash->GetLogo()->getTexture();
        return texture ? texture->getPath() : "";
    }
};

} // namespace

TEST_F(SplashLogos, ShowsTheThreeLogosInOrderThenReportsTheEnd) {
    CSplashScene* splash = StartSplash();
    ASSERT_NE(splash->GetLogo(), nullptr);
    EXPECT_EQ(splash->GetLogo()->getOpacity(), 0);
    EXPECT_EQ(splash->GetLogo()->getTextureRect(), eng::Rect(0, 0, 960, 544));
    EXPECT_EQ(splash->GetLogo()->getPosition(), eng::Vec2(480, 300));

    std::vector<std::string> shown;
    for (int logo = 0; logo < CSplashScene::kLogoCount; ++logo) {
        Frame(splash, 40); // faded in
        EXPECT_EQ(splash->GetLogo()->getOpacity(), 255) << "logo " << logo;
        shown.push_back(LogoFile(splash));
        Frame(splash, kLogoUpdates - 40);
        EXPECT_EQ(splash->GetLogo()->getOpacity(), 0) << "logo " << logo << " faded out";
        EXPECT_FALSE(splash->StepSplash());
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[0].find("image/Logo_Korvel.png"), std::string::npos);
    EXPECT_NE(shown[1].find("image/logo_verdania_black.png"), std::string::npos);
    EXPECT_NE(shown[2].find("image/Logo_Brisk.png"), std::string::npos);

    Frame(splash);
    EXPECT_TRUE(splash->StepSplash());
    EXPECT_EQ(splash->GetLogo(), nullptr);
    EXPECT_EQ(splash->getChildrenCount(), 0u);

    splash->FinishSplash();
    for (const char* file :
         {"image/Logo_Korvel.png", "image/logo_verdania_black.png", "image/Logo_Brisk.png"}) {
        EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey(file), nullptr) << file;
    }
}

TEST_F(SplashLogos, ATapCutsALogoShortOnlyAfterFifteenFramesOfDisplay) {
    // Columns: updates before the tap (the display starts after update 32), whether the logo then
    // starts fading out at the next update instead of after its 91 frames.
    const struct {
        int updatesBefore;
        bool cutShort;
    } cases[] = {{10, false},      {31, false},     {32 + 10, false},
                 {32 + 15, false}, {32 + 16, true}, {32 + 60, true}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        CSplashScene* splash = StartSplash();
        Frame(splash, c.updatesBefore);
        TapAt({480, 300});
        Frame(splash);
        EXPECT_EQ(splash->GetSplashState() == CSplashScene::kFadeOut, c.cutShort) << c.updatesBefore;
    }
}

TEST_F(SplashLogos, MissingLogosAreLoggedAndTheSplashStillEnds) {
    eng::FileUtils::getInstance()->setSearchPaths({mFolder.path()});
    CSplashScene* splash = StartSplash();
    int updates = 0;
    while (!splash->StepSplash() && updates < 2000) {
        Frame(splash);
        ++updates;
    }
    EXPECT_EQ(updates, 3 * kLogoUpdates + 1);
    EXPECT_TRUE(log().contains("image/Logo_Korvel.png"));
    EXPECT_TRUE(log().contains("image/Logo_Brisk.png"));
}
