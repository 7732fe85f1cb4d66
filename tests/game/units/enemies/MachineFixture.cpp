// The machine tests' world: the unit sheets, bare inhabitants, factory machines.
#include "MachineFixture.h"

#include "engine/textures/SpriteFrameCache.h"
#include "game/services/Korvel_SoundManager.h"

#include <algorithm>
#include <cstdio>

namespace Verdania {

void MachineFixture::SetUp() {
    WorldFixture::SetUp();
    // Asked for in every test, not once per program: another fixture may have emptied the cache, and
    // a sheet still loaded is not read again, so this costs nothing when nothing changed.
    for (int i = 1; i <= 8; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "image/UnitsPacking/%02d.plist", i);
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name)) << name;
    }
}

CUnitBase* MachineFixture::Inhabitant(int kind, float x, float y, float life) {
    auto* unit = new CUnitBase();
    unit->miKindOne = kind;
    unit->mfX = x;
    unit->mfY = y;
    unit->mfLife = life;
    unit->mfLifeMax = life;
    unit->AddToWorld(nullptr, 0);
    // The kind picks the list, so it must have an entry in the map.
    util().mKindListMap[kind]->Add(unit);
    return unit;
}

CUnitTeki* MachineFixture::Machine(int kind, float x, float y) {
    auto* machine = static_cast<CUnitTeki*>(GetGLUnitCreate()->CreateUnit(kind, 0, x, y));
    util().mpEnemyList->Add(machine);
    return machine;
}

int MachineFixture::Played(int soundId) {
    const std::vector<std::string> played = PlayedEffects();
    const std::string file = Korvel_SoundManager::GetSoundEffectFile(soundId);
    // Compares only the end of each played name, so a folder in front of the file does not matter.
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const std::string& p) {
        return p.size() >= file.size() && p.compare(p.size() - file.size(), file.size(), file) == 0;
    }));
}

} // namespace Verdania
