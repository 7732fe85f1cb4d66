// Save files: any file in the save's place loads or is refused, and the values it leaves are in range.
#include "game/data/CSaveData.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("verdania-fuzz-save-" + std::to_string(getpid()) + ".plist"))
                                        .string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << fuzz::Text(data, size);
    Verdania::CSaveData::LoadDataFromPath(path);
    const int power = Verdania::CSaveData::GetMoriPow();
    if (power < 0 || power > Verdania::CSaveData::kMaxMoriPow) {
        std::abort();
    }
    return 0;
}
