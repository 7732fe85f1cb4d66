// The species table: any text gives fifty rows whose numbers the units can live with.
#include "game/data/CharPara.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>

// Loads the input as a fresh table, then checks each row whatever the text held, so empty or
// malformed input must still leave usable rows.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    Verdania::CharPara table;
    table.LoadParamsFromText(fuzz::Text(data, size), "fuzz.dat");
    for (int row = 0; row < Verdania::CharPara::kRowCount; ++row) {
        const Verdania::CharParaRecord& r = table.GetRow(row);
        // A NaN walk speed fails both comparisons and so counts as unlivable; the shift binds
        // before the comparison, capping the birth range at 1048576.
        const bool livable = r.miKind == Verdania::CharPara::FamilyKindOfRow(row) && r.miAgeTicks >= 1 &&
                             r.miChance >= 1 && r.miBirthRange >= 1 && r.miAttackTicks >= 1 &&
                             r.miShotTicks >= 1 && r.miBirthChance > 1 && r.miMoriPowChance > 1 &&
                             r.miBlueDrop <= 100 && r.miRedDrop <= 100 && r.mfWalkSpeed <= 50.0f &&
                             r.mfWalkSpeed >= -50.0f && r.miBirthRange <= 1 << 20;
        if (!livable) {
            // The abort makes libFuzzer report a crash and keep the input that caused it.
            std::abort();
        }
    }
    return 0;
}
