// Species table: field order and types, derived squares, the sheet and colour table, and bad lines.
#include "game/data/CharPara.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace Verdania::testing {
namespace {

// Positions 1..35 hold 101..135, except the decimals (16-20) and the ranges the test reads.
std::string NumberedLine() {
    std::string line;
    for (int pos = 1; pos <= 35; ++pos) {
        switch (pos) {
        case 9: line += "12"; break;       // reach
        case 16: line += "0.5"; break;     // walk speed
        case 17: line += "1.25"; break;    // food speed
        case 18: line += "-0.75"; break;   // machine speed (negative backs away)
        case 19: line += "1"; break;       // start scale written as an integer
        case 20: line += "0.05"; break;    // growth
        case 25: line += "300"; break;     // food range
        default: line += std::to_string(100 + pos);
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
    EXPECT_EQ(r.miKind, 101);
    EXPECT_EQ(r.miParentAshu, 102);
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
    EXPECT_EQ(r.miMoriPowChance, 129);
    // 130 and 131 are dropped; the appearance conditions follow.
    EXPECT_EQ(r.miTimeOfDay, 132);
    EXPECT_EQ(r.miWeekday, 133);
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
    const int cases[][3] = {{0, 0, 0}, {3, 3, 1},  {5, 1, 1},  {9, 3, 0},  {21, 7, 0}, {29, 7, 0},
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
    table.LoadParamsFromText("\n7,8,9\nnot a species row\n5,99999999999,1,\n", "t.dat");
    EXPECT_EQ(table.GetRow(0).miKind, 7);
    EXPECT_EQ(table.GetRow(0).miPowerGround, 9);
    EXPECT_EQ(table.GetRow(0).miAttackTicks, 104);
    EXPECT_EQ(table.GetRow(1).miKind, 101);
    EXPECT_EQ(table.GetRow(2).miKind, 5);
    EXPECT_EQ(table.GetRow(2).miParentAshu, 102);
    EXPECT_TRUE(log.contains("t.dat:2: species row 0: only 3 of 35 values"));
    EXPECT_TRUE(log.contains("t.dat:3: species row 1: value 1 \"not a species ro...\" is not a number"));
    EXPECT_TRUE(log.contains("t.dat:4: species row 2: value 2 \"99999999999\" is beyond the int range"));
}

TEST(SpeciesTableLine, DecimalInAnIntFieldStopsTheLine) {
    CharPara table;
    eng::LogCapture log;
    table.LoadParamsFromText("40,1.5,3,\n", "t.dat");
    EXPECT_EQ(table.GetRow(0).miKind, 40);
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
