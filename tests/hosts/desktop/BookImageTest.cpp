// The book of species as the desktop draws it, reached as a player reaches it (title, stage select,
// the book's button), checked for what a reader would notice: the description panel in pieces, a
// card lying across the spine.
#include "tests/hosts/desktop/GameScreenFixture.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/app/VerdaniaApp.h"
#include "game/data/CSaveData.h"
#include "game/menus/CBookScene.h"
#include "game/menus/CChallengeScene.h"

#include <algorithm>
#include <cstdlib>

namespace desktop {
namespace {

class BookImage : public GameScreenFixture {};

// The book with every species discovered, one of the top row chosen and enlarged, and its texts
// hidden so the description panel shows bare.
TEST_F(BookImage, ThePanelIsOnePieceAndNoSpeciesCardLiesAcrossTheSpine) {
    Launch(1);
    ToTitle();
    for (int row = 0; row < Verdania::CBookScene::kSpeciesCount; ++row) {
        Verdania::CSaveData::SetUnLockedAshus(row);
    }
    ToStageSelect();
    const eng::Node* bookButton = app()->mpChallenge->GetButton(Verdania::CChallengeScene::kBookTag);
    Tap(bookButton);
    Run(1);
    Tap(bookButton);
    ASSERT_TRUE(RunUntil([&] { return app()->mpBook != nullptr; }, 200));
    Verdania::CBookScene* book = app()->mpBook;
    Run(65); // the book fades in
    Tap(book->GetSpeciesButton(2));
    book->GetDescription()->setVisible(false);
    book->GetConditions()->setVisible(false);
    Run(30);
    const Picture shot = Draw("book");
    auto channel = [](uint32_t c, int shift) { return static_cast<int>(c >> shift & 0xFF); };

    // The parchment shades along the panel's length only: inside its rim every screen column is one
    // colour and neighbouring columns differ by little. Tiles out of line break both.
    const PixelBox panel = BoxOf(book->GetTextPanel());
    ASSERT_GT(panel.w, 600);
    ASSERT_LT(panel.h, 200) << "the panel lies on its side";
    constexpr int kRim = 20; // the rounded rim, its corners and its shadow
    int faults = 0;
    int firstFault = -1;
    uint32_t previous = 0;
    for (int x = panel.x + kRim; x < panel.x + panel.w - kRim; ++x) {
        int spread = 0;
        for (int shift : {16, 8, 0}) {
            int low = 255;
            int high = 0;
            for (int y = panel.y + kRim; y < panel.y + panel.h - kRim; ++y) {
                low = std::min(low, channel(shot.at(x, y), shift));
                high = std::max(high, channel(shot.at(x, y), shift));
            }
            spread = std::max(spread, high - low);
        }
        const uint32_t mid = shot.at(x, panel.y + panel.h / 2);
        const bool step = x > panel.x + kRim && (std::abs(channel(mid, 16) - channel(previous, 16)) > 6 ||
                                                 std::abs(channel(mid, 8) - channel(previous, 8)) > 6);
        previous = mid;
        if (spread > 6 || step) {
            faults += 1;
            firstFault = firstFault < 0 ? x : firstFault;
        }
    }
    EXPECT_EQ(faults, 0) << "first at x " << firstFault << " of the panel at x " << panel.x << "-"
                         << panel.x + panel.w;

    // The spine runs unbroken from the top of the pages down to the panel: no card lies across it.
    const PixelBox page = BoxOf(book->GetPage());
    const int spine = page.x + page.w / 2;
    int covered = 0;
    for (int y = page.y + page.h / 10; y < panel.y - 4; ++y) {
        const uint32_t c = shot.at(spine, y);
        covered += channel(c, 16) > 120 || channel(c, 8) > 70 ? 1 : 0; // the spine is dark brown
    }
    EXPECT_EQ(covered, 0);
    // And every card at rest lies inside one page, clear of the spine and of the book's edge.
    for (int row = 0; row < Verdania::CBookScene::kSpeciesCount; ++row) {
        if (row == 2) {
            continue; // the chosen one is enlarged above the rest
        }
        const PixelBox card = BoxOf(book->GetSpeciesButton(row));
        const bool left = card.x + card.w <= spine - page.w / 80;
        const bool right = card.x >= spine + page.w / 80;
        EXPECT_TRUE(left || right) << "card " << row << " at x " << card.x << "-" << card.x + card.w;
        EXPECT_GT(card.x, page.x + page.w / 40) << row;
        EXPECT_LT(card.x + card.w, page.x + page.w - page.w / 40) << row;
    }
}

} // namespace
} // namespace desktop
