// How long reading a sprite sheet takes: the property-list parse and the frame cache's checks of a
// sheet the size of the game's unit sheets (a few hundred frames).
#include "engine/platform/PropertyList.h"
#include "engine/textures/SpriteFrameCache.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A format-2 sheet of `frames` cells of 64 x 64 in rows of 16, every fourth one rotated.
std::string makeSheet(int frames) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                      "\t<key>frames</key>\n\t<dict>\n";
    for (int i = 0; i < frames; ++i) {
        // Cells fill a row of 16 before starting the next: frame 35 lands in column 3 of row 2, so
        // x = 192 and y = 128.
        int x = (i % 16) * 64;
        int y = (i / 16) * 64;
        // The index at the end keeps the keys unique, since the number in the middle repeats every
        // eight frames; frame 9 becomes ten02_9.png.
        xml += "\t\t<key>ten0" + std::to_string(i % 8 + 1) + "_" + std::to_string(i) + ".png</key>\n\t\t<dict>\n";
        xml += "\t\t\t<key>frame</key>\n\t\t\t<string>{{" + std::to_string(x) + "," + std::to_string(y) +
               "},{62,60}}</string>\n";
        xml += "\t\t\t<key>offset</key>\n\t\t\t<string>{-1,2.5}</string>\n";
        xml += std::string("\t\t\t<key>rotated</key>\n\t\t\t") + (i % 4 == 0 ? "<true/>" : "<false/>") + "\n";
        xml += "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>{{0,0},{62,60}}</string>\n";
        xml += "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{64,64}</string>\n\t\t</dict>\n";
    }
    xml += "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
           "\t\t<key>size</key>\n\t\t<string>{1024,1024}</string>\n\t\t<key>textureFileName</key>\n"
           "\t\t<string>01.png</string>\n\t</dict>\n</dict>\n</plist>\n";
    return xml;
}

void PropertyListParseSheet(benchmark::State& state) {
    // The text is built before the loop, so the timing covers the parse alone.
    const std::string xml = makeSheet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        eng::Value root = eng::PropertyList::readFromString(xml, "01.plist");
        benchmark::DoNotOptimize(root);
    }
    // Throughput in bytes lets the three sheet sizes be compared with each other.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}
BENCHMARK(PropertyListParseSheet)->Arg(64)->Arg(256)->Arg(1024);

void PropertyListWriteSheet(benchmark::State& state) {
    // Parsed once up front, leaving the writer as the sole work in the loop.
    const eng::Value root = eng::PropertyList::readFromString(makeSheet(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::string xml = eng::PropertyList::writeToString(root);
        benchmark::DoNotOptimize(xml);
    }
}
BENCHMARK(PropertyListWriteSheet)->Arg(256);

void SpriteFrameCacheAddSheet(benchmark::State& state) {
    // The cache takes an already parsed map, so parsing time stays out of this figure.
    const eng::ValueMap sheet =
        eng::PropertyList::readMapFromString(makeSheet(static_cast<int>(state.range(0))), "01.plist");
    // Created with new and not autoreleased, so this function holds a reference until the release
    // after the loop.
    auto* texture = new eng::Texture2D();
    texture->initWithSize(1024, 1024);
    eng::SpriteFrameCache cache;
    for (auto _ : state) {
        cache.addSpriteFramesWithDictionary(sheet, texture, "01.plist");
        // Emptying the cache is not timed, and it lets each timed pass add the frames anew instead
        // of meeting those of the pass before.
        state.PauseTiming();
        cache.removeSpriteFrames();
        state.ResumeTiming();
    }
    texture->release();
}
// 256 frames make 16 rows of 64, which exactly fill the 1024 x 1024 texture.
BENCHMARK(SpriteFrameCacheAddSheet)->Arg(256);

} // namespace
