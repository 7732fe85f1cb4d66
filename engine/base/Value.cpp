// The dynamic value: deep copies and the forgiving conversions the save data and sheets rely on.
#include "engine/base/Value.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace eng {

// Holds one value of several kinds behind a type tag, and converts between kinds without reporting
// failure. The tag decides which field counts, so comparisons, conversions and descriptions look
// at it before reading any payload. A vector or map tag implies that the matching heap container
// exists; the constructors establish this, and moving from a value resets its tag to null. String
// conversions go through the parsing helpers, which turn unreadable text into zero, while
// containers are copied, compared and described by recursion through their elements.
const Value Value::Null;

namespace {

const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// Start of the number in a string: leading blanks and one '+' are skipped, as the save files and
// hand-edited data sometimes carry them and from_chars accepts neither.
const char* numberStart(const std::string& s) {
    const char* p = s.c_str();
    // The terminating null ends this loop, so a blank string yields an empty range, which
    // from_chars rejects and the callers turn into zero.
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') {
        ++p;
    }
    // The plus stays when a minus follows, so "+-5" fails to parse and reads as 0 instead of -5.
    if (*p == '+' && p[1] != '-') {
        ++p;
    }
    return p;
}

// Parses into a long long first so that moderately large numbers can be clamped exactly:
// "3000000000" fits there and comes back as INT_MAX.
int parseLeadingInt(const std::string& s) {
    const char* begin = numberStart(s);
    const char* end = s.c_str() + s.size();
    long long v = 0;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec == std::errc::result_out_of_range) {
        // The number overflowed even long long and v was left unset, so the sign character alone
        // picks the limit.
        return *begin == '-' ? INT_MIN : INT_MAX;
    }
    if (ec != std::errc()) {
        return 0;
    }
    if (v > INT_MAX) {
        return INT_MAX;
    }
    if (v < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

// Parses a leading real; ok is false when the string does not start with a number.
double parseLeadingDouble(const std::string& s, bool& ok) {
    const char* begin = numberStart(s);
    const char* end = s.c_str() + s.size();
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    // from_chars leaves ptr at begin when no number was matched, which is how "abc" is told apart
    // from a real "0".
    ok = ptr != begin && (ec == std::errc() || ec == std::errc::result_out_of_range);
    return ok ? v : 0.0;
}

// Converting a double outside the int range is undefined behaviour, so the limits are tested
// before the cast. NaN needs its own test because it fails both comparisons. For example, 3e9
// gives INT_MAX and -3.7 gives -3.
int clampToInt(double d) {
    if (std::isnan(d)) {
        return 0;
    }
    if (d >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (d <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(d);
}

// Only the characters of s are lowered, and only ASCII letters, so word must be passed in lower
// case.
bool equalsIgnoringCase(const std::string& s, const char* word) {
    size_t n = std::strlen(word);
    if (s.size() != n) {
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

// Without a precision argument, to_chars writes the shortest text that parses back to the same
// double, so 0.6 gives "0.6" and 1.0 gives "1".
std::string doubleToString(double d) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}

// Backslash-escapes quotes and backslashes so the end of the string stays recognisable; a"b comes
// out as "a\"b".
void appendQuoted(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
}

// Appends to a single output string while recursing, so nested containers build no intermediate
// strings. Strings and map keys are quoted, which keeps the text "1" distinct from the number 1.
void describe(const Value& v, std::string& out) {
    switch (v.getType()) {
    case Value::Type::Null:
        out += "null";
        break;
    case Value::Type::String:
        appendQuoted(out, v.asString());
        break;
    case Value::Type::Vector: {
        out += '[';
        bool first = true;
        for (const Value& item : v.asValueVector()) {
            out += first ? "" : ", ";
            first = false;
            describe(item, out);
        }
        out += ']';
        break;
    }
    case Value::Type::Map: {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : v.asValueMap()) {
            out += first ? "" : ", ";
            first = false;
            appendQuoted(out, key);
            out += ": ";
            describe(item, out);
        }
        out += '}';
        break;
    }
    // Integers, reals and booleans already have an unquoted text form in asString.
    default:
        out += v.asString();
        break;
    }
}

} // namespace

Value::Value(int v) : m_type(Type::Integer), m_int(v) {}

Value::Value(float v) : m_type(Type::Float), m_double(v) {
    // Widening 0.6f directly would store 0.60000002384185791 and write that into files.
    char buffer[32];
    // Goes through the shortest decimal text of the float: 0.6f becomes "0.6", which is then read
    // back as the double 0.6. Infinities and NaN keep the plain widening from the initialiser.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    if (ec == std::errc() && std::isfinite(v)) {
        double widened = 0.0;
        if (std::from_chars(buffer, ptr, widened).ec == std::errc()) {
            m_double = widened;
        }
    }
}

Value::Value(double v) : m_type(Type::Float), m_double(v) {}

Value::Value(bool v) : m_type(Type::Boolean), m_bool(v) {}

Value::Value(const char* v) : m_type(Type::String), m_string(v != nullptr ? v : "") {}

Value::Value(std::string v) : m_type(Type::String), m_string(std::move(v)) {}

Value::Value(ValueVector v) : m_type(Type::Vector), m_vector(std::make_unique<ValueVector>(std::move(v))) {}

Value::Value(ValueMap v) : m_type(Type::Map), m_map(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) {
    copyFrom(other);
}

Value::Value(Value&& other) noexcept
    : m_type(other.m_type), m_int(other.m_int), m_double(other.m_double), m_bool(other.m_bool),
      m_string(std::move(other.m_string)), m_vector(std::move(other.m_vector)),
      m_map(std::move(other.m_map)) {
    // The moved-from container pointers are now null, so the tag must stop saying Vector or Map,
    // or a later read would dereference them.
    other.m_type = Type::Null;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copy first: `other` may live inside this value's own containers.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // Take ownership before dropping the old contents: `other` may live inside them.
        Type type = other.m_type;
        int i = other.m_int;
        double d = other.m_double;
        bool b = other.m_bool;
        std::string s = std::move(other.m_string);
        std::unique_ptr<ValueVector> vector = std::move(other.m_vector);
        std::unique_ptr<ValueMap> map = std::move(other.m_map);
        // This must happen before the members below are replaced, because that may destroy the
        // container in which `other` lives.
        other.m_type = Type::Null;
        m_type = type;
        m_int = i;
        m_double = d;
        m_bool = b;
        m_string = std::move(s);
        // The old containers are freed by these two assignments. In a case like assigning an
        // element of an array to the array itself, `other` dies here, so nothing afterwards may
        // touch it.
        m_vector = std::move(vector);
        m_map = std::move(map);
    }
    return *this;
}

