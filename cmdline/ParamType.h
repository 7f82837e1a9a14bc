#pragma once
#include <cstdint>

namespace velmora {

// Value type codes of a declared command-line parameter. Any other code is
// stored as given and makes every value fail the type test.
inline constexpr std::int32_t PT_ANY = 0;      // every value
inline constexpr std::int32_t PT_INTEGER = 1;  // "0", or a leading integer that is not zero
inline constexpr std::int32_t PT_BOOLEAN = 2;  // yes/no/true/false (any case), 1 or 0
inline constexpr std::int32_t PT_TEXT = 3;     // every value

}  // namespace velmora
