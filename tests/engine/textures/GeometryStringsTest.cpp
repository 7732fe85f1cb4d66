// The brace forms of sprite sheets: blanks, signs and fractions are read; damaged text is refused.
#include "engine/textures/GeometryStrings.h"

#include <gtest/gtest.h>

using eng::GeometryStrings;
using eng::Rect;
using eng::Vec2;

TEST(EngineGeometryStrings, RectsAcceptBlanksSignsAndFractionsAndRefuseDamage) {
    struct Row {
        const char* text;
        bool ok;
        Rect rect;
    };
    // Columns: text, accepted, rectangle read (untouched sentinel when refused).
    const Rect untouched(9, 9, 9, 9);
    // Each refused row breaks one rule: a missing or extra brace, a trailing character, a wrong
    // separator, a third number in a pair, flat numbers, or a value that is not a finite number.
    // An all-zero rectangle is still valid, so the return value, not the rectangle, tells success
    // from failure.
    const Row rows[] = {
        {"{{2,4},{64,64}}", true, Rect(2, 4, 64, 64)},
        {" { { 2 , 4 } , { 64 , 64 } } ", true, Rect(2, 4, 64, 64)},
        {"{{-3.5,+0.25},{1e2,.5}}", true, Rect(-3.5f, 0.25f, 100, 0.5f)},
        {"{{0,0},{0,0}}", true, Rect(0, 0, 0, 0)},
        {"{{2,4},{64,64}", false, untouched},
        {"{{2,4},{64,64}}x", false, untouched},
        {"{{2;4},{64,64}}", false, untouched},
        {"{{2,4,5},{64,64}}", false, untouched},
        {"{2,4,64,64}", false, untouched},
        {"{{a,4},{64,64}}", false, untouched},
        {"{{nan,4},{64,64}}", false, untouched},
        {"{{2,4},{inf,64}}", false, untouched},
        {"", false, untouched},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // The output starts from the sentinel again in each row, so a parser that stored 2 and 4
        // before finding the damage further on would fail the comparison below.
        Rect rect = untouched;
        EXPECT_EQ(GeometryStrings::parseRect(row.text, rect), row.ok);
        EXPECT_EQ(rect, row.rect);
    }
}

TEST(EngineGeometryStrings, PointsAndSizes) {
    Vec2 point;
    EXPECT_TRUE(GeometryStrings::parsePoint(" {-2 , 1.5} ", point));
    EXPECT_EQ(point, Vec2(-2.0f, 1.5f));
    // The point still holds the earlier result, and both refusals must leave it so; the check
    // after them would catch a stray 1 from either text.
    EXPECT_FALSE(GeometryStrings::parsePoint("{1}", point));
    EXPECT_FALSE(GeometryStrings::parsePoint("{{1,2},{3,4}}", point));
    EXPECT_EQ(point, Vec2(-2.0f, 1.5f));

    eng::Size size;
    EXPECT_TRUE(GeometryStrings::parseSize("{32,30}", size));
    EXPECT_EQ(size, eng::Size(32, 30));
    EXPECT_FALSE(GeometryStrings::parseSize("32,30", size));
}
