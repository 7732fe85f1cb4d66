// The species table: one record of tuning numbers per species row 0-49, read once at start-up from
// "data/char_para.dat" and read-only afterwards. Units reach it through getMyChar().
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Verdania {

/// One species row. Fields 1-35 of the file line in file order (30 and 31 are dropped), then the
/// values filled in after reading.
struct CharParaRecord {
    int miKind = 0;          ///< family kind: 30-35 animals, 40-44 plants
    int miParentAshu = 0;    ///< the row a seed or egg must hold for this species to be drawn
    int miPowerGround = 0;   ///< damage of one attack on a ground unit; 0 never targets ground machines
    int miAttackTicks = 0;   ///< length of one attack action in ticks
    int miPowerAir = 0;      ///< damage of one hit on a flying machine; 0 never targets flyers
    int miShotTicks = 0;     ///< ticks between shots of the shooting plant
    int miEatGain = 0;       ///< life gained per bite
    int miEatTicks = 0;      ///< length of one bite action in ticks
    int miReach = 0;         ///< attack and bite reach in pixels
    int miLife = 0;          ///< starting life
    int miLifeMax = 0;       ///< life cap
    int miAgeTicks = 0;      ///< every this many ticks of age, life drops by 1
    int miHungryBelow = 0;   ///< starts looking for food when life < this
    int miFullAbove = 0;     ///< stops foraging when life > this
    int miBreedAbove = 0;    ///< may lay an egg only when life > this
    float mfWalkSpeed = 0;   ///< wandering speed, pixels per tick
    float mfFoodSpeed = 0;   ///< speed when heading for food
    float mfTekiSpeed = 0;   ///< speed when a machine is near (negative backs away)
    float mfStartScale = 0;  ///< sprite scale at birth
    float mfGrowth = 0;      ///< scale gained per bite (plants: per 60 ticks), up to 1.0
    int miBirthChance = 0;   ///< one-in-N chance per tick to drop a seed or lay an egg
    int miSpacing = 0;       ///< a seed cannot sprout within this distance of a grown plant of this row
    int miBirthRange = 0;    ///< offspring land up to this many pixels away on each axis
    int miBreedCost = 0;     ///< life spent to lay one egg
    int miFoodRange = 0;     ///< food search radius
    int miTekiRange = 0;     ///< distance at which a machine makes the unit react
    int miBlueDrop = 0;      ///< blue food released when the corpse or withered plant decays
    int miRedDrop = 0;       ///< red food released on decay
    int miMoriPowChance = 0; ///< one-in-N chance per tick to add 1 forest power
    int miTimeOfDay = 0;     ///< appearance: 0 any time, 1 day (hour 6-17), 2 night
    int miWeekday = 0;       ///< appearance: 0 any day, 1 Sunday ... 7 Saturday
    int miNeedMoriPow = 0;   ///< appearance: only while the forest power exceeds this
    int miChance = 0;        ///< appearance: drawn when Rand() % this is 0

    int miSheet = 0;         ///< sprite sheet; frame names carry "0" and miSheet + 1
    int miColour = 0;        ///< colour row in the frame grid
    int miReachSq = 0;       ///< miReach squared
    float mfFoodRangeSq = 0; ///< miFoodRange squared
    float mfSpacingSq = 0;   ///< miSpacing squared
};

class CharPara {
public:
    static constexpr int kRowCount = 50;
    static constexpr int kFieldCount = 35;
    static constexpr const char* kFileName = "data/char_para.dat";

    /// 50 zeroed records.
    CharPara() = default;

    /// Reads "data/char_para.dat" through the resource search paths, then LoadFilenames(). A missing
    /// file leaves every row zero and logs one line.
    void LoadParams();
    /// Parses the text of a species table (as LoadParams does with the file's text), then
    /// LoadFilenames(). `fileName` names the source in log lines. Rows without a line stay as they
    /// were; a line that stops early keeps the rest of its row; each such line is logged once. Every
    /// number is then brought into the range the units can live with (a kind that is not the row's
    /// family becomes the family's), with one log line per corrected field.
    void LoadParamsFromText(std::string_view text, const std::string& fileName);
    /// Applies the built-in sprite-sheet and colour-row table to all 50 rows.
    void LoadFilenames();

    /// Family kind of species row `ashu` (30-35 animals, 40-44 plants; rows run in family blocks from
    /// 0); -1 outside rows 0-49.
    static int FamilyKindOfRow(int ashu);

    /// The record of species row `ashu`; a shared all-zero record for a row outside 0-49.
    const CharParaRecord& GetRow(int ashu) const {
        return ashu >= 0 && ashu < kRowCount ? mRows[static_cast<size_t>(ashu)] : NoRow();
    }
    /// Replaces one row (tests and tools that build a table by hand); ignored outside 0-49.
    void SetRow(int ashu, const CharParaRecord& record);

    /// The table while it exists, else nullptr: getMyChar's fast path. Set only by InitmChar.
    static inline CharPara* spShared = nullptr;

private:
    static const CharParaRecord& NoRow();

    std::array<CharParaRecord, kRowCount> mRows{};
};

/// Creates the single species table with 50 zeroed records (again zeroed when called a second time).
void InitmChar();
/// The single species table, created zeroed on first use. Units ask for their row several times a
/// tick, so the call stays inline.
inline CharPara* getMyChar() {
    if (CharPara::spShared == nullptr) {
        InitmChar();
    }
    return CharPara::spShared;
}

} // namespace Verdania
