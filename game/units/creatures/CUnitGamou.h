// The Rex family (kind 34): small dinosaurs that hunt every smaller animal, eat corpses and bite
// machines that come within reach.
#pragma once

#include "game/units/creatures/CUnitTen.h"

#include <vector>

namespace Verdania {

class CUnitGamou : public CUnitTen {
public:
    /// A Rex of species row `ashu` at (x, y) in the world's scene (the caller lists it with kind 34).
    CUnitGamou(int ashu, float x, float y);
    ~CUnitGamou() override;

    /// Fills the class-wide tables (the 15-slot layout); called once per process by the unit factory.
    static void LoadAnimations();

    /// The class's animations by animation index.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
    /// Per animation: how its playback advances (1 with the speed, 2 and 3 played to the action's end).
    static std::vector<int> mirgAnimHacks;
    /// Kinds the class eats or hunts (corpses, Rawberries, Dots, Oozies, Ellyps), copied into each unit.
    static std::vector<int> mpSharedEatList;
    /// Kinds the class treats as enemies, copied into each unit.
    static std::vector<int> mpSharedTekiList;

protected:
    /// Searching for food, a Rex shows its walking pictures whatever action it was in.
    void WanderForFood() override;
};

} // namespace Verdania
