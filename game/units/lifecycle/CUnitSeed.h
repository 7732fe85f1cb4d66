// A seed: a plant that has not sprouted yet. It lies still for about 1000 ticks, counting the food that
// reaches it (enough food changes the family it will grow into), then germinates into the species drawn
// for it, if there is room, and leaves the world.
#pragma once

#include "game/world/CUnitBase.h"

namespace Verdania {

class CUnitSeed : public CUnitBase {
public:
    /// A seed of species row `ashu` at (x, y), in the world layer but without a picture yet: the creator
    /// sets its animation (SetSeedAnimation) and then calls CUnitSpriteDraw.
    CUnitSeed(int ashu, float x, float y);
    ~CUnitSeed() override;

    /// Makes a seed the way plants and bursts do: its family's seed animation, `halfLife` for 15 of 30
    /// life, its picture, and listed in `list` (the seed list, or the temporary one while that list is
    /// being stepped).
    static CUnitSeed* CreateSeed(int ashu, float x, float y, bool halfLife, class CUnitList* list);

    /// Chooses the frame and adds the picture to the world layer (same as SettingSeedTexture).
    void CUnitSpriteDraw();
    /// Chooses the frame of the seed's family and row and adds the picture to the world layer at depth 2.
    void SettingSeedTexture();
    /// Points the animation at the seed animation of the seed's family.
    void SetSeedAnimation();
    /// Waits, changes family with food, bursts, and germinates after 1000 ticks.
    void Update(float dt) override;
    /// Advances the animation.
    void UpdateAnimation(float dt) override;
    /// The room test: -1 when a grown plant is nearer than its own spacing, else the distance to the
    /// nearest grown plant (500 when none is near).
    void FriendScan(CUnitBase* ignored, float* out);
    /// Does nothing: seeds use the plant classes' animations.
    static void LoadAnimations();

private:
    void Germinate();
    void Burst();
};

} // namespace Verdania
