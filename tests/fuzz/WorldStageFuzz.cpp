// A world on fuzzed stage files (the input up to its first NUL is the schedule, the rest the starting
// units) with the authored species table: 300 frames step without fault.
#include "tests/fuzz/FuzzSupport.h"

#include <string>

namespace {
constexpr int kStage = 951;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text = fuzz::Text(data, size);
    const size_t split = text.find('\0');
    fuzz::WriteScratchFile("stage/stage951.dat", text.substr(0, split));
    fuzz::WriteScratchFile("stage/stage_s951.dat", split == std::string::npos ? "" : text.substr(split + 1));
    fuzz::RunWorld(kStage, 300);
    return 0;
}
