// verdania-soundgen: writes every sound effect (WAV) and music loop (MP3) the game names into a
// resource folder. Same program, same bytes: all noise comes from fixed seeds.
#include "tools/soundgen/EffectBank.h"
#include "tools/soundgen/Mp3Writer.h"
#include "tools/soundgen/MusicBank.h"
#include "tools/soundgen/Rng.h"
#include "tools/soundgen/SongRenderer.h"
#include "tools/soundgen/WavWriter.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {

bool prepareFolder(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        std::fprintf(stderr, "%s: cannot create the folder: %s\n", file.parent_path().c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s RESOURCE_FOLDER [FILE...]\n"
                             "  writes sound/*.wav and music/mp3/*.mp3 below RESOURCE_FOLDER;\n"
                             "  with FILE names (e.g. sound/hit09.wav) only those\n",
                     argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::set<std::string> wanted(argv + 2, argv + argc);
    auto isWanted = [&](const char* file) { return wanted.empty() || wanted.erase(file) > 0; };

    int failures = 0;
    std::uint64_t effectSeed = 0x5EED0000;
    for (const soundgen::Effect& effect : soundgen::EffectBank::effects()) {
        // Every effect has its own seed, so changing one recipe leaves the others' bytes alone.
        soundgen::Rng rng(++effectSeed);
        if (!isWanted(effect.file)) {
            continue;
        }
        const std::filesystem::path path = root / effect.file;
        soundgen::Signal signal = effect.make(rng);
        if (!prepareFolder(path) || !soundgen::WavWriter::write(path.string(), signal)) {
            std::fprintf(stderr, "%s: cannot write the effect\n", path.c_str());
            ++failures;
        }
    }
    for (const soundgen::Song& song : soundgen::MusicBank::songs()) {
        if (!isWanted(song.file)) {
            continue;
        }
        const std::filesystem::path path = root / song.file;
        soundgen::Signal left, right;
        std::string error;
        if (!soundgen::SongRenderer::render(song, left, right, error)) {
            std::fprintf(stderr, "%s: %s\n", song.file, error.c_str());
            ++failures;
            continue;
        }
        if (!prepareFolder(path) || !soundgen::Mp3Writer::write(path.string(), left, right)) {
            std::fprintf(stderr, "%s: cannot write the music\n", path.c_str());
            ++failures;
        }
    }
    for (const std::string& unknown : wanted) {
        std::fprintf(stderr, "%s: no such sound or music\n", unknown.c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
