// Floating-point text through the C library: the fewest digits that read back exactly.
#include "hosts/web/compat/StdCompat.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace webcompat {

namespace {

// Converts floating-point numbers to text and back with the C library, picking the float or double
// routine by the size of T. shortest() prints with a growing number of digits until the text reads
// back equal, and parse() works on a terminated copy because strtod needs one.
template <typename T> std::to_chars_result shortest(char* first, char* last, T value, int maxDigits) {
    char buffer[64];
    int length = 0;
    if (std::isnan(value)) {
        length = std::snprintf(buffer, sizeof buffer, "%s", std::signbit(value) ? "-nan" : "nan");
    } else if (std::isinf(value)) {
        length = std::snprintf(buffer, sizeof buffer, "%s", value < 0 ? "-inf" : "inf");
    } else {
        // 0.1 stops at one digit, while one third as a double needs 16. The callers' limits of 9
        // for float and 17 for double are enough for any finite value.
        for (int digits = 1; digits <= maxDigits; ++digits) {
            length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
            T back = 0;
            if constexpr (sizeof(T) == sizeof(float)) {
                back = std::strtof(buffer, nullptr);
            } else {
                back = std::strtod(buffer, nullptr);
            }
            if (back == value) {
                break;
            }
        }
    }
    // The length is checked before copying, so a short range stays unwritten. No terminator is
    // added.
    if (length < 0 || length > last - first) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, buffer, static_cast<size_t>(length));
    return {first + length, std::errc()};
}

template <typename T> std::from_chars_result parse(const char* first, const char* last, T& value) {
    // strtod skips spaces, takes '+' and hexadecimal; from_chars does none of that.
    if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '\r' ||
        *first == '+') {
        return {first, std::errc::invalid_argument};
    }
    std::string text(first, static_cast<size_t>(last - first));
    // Cutting at the x makes "0x10" read as 0 and stop at the x, instead of as sixteen.
    if (const size_t x = text.find_first_of("xX"); x != std::string::npos) {
        text.resize(x);
    }
    char* end = nullptr;
    // strtod sets errno only on trouble, so an old ERANGE would otherwise be taken for this
    // call's.
    errno = 0;
    T parsed = 0;
    if constexpr (sizeof(T) == sizeof(float)) {
        parsed = std::strtof(text.c_str(), &end);
    } else {
        parsed = std::strtod(text.c_str(), &end);
    }
    if (end == text.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    // The end found in the copy is carried over to the caller's range as an offset.
    const char* stop = first + (end - text.c_str());
    // Some libraries also report ERANGE for tiny values that are still representable; those are
    // accepted. Written "inf" sets no error and passes.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) {
        return {stop, std::errc::result_out_of_range};
    }
    value = parsed;
    return {stop, std::errc()};
}

} // namespace

std::to_chars_result toChars(char* first, char* last, double value) {
    return shortest(first, last, value, 17);
}

std::to_chars_result toChars(char* first, char* last, float value) {
    return shortest(first, last, value, 9);
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return parse(first, last, value);
}

std::from_chars_result fromChars(const char* first, const char* last, float& value) {
    return parse(first, last, value);
}

} // namespace webcompat
