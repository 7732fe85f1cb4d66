// A small dynamic value (null, int, real, bool, string, array, dictionary): what property lists hold
// and what the save data, sprite sheets and stage tables are read into.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Value;

/// An ordered list of values.
using ValueVector = std::vector<Value>;
/// A dictionary of values, iterated in sorted key order so every walk over it is deterministic.
using ValueMap = std::map<std::string, Value>;

/// One dynamic value. Copies are deep. Accessors never throw: a mismatched or unconvertible value
/// reads as 0, 0.0, false, "" or an empty container.
class Value {
public:
    enum class Type { Null, Integer, Float, Boolean, String, Vector, Map };

    /// A null value.
    Value() = default;
    /// An integer.
    Value(int v);
    /// A real. The float is widened through its shortest decimal form, so Value(0.6f) holds 0.6.
    Value(float v);
    /// A real.
    Value(double v);
    /// A boolean.
    Value(bool v);
    /// A string (a null pointer gives the empty string).
    Value(const char* v);
    /// A string.
    Value(std::string v);
    /// An array.
    Value(ValueVector v);
    /// A dictionary.
    Value(ValueMap v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    /// Deep equality: same type and same contents (an integer 1 and a real 1.0 differ).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    /// The kind of value held.
    Type getType() const { return m_type; }
    /// True for the null value.
    bool isNull() const { return m_type == Type::Null; }

    /// Integer view: reals truncate toward zero (clamped to the int range), booleans give 0 or 1,
    /// strings are read as a leading decimal number ("258" gives 258, " 12abc" 12, "3.7" 3,
    /// "abc" 0); anything else gives 0.
    int asInt() const;
    /// Real view of asDouble(), narrowed to float.
    float asFloat() const;
    /// Real view: integers and booleans convert, strings are read as a leading decimal number
    /// ("0.6" gives 0.6, "abc" 0); anything else gives 0.
    double asDouble() const;
    /// Boolean view: numbers are true when non-zero; strings "true"/"yes" (any case) are true,
    /// other strings are true when they read as a non-zero number; anything else is false.
    bool asBool() const;
    /// String view: integers in decimal, reals in their shortest exact decimal form ("0.6"),
    /// booleans as "true"/"false"; null and containers give "".
    std::string asString() const;
    /// The array held, or an empty array when this is not an array.
    const ValueVector& asValueVector() const;
    /// The dictionary held, or an empty dictionary when this is not a dictionary.
    const ValueMap& asValueMap() const;

    /// A one-line readable form for logs and test failures, e.g. {"a": [1, 0.5, "x"]}.
    std::string getDescription() const;

    static const Value Null;

private:
    void copyFrom(const Value& other);

    Type m_type = Type::Null;
    int m_int = 0;
    double m_double = 0.0;
    bool m_bool = false;
    std::string m_string;
    // Heap-held so Value stays a complete type where the containers of Value are declared.
    std::unique_ptr<ValueVector> m_vector;
    std::unique_ptr<ValueMap> m_map;
};

} // namespace eng
