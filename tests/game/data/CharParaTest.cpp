// Species table: field order and types, derived squares, the sheet and colour table, and bad lines.
#include "game/data/CharPara.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace Verdania::testing {
namespace {

// Positions 1..35 hold 101..135, except the decimals (16-20), the ranges the test reads and the
// fields whose range is narrower than that.
std::string NumberedLine() {
    std::string line;
    for (int pos = 1; pos <= 35; ++pos) {
        switch (pos) {
        case 1:
            line += "30";
            break; // kind of row 0's family
        case 2:
            line += "2";
            break; // parent row
        case 9:
            line += "12";
            break; // reach
        case 16:
            line += "0.5";
            break; // walk speed
        case 17:
            line += "1.25";
            break; // food speed
        case 18:
            line += "-0.75";
            break; // machine speed (negative backs away)
        case 19:
            line += "1";
            break; // start scale written as an integer
        case 20:
            line += "0.05";
            break; // growth
        case 25:
            line += "300";
            break; // food range
        case 27:
            line += "4";
            break; // blue drop
        case 28:
            line += "5";
            break; // red drop
        case 32:
            line += "2";
            break; // time of day
        case 33:
            line += "7";
            break; // weekday
        default:
            line += std::to_string(100 + pos);
        }
        line += ",";
    }
    return line;
}

TEST(SpeciesTableLine, FieldsLandInFileOrderWithDecimalsAndSquares) {
    CharPara table;
    eng::LogCapture log;
    table.LoadParamsFromText(NumberedLine() + "\n", "t.dat");
    const CharParaRecord& r = table.GetRow(0);
    EXPECT_EQ(r.miKind, 30);
    EXPECT_EQ(r.miParentAshu, 2);
    EXPECT_EQ(r.miPowerGround, 103);
    EXPECT_EQ(r.miShotTicks, 106);
    EXPECT_EQ(r.miReach, 12);
    EXPECT_EQ(r.miReachSq, 144);
    EXPECT_EQ(r.miBreedAbove, 115);
    EXPECT_FLOAT_EQ(r.mfWalkSpeed, 0.5f);
    EXPECT_FLOAT_EQ(r.mfFoodSpeed, 1.25f);
    EXPECT_FLOAT_EQ(r.mfTekiSpeed, -0.75f);
    EXPECT_FLOAT_EQ(r.mfStartScale, 1.0f);
    EXPECT_FLOAT_EQ(r.mfGrowth, 0.05f);
    EXPECT_EQ(r.miBirthChance, 121);
    EXPECT_EQ(r.miSpacing, 122);
    EXPECT_FLOAT_EQ(r.mfSpacingSq, 122.0f * 122.0f);
    EXPECT_EQ(r.miFoodRange, 300);
    EXPECT_FLOAT_EQ(r.mfFoodRangeSq, 90000.0f);
    EXPECT_EQ(r.miBlueDrop, 4);
    EXPECT_EQ(r.miRedDrop, 5);
    EXPECT_EQ(r.miMoriPowChance, 129);
    // 130 and 131 are dropped; the appearance conditions follow.
    EXPECT_EQ(r.miTimeOfDay, 2);
    EXPECT_EQ(r.miWeekday, 7);
    EXPECT_EQ(r.miNeedMoriPow, 134);
    EXPECT_EQ(r.miChance, 135);
    // Only row 0 has a line: one note about the 49 missing rows and nothing about row 0.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "t.dat: only 1 of 50 species rows; rows 1-49 keep their values");
}

TEST(SpeciesTableLine, SheetAndColourTable) {
    CharPara table;
    table.LoadFilenames();
    // Columns: row, sheet, colour row.
    const int cases[][3] = {{0, 0, 0},  {3, 3, 1},  {5, 1, 1},  {9, 3, 0},  {21, 7, 0}, {29, 7, 0},
                            {33, 0, 3}, {37, 3, 1}, {41, 0, 3}, {45, 3, 3}, {49, 3, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(table.GetRow(c[0]).miSheet, c[1]) << "row " << c[0];
        EXPECT_EQ(table.GetRow(c[0]).miColour, c[2]) << "row " << c[0];
    }
}

TEST(SpeciesTableLine, BadLinesKeepTheRestOfTheRowAndNameFileAndLine) {
    CharPara table;
    std::string full = NumberedLine();
    std::string text = full + "\n" + full + "\n" + full + "\n";
    table.LoadParamsFromText(text, "t.dat");
    // Second load: a blank line first (skipped, still counted), row 0 stops after 3 values, row 1 is
    // junk, row 2 has a number beyond the int range in position 2.
    eng::LogCapture log;
    table.LoadParamsFromText("\n30,8,9\nnot a species row\n30,99999999999,1,\n", "t.dat");
    EXPECT_EQ(table.GetRow(0).miParentAshu, 8);
    EXPECT_EQ(table.GetRow(0).miPowerGround, 9);
    EXPECT_EQ(table.GetRow(0).miAttackTicks, 104);
    EXPECT_EQ(table.GetRow(1).miReach, 12);
    EXPECT_EQ(table.GetRow(2).miParentAshu, 2);
    EXPECT_TRUE(log.contains("t.dat:2: species row 0: only 3 of 35 values"));
    EXPECT_TRUE(log.contains("t.dat:3: species row 1: value 1 \"not a species ro...\" is not a number"));
    EXPECT_TRUE(log.contains("t.dat:4: species row 2: value 2 \"99999999999\" is beyond the int range"));
}

TEST(SpeciesTableLine, DecimalInAnIntFieldStopsTheLine) {
    CharPara table;
    eng::LogCapture log;
    table.LoadParamsFromText("30,1.5,3,\n", "t.dat");
    EXPECT_EQ(table.GetRow(0).miKind, 30);
    EXPECT_EQ(table.GetRow(0).miParentAshu, 1);
    EXPECT_EQ(table.GetRow(0).miPowerGround, 0);
    EXPECT_TRUE(log.contains("t.dat:1: species row 0: value 2 is followed by \".5,3,\" instead of a comma"));
}

TEST(SpeciesTableLine, DivisorsNeverReachTheUnitsAsZero) {
    CharPara table;
    eng::LogCapture log;
    table.LoadParamsFromText("30,0,\n", "t.dat");
    for (int row : {0, 1, 49}) {
        EXPECT_EQ(table.GetRow(row).miAgeTicks, 1) << row;
        EXPECT_EQ(table.GetRow(row).miChance, 1) << row;
        EXPECT_EQ(table.GetRow(row).miBirthRange, 1) << row;
    }
    EXPECT_TRUE(log.contains("t.dat:1: species row 0: appearance chance 0 is below 1; using 1"));
    EXPECT_EQ(table.GetRow(50).miChance, 1);
    EXPECT_EQ(table.GetRow(-1).miKind, 0);
}

// Columns: field position in the line (1-35), its text, the value the row ends up with, the log text.
struct OutOfRange {
    int miPos;
    const char* mpText;
    double mdKept;
    const char* mpLog;
};

// Reads one field of a record by its position in the line.
double FieldAt(const CharParaRecord& r, int pos) {
    switch (pos) {
    case 1:
        return r.miKind;
    case 4:
        return r.miAttackTicks;
    case 10:
        return r.miLife;
    case 16:
        return r.mfWalkSpeed;
    case 17:
        return r.mfFoodSpeed;
    case 20:
        return r.mfGrowth;
    case 21:
        return r.miBirthChance;
    case 23:
        return r.miBirthRange;
    case 27:
        return r.miBlueDrop;
    case 28:
        return r.miRedDrop;
    case 29:
        return r.miMoriPowChance;
    case 33:
        return r.miWeekday;
    default:
        ADD_FAILURE() << "no reader for position " << pos;
        return 0;
    }
}

TEST(SpeciesTableLine, NumbersOutsideWhatTheGameLivesWithAreClampedAndNamed) {
    const OutOfRange cases[] = {
        {1, "100", 30, "t.dat:1: species row 0: kind 100 is not the row's family 30; using 30"},
        {4, "0", 1, "t.dat:1: species row 0: attack ticks 0 is below 1; using 1"},
        {10, "2000000000", 1000000,
         "t.dat:1: species row 0: life 2000000000 is above 1000000; using 1000000"},
        {16, "1e30", 50, "t.dat:1: species row 0: walk speed 1e+30 is above 50; using 50"},
        {16, "-1e30", -50, "t.dat:1: species row 0: walk speed -1e+30 is below -50; using -50"},
        {20, "-0.5", 0, "t.dat:1: species row 0: growth -0.5 is below 0; using 0"},
        // A chance of one in zero or less would be a birth every tick.
        {21, "0", 60, "t.dat:1: species row 0: birth chance 0 is below 60; using 60"},
        {21, "-7", 60, "t.dat:1: species row 0: birth chance -7 is below 60; using 60"},
        {23, "2000000000", 2000, "t.dat:1: species row 0: birth range 2000000000 is above 2000; using 2000"},
        {27, "1000000000", 100, "t.dat:1: species row 0: blue drop 1000000000 is above 100; using 100"},
        {28, "-3", 0, "t.dat:1: species row 0: red drop -3 is below 0; using 0"},
        {29, "0", 60, "t.dat:1: species row 0: forest power chance 0 is below 60; using 60"},
        {33, "9", 7, "t.dat:1: species row 0: weekday 9 is above 7; using 7"},
    };
    const std::string good = NumberedLine();
    for (const OutOfRange& c : cases) {
        // Replace field c.miPos of the good line.
        size_t begin = 0;
        for (int i = 1; i < c.miPos; ++i) {
            begin = good.find(',', begin) + 1;
        }
        const std::string line = good.substr(0, begin) + c.mpText + good.substr(good.find(',', begin)) + "\n";
        CharPara table;
        eng::LogCapture log;
        table.LoadParamsFromText(line, "t.dat");
        EXPECT_DOUBLE_EQ(FieldAt(table.GetRow(0), c.miPos), c.mdKept) << c.miPos << " " << c.mpText;
        // One line for the field and one for the 49 missing rows, nothing else.
        EXPECT_TRUE(log.contains(c.mpLog)) << c.miPos << " " << c.mpText;
        EXPECT_EQ(log.lines().size(), 2u) << c.miPos << " " << c.mpText;
    }
}

TEST(SpeciesTableLine, ChanceAtTheTopOfTheIntRangeIsKeptAsAVeryRareOne) {
    std::string line = NumberedLine();
    const size_t at = line.find("121,");
    line.replace(at, 3, "2147483647");
    CharPara table;
    eng::LogCapture log;
    table.LoadParamsFromText(line, "t.dat");
    EXPECT_EQ(table.GetRow(0).miBirthChance, 2147483647);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(SpeciesTableLine, DecimalBeyondTheFloatRangeStopsTheLine) {
    CharPara table;
    eng::LogCapture log;
    table.LoadParamsFromText("30,0,0,30,0,1,12,30,12,60,100,60,50,85,85,0.4,1e39,\n", "t.dat");
    EXPECT_FLOAT_EQ(table.GetRow(0).mfWalkSpeed, 0.4f);
    EXPECT_FLOAT_EQ(table.GetRow(0).mfFoodSpeed, 0.0f);
    EXPECT_TRUE(log.contains("t.dat:1: species row 0: value 17 \"1e39\" is beyond the decimal range"));
}

TEST(SpeciesTableFile, MissingFileLeavesRowsZeroAndSaysSo) {
    eng::FileUtils::destroyInstance();
    eng::FileUtils::getInstance()->setDefaultResourceRootPath("/nonexistent-verdania-root");
    InitmChar();
    eng::LogCapture log;
    getMyChar()->LoadParams();
    EXPECT_TRUE(log.contains("data/char_para.dat: species table missing"));
    EXPECT_EQ(getMyChar()->GetRow(8).miLife, 0);
    EXPECT_EQ(getMyChar()->GetRow(9).miSheet, 3);
    eng::FileUtils::destroyInstance();
}

TEST(SpeciesTableFile, InitmCharZeroesTheSameInstance) {
    CharPara* first = getMyChar();
    first->LoadParamsFromText(NumberedLine(), "t.dat");
    InitmChar();
    EXPECT_EQ(getMyChar(), first);
    EXPECT_EQ(getMyChar()->GetRow(0).miKind, 0);
}

} // namespace
} // namespace Verdania::testing
