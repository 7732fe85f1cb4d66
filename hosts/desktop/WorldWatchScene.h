// A stage's world running on its own, for watching it on the desktop before the play screen exists:
// the stage's first seeds and eggs, its invaders arriving on schedule, no player.
#pragma once

#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"

namespace Verdania {
class CUnitRender;
}

namespace desktop {

/// Runs the game's start-up (species table, texts, shared state, unit lists and animation tables,
/// save data, sounds, every sprite sheet) without its screens, then steps the world of one stage each
/// frame as the mission screen would, shown scaled to fit the visible area over a forest-floor colour.
/// A unit that has no picture of its own yet is shown as a placeholder: its cell, in a colour of its
/// kind and species, where its picture would stand (y − z), so the world can be watched moving.
class WorldWatchScene : public eng::Scene {
public:
    /// World width and height in world points.
    static constexpr float kWorldWidth = 800.0f;
    static constexpr float kWorldHeight = 560.0f;

    /// A new autoreleased scene for the stage, or null (logged) when its world cannot be built.
    static WorldWatchScene* create(int stage);
    ~WorldWatchScene() override;

    /// Starts the game's services and builds the stage's world; false when the world is not built.
    bool initWithStage(int stage);
    /// One world step: the play clock advances by whole ticks (the rest carries over), the sound
    /// counters start afresh, and the world steps dt times the game speed.
    void update(float dt) override;

    /// The world being watched.
    Verdania::CUnitRender* getWorld() const { return m_world; }
    /// Placeholders drawn for the units shown after the last frame's step.
    size_t getPlaceholderCount() const { return m_placeholders != nullptr ? m_placeholders->getPolygonCount() : 0; }

private:
    void drawPlaceholders();

    Verdania::CUnitRender* m_world = nullptr; // a child
    eng::DrawNode* m_placeholders = nullptr; // a child of the world
    float m_tickRest = 0.0f;
};

} // namespace desktop
