#pragma once
#include <cstddef>
#include <string_view>

namespace velmora {

// The length of the longest leading part of text that has at most maxBytes bytes
// and does not end inside a UTF-8 sequence. The text counts up to its first zero
// byte. Bytes that do not form valid UTF-8 are counted one by one.
std::size_t Utf8CutLength(std::string_view text, std::size_t maxBytes);

}  // namespace velmora
