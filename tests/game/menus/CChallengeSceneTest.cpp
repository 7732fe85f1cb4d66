// The stage select driven with taps and flicks: which stage is chosen, where the player goes next,
// what stays locked, and how highlights, pages and the story overlays behave.
#include "game/menus/CChallengeScene.h"

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/data/CSaveData.h"
#include "game/data/UIStringTable.h"
#include "game/menus/CChallengeScroll.h"
#include "game/menus/COpeningOverlay.h"
#include "game/services/CScrollView.h"
#include "game/services/CUtil.h"
#include "tests/game/menus/MenuFixture.h"

using namespace Verdania;

namespace {

// A point on no button: the top-left corner of the screen.
const eng::Vec2 kEmptySpace(30, 590);

class StageSelect : public MenuFixture {
protected:
    CChallengeScene* Open() {
        CChallengeScene* select = Show(CChallengeScene::create());
        select->Prepare();
        Step(45); // the first page comes in and the list rests
        return select;
    }
    // Two taps on the same button, a frame apart, then the half second before the screen is done.
    void Confirm(const eng::Node* button) {
        Tap(button);
        Step();
        Tap(button);
        Step(35);
    }
    static int Highlighted(CChallengeScene* select) { return select->GetScroll()->getStageNumberFlag(); }
    std::string Description(CChallengeScene* select) {
        Step();
        return select->GetDescription()->getString();
    }
};

} // namespace

TEST_F(StageSelect, ANewSaveOffersStageOneOnlyAndTwoTapsPlayIt) {
    CChallengeScene* select = Open();
    CChallengeScroll* list = select->GetScroll();
    EXPECT_EQ(list->GetCurrentPage(), 0);
    EXPECT_TRUE(list->GetStageButton(1)->isEnabled());
    for (int stage = 2; stage <= 50; ++stage) {
        ASSERT_FALSE(list->GetStageButton(stage)->isEnabled()) << stage;
    }
    Tap(list->GetStageButton(2));
    Step();
    Tap(list->GetStageButton(2));
    Step(40);
    EXPECT_FALSE(select->StepChallenge()) << "a locked stage cannot be chosen";
    EXPECT_LT(Highlighted(select), 1);

    Tap(list->GetStageButton(1));
    Step();
    EXPECT_FALSE(list->StepEnd());
    EXPECT_EQ(Description(select), UIStringTable::Get(74));
    Tap(list->GetStageButton(1));
    Step(20);
    EXPECT_FALSE(select->StepChallenge()) << "the confirmed button pulses for half a second first";
    Step(15);
    EXPECT_TRUE(select->StepChallenge());
    EXPECT_EQ(select->getStep(), 9);
    EXPECT_EQ(select->getStageNumber(), 1);
    EXPECT_EQ(Played(23), 2);
}

TEST_F(StageSelect, TapsOnTwoDifferentStagesOnlyMoveTheHighlight) {
    CSaveData::SetUnLockedStages(8);
    CChallengeScene* select = Open();
    CChallengeScroll* list = select->GetScroll();
    Tap(list->GetStageButton(3));
    Step();
    Tap(list->GetStageButton(4));
    Step(40);
    EXPECT_FALSE(select->StepChallenge());
    EXPECT_EQ(Highlighted(select), 4);
    EXPECT_EQ(Description(select), UIStringTable::Get(4 + 73));
    EXPECT_EQ(select->GetSelectedButton(), CChallengeScene::kStageHighlighted);
    Tap(list->GetStageButton(4));
    Step(35);
    EXPECT_TRUE(select->StepChallenge());
    EXPECT_EQ(select->getStageNumber(), 4);
}

TEST_F(StageSelect, MenuButtonsLeadToTheBookTheCampaignsFreeModeAndTheTitle) {
    // Columns: button, campaign value in the save, flow state next, stage to play.
    const struct {
        int tag;
        int campaign;
        int step;
        int stage;
    } cases[] = {
        {CChallengeScene::kBookTag, 1, 10, 0},       {CChallengeScene::kCampaign1Tag, 1, 9, 53},
        {CChallengeScene::kCampaign2Tag, 54, 9, 54}, {CChallengeScene::kCampaign3Tag, 55, 9, 55},
        {CChallengeScene::kFreeModeTag, 1, 9, 57},   {CChallengeScene::kBackTag, 1, 5, 0},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        CSaveData::SetUnLockedChanpaignStages(c.campaign);
        CChallengeScene* select = Open();
        Tap(select->GetButton(c.tag));
        Step();
        EXPECT_EQ(Description(select), UIStringTable::Get(c.tag + 66)) << c.tag;
        Confirm(select->GetButton(c.tag));
        EXPECT_TRUE(select->StepChallenge()) << c.tag;
        EXPECT_EQ(select->getStep(), c.step) << c.tag;
        EXPECT_EQ(select->getStageNumber(), c.stage) << c.tag;
    }
}

