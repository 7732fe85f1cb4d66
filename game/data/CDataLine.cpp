// The range-checked field scan shared by the species table and the stage files.
#include "game/data/CDataLine.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace Verdania {

namespace {

// Turns raw text into numbered lines and a line into numbers, with a readable reason when a value
// does not fit. SplitLines() leaves out blank lines; Scan() walks one line field by field as its
// pattern string dictates and stops at the first bad field. IsBlank() defines white space for
// both, and Quote() shortens the text that goes into a reason.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The dots appear only when something was cut: 16 characters are shown whole, 17 lose the last
// one.
std::string Quote(std::string_view text) {
    constexpr size_t kShown = 16;
    std::string s(text.substr(0, kShown));
    if (text.size() > kShown) {
        s += "...";
    }
    return "\"" + s + "\"";
}

} // namespace

// Each pattern character stands for one field: 'i' is an integer, any other a decimal. The
// caller's out needs room for pattern.size() values; after a failure only the first miCount of
// them are filled. With the pattern "if", the line "3, 2.5" stores 3.0 and 2.5 and sets the count
// to 2.
CDataLine::Result CDataLine::Scan(std::string_view line, std::string_view pattern, double* out) {
    Result result;
    size_t pos = 0;
    for (size_t field = 0; field < pattern.size(); ++field) {
        while (pos < line.size() && IsBlank(line[pos])) {
            ++pos;
        }
        if (pos >= line.size()) {
            result.mReason =
                "only " + std::to_string(field) + " of " + std::to_string(pattern.size()) + " values";
            return result;
        }
        const char* begin = line.data() + pos;
        const char* end = line.data() + line.size();
        if (pattern[field] == 'i') {
            // from_chars takes no '+', which a "%d" scan accepts.
            const char* digits = (*begin == '+') ? begin + 1 : begin;
            long long value = 0;
            auto [next, ec] = std::from_chars(digits, end, value);
            // Parsing as long long lets 3000000000 be read in full and reported as too large for
            // an int; from_chars itself reports only numbers beyond long long.
            if (ec == std::errc::result_out_of_range ||
                (ec == std::errc() && (value < INT_MIN || value > INT_MAX))) {
                result.mReason = "value " + std::to_string(field + 1) + " " +
                                 Quote(std::string_view(begin, static_cast<size_t>(next - begin))) +
                                 " is beyond the int range";
                return result;
            }
            // Skipping the '+' would otherwise let "+-5" through as -5. A lone '+' at the end of
            // the line leaves no digits, so the error test has to come first to keep *digits from
            // being read past the end.
            if (ec != std::errc() || (digits != begin && *digits == '-')) {
                result.mReason = "value " + std::to_string(field + 1) + " " +
                                 Quote(std::string_view(begin, static_cast<size_t>(end - begin))) +
                                 " is not a number";
                return result;
            }
            out[field] = static_cast<double>(value);
            pos = static_cast<size_t>(next - line.data());
        } else {
            // strtod wants a terminated string; a field never needs more than a few dozen characters.
            std::string token(begin, static_cast<size_t>(std::min<std::ptrdiff_t>(end - begin, 64)));
            char* stop = nullptr;
            double value = std::strtod(token.c_str(), &stop);
            // strtod also accepts "inf" and "nan" and returns infinity on overflow; the finite
            // test turns all of these away.
            if (stop == token.c_str() || !std::isfinite(value)) {
                result.mReason =
                    "value " + std::to_string(field + 1) + " " + Quote(token) + " is not a number";
                return result;
            }
            // Decimal fields are kept as floats, and a double beyond the float range has no float.
            if (std::fabs(value) > static_cast<double>(FLT_MAX)) {
                result.mReason =
                    "value " + std::to_string(field + 1) + " " +
                    Quote(std::string_view(token.c_str(), static_cast<size_t>(stop - token.c_str()))) +
                    " is beyond the decimal range";
                return result;
            }
            out[field] = value;
            pos += static_cast<size_t>(stop - token.c_str());
        }
        result.miCount = static_cast<int>(field) + 1;
        while (pos < line.size() && IsBlank(line[pos])) {
            ++pos;
        }
        // After the last field a comma is optional and anything behind it is ignored. Between
        // fields it is required: with the pattern "ii", "12.5,3" yields 12 and then fails on
        // ".5,3".
        if (pos < line.size() && line[pos] == ',') {
            ++pos;
        } else if (field + 1 < pattern.size()) {
            result.mReason = pos < line.size() ? "value " + std::to_string(field + 1) + " is followed by " +
                                                     Quote(line.substr(pos)) + " instead of a comma"
                                               : "only " + std::to_string(field + 1) + " of " +
                                                     std::to_string(pattern.size()) + " values";
            return result;
        }
    }
    return result;
}

std::vector<CDataLine::Line> CDataLine::SplitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t stop = text.find('\n', start);
        if (stop == std::string_view::npos) {
            stop = text.size();
        }
        // Blank lines are counted too, so the number matches the line's place in the text: with an
        // empty second line, the entries are numbered 1 and 3.
        ++number;
        std::string_view piece = text.substr(start, stop - start);
        if (!piece.empty() && piece.back() == '\r') {
            piece.remove_suffix(1);
        }
        bool blank = true;
        for (char c : piece) {
            blank = blank && IsBlank(c);
        }
        if (!blank) {
            lines.push_back(Line{number, piece});
        }
        if (stop == text.size()) {
            break;
        }
        start = stop + 1;
    }
    return lines;
}

} // namespace Verdania
