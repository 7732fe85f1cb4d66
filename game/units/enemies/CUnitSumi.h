// Peep (kind 100): the small ground machine that pecks at the nearest animal or plant anywhere; a boss
// can drop it from the sky, and it falls with its shadow under it until it lands.
#pragma once

#include "game/units/enemies/CUnitTekiFamily.h"

#include <vector>

namespace Verdania {

class CUnitSumi : public CUnitTekiFamily<CUnitSumi> {
public:
    CUnitSumi(float x, float y);
    ~CUnitSumi() override;

    /// One tick: the death burst, the scans, wander / hunt / peck, the fall or the walk, the picture.
    void Update(float dt) override;
    /// Sets the current frame on both sprites.
    void UpdateSpriteTextureSet();
    /// Keeps a living animal or plant, else (and now and then anyway) takes the nearest one anywhere.
    void FoodScan_Teki();
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();

    /// The Peep family's twelve animations (Peep, Peepo and Peepix share them in layout).
    static void BuildFamilyAnimations(std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& anims,
                                      std::vector<int>& hacks);
    /// Frame name of a cell of family member c (0 Peep, 1 Peepo, 2 Peepix) on the shared sheet.
    static void FamilyFrameName(char* out, std::size_t n, int c, int column, int row);

    /// True once the Peep has stood on the ground (or died in the air).
    bool mbLanded = false;
};

} // namespace Verdania
