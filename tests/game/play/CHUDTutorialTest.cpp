// The tutorial of the first stages played on the mission screen: the first advice after the mission
// dialog, the instruction bar, blinking markers and a balloon on the eggs and Dots (stage 1) and the
// seeds (stage 2), the pinch request and its praise (stage 3), and nothing of it from stage 4 on.
#include "MissionFixture.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Label.h"
#include "game/forest/CUnitCreate.h"
#include "game/play/CHUD.h"
#include "game/play/CHUDTutorial.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <string>

namespace Verdania {
namespace {

// n starting units of a kind (30 a Dot egg, 40 a Shrub seed), in a row.
std::string Starts(int n, int kind) {
    std::string text = std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) {
        text += std::to_string(100 + 20 * i) + "," + std::to_string(200 + 5 * i) + "," +
                std::to_string(kind) + ",\n";
    }
    return text;
}

class TutorialPlay : public MissionFixture {
protected:
    CHUDTutorial* tutorial() const { return mpMission->mpHUD->mpTutorial; }
    void TapScreen() { Tap(eng::Vec2(util().mfCenterX, util().mfCenterY)); }
    int MarkersShown() const {
        int shown = 0;
        for (const eng::Sprite* marker : tutorial()->mapMarkers) {
            shown += marker != nullptr && marker->isVisible() && marker->getParent() != nullptr ? 1 : 0;
        }
        return shown;
    }
    // The bar's text is `before`, a gap of spaces and `after`, and the icon lies inside the gap: clear
    // of both pieces of text as the label's font measures them.
    void ExpectIconInItsGap(const std::string& before, const std::string& after) {
        const eng::Label* label = tutorial()->mpBarLabel;
        const eng::Sprite* icon = tutorial()->mpBarIcon;
        ASSERT_NE(label, nullptr);
        ASSERT_NE(icon, nullptr);
        const std::string text = label->getString();
        ASSERT_EQ(text.rfind(before, 0), 0u) << text;
        ASSERT_GE(text.size(), before.size() + after.size());
        ASSERT_EQ(text.substr(text.size() - after.size()), after) << text;
        const float left = label->getPositionX();
        const float beforeEnds = left + label->measureLine(before);
        const float afterStarts = left + label->measureLine(text.substr(0, text.size() - after.size()));
        const eng::Rect box = icon->getBoundingBox();
        EXPECT_GE(box.getMinX(), beforeEnds) << text;
        EXPECT_LE(box.getMaxX(), afterStarts) << text;
    }
    bool BalloonShown() {
        const eng::Node* balloon = tutorial()->mpBalloon;
        return balloon != nullptr && balloon->isVisible() && balloon->getParent() == util().getTargetNode();
    }
};

TEST_F(TutorialPlay, StageOneLeadsFromTheMissionThroughTheAdviceToBalloonsOnTheEggs) {
    Open(1, "", Starts(3, 30));
    CHUD* hud = mpMission->mpHUD;
    Frames(30);
    TapScreen(); // the mission dialog closes ...
    EXPECT_FALSE(hud->mbMissionOpen);
    EXPECT_TRUE(util().mbPaused); // ... into the first advice, still paused
    Frames(45);
    ASSERT_TRUE(hud->mbAdviceOpen);
    EXPECT_EQ(hud->mpAdviceLabel->getString(), "Be sure to keep an eye out for on-screen hints!");
    EXPECT_EQ(util().getTimer(), 0);

    TapScreen();
    EXPECT_FALSE(hud->mbAdviceOpen);
    Frames(10);
    EXPECT_TRUE(util().mbPaused); // the bar comes 0.4 s later
    Frames(20);
    EXPECT_FALSE(util().mbPaused);
    ASSERT_NE(tutorial()->mpBarLabel, nullptr);
    ExpectIconInItsGap("Cull 3 ", "Dots.");

    // A marker on each egg, the balloon naming them beside the first.
    EXPECT_EQ(MarkersShown(), 3);
    EXPECT_TRUE(BalloonShown());
    EXPECT_EQ(tutorial()->mpBalloonLabel->getString(), "This is a Dot egg.");
    const CUnitBase* egg = util().mpEggList->Get(0);
    const eng::Vec2 marker = tutorial()->mapMarkers[0]->getPosition();
    EXPECT_NEAR(marker.x, egg->mfX + tutorial()->mfMarkerOffsetX, 0.01f);
    EXPECT_NEAR(marker.y, egg->mfY - tutorial()->mfMarkerOffsetY, 0.01f);
    // ... drawn with the tip of its arrow, the middle of its lower edge, on the egg.
    const eng::Rect drawn = tutorial()->mapMarkers[0]->getBoundingBox();
    EXPECT_NEAR(drawn.getMidX(), egg->mfX, 0.01f);
    EXPECT_NEAR(drawn.getMinY(), egg->mfY, 0.01f);
    EXPECT_GT(tutorial()->mpBalloon->getPositionX(), marker.x);

    // The markers blink with a one-second period.
    Frames(62);
    EXPECT_EQ(MarkersShown(), 0);
    EXPECT_FLOAT_EQ(tutorial()->mpBar->getScaleY(), 1.0f);
    Frames(61);
    EXPECT_EQ(MarkersShown(), 3);

    // The Dot phase: with no Dot yet everything stays as last drawn; then the balloon names the Dot.
    mpMission->miFrameTicks = 1020;
    const eng::Vec2 lastDrawn = tutorial()->mapMarkers[0]->getPosition();
    Frames(1);
    EXPECT_EQ(tutorial()->mpBalloonLabel->getString(), "This is a Dot egg.");
    EXPECT_EQ(tutorial()->mapMarkers[0]->getPosition(), lastDrawn);
    EXPECT_TRUE(BalloonShown());
    util().mpTenList->Add(GetGLUnitCreate()->CreateUnit(30, 0, 600, 300));
    Frames(1);
    EXPECT_EQ(tutorial()->mpBalloonLabel->getString(), "This is a Dot.");
    // (the Dot has walked a step since the marker found it)
    EXPECT_NEAR(tutorial()->mapMarkers[0]->getPositionX(),
                util().mpTenList->Get(0)->mfX + tutorial()->mfMarkerOffsetX, 2.0f);

    // The third Dot culled by a zap ends the balloons at once.
    util().miZapTenCount = 3;
    Frames(1);
    EXPECT_TRUE(tutorial()->mbTutorialDone);
    EXPECT_EQ(MarkersShown(), 0);
    EXPECT_FALSE(BalloonShown());
}

TEST_F(TutorialPlay, StageTwoMarksAtMostTwentySeedsAndTheSeedPhaseEndsAfterFifteenHundredFrames) {
    Launch(2, "", Starts(25, 40));
    ExpectIconInItsGap("Try culling 5 ", "Shrubs.");
    EXPECT_EQ(tutorial()->mpBalloonLabel->getString(), "This is a Shrub seed.");
    Frames(1);
    EXPECT_EQ(MarkersShown(), 20);
    EXPECT_TRUE(BalloonShown());

    mpMission->miFrameTicks = 1501;
    Frames(1);
    EXPECT_TRUE(tutorial()->mbTutorialDone);
    EXPECT_EQ(MarkersShown(), 0);
    EXPECT_FALSE(BalloonShown());
}

TEST_F(TutorialPlay, StageThreeAsksForAPinchAndPraisesIt) {
    Launch(3, "", Starts(1, 40));
    EXPECT_EQ(tutorial()->mpBarLabel->getString().find('['), std::string::npos);
    Frames(5);
    EXPECT_FALSE(tutorial()->mpPinchLabel->isVisible()); // not before frame 660

    mpMission->miFrameTicks = 660;
    Frames(1);
    EXPECT_TRUE(tutorial()->mpPinchLabel->isVisible());
    EXPECT_EQ(tutorial()->mpPinchLabel->getString(), "Try zooming in with a pinching gesture.");

    mpMission->mpArena->mbPinchIn = true; // what the arena records when the player pinches
    Frames(2);                            // the mission screen hands it on at the end of a frame
    EXPECT_FALSE(tutorial()->mpPinchLabel->isVisible());
    EXPECT_TRUE(tutorial()->mpGreatLabel->isVisible());
    EXPECT_EQ(tutorial()->mpGreatLabel->getString(), "GREAT!");
    Frames(61);
    EXPECT_FLOAT_EQ(tutorial()->mpGreatLabel->getScale(), 1.0f);
    Frames(120);
    EXPECT_FALSE(tutorial()->mpGreatLabel->isVisible());
    EXPECT_EQ(tutorial()->mfGreatTime, -1.0f);
}

TEST_F(TutorialPlay, FromStageFourTheMissionDialogLeadsStraightIntoPlayWithNoTutorial) {
    Open(4, "", Starts(3, 30));
    Frames(30);
    TapScreen();
    EXPECT_FALSE(util().mbPaused);
    Frames(90);
    EXPECT_FALSE(mpMission->mpHUD->mbAdviceOpen);
    EXPECT_EQ(tutorial()->mpBar, nullptr);
    EXPECT_EQ(tutorial()->mpBalloon, nullptr);
    EXPECT_EQ(MarkersShown(), 0);
    EXPECT_TRUE(tutorial()->getChildren().empty());
    EXPECT_EQ(util().getTimer(), 90);
}

} // namespace
} // namespace Verdania
