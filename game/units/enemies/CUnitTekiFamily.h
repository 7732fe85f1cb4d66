// A machine class of the invaders: the skeleton (CUnitTeki, or CUnitTekiBoss for a boss) with class-wide
// tables of its own. Every machine class derives from CUnitTekiFamily<itself, its skeleton>, so the tables
// are declared once here; each class's LoadAnimations fills them, and its TekiClass points the skeleton
// at them.
#pragma once

#include "game/units/enemies/CUnitTeki.h"

#include <vector>

namespace Verdania {

template <typename Machine, typename Skeleton = CUnitTeki> class CUnitTekiFamily : public Skeleton {
public:
    /// The class's animations by animation index.
    static inline std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
    /// Per animation: non-zero when its playback follows the unit's speed.
    static inline std::vector<int> mirgAnimHacks;
    /// Kinds the class hunts, copied into each unit.
    static inline std::vector<int> mpSharedEatList;

protected:
    using Skeleton::Skeleton;
};

} // namespace Verdania
