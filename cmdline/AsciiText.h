#pragma once
#include <cstdint>
#include <string_view>

namespace velmora {

// Byte-string helpers of the command-line parser. They never depend on the
// locale and are safe for every byte value, including bytes above 127.

// A-Z become a-z; every other byte is returned unchanged.
constexpr char AsciiLower(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equality ignoring the case of ASCII letters only.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept;

// The leading integer of a text: white space (space, \t \n \v \f \r) skipped,
// one optional sign, decimal digits up to the first non-digit; no digits give 0.
// A digit string beyond the 64-bit range saturates at the nearest limit instead
// of wrapping, so the result is zero exactly when every digit read is zero: a
// wrapped value such as 18446744073709551616 would otherwise read as 0.
std::int64_t LeadingInteger(std::string_view text) noexcept;

}  // namespace velmora
