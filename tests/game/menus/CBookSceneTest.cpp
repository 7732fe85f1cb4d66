// The book of species driven with taps: what a discovered and an undiscovered species show, the
// texts of a tapped species, clearing them, and where the book goes back to.
#include "game/menus/CBookScene.h"

#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/data/CSaveData.h"
#include "game/data/CharPara.h"
#include "game/data/UIStringTable.h"
#include "game/services/CUtil.h"
#include "tests/game/menus/MenuFixture.h"

#include <string>

using namespace Verdania;

namespace {

// A point on the page away from every picture and button.
const eng::Vec2 kEmptyPage(120, 60);

class SpeciesBook : public MenuFixture {
protected:
    CBookScene* Open(int origin = 0) {
        CBookScene* book = Show(CBookScene::create());
        book->Prepare(origin);
        Step(65); // the book fades in
        return book;
    }
    // The picture a species button carries: its coloured picture or the placeholder.
    static const eng::Sprite* Mark(const eng::MenuItemSprite* button) {
        for (eng::Node* child : button->getChildren()) {
            if (child != button->getNormalImage() && child != button->getSelectedImage()) {
                return dynamic_cast<const eng::Sprite*>(child);
            }
        }
        return nullptr;
    }
    void TearDown() override {
        if (mbRowChanged) {
            getMyChar()->SetRow(mRow, mSavedRow);
        }
        MenuFixture::TearDown();
    }
    // Gives a species row hand-picked appearance conditions for one test.
    void SetConditions(int row, int forestPower, int chance, int time, int weekday) {
        mRow = row;
        mSavedRow = getMyChar()->GetRow(row);
        mbRowChanged = true;
        CharParaRecord record = mSavedRow;
        record.miNeedMoriPow = forestPower;
        record.miChance = chance;
        record.miTimeOfDay = time;
        record.miWeekday = weekday;
        getMyChar()->SetRow(row, record);
    }

    int mRow = 0;
    CharParaRecord mSavedRow;
    bool mbRowChanged = false;
};

} // namespace

TEST_F(SpeciesBook, ANewSaveShowsFiftyPlaceholdersAndTheBookStillCloses) {
    getMyUtil()->setTimer(1234);
    CBookScene* book = Open();
    EXPECT_EQ(getMyUtil()->getTimer(), 0) << "the play clock rests while the book is open";
    for (int row = 0; row < 50; ++row) {
        const eng::MenuItemSprite* button = book->GetSpeciesButton(row);
        ASSERT_FALSE(button->isEnabled()) << row;
        ASSERT_EQ(Mark(button)->getTextureRect(), eng::Rect(928, 0, 25, 43)) << row;
    }
    Tap(book->GetSpeciesButton(0));
    EXPECT_EQ(book->GetSelected(), -1);
    EXPECT_EQ(book->GetDescription()->getString(), UIStringTable::Get(181));

    Tap(book->GetBackButton());
    EXPECT_EQ(Played(6), 1);
    EXPECT_EQ(book->StepBook(), 0) << "the button bounces first";
    Step(13);
    EXPECT_EQ(book->StepBook(), -1);
}

TEST_F(SpeciesBook, ADiscoveredSpeciesShowsItsPictureDescriptionAndConditions) {
    UIStringTable::Set_UILanguage(1);
    CSaveData::SetUnLockedAshus(7);
    SetConditions(7, 1500, 1, 2, 7);
    CBookScene* book = Open();
    const eng::MenuItemSprite* button = book->GetSpeciesButton(7);
    ASSERT_TRUE(button->isEnabled());
    const eng::Sprite* picture = Mark(button);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->getTexture(), nullptr)
        << "no picture for the species: the generated book2.png is missing (build verdania_assets)";
    EXPECT_NE(picture->getTexture()->getPath().find("book2.png"), std::string::npos);
    EXPECT_FALSE(book->GetSpeciesButton(8)->isEnabled());

    Tap(button);
    EXPECT_EQ(book->GetSelected(), 7);
    EXPECT_EQ(Played(23, 1.0f), 1);
    EXPECT_EQ(book->GetDescription()->getString(), UIStringTable::Get(7 + 16));
    // The threshold and the chance as stored: "1/" followed by 1.
    EXPECT_EQ(
        book->GetConditions()->getString(),
        "■Appearance Conditions\nRequired Forest Power:1500\nProbability:1/1\nTime: Night\nDay: Saturday");
    Step(15);
    EXPECT_GT(button->getScale(), 1.15f) << "the chosen picture is enlarged";

    // Columns of the clearing taps: a second tap on the picture, or a tap on the empty page.
    for (bool onPicture : {true, false}) {
        ASSERT_EQ(book->GetSelected(), 7);
        if (onPicture) {
            Tap(button);
        } else {
            TapAt(kEmptyPage);
        }
        EXPECT_EQ(book->GetSelected(), -1);
        EXPECT_EQ(book->GetDescription()->getString(), UIStringTable::Get(181));
        EXPECT_EQ(book->GetConditions()->getString(), "");
        Step(10);
        EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
        Tap(button); // selected again for the next round
        Step(1);
    }
    EXPECT_EQ(Played(23, 0.6f), 2);
}

TEST_F(SpeciesBook, TappingAnotherSpeciesMovesTheSelection) {
    CSaveData::SetUnLockedAshus(0);
    CSaveData::SetUnLockedAshus(49);
    CBookScene* book = Open();
    Tap(book->GetSpeciesButton(0));
    Step(1);
    Tap(book->GetSpeciesButton(49));
    EXPECT_EQ(book->GetSelected(), 49);
    EXPECT_EQ(book->GetDescription()->getString(), UIStringTable::Get(49 + 16));
    EXPECT_EQ(book->GetSpeciesButton(0)->getColor(), eng::Color3B(150, 150, 150));
    EXPECT_EQ(book->GetSpeciesButton(49)->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(Played(23, 0.6f), 0);
}

TEST_F(SpeciesBook, TheBookGoesBackToTheStageItWasOpenedFrom) {
    // Columns: where the book was opened from, what it answers once closed (-1: the stage select).
    const int cases[][2] = {{0, -1},  {1, 1},   {50, 50}, {51, -1}, {53, 53},
                            {55, 55}, {56, -1}, {57, 57}, {-2, -1}};
    for (const auto& c : cases) {
        CBookScene* book = Show(CBookScene::create());
        book->Prepare(c[0]);
        book->BackReturn();
        EXPECT_EQ(book->StepBook(), c[1]) << "opened from " << c[0];
        book->removeFromParent();
    }
}
