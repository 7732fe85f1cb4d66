// The tutorial of the first three stages: a black bar with the stage's instruction, then blinking
// markers and a speech balloon that point at the eggs and Dots (stage 1) or the seeds and Shrubs
// (stage 2), and the pinch request with its praise in stage 3. Other stages show nothing.
#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class Label;
class LayerColor;
class Node;
class Sprite;
} // namespace eng

namespace Verdania {

class CUnitList;

class CHUDTutorial : public eng::Layer {
public:
    /// Markers made, at most as many units marked at once.
    static constexpr int kMarkerCount = 20;
    /// World-layer depth of the markers; the balloon and its text draw one above.
    static constexpr int kMarkerZ = 1200;
    /// Last clock frame of the first phase (eggs or seeds).
    static constexpr int kFirstPhaseEnd = 1019;

    /// A new autoreleased tutorial layer, or nullptr.
    static CHUDTutorial* create();
    ~CHUDTutorial() override;

    /// The layer's own initialisation; the first advice counts as given.
    bool init() override;
    /// Remembers the stage and restarts the blink, the praise time and the phase flags.
    void Prepare(int stage);
    /// Builds the bar and the balloons (the HUD calls it 0.4 s after the first advice closed).
    void TutorialPartsCreate();
    /// The instruction bar of stages 1-3; in every stage it ends the pause, so play starts.
    void BarCreate();
    /// Markers and balloon (stages 1 and 2, in the world layer), the pinch texts (stage 3).
    void FukiDashiCreate();
    /// Steps the tutorial (the HUD calls it every frame the stage runs).
    void update(float dt) override;
    /// Steps the balloons of stages 1-3 until the tutorial is over.
    void TutorialUpdate(float dt);
    /// One frame of markers, balloon or pinch texts.
    void FukiDashiUpdate(float dt);
    /// Stages 1 and 2: hides the markers, the balloon and its text (the stage has ended).
    void DeleteFukiDashi();
    /// The player pinched (stage 3).
    void SetPinchFalge(bool pinch) { mbPinch = pinch; }

    /// An instruction as the bar shows it.
    struct Instruction {
        std::string text; ///< the text with its picture markers cut out
        float iconX = 0;  ///< where the icon's left edge goes, in points from the text's left edge
        bool hasIcon = false;
    };
    /// The instruction of a stage laid out in `label`'s font and size: the stage's icon marker
    /// ("[0]" in stage 1, "[34]" in stage 2) becomes a gap of spaces as wide as the icon and a margin
    /// on each side, placed where the text before the marker ends; every other marker goes.
    static Instruction InstructionText(int stage, const std::string& text, const eng::Label& label,
                                       float iconWidth);

    int miTutorialStage = 0;
    std::string mFontName;
    eng::LayerColor* mpBar = nullptr;
    eng::Label* mpBarLabel = nullptr;
    eng::Sprite* mpBarIcon = nullptr;
    float mfMarkerOffsetX = 0.0f;
    float mfMarkerOffsetY = 0.0f;
    eng::Sprite* mapMarkers[kMarkerCount] = {}; // retained: children of the world layer
    eng::Node* mpBalloon = nullptr;             // retained: child of the world layer
    eng::Sprite* mpBalloonMiddle = nullptr;
    eng::Sprite* mpBalloonLeft = nullptr;
    eng::Sprite* mpBalloonRight = nullptr;
    float mfBalloonStretch = 1.0f;
    eng::Label* mpBalloonLabel = nullptr; // retained: child of the world layer
    eng::Label* mpPinchLabel = nullptr;
    eng::Label* mpGreatLabel = nullptr;
    float mfGreatTime = 0.0f;
    bool mbBlink = true;
    float mfBlinkTime = 0.0f;
    bool mbTextPending = false;
    bool mbTutorialDone = false;
    bool mbPinch = false;
    bool mbAdviceGiven = true;

private:
    // Stages 1 and 2 share one step: the first phase marks `first`, the second `second` with the
    // text `secondText` until `secondEnd`; `success` ends it at once.
    void MarkPhases(bool success, CUnitList* first, CUnitList* second, int secondText, int secondEnd);
    // Markers on the first units of the list (blinking), the rest hidden, the balloon by the first.
    void MarkUnits(CUnitList* list);
    void HideMarkers();
    void ShowBalloon(bool shown);
    // Takes the balloon and its text out of the world.
    void RemoveBalloon();
};

} // namespace Verdania
