// A forest world for the machine tests: the unit sheets loaded so frames resolve, bare inhabitants that
// only stand and take damage (so a test sees the machine's doing alone), and machines from the factory.
#pragma once

#include "../../WorldFixture.h"
#include "game/forest/CUnitCreate.h"
#include "game/units/enemies/CUnitTeki.h"
#include "game/world/CUnitList.h"

#include <string>

namespace Verdania {

class MachineFixture : public WorldFixture {
protected:
    void SetUp() override;

    /// A unit of `kind` that does nothing by itself, listed in its kind's list, with `life`.
    CUnitBase* Inhabitant(int kind, float x, float y, float life = 1000.0f);
    /// A machine of `kind` from the factory at (x, y), listed in the enemy list.
    CUnitTeki* Machine(int kind, float x, float y);
    template <typename T> T* MachineAs(int kind, float x, float y) {
        return static_cast<T*>(Machine(kind, x, y));
    }

    /// Units of the shot list whose shot type is `type`.
    int Shots(int type) { return util().mpTamaList->CountKindTwo(type); }
    /// Units of the effect list whose effect kind is `kind`.
    int Effects(int kind) { return util().mpEffectList->CountKindTwo(kind); }
    /// Times the sound with this id was played since the last audio().clearCalls().
    int Played(int soundId);
    /// True while u is still a member of the enemy list.
    bool Listed(const CUnitBase* u) { return util().mpEnemyList->Contains(u); }
};

} // namespace Verdania
