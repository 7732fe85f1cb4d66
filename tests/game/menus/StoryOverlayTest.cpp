// The opening and the ending of the story, turned with taps.
#include "game/menus/CEndingOverlay.h"
#include "game/menus/COpeningOverlay.h"

#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "game/data/UIStringTable.h"
#include "tests/game/menus/MenuFixture.h"

#include <string>
#include <vector>

using namespace Verdania;

namespace {

class StoryOverlays : public MenuFixture {
protected:
    // Taps through an overlay, one tap every `gap` frames, and lists the pictures shown until it ends.
    template <typename Overlay, typename StepFn>
    std::vector<std::string> TapThrough(Overlay* overlay, StepFn step, int gap) {
        std::vector<std::string> pictures{overlay->GetPicture()->getTexture()->getPath()};
        for (int tap = 0; tap < 10 && !step(overlay); ++tap) {
            for (int frame = 0; frame < gap; ++frame) {
                step(overlay);
                Step(1);
            }
            TapAt({480, 300});
            if (overlay->GetPage() != 0 &&
                overlay->GetPicture()->getTexture()->getPath() != pictures.back()) {
                pictures.push_back(overlay->GetPicture()->getTexture()->getPath());
            }
        }
        return pictures;
    }
    static std::string Tail(const std::string& path) { return path.substr(path.find("image/Language")); }
};

} // namespace

TEST_F(StoryOverlays, TheOpeningShowsPagesTwoToFiveAndTheEndingOneToThree) {
    UIStringTable::Set_UILanguage(1);
    COpeningOverlay* opening = Show(COpeningOverlay::create());
    opening->Prepare();
    const std::vector<std::string> openingPages = TapThrough(
        opening, [](COpeningOverlay* o) { return o->StepOpen(); }, 5);
    ASSERT_EQ(openingPages.size(), 4u);
    EXPECT_EQ(Tail(openingPages.front()), "image/Language_en/opening02_en.png");
    EXPECT_EQ(Tail(openingPages.back()), "image/Language_en/opening05_en.png");
    EXPECT_TRUE(opening->StepOpen());
    EXPECT_EQ(opening->GetPage(), 0);
    EXPECT_EQ(Played(6), 4); // three turns and the tap that ends it

    UIStringTable::Set_UILanguage(0);
    CEndingOverlay* ending = Show(CEndingOverlay::create());
    ending->Prepare();
    const std::vector<std::string> endingPages = TapThrough(
        ending, [](CEndingOverlay* o) { return o->StepEnd(); }, 5);
    ASSERT_EQ(endingPages.size(), 3u);
    EXPECT_EQ(Tail(endingPages.front()), "image/Language_jp/ending01_jp.png");
    EXPECT_EQ(Tail(endingPages.back()), "image/Language_jp/ending03_jp.png");
    EXPECT_TRUE(ending->StepEnd());
}

TEST_F(StoryOverlays, TwoTapsWithinFiveFramesTurnOnePage) {
    COpeningOverlay* opening = Show(COpeningOverlay::create());
    opening->Prepare();
    for (int frame = 0; frame < 5; ++frame) {
        opening->StepOpen();
    }
    TapAt({480, 300});
    // Columns: frames counted before the next tap, page expected after it. Frames add up until a turn:
    // the third tap comes five frames after the turn.
    const int cases[][2] = {{0, 3}, {4, 3}, {1, 4}};
    for (const auto& c : cases) {
        for (int frame = 0; frame < c[0]; ++frame) {
            opening->StepOpen();
        }
        TapAt({480, 300});
        EXPECT_EQ(opening->GetPage(), c[1]) << c[0] << " frames";
    }
}

TEST_F(StoryOverlays, FrenchPagesAreTheSetWithoutALanguagePart) {
    UIStringTable::Set_UILanguage(2);
    CEndingOverlay* ending = Show(CEndingOverlay::create());
    EXPECT_EQ(ending->GetPicture(), nullptr); // nothing shown before Prepare
    ending->Prepare();
    EXPECT_EQ(ending->PictureFile(), "image/Language/ending01.png");
    EXPECT_NE(ending->GetPicture()->getTexture(), nullptr) << "the language-less pictures exist";
}
