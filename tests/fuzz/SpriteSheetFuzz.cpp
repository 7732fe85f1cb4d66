// Sprite sheets: a property list of frames cut from a 256 x 256 picture, with every geometry string
// the formats 0-3 carry; a sheet is taken whole or refused whole.
#include "engine/platform/PropertyList.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static eng::Texture2D* texture = [] {
        auto* t = new eng::Texture2D();
        t->initWithSize(256, 256);
        return t;
    }();
    const eng::ValueMap sheet = eng::PropertyList::readMapFromString(fuzz::Text(data, size), "fuzz.plist");
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithDictionary(sheet, texture, "fuzz.plist");
    cache->removeSpriteFrames();
    return 0;
}
