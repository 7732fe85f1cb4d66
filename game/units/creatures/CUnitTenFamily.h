// A family class of the creature model: a CUnitTen with class-wide tables of its own. Every family
// derives from CUnitTenFamily<itself>, so the four tables are declared once here; each family's
// LoadAnimations fills them, and CUnitTen::WithTablesOf hands them to its CreatureFamily.
#pragma once

#include "game/units/creatures/CUnitTen.h"

#include <vector>

namespace Verdania {

template <typename Family> class CUnitTenFamily : public CUnitTen {
public:
    /// The family's animations by animation index.
    static inline std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
    /// Per animation: how its playback advances (see CUnitTen::AnimationStep and the family's loader).
    static inline std::vector<int> mirgAnimHacks;
    /// Kinds the family eats or hunts, copied into each unit.
    static inline std::vector<int> mpSharedEatList;
    /// Kinds the family treats as enemies copied into each unit.
    static inline std::vector<int> mpSharedTekiList;

protected:
    CUnitTenFamily(int ashu, float x, float y, const CreatureFamily& family) : CUnitTen(ashu, x, y, family) {}
};

} // namespace Verdania
