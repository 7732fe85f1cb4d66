// What the browser build's C++ library lacks of C++20, supplied there: shortest round-trip text for
// floating-point numbers and reading it back, with std::to_chars and std::from_chars semantics (no
// leading space or '+', "C" locale; the library has the integer forms only), and std::bit_cast.
#pragma once

#include <bit>
#include <charconv>
#include <system_error>
#include <type_traits>

namespace webcompat {

/// Writes the shortest text that reads back as exactly `value`; errc::value_too_large when it does
/// not fit in [first, last).
std::to_chars_result toChars(char* first, char* last, double value);
/// The same for a float: the shortest text that reads back as the same float.
std::to_chars_result toChars(char* first, char* last, float value);
/// Reads a decimal number (with optional exponent, "inf", "nan") from the start of [first, last);
/// errc::invalid_argument when none is there, errc::result_out_of_range when it does not fit, and
/// `value` untouched in both cases.
std::from_chars_result fromChars(const char* first, const char* last, double& value);
/// The float form of fromChars.
std::from_chars_result fromChars(const char* first, const char* last, float& value);

} // namespace webcompat

#ifdef __EMSCRIPTEN__
namespace std {
inline to_chars_result to_chars(char* first, char* last, double value) {
    return webcompat::toChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return webcompat::toChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return webcompat::fromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return webcompat::fromChars(first, last, value);
}
#ifndef __cpp_lib_bit_cast
template <typename To, typename From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif
} // namespace std
#endif
