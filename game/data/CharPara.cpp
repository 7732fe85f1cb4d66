// Reading the species table and filling in each row's sprite sheet, colour row and squared ranges.
#include "game/data/CharPara.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "game/data/CDataLine.h"

#include <climits>
#include <cstdio>
#include <memory>

namespace Verdania {

namespace {

// One letter per file field: 15 ints, 5 decimals, 15 ints.
constexpr std::string_view kPattern = "iiiiiiiiiiiiiiifffffiiiiiiiiiiiiiii";
// Scan gets only the pattern and a buffer of kFieldCount doubles, so a letter added to one without
// the other stops the build here.
static_assert(kPattern.size() == CharPara::kFieldCount);

// Sprite sheet and colour row of every species row, in row order.
constexpr int kSheet[CharPara::kRowCount] = {
    0, 1, 2, 3,             // Dot family
    0, 1,                   // Rawberries
    0, 1, 2, 3,             // Oozies
    0, 1, 2, 3,             // Ellypses
    0, 1, 2, 3, 4, 5, 6, 7, // Headrams
    0, 1, 2, 3, 4, 5, 6, 7, // Rexes
    0, 0, 0, 0,             // Shrubs share one sheet
    0, 1, 2, 3,             // Palms
    0, 0, 0, 0,             // Orchards share one sheet
    0, 1, 2, 3,             // Greenroofs
    0, 1, 2, 3,             // Trenches
};
// Same row order as kSheet, and the two are read as a pair: row 31, the second shrub, gets sheet 0
// and colour 1. An entry left out would still compile, shifting the later rows and leaving 0 in
// the last one.
constexpr int kColour[CharPara::kRowCount] = {
    0, 1, 0, 1,             //
    0, 1,                   //
    0, 0, 0, 0,             //
    0, 0, 0, 0,             //
    0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, //
    0, 1, 2, 3,             //
    0, 1, 0, 1,             //
    0, 1, 2, 3,             //
    0, 1, 2, 3,             //
    0, 1, 0, 1,             //
};

void Store(CharParaRecord& r, const double* v, int count) {
    int* ints[] = {&r.miKind,      &r.miParentAshu, &r.miPowerGround, &r.miAttackTicks, &r.miPowerAir,
                   &r.miShotTicks, &r.miEatGain,    &r.miEatTicks,    &r.miReach,       &r.miLife,
                   &r.miLifeMax,   &r.miAgeTicks,   &r.miHungryBelow, &r.miFullAbove,   &r.miBreedAbove};
    float* floats[] = {&r.mfWalkSpeed, &r.mfFoodSpeed, &r.mfTekiSpeed, &r.mfStartScale, &r.mfGrowth};
    // Positions 30 and 31 are read and dropped.
    int* tail[] = {&r.miBirthChance, &r.miSpacing,   &r.miBirthRange, &r.miBreedCost,     &r.miFoodRange,
                   &r.miTekiRange,   &r.miBlueDrop,  &r.miRedDrop,    &r.miMoriPowChance, nullptr,
                   nullptr,          &r.miTimeOfDay, &r.miWeekday,    &r.miNeedMoriPow,   &r.miChance};
    for (int i = 0; i < count; ++i) {
        if (i < 15) {
            *ints[i] = static_cast<int>(v[i]);
        } else if (i < 20) {
            *floats[i - 15] = static_cast<float>(v[i]);
        } else if (tail[i - 20] != nullptr) {
            *tail[i - 20] = static_cast<int>(v[i]);
        }
    }
}

// The range each number of a row must lie in for the units to live with it. The bounds are wide
// enough for any tuning a player could want and keep out what would stall the game: a zero divisor,
// a chance of one in zero (a birth every tick), a drop of millions of nutrients, a speed that
// crosses the world in a tick, an offset whose double overflows.
template <typename T> struct Range {
    T CharParaRecord::*mpField;
    const char* mpName;
    T mMin;
    T mMax;
};
constexpr int kTicksMax = 36000;    // ten game minutes
constexpr int kAmountMax = 1000000; // life, damage and costs
constexpr int kDistanceMax = 2000;  // pixels; the play field is 800 wide
constexpr Range<int> kIntRanges[] = {
    {&CharParaRecord::miParentAshu, "parent row", 0, CharPara::kRowCount - 1},
    {&CharParaRecord::miPowerGround, "ground power", 0, kAmountMax},
    {&CharParaRecord::miAttackTicks, "attack ticks", 1, kTicksMax},
    {&CharParaRecord::miPowerAir, "air power", 0, kAmountMax},
    {&CharParaRecord::miShotTicks, "shot ticks", 1, kTicksMax},
    {&CharParaRecord::miEatGain, "bite gain", 0, kAmountMax},
    {&CharParaRecord::miEatTicks, "bite ticks", 0, kTicksMax},
    {&CharParaRecord::miReach, "reach", 0, kDistanceMax},
    {&CharParaRecord::miLife, "life", 0, kAmountMax},
    {&CharParaRecord::miLifeMax, "life cap", 0, kAmountMax},
    {&CharParaRecord::miAgeTicks, "ageing ticks", 1, kAmountMax},
    {&CharParaRecord::miHungryBelow, "hungry below", -kAmountMax, kAmountMax},
    {&CharParaRecord::miFullAbove, "full above", -kAmountMax, kAmountMax},
    {&CharParaRecord::miBreedAbove, "breed above", -kAmountMax, kAmountMax},
    {&CharParaRecord::miBirthChance, "birth chance", 60, INT_MAX},
    {&CharParaRecord::miSpacing, "spacing", 0, kDistanceMax},
    {&CharParaRecord::miBirthRange, "birth range", 1, kDistanceMax},
    {&CharParaRecord::miBreedCost, "breeding cost", 0, kAmountMax},
    {&CharParaRecord::miFoodRange, "food range", 0, kDistanceMax},
    {&CharParaRecord::miTekiRange, "machine range", 0, kDistanceMax},
    {&CharParaRecord::miBlueDrop, "blue drop", 0, 100},
    {&CharParaRecord::miRedDrop, "red drop", 0, 100},
    {&CharParaRecord::miMoriPowChance, "forest power chance", 60, INT_MAX},
    {&CharParaRecord::miTimeOfDay, "time of day", 0, 2},
    {&CharParaRecord::miWeekday, "weekday", 0, 7},
    {&CharParaRecord::miNeedMoriPow, "forest power needed", 0, INT_MAX},
    {&CharParaRecord::miChance, "appearance chance", 1, INT_MAX},
};

constexpr float kSpeedMax = 50.0f; // pixels per tick
constexpr Range<float> kFloatRanges[] = {
    {&CharParaRecord::mfWalkSpeed, "walk speed", -kSpeedMax, kSpeedMax},
    {&CharParaRecord::mfFoodSpeed, "food speed", -kSpeedMax, kSpeedMax},
    {&CharParaRecord::mfTekiSpeed, "machine speed", -kSpeedMax, kSpeedMax},
    {&CharParaRecord::mfStartScale, "start scale", 0.0f, 10.0f},
    {&CharParaRecord::mfGrowth, "growth", 0.0f, 1.0f},
};

std::string Shown(int v) {
    return std::to_string(v);
}

std::string Shown(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

template <typename T, size_t N>
void ConfineFields(CharParaRecord& r, const Range<T> (&ranges)[N], int ashu, const char* where) {
    for (const Range<T>& f : ranges) {
        T& v = r.*f.mpField;
        if (v >= f.mMin && v <= f.mMax) {
            continue;
        }
        const bool below = v < f.mMin;
        const T used = below ? f.mMin : f.mMax;
        if (where != nullptr) {
            eng::log("%s: species row %d: %s %s is %s %s; using %s", where, ashu, f.mpName, Shown(v).c_str(),
                     below ? "below" : "above", Shown(used).c_str(), Shown(used).c_str());
        }
        v = used;
    }
}

// Brings every number of row `ashu` into its range. `where` names the file and line for the log, or
// is null for a row that had no line (already reported as a whole), which is corrected quietly.
void Confine(CharParaRecord& r, int ashu, const char* where) {
    const int family = CharPara::FamilyKindOfRow(ashu);
    if (r.miKind != family) {
        // The kind decides which list a hatched egg or sprouted seed joins; another family's kind
        // would put it in the wrong list, a machine's kind among the machines.
        if (where != nullptr) {
            eng::log("%s: species row %d: kind %d is not the row's family %d; using %d", where, ashu,
                     r.miKind, family, family);
        }
        r.miKind = family;
    }
    ConfineFields(r, kIntRanges, ashu, where);
    ConfineFields(r, kFloatRanges, ashu, where);
}

// The owner of the table; at exit it lets go of the fast path before the table goes.
struct SharedOwner {
    std::unique_ptr<CharPara> mpTable;
    ~SharedOwner() {
        CharPara::spShared = nullptr;
        mpTable.reset();
    }
};

std::unique_ptr<CharPara>& Instance() {
    static SharedOwner owner;
    return owner.mpTable;
}

} // namespace

void CharPara::LoadParams() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string text;
    std::string path = files->fullPathForFilename(kFileName);
    if (path.empty() || !files->getContents(path, text)) {
        // There is no return here: the parsing step still has to run, because it also raises the
        // divisors to 1 and fills in the squares, sheets and colours.
        eng::log("%s: species table missing; every species row stays zero", kFileName);
    }
    LoadParamsFromText(text, kFileName);
}

void CharPara::LoadParamsFromText(std::string_view text, const std::string& fileName) {
    std::vector<CDataLine::Line> lines = CDataLine::SplitLines(text);
    int rows = 0;
    for (; rows < kRowCount && rows < static_cast<int>(lines.size()); ++rows) {
        const CDataLine::Line& line = lines[static_cast<size_t>(rows)];
        double values[kFieldCount] = {};
        CDataLine::Result scan = CDataLine::Scan(line.mText, kPattern, values);
        CharParaRecord& record = mRows[static_cast<size_t>(rows)];
        Store(record, values, scan.miCount);
        if (!scan.mReason.empty()) {
            eng::log("%s:%d: species row %d: %s; the rest of the row keeps its values", fileName.c_str(),
                     line.miNumber, rows, scan.mReason.c_str());
        }
        const std::string where = fileName + ":" + std::to_string(line.miNumber);
        Confine(record, rows, where.c_str());
    }
    if (rows < kRowCount) {
        eng::log("%s: only %d of %d species rows; rows %d-%d keep their values", fileName.c_str(), rows,
                 kRowCount, rows, kRowCount - 1);
        for (int r = rows; r < kRowCount; ++r) {
            Confine(mRows[static_cast<size_t>(r)], r, nullptr);
        }
    } else if (lines.size() > static_cast<size_t>(kRowCount)) {
        eng::log("%s:%d: %zu lines after the 50th species row are ignored", fileName.c_str(),
                 lines[kRowCount].miNumber, lines.size() - kRowCount);
    }
    for (CharParaRecord& r : mRows) {
        // Squared in 64 bits: a reach beyond 46340 would overflow an int square.
        long long reachSq = static_cast<long long>(r.miReach) * r.miReach;
        r.miReachSq = reachSq > INT_MAX ? INT_MAX : static_cast<int>(reachSq);
        r.mfFoodRangeSq = static_cast<float>(static_cast<long long>(r.miFoodRange) * r.miFoodRange);
        r.mfSpacingSq = static_cast<float>(static_cast<long long>(r.miSpacing) * r.miSpacing);
    }
    LoadFilenames();
}

void CharPara::LoadFilenames() {
    for (int r = 0; r < kRowCount; ++r) {
        mRows[static_cast<size_t>(r)].miSheet = kSheet[r];
        mRows[static_cast<size_t>(r)].miColour = kColour[r];
    }
}

int CharPara::FamilyKindOfRow(int ashu) {
    // Columns: last species row of the family, family kind.
    static constexpr int kFamilies[][2] = {{3, 30},  {5, 35},  {9, 31},  {13, 32}, {21, 33}, {29, 34},
                                           {33, 40}, {37, 41}, {41, 42}, {45, 43}, {49, 44}};
    if (ashu < 0) {
        return -1;
    }
    for (const auto& family : kFamilies) {
        if (ashu <= family[0]) {
            return family[1];
        }
    }
    return -1;
}

const CharParaRecord& CharPara::NoRow() {
    static const CharParaRecord kNone = [] {
        CharParaRecord r;
        Confine(r, 0, nullptr);
        r.miKind = 0;
        return r;
    }();
    return kNone;
}

// Stores the record as given: the caller fills in the squared ranges and keeps the divisors at 1
// or more.
void CharPara::SetRow(int ashu, const CharParaRecord& record) {
    if (ashu >= 0 && ashu < kRowCount) {
        mRows[static_cast<size_t>(ashu)] = record;
    }
}

void InitmChar() {
    if (Instance()) {
        *Instance() = CharPara();
    } else {
        Instance() = std::make_unique<CharPara>();
        CharPara::spShared = Instance().get();
    }
}

} // namespace Verdania
