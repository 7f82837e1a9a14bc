#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace velmora {

// The length of the longest leading part of text that has at most maxBytes bytes
// and does not end inside a UTF-8 sequence. The text counts up to its first zero
// byte. Bytes that do not form valid UTF-8 are counted one by one.
std::size_t Utf8CutLength(std::string_view text, std::size_t maxBytes);

// Copies at most maxBytes bytes of text into field, cut by Utf8CutLength, and
// fills the rest of the field with zero bytes. Never writes the field's last
// byte with anything but zero, whatever maxBytes says, so the field always
// holds a terminated string.
void CopyBounded(std::span<char> field, std::string_view text, std::size_t maxBytes);

}  // namespace velmora
