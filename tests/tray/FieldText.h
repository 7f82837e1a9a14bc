#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace velmora::test {

// The zero-terminated text a fixed-size field holds.
template <std::size_t N>
std::string FieldText(const std::array<char, N>& field) {
    std::string text;
    for (const char c : field) {
        if (c == '\0') break;
        text.push_back(c);
    }
    return text;
}

}  // namespace velmora::test
