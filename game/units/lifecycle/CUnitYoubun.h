// A nutrient ("food"): a small blue (kind 70) or red (kind 71) blob left by a decaying corpse or
// withered plant. It drifts into a seed or egg close by and is counted there; unwanted, it fades away.
#pragma once

#include "game/world/CUnitBase.h"

namespace Verdania {

class CUnitYoubun : public CUnitBase {
public:
    /// Blue food (`red` false) or red food at (x, y), with its picture in the world layer. The creator
    /// adds it to the nutrient list.
    CUnitYoubun(bool red, float x, float y);
    ~CUnitYoubun() override;

    /// Makes a nutrient and lists it in the nutrient list.
    static CUnitYoubun* CreateYoubun(bool red, float x, float y);

    /// Finds the nearest seed or egg, drifts into it, is absorbed, or fades after 2000 ticks.
    void Update(float dt) override;
    /// Does nothing: nutrients have no animation.
    void UpdateAnimation(float dt) override;
    /// Does nothing.
    static void LoadAnimations();

private:
    void SearchTarget();
};

} // namespace Verdania
