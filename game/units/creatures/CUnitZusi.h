// The Headram family (kind 33): ram-headed beasts that graze on Orchards and Palms and butt
// machines that come within reach.
#pragma once

#include "game/units/creatures/CUnitTen.h"

#include <vector>

namespace Verdania {

class CUnitZusi : public CUnitTen {
public:
    /// A Headram of species row `ashu` at (x, y) in the world's scene (the caller lists it with kind 33).
    CUnitZusi(int ashu, float x, float y);
    ~CUnitZusi() override;

    /// Fills the class-wide tables (the 15-slot layout); called once per process by the unit factory.
    static void LoadAnimations();

    /// The class's animations by animation index.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
    /// Per animation: how its playback advances (1 with the speed, 2 and 3 played to the action's end).
    static std::vector<int> mirgAnimHacks;
    /// Kinds the class eats (Orchards, Palms), copied into each unit.
    static std::vector<int> mpSharedEatList;
    /// Kinds the class treats as enemies, copied into each unit.
    static std::vector<int> mpSharedTekiList;
};

} // namespace Verdania