TEST_F(StageSelect, LockedCampaignsAndTheEndingOpenWithProgress) {
    // Columns: campaign value, stages unlocked, whether campaign 2, campaign 3 and the ending are open.
    const struct {
        int campaign;
        int stages;
        bool second, third, ending;
    } cases[] = {{1, 1, false, false, false},
                 {54, 10, true, false, false},
                 {55, 50, true, true, false},
                 {56, 50, true, true, false},
                 {56, 51, true, true, true}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        CSaveData::SetUnLockedChanpaignStages(c.campaign);
        CSaveData::SetUnLockedStages(c.stages);
        CChallengeScene* select = Open();
        EXPECT_EQ(select->GetButton(CChallengeScene::kCampaign2Tag)->isEnabled(), c.second) << c.campaign;
        EXPECT_EQ(select->GetButton(CChallengeScene::kCampaign3Tag)->isEnabled(), c.third) << c.campaign;
        EXPECT_EQ(select->GetButton(CChallengeScene::kEndingTag)->isEnabled(), c.ending) << c.campaign;
        EXPECT_TRUE(select->GetButton(CChallengeScene::kCampaign1Tag)->isEnabled());
        if (!c.second) {
            Confirm(select->GetButton(CChallengeScene::kCampaign2Tag));
            EXPECT_FALSE(select->StepChallenge());
        }
    }
}

TEST_F(StageSelect, AMenuTapClearsTheStageHighlightAndEmptySpaceClearsEverything) {
    CChallengeScene* select = Open();
    CChallengeScroll* list = select->GetScroll();
    EXPECT_EQ(Description(select), UIStringTable::Get(180));
    Tap(list->GetStageButton(1));
    Step();
    Tap(select->GetButton(CChallengeScene::kFreeModeTag));
    Step();
    EXPECT_EQ(Highlighted(select), 0);
    EXPECT_EQ(select->GetSelectedButton(), CChallengeScene::kFreeModeTag);
    EXPECT_EQ(Description(select), UIStringTable::Get(72));

    // Tapping the stage and then the free-mode button needs two taps on the same one: nothing starts.
    Tap(list->GetStageButton(1));
    Step();
    EXPECT_EQ(Highlighted(select), 1);
    TapAt(kEmptySpace);
    EXPECT_EQ(Played(23, 0.6f), 1);
    EXPECT_EQ(Highlighted(select), 0);
    EXPECT_EQ(select->GetSelectedButton(), CChallengeScene::kNoButton);
    EXPECT_EQ(Description(select), UIStringTable::Get(180));
    EXPECT_EQ(list->GetStageButton(1)->getColor(), eng::Color3B::WHITE);

    TapAt(kEmptySpace); // nothing left to clear: no sound
    EXPECT_EQ(Played(23, 0.6f), 1);
    Step(40);
    EXPECT_FALSE(select->StepChallenge());
}

TEST_F(StageSelect, OnlyAQuickFlickTurnsThePageAndPagesWrapAround) {
    CChallengeScene* select = Open();
    CChallengeScroll* list = select->GetScroll();
    const eng::Vec2 on(300, 300);

    // A slow drag of 10 points a step never turns the page.
    TouchDown(on);
    for (int step = 1; step <= 8; ++step) {
        TouchMove({on.x, on.y + 10.0f * step});
        Step();
    }
    TouchUp({on.x, on.y + 80});
    Step(2);
    EXPECT_EQ(list->GetCurrentPage(), 0);

    // One step of 16 points down lets go of the finger; the previous page (49-50) comes down next frame.
    TouchDown(on);
    TouchMove({on.x, on.y - 16});
    EXPECT_EQ(list->GetFlickView()->getTouchCount(), 0);
    Step();
    EXPECT_EQ(list->GetCurrentPage(), 6);
    EXPECT_EQ(Played(18), 1);
    // While the page moves (and 0.2 s after) a second flick does nothing.
    TouchDown(on);
    TouchMove({on.x, on.y + 30});
    TouchUp({on.x, on.y + 30});
    Step(2);
    EXPECT_EQ(list->GetCurrentPage(), 6);
    Step(40);
    EXPECT_FLOAT_EQ(list->GetPage(6)->getPositionY(), list->GetCentreY());
    EXPECT_TRUE(list->AreButtonsOn());

    // Flicking up from the page with stages 49 and 50 shows stages 1-8 again.
    TouchDown(on);
    TouchMove({on.x, on.y + 20});
    Step();
    EXPECT_EQ(list->GetCurrentPage(), 0);
    Step(40);
    EXPECT_FLOAT_EQ(list->GetPage(0)->getPositionY(), list->GetCentreY());
    EXPECT_FALSE(select->StepChallenge());
}

TEST_F(StageSelect, TheOpeningStoryPlaysOverTheScreenAndRestoresIt) {
    CChallengeScene* select = Open();
    Tap(select->GetButton(CChallengeScene::kOpeningTag));
    Step();
    Tap(select->GetButton(CChallengeScene::kOpeningTag));
    Step();
    COpeningOverlay* opening = select->GetOpening();
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(select->GetMenu()->isEnabled());
    EXPECT_FALSE(select->GetScroll()->GetPage(0)->isEnabled());
    for (int tap = 0; tap < 4; ++tap) {
        Step(6);
        TapAt({480, 300});
    }
    Step();
    EXPECT_EQ(select->GetOpening(), nullptr);
    EXPECT_TRUE(select->GetMenu()->isEnabled());
    EXPECT_TRUE(select->GetScroll()->GetPage(0)->isEnabled());
    EXPECT_EQ(select->GetSelectedButton(), CChallengeScene::kNoButton);
    EXPECT_EQ(Description(select), UIStringTable::Get(180));
    EXPECT_FALSE(select->StepChallenge());

    // The screen works as before: stage 1 can still be chosen.
    Confirm(select->GetScroll()->GetStageButton(1));
    EXPECT_TRUE(select->StepChallenge());
    EXPECT_EQ(select->getStageNumber(), 1);
}
