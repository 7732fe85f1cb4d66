// A machine for tests that stands where it is put and does nothing, listed with the enemies: what the
// forest's units see of an invader without its own behaviour getting in the way.
#pragma once

#include "game/services/CUtil.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"

namespace Verdania {

inline CUnitBase* AddStandInMachine(int kind, float x, float y, float z = 0.0f) {
    auto* machine = new CUnitBase();
    machine->miKindOne = kind;
    machine->mfX = x;
    machine->mfY = y;
    machine->mfZ = z;
    machine->mfLife = 1000.0f;
    machine->mfLifeMax = 1000.0f;
    machine->AddToWorld(nullptr, 0);
    getMyUtil()->mpEnemyList->Add(machine);
    return machine;
}

} // namespace Verdania
