// verdania-soundgen: writes every sound effect (WAV) and music loop (MP3) the game names into a
// resource folder. Same program, same bytes: all noise comes from fixed seeds, and files are made
// independently of each other (in parallel, in any order).
#include "tools/soundgen/EffectBank.h"
#include "tools/soundgen/Mp3Writer.h"
#include "tools/soundgen/MusicBank.h"
#include "tools/soundgen/Rng.h"
#include "tools/soundgen/SongRenderer.h"
#include "tools/soundgen/WavWriter.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// One file to make; returns "" or what went wrong.
using Job = std::function<std::string()>;

std::string prepareFolder(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return error ? file.parent_path().string() + ": cannot create the folder: " + error.message() : "";
}

std::string makeEffect(const std::filesystem::path& root, const soundgen::Effect& effect,
                       std::uint64_t seed) {
    const std::filesystem::path path = root / effect.file;
    soundgen::Rng rng(seed);
    soundgen::Signal signal = effect.make(rng);
    std::string problem = prepareFolder(path);
    if (problem.empty() && !soundgen::WavWriter::write(path.string(), signal)) {
        problem = path.string() + ": cannot write the effect";
    }
    return problem;
}

std::string makeSong(const std::filesystem::path& root, const soundgen::Song& song) {
    const std::filesystem::path path = root / song.file;
    soundgen::Signal left, right;
    std::string error;
    if (!soundgen::SongRenderer::render(song, left, right, error)) {
        return std::string(song.file) + ": " + error;
    }
    std::string problem = prepareFolder(path);
    if (problem.empty() && !soundgen::Mp3Writer::write(path.string(), left, right)) {
        problem = path.string() + ": cannot write the music";
    }
    return problem;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s RESOURCE_FOLDER [FILE...]\n"
                     "  writes sound/*.wav and music/mp3/*.mp3 below RESOURCE_FOLDER;\n"
                     "  with FILE names (e.g. sound/hit09.wav) only those\n",
                     argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::set<std::string> wanted(argv + 2, argv + argc);
    const bool everything = wanted.empty();
    // Names found are struck off, so what is left at the end was asked for but does not exist.
    auto isWanted = [&](const char* file) { return everything || wanted.erase(file) > 0; };

    std::vector<Job> jobs;
    std::uint64_t effectSeed = 0x5EED0000;
    for (const soundgen::Effect& effect : soundgen::EffectBank::effects()) {
        // Every effect has its own seed, so changing one recipe leaves the others' bytes alone.
        const std::uint64_t seed = ++effectSeed;
        if (isWanted(effect.file)) {
            jobs.push_back([&root, &effect, seed] { return makeEffect(root, effect, seed); });
        }
    }
    for (const soundgen::Song& song : soundgen::MusicBank::songs()) {
        if (isWanted(song.file)) {
            jobs.push_back([&root, &song] { return makeSong(root, song); });
        }
    }

    std::vector<std::string> problems(jobs.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            problems[i] = jobs[i]();
        }
    };
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, jobs.size() + 1);
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (std::thread& t : pool) {
        t.join();
    }

    int failures = 0;
    for (const std::string& problem : problems) {
        if (!problem.empty()) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            ++failures;
        }
    }
    for (const std::string& unknown : wanted) {
        std::fprintf(stderr, "%s: no such sound or music\n", unknown.c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
