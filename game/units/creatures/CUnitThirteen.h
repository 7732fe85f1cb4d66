// The Ellyps family (kind 32): shelled beetles that hunt the small animals, eat corpses and bite
// machines that come within reach.
#pragma once

#include "game/units/creatures/CUnitTen.h"

#include <vector>

namespace Verdania {

class CUnitThirteen : public CUnitTen {
public:
    /// An Ellyps of species row `ashu` at (x, y) in the world's scene (the caller lists it with kind 32).
    CUnitThirteen(int ashu, float x, float y);
    ~CUnitThirteen() override;

    /// Fills the class-wide tables (the 15-slot layout); called once per process by the unit factory.
    static void LoadAnimations();

    /// The class's animations by animation index.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
    /// Per animation: how its playback advances (1 with the speed, 2 and 3 played to the action's end).
    static std::vector<int> mirgAnimHacks;
    /// Kinds the class eats or hunts (corpses, Rawberries, Dots, Oozies), copied into each unit.
    static std::vector<int> mpSharedEatList;
    /// Kinds the class treats as enemies, copied into each unit.
    static std::vector<int> mpSharedTekiList;
};

} // namespace Verdania
