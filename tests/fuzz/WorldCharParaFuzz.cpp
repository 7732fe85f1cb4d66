// A world on a fuzzed species table: one grown unit of every row and the machines of a small stage
// step 300 frames without fault, whatever the numbers the table let through.
#include "game/data/CharPara.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
constexpr int kStage = 950;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static const bool staged = [] {
        fuzz::BootHeadlessGame();
        fuzz::WriteScratchFile("stage/stage950.dat", "4\n0,790,300,100,\n60,10,320,110,\n120,400,50,103,\n"
                                                     "180,400,570,114,\n");
        fuzz::WriteScratchFile("stage/stage_s950.dat", "3\n100,300,30,\n200,300,40,\n300,300,43,\n");
        return true;
    }();
    (void)staged;
    Verdania::InitmChar();
    Verdania::getMyChar()->LoadParamsFromText(fuzz::Text(data, size), "fuzz.dat");
    fuzz::RunWorld(kStage, 300);
    return 0;
}
