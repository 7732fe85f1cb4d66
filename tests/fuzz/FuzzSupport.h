// What the fuzz targets share: the input as text or as a list of arguments, a log that collects
// instead of printing (a fuzzer runs a million inputs), and a headless game to run a world in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

/// The input as a string of bytes.
std::string Text(const uint8_t* data, size_t size);
/// The input split at NUL and newline bytes into arguments (empty pieces kept: "" is an argument).
std::vector<std::string> Arguments(const uint8_t* data, size_t size);
/// Sends the engine's log to a capture that each call empties, so a run does not print its lines.
void QuietLog();
/// Starts the game headless once per process: the search paths (a scratch stage folder first, then
/// the build's generated resources and assets/), the reference device, recorded sound and the game's
/// one-time start-up with the authored species table. Answers the scratch stage folder.
const std::string& BootHeadlessGame();
/// Writes a file below the scratch stage folder (the name relative to it, such as "stage/stage900.dat").
void WriteScratchFile(const std::string& name, const std::string& content);
/// Builds the world of `stage` with a fixed seed and clock, adds one grown unit of every species row
/// across the play field (so the rows act at once, not after hatching), steps it `frames` frames and
/// ends it.
void RunWorld(int stage, int frames);

} // namespace fuzz
