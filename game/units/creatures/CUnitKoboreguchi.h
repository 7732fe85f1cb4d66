// The Trench family (kind 44): an attacking plant that eats animals and corpses within reach and, when
// a machine comes close, melts everything around it, friend or foe.
#pragma once

#include "game/units/creatures/CUnitTen.h"

#include <vector>

namespace Verdania {

class CUnitKoboreguchi : public CUnitTen {
public:
    /// A Trench of species row `ashu` at (x, y), at scale 0.6, drawn beneath the other units (the
    /// caller lists it with kind 44).
    CUnitKoboreguchi(int ashu, float x, float y);
    ~CUnitKoboreguchi() override;

    /// Shows the current animation frame; in debug mode also logs its cell and name.
    void UpdateSpriteTextureSet() override;
    /// Fills the class-wide tables (five slots: idle, melt, bite, seed, withering); called once per
    /// process by the unit factory.
    static void LoadAnimations();

    /// The class's animations by animation index.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
    /// Per animation: all 0, the Trench's animations always advance by plain ticks.
    static std::vector<int> mirgAnimHacks;
    /// Kinds the class eats (Oozies, Dots, Rawberries, corpses), copied into each unit.
    static std::vector<int> mpSharedEatList;
    /// Kinds a melt hits: every animal family and every machine, copied into each unit.
    static std::vector<int> mpSharedTekiList;

protected:
    /// Starts a melt when a machine comes within its reach (which grows with its size) and, when the
    /// melt strikes, hits every animal and machine inside the melt radius.
    bool ReactToEnemy(float tekiDist, float dt) override;

private:
    /// The strike of a melt: pulls each unit inside the radius 8 inward and hurts it.
    void Melt();
};

} // namespace Verdania
