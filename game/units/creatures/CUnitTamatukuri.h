// The Oozy family (kind 31): Shrub eaters that spit at machines on the ground while backing away.
#pragma once

#include "game/units/creatures/CUnitTen.h"

#include <vector>

namespace Verdania {

class CUnitTamatukuri : public CUnitTen {
public:
    /// An Oozy of species row `ashu` at (x, y) in the world's scene (the caller lists it with kind 31).
    CUnitTamatukuri(int ashu, float x, float y);
    ~CUnitTamatukuri() override;

    /// Fills the class-wide tables (the 15-slot layout); called once per process by the unit factory.
    static void LoadAnimations();

    /// The class's animations by animation index.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
    /// Per animation: how its playback advances (1 with the speed, 2 and 3 played to the action's end).
    static std::vector<int> mirgAnimHacks;
    /// Kinds the class eats, copied into each unit.
    static std::vector<int> mpSharedEatList;
    /// Kinds the class treats as enemies, copied into each unit.
    static std::vector<int> mpSharedTekiList;

protected:
    /// Closes in on a machine within reaction range and, on the rhythm of its attack interval, spits
    /// once per action at a machine on the ground.
    bool ReactToEnemy(float tekiDist, float dt) override;
};

} // namespace Verdania
