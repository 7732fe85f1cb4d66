// What every headless run of the simulator shares: reading its numbers, a save folder of its own, the
// resource folders, the inputs that decide a world (generator and local clock) and the reference
// device's view with recorded sound.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class RecordingAudioEngine;
}

namespace sim {

/// One game frame at 60 frames a second.
constexpr float kFrameSeconds = 1.0f / 60.0f;

/// Reads a non-negative whole number; false on anything else.
bool parseCount(std::string_view text, long& out);
/// Reads a whole number from 0 to `max`; false on anything else.
bool parseBounded(std::string_view text, long max, int& out);
/// Reads a seed for the 48-bit generator (any whole number); false on anything else.
bool parseSeed(std::string_view text, long& out);
/// Reads "HOUR,WEEKDAY" (0-23, 0-6); false on anything else.
bool parseClock(std::string_view text, int& hour, int& wday);
/// Reads a positive decimal number; false on anything else.
bool parsePositive(std::string_view text, double& out);

/// The options every run of a stage takes.
struct StageOptions {
    int stage = -1;
    long minutes = -1;
    long seed = 0;
    bool seeded = false;
    // Noon on a Sunday and a fresh save's forest power unless told otherwise, so runs repeat exactly.
    int hour = 12;
    int wday = 0;
    int power = 0;
    std::string csvPath;
    std::vector<std::string> roots;

    /// Reads the option at args[i] (--stage, --minutes, --seed, --hour, --weekday, --power, --csv,
    /// --resources) and its value, moving i past it; false when it is none of them or malformed.
    bool read(const std::vector<std::string>& args, size_t& i);
};

/// The option refused: one line on standard error; the caller returns 2.
int refuse(const std::string& option);

/// A save folder of its own for the run, so a simulation never reads or writes the player's progress
/// and every run starts from the same first-run state. An existing VERDANIA_WRITABLE_PATH is kept.
class ScratchSaveFolder {
public:
    ScratchSaveFolder();
    ~ScratchSaveFolder();
    ScratchSaveFolder(const ScratchSaveFolder&) = delete;
    ScratchSaveFolder& operator=(const ScratchSaveFolder&) = delete;

private:
    std::string m_path;
};

/// The resource folders to search: the ones given, else the build's generated folder and assets/.
std::vector<std::string> resourceRoots(std::vector<std::string> given);

/// The inputs that decide a run: the generator (seeded, or its default sequence) and the local clock.
void startWorldInputs(bool seeded, long seed, int hour, int wday);

/// The reference device (1280 × 800, the game's 960-point-wide view, high-resolution pictures) on the
/// director, with the search paths set to `roots` and recorded sound; returns the recording so a long
/// run can drop what it heard.
eng::RecordingAudioEngine* startHeadlessDevice(const std::vector<std::string>& roots);

/// A time on the play clock (ticks at 60 a second) as MM:SS.
std::string clockText(long ticks);

} // namespace sim
