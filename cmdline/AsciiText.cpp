/*
 * Compares and reads text byte by byte for the command-line parser, without allocating or
 * throwing.
 */
#include "cmdline/AsciiText.h"

#include <limits>

namespace velmora {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

std::int64_t LeadingInteger(std::string_view text) noexcept {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Accumulate the magnitude as a negative number so that the 64-bit minimum
    // is reachable; saturate once it leaves the range.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    bool saturated = false;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        const std::int64_t digit = text[pos] - '0';
        // Further digits are still stepped over, but can no longer change the result.
        if (saturated) {
            continue;
        }
        // Tests before multiplying, because signed overflow is undefined. At -922337203685477580 a
        // digit 8 still fits and gives exactly the minimum, while a 9 saturates.
        if (value < (kMin + digit) / 10) {
            saturated = true;
            value = kMin;
            continue;
        }
        value = value * 10 - digit;
    }
    if (negative) {
        return value;
    }
    // The minimum has no positive counterpart, so negating it would overflow; +9223372036854775808
    // therefore gives the maximum, one less.
    if (value == kMin) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return -value;
}

}  // namespace velmora
