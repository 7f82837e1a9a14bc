#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "tray/NotifyIconData.h"

namespace velmora::test {

// The zero-terminated text a fixed-size field holds, as a string to compare.
template <std::size_t N>
std::string FieldText(const std::array<char, N>& field) {
    return std::string(velmora::FieldText(field));
}

}  // namespace velmora::test
