// Reading the species table and filling in each row's sprite sheet, colour row and squared ranges.
#include "game/data/CharPara.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "game/data/CDataLine.h"

#include <climits>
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

// Copies the first `count` scanned values into the record and leaves the later fields as they
// were. With a count of 17, the 15 leading ints and the first two speeds are written, and
// mfTekiSpeed onwards keep their values. The count must not exceed 35, the slots the three pointer
// lists cover.
void Store(CharParaRecord& r, const double* v, int count) {
    int* ints[] = {&r.miKind,       &r.miParentAshu,  &r.miPowerGround, &r.miAttackTicks, &r.miPowerAir,
                   &r.miShotTicks,  &r.miEatGain,     &r.miEatTicks,    &r.miReach,       &r.miLife,
                   &r.miLifeMax,    &r.miAgeTicks,    &r.miHungryBelow, &r.miFullAbove,   &r.miBreedAbove};
    float* floats[] = {&r.mfWalkSpeed, &r.mfFoodSpeed, &r.mfTekiSpeed, &r.mfStartScale, &r.mfGrowth};
    // Positions 30 and 31 are read and dropped.
    int* tail[] = {&r.miBirthChance, &r.miSpacing,  &r.miBirthRange,    &r.miBreedCost, &r.miFoodRange,
                   &r.miTekiRange,   &r.miBlueDrop, &r.miRedDrop,       &r.miMoriPowChance, nullptr,
                   nullptr,          &r.miTimeOfDay, &r.miWeekday,      &r.miNeedMoriPow, &r.miChance};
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

// Fields that the units divide by or take a remainder of: a zero there would stop the game, so the
// table never hands one out.
struct Divisor {
    int CharParaRecord::*mpField;
    const char* mpName;
};
// This one list drives the check on parsed rows, the check on rows without a line and the fallback
// record in GetRow, so a field added here is covered in all three.
constexpr Divisor kDivisors[] = {
    {&CharParaRecord::miAgeTicks, "ageing ticks"},   {&CharParaRecord::miChance, "appearance chance"},
    {&CharParaRecord::miBirthRange, "birth range"},  {&CharParaRecord::miAttackTicks, "attack ticks"},
    {&CharParaRecord::miShotTicks, "shot ticks"},
};

std::unique_ptr<CharPara>& Instance() {
    static std::unique_ptr<CharPara> instance;
    return instance;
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
    // A line's position alone decides its species row; miNumber serves only the log messages.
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
        // Runs after Store and tests the record, not the scanned values, so a divisor that a short
        // line never reached is checked as well.
        for (const Divisor& d : kDivisors) {
            if (record.*d.mpField < 1) {
                eng::log("%s:%d: species row %d: %s %d is below 1; using 1", fileName.c_str(), line.miNumber,
                         rows, d.mpName, record.*d.mpField);
                record.*d.mpField = 1;
            }
        }
    }
    if (rows < kRowCount) {
        eng::log("%s: only %d of %d species rows; rows %d-%d keep their values", fileName.c_str(), rows,
                 kRowCount, rows, kRowCount - 1);
        // These rows never went through the loop above, so their divisors are raised here. With 48
        // lines, that means rows 48 and 49.
        for (int r = rows; r < kRowCount; ++r) {
            for (const Divisor& d : kDivisors) {
                if (mRows[static_cast<size_t>(r)].*d.mpField < 1) {
                    mRows[static_cast<size_t>(r)].*d.mpField = 1;
                }
            }
        }
    } else if (lines.size() > static_cast<size_t>(kRowCount)) {
        eng::log("%s:%d: %zu lines after the 50th species row are ignored", fileName.c_str(),
                 lines[kRowCount].miNumber, lines.size() - kRowCount);
    }
    // Covers all 50 rows, including those without a line, so the squares always follow the ranges
    // now in the record.
    for (CharParaRecord& r : mRows) {
        // Squared in 64 bits: a reach beyond 46340 would overflow an int square.
        long long reachSq = static_cast<long long>(r.miReach) * r.miReach;
        // A reach of 50000 squares to 2500000000 and is stored as INT_MAX, 2147483647.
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

// Returns a reference into the table, so a later SetRow or reload shows through it. A row outside
// the range gets a shared record whose divisors are 1 and whose other fields are 0.
const CharParaRecord& CharPara::GetRow(int ashu) const {
    static const CharParaRecord kNone = [] {
        CharParaRecord r;
        for (const Divisor& d : kDivisors) {
            r.*d.mpField = 1;
        }
        return r;
    }();
    if (ashu < 0 || ashu >= kRowCount) {
        return kNone;
    }
    return mRows[static_cast<size_t>(ashu)];
}

// Stores the record as given: the caller fills in the squared ranges and keeps the divisors at 1
// or more.
void CharPara::SetRow(int ashu, const CharParaRecord& record) {
    if (ashu >= 0 && ashu < kRowCount) {
        mRows[static_cast<size_t>(ashu)] = record;
    }
}

void InitmChar() {
    // Assigning into the existing object keeps pointers from getMyChar() valid. The sheets and
    // colours are zeroed too, so a load has to follow.
    if (Instance()) {
        *Instance() = CharPara();
    } else {
        Instance() = std::make_unique<CharPara>();
    }
}

CharPara* getMyChar() {
    if (!Instance()) {
        Instance() = std::make_unique<CharPara>();
    }
    return Instance().get();
}

} // namespace Verdania
