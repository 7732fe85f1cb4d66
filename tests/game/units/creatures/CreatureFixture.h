// A forest world for the creature family tests: the machine tests' world (sheets loaded, stand-in
// inhabitants, factory machines, sound counts) plus creatures from the factory and a watch on shots.
#pragma once

#include "../enemies/MachineFixture.h"

#include <cmath>

namespace Verdania {

class CreatureFixture : public MachineFixture {
protected:
    /// A creature or attacking plant of `kind` and species row `ashu` from the factory at (x, y),
    /// listed in its kind's list.
    template <typename T> T* Creature(int kind, int ashu, float x, float y) {
        CUnitBase* unit = GetGLUnitCreate()->CreateUnit(kind, ashu, x, y);
        util().mKindListMap[kind]->Add(unit);
        return static_cast<T*>(unit);
    }
    struct ShotWatch {
        int actions = 0;
        int shots = 0;
        bool backedAway = false;
    };
    /// Steps `ticks` ticks watching `shooter` and `target`: actions against a machine begun (action mode
    /// 0 to 2), shots of `shotType` fired, and whether it moved away from the target during an action.
    ShotWatch WatchShots(CUnitBase* shooter, const CUnitBase* target, int shotType, int ticks) {
        ShotWatch watch;
        int mode = shooter->miAnimMode;
        int listed = util().mpTamaList->CountKindTwo(shotType);
        for (int tick = 0; tick < ticks; ++tick) {
            const float before = std::hypot(target->mfX - shooter->mfX, target->mfY - shooter->mfY);
            StepTicks(1);
            const float after = std::hypot(target->mfX - shooter->mfX, target->mfY - shooter->mfY);
            watch.actions += mode == 0 && shooter->miAnimMode == 2 ? 1 : 0;
            watch.backedAway |= mode == 2 && shooter->miAnimMode == 2 && after > before;
            mode = shooter->miAnimMode;
            // Shots live shorter than the time between two actions: a rise in the count is a new shot.
            const int now = util().mpTamaList->CountKindTwo(shotType);
            watch.shots += now > listed ? now - listed : 0;
            listed = now;
        }
        return watch;
    }
};

} // namespace Verdania
