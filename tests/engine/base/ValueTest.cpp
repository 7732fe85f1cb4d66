// The dynamic value: forgiving conversions (the save data keeps numbers as strings), deep copies and
// equality.
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <climits>

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

// Runs one table of values through the scalar accessors, so a change to a conversion shows up as
// the row and column it breaks. No conversion fails outright: input that cannot be read as a
// number or text gives zero, false or an empty string.
TEST(EngineValue, ConversionsBetweenKinds) {
    struct Row {
        Value value;
        // Fractions are cut toward zero, so -3.9 gives -3, and numbers beyond the range stop at
        // INT_MAX or INT_MIN. Text is read as far as it forms a number: " +12abc" gives 12.
        int asInt;
        // A float comes back as the short decimal it was written as: 0.6f must equal the double
        // 0.6 exactly, which plain widening would not give.
        double asDouble;
        // Not simply asInt() != 0: 0.6, "YES" and "True" are true although their integer is 0,
        // while "abc" and "0.0" are false.
        bool asBool;
        const char* asString;
    };
    // Columns: value, asInt, asDouble, asBool, asString.
    const Row rows[] = {
        {Value(), 0, 0.0, false, ""},
        {Value(258), 258, 258.0, true, "258"},
        {Value(-7), -7, -7.0, true, "-7"},
        {Value(0), 0, 0.0, false, "0"},
        {Value(0.6), 0, 0.6, true, "0.6"},
        {Value(0.6f), 0, 0.6, true, "0.6"},
        {Value(-3.9), -3, -3.9, true, "-3.9"},
        {Value(1e300), INT_MAX, 1e300, true, "1e+300"},
        {Value(true), 1, 1.0, true, "true"},
        {Value(false), 0, 0.0, false, "false"},
        {Value("258"), 258, 258.0, true, "258"},
        {Value(" +12abc"), 12, 12.0, true, " +12abc"},
        {Value("3.7"), 3, 3.7, true, "3.7"},
        {Value("0"), 0, 0.0, false, "0"},
        {Value("0.0"), 0, 0.0, false, "0.0"},
        {Value("abc"), 0, 0.0, false, "abc"},
        {Value(""), 0, 0.0, false, ""},
        {Value("YES"), 0, 0.0, true, "YES"},
        {Value("True"), 0, 0.0, true, "True"},
        {Value("99999999999"), INT_MAX, 99999999999.0, true, "99999999999"},
        {Value("-99999999999"), INT_MIN, -99999999999.0, true, "-99999999999"},
        {Value(ValueVector{Value(1)}), 0, 0.0, false, ""},
        {Value(ValueMap{{"a", Value(1)}}), 0, 0.0, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value.getDescription());
        EXPECT_EQ(row.value.asInt(), row.asInt);
        EXPECT_EQ(row.value.asDouble(), row.asDouble);
        EXPECT_EQ(row.value.asFloat(), static_cast<float>(row.asDouble));
        EXPECT_EQ(row.value.asBool(), row.asBool);
        EXPECT_EQ(row.value.asString(), row.asString);
    }
}

TEST(EngineValue, ContainerAccessorsOnOtherKindsAreEmpty) {
    // Asking for the wrong kind of container yields an empty one, so callers can loop over the
    // result without checking the kind first.
    Value text("frames");
    EXPECT_TRUE(text.asValueVector().empty());
    EXPECT_TRUE(text.asValueMap().empty());
    Value array(ValueVector{Value("0"), Value("1")});
    EXPECT_TRUE(array.asValueMap().empty());
    ASSERT_EQ(array.asValueVector().size(), 2u);
    EXPECT_EQ(array.asValueVector()[1].asInt(), 1);
}

TEST(EngineValue, CopiesAreDeepAndEqualityIsStructural) {
    ValueMap inner{{"x", Value(1)}, {"name", Value("Palm")}};
    Value original(ValueMap{{"inner", Value(inner)}, {"list", Value(ValueVector{Value(0.5), Value(true)})}});
    Value copy = original;
    EXPECT_EQ(copy, original);

    // The edit is made on a separate map and assigned back to copy; if the two values shared their
    // nested maps, original would no longer read x as 1.
    ValueMap changed = copy.asValueMap();
    changed["inner"] = Value(ValueMap{{"x", Value(2)}});
    copy = Value(changed);
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.asValueMap().at("inner").asValueMap().at("x").asInt(), 1);

    // The same number in another kind is a different value: a file that changes kinds changes.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_NE(Value(), Value(""));
    EXPECT_EQ(Value(), Value::Null);
}

TEST(EngineValue, AssigningAPartOfItselfKeepsThePart) {
    Value tree(ValueVector{Value(ValueMap{{"leaf", Value("kept")}}), Value(3)});
    // The right side lives inside the array that this assignment replaces, so the element has to
    // be secured before the old content is destroyed.
    tree = tree.asValueVector()[0];
    EXPECT_EQ(tree.asValueMap().at("leaf").asString(), "kept");

    Value moved(ValueMap{{"child", Value(ValueVector{Value(7)})}});
    // The accessor gives const access, and std::move on a const value would fall back to copying;
    // the cast makes this a real move from a child of the target.
    moved = std::move(const_cast<Value&>(moved.asValueMap().at("child")));
    ASSERT_EQ(moved.asValueVector().size(), 1u);
    EXPECT_EQ(moved.asValueVector()[0].asInt(), 7);

    Value source("gone");
    Value target = std::move(source);
    EXPECT_EQ(target.asString(), "gone");
    // A moved-from value has to be Null, not merely in some valid state.
    EXPECT_TRUE(source.isNull());
}
