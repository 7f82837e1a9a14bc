/*
 * Turns a setting's text into a number in one pass from left to right: white space, sign, digits.
 */
#include "core/DecimalValue.h"

namespace velmora {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
}  // namespace

std::int32_t DecimalValue(std::string_view text) noexcept {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = WrapAdd(WrapMul(value, 10), text[i] - '0');
    }
    // "-2147483648" has already wrapped to INT32_MIN here, and a plain negation of that would
    // overflow.
    return negative ? WrapSub(0, value) : value;
}

}  // namespace velmora
