// A family's pictures by sheet and frame number, resolved once against the sprite-frame cache.
#include "game/services/CFrameTable.h"

#include "engine/textures/SpriteFrameCache.h"

namespace Verdania {

eng::SpriteFrame* CFrameTable::Find(int sheet, int number) {
    if (sheet < 0 || sheet >= kSheets || number < 0 || number >= kNumbers) {
        return LookUp(sheet, number);
    }
    // A frame dropped from the cache may be freed: every slot is forgotten once the cache changes.
    const std::uint64_t generation = eng::SpriteFrameCache::getGeneration();
    if (mvSlots.empty() || generation != miGeneration) {
        mvSlots.assign(static_cast<std::size_t>(kSheets * kNumbers), Slot{});
        miGeneration = generation;
    }
    Slot& slot = mvSlots[static_cast<std::size_t>(sheet * kNumbers + number)];
    if (!slot.mbResolved) {
        slot.mpFrame = LookUp(sheet, number);
        slot.mbResolved = true;
    }
    return slot.mpFrame;
}

eng::SpriteFrame* CFrameTable::LookUp(int sheet, int number) const {
    char name[64];
    Name(name, sizeof name, sheet, number);
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    return cache->hasSpriteFrame(name) ? cache->getSpriteFrameByName(name) : nullptr;
}

} // namespace Verdania
