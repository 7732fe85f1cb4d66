// A headless stage for the menu screens: the engine at the game's design resolution on a 16:10
// screen (960 x 600 visible points, the play area 28 points above the bottom edge) with the
// generated pictures, the texts, a fresh save in a temporary folder, recorded sound, and a running
// scene to put a screen in. Touches go through the engine's dispatcher in design points.
//
// Usage:
//     class TitleMenu : public MenuFixture {};
//     TEST_F(TitleMenu, ...) {
//         auto* title = Show(CTitleScene::create());
//         title->Prepare();
//         Tap(title->GetButtonMenu()->getChildByTag(1));
//         Step(40);
//         EXPECT_TRUE(title->StepTitle());
//     }
#pragma once

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace eng {
class Node;
class Scene;
} // namespace eng

namespace Verdania {

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Adds the screen to the running scene and hands it back (null stays null).
    template <typename T> T* Show(T* screen) {
        AddToScene(screen);
        return screen;
    }
    /// Steps `frames` frames of 1/60 s, with the per-frame sound counters reset as the screen flow does.
    void Step(int frames = 1);
    /// A finger down and up at a design point (the same frame).
    void TapAt(const eng::Vec2& at, int id = 1);
    /// A finger down and up on the centre of a node.
    void Tap(const eng::Node* node, int id = 1);
    /// Where the centre of a node is on screen.
    static eng::Vec2 CentreOf(const eng::Node* node);
    void TouchDown(const eng::Vec2& at, int id = 1);
    void TouchMove(const eng::Vec2& at, int id = 1);
    void TouchUp(const eng::Vec2& at, int id = 1);

    /// How many times sound effect `id` has been played since the test began (or clearCalls()), at
    /// the given pitch or, with a negative one, at any pitch.
    int Played(int id, float pitch = -1.0f) const;
    /// The file of the music playing, "" when none.
    std::string Music() const;

    eng::RecordingAudioEngine& audio() { return *mpAudio; }
    eng::LogCapture& log() { return *mpLog; }
    engtest::TempFolder mFolder;

private:
    void AddToScene(eng::Node* screen);

    std::unique_ptr<eng::LogCapture> mpLog;
    eng::RecordingAudioEngine* mpAudio = nullptr;
    eng::Scene* mpScene = nullptr;
};

} // namespace Verdania