Value::~Value() = default;

// Copying a container invokes the copy constructor of each element, which comes back here, so the
// whole tree is duplicated and no containers are shared.
void Value::copyFrom(const Value& other) {
    m_type = other.m_type;
    m_int = other.m_int;
    m_double = other.m_double;
    m_bool = other.m_bool;
    m_string = other.m_string;
    m_vector = other.m_vector ? std::make_unique<ValueVector>(*other.m_vector) : nullptr;
    m_map = other.m_map ? std::make_unique<ValueMap>(*other.m_map) : nullptr;
}

bool Value::operator==(const Value& other) const {
    if (m_type != other.m_type) {
        return false;
    }
    switch (m_type) {
    case Type::Null:
        return true;
    case Type::Integer:
        return m_int == other.m_int;
    case Type::Float:
        // NaN counts as equal to NaN, so a value holding it still equals its own copy.
        return m_double == other.m_double || (std::isnan(m_double) && std::isnan(other.m_double));
    case Type::Boolean:
        return m_bool == other.m_bool;
    case Type::String:
        return m_string == other.m_string;
    case Type::Vector:
        return *m_vector == *other.m_vector;
    case Type::Map:
        return *m_map == *other.m_map;
    }
    return false;
}

int Value::asInt() const {
    switch (m_type) {
    case Type::Integer:
        return m_int;
    case Type::Float:
        return clampToInt(m_double);
    case Type::Boolean:
        return m_bool ? 1 : 0;
    case Type::String:
        return parseLeadingInt(m_string);
    default:
        return 0;
    }
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (m_type) {
    case Type::Integer:
        return m_int;
    case Type::Float:
        return m_double;
    case Type::Boolean:
        return m_bool ? 1.0 : 0.0;
    case Type::String: {
        bool ok = false;
        // The flag can be ignored here because a failed parse already returns 0.0.
        return parseLeadingDouble(m_string, ok);
    }
    default:
        return 0.0;
    }
}

bool Value::asBool() const {
    switch (m_type) {
    case Type::Integer:
        return m_int != 0;
    case Type::Float:
        return m_double != 0.0;
    case Type::Boolean:
        return m_bool;
    case Type::String: {
        // The words must match the whole string; everything else is judged as a number, so "2" and
        // "-0.5" are true while "0.0" and "no" are false.
        if (equalsIgnoringCase(m_string, "true") || equalsIgnoringCase(m_string, "yes")) {
            return true;
        }
        bool ok = false;
        double d = parseLeadingDouble(m_string, ok);
        return ok && d != 0.0;
    }
    default:
        return false;
    }
}

std::string Value::asString() const {
    switch (m_type) {
    case Type::Integer:
        return std::to_string(m_int);
    case Type::Float:
        return doubleToString(m_double);
    case Type::Boolean:
        return m_bool ? "true" : "false";
    case Type::String:
        return m_string;
    default:
        return std::string();
    }
}

// The reference points into this value or to the shared empty vector, so it must not be kept after
// the value is reassigned or destroyed.
const ValueVector& Value::asValueVector() const {
    return m_type == Type::Vector ? *m_vector : kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    return m_type == Type::Map ? *m_map : kEmptyMap;
}

std::string Value::getDescription() const {
    std::string out;
    describe(*this, out);
    return out;
}

} // namespace eng
