// An egg: an animal that has not hatched yet. It lies still for about 1000 ticks, counting the food that
// reaches it (enough food changes the family it will hatch into), then hatches into the species drawn
// for it and leaves the world.
#pragma once

#include "game/world/CUnitBase.h"

namespace Verdania {

class CUnitList;

class CUnitEgg : public CUnitBase {
public:
    /// An egg of species row `ashu` at (x, y) with 15 of 30 life, in the world layer but without a picture
    /// yet: the creator sets its animation (SetEggAnimation) and then calls CUnitSpriteDraw. A Mother
    /// Headram's row (19) is kept as the Headram's (14).
    CUnitEgg(int ashu, float x, float y);
    ~CUnitEgg() override;

    /// Makes an egg the way animals and bursts do: its family's egg animation, its picture, and listed in
    /// `list` (the egg list, or the temporary one while that list is being stepped).
    static CUnitEgg* CreateEgg(int ashu, float x, float y, CUnitList* list);

    /// Same as SettingEggTexture.
    void CUnitSpriteDraw();
    /// Chooses the frame of the egg's family and row and adds the picture to the world layer at depth 2.
    void SettingEggTexture();
    /// Points the animation at the egg animation of the egg's family.
    void SetEggAnimation();
    /// Waits, changes family with food, bursts, and hatches after 1000 ticks.
    void Update(float dt) override;
    /// Advances the animation.
    void UpdateAnimation(float dt) override;
    /// Does nothing: eggs use the animal classes' animations.
    static void LoadAnimations();

private:
    void Hatch();
    void Burst();
};

} // namespace Verdania
