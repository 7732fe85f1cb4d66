// Stage files: the input up to its first NUL is a schedule, the rest a list of starting units; what
// is kept are machines (or the warning) and seeds or eggs, in arrays of one length.
#include "game/data/CLoadStage.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text = fuzz::Text(data, size);
    const size_t split = text.find('\0');
    Verdania::CLoadStage stage;
    stage.LoadEnemyDataFromText(text.substr(0, split), "fuzz_schedule.dat");
    stage.LoadInitialPositionDataFromText(split == std::string::npos ? "" : text.substr(split + 1),
                                          "fuzz_starts.dat");
    const size_t enemies = static_cast<size_t>(stage.miEnemyCount);
    if (stage.mpEnemyTime.size() != enemies || stage.mpEnemyX.size() != enemies ||
        stage.mpEnemyY.size() != enemies || stage.mpEnemyKind.size() != enemies ||
        stage.mpEnemySpawned.size() != enemies ||
        stage.mpInitX.size() != static_cast<size_t>(stage.miInitCount) ||
        stage.mpInitY.size() != stage.mpInitX.size() || stage.mpInitKind.size() != stage.mpInitX.size()) {
        std::abort();
    }
    for (int kind : stage.mpEnemyKind) {
        if (kind < 100 || (kind > 116 && kind != Verdania::CLoadStage::kWarningKind)) {
            std::abort();
        }
    }
    for (int kind : stage.mpInitKind) {
        if (kind < 30 || kind > 44) {
            std::abort();
        }
    }
    return 0;
}
