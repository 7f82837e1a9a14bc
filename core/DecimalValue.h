#pragma once
#include <cstdint>
#include <string_view>

namespace velmora {

// The lenient decimal conversion of a setting text: leading white space skipped,
// one optional sign, digits up to the first non-digit, 32-bit two's-complement
// arithmetic that wraps around. No digits give 0; it never fails.
std::int32_t DecimalValue(std::string_view text) noexcept;

// Wrapping 32-bit arithmetic without undefined behaviour.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace velmora
