#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "core/Utf8Cut.h"

namespace velmora {

// Copies at most maxBytes bytes of text into field, cut by Utf8CutLength, and
// fills the rest of the field with zero bytes. Never writes the field's last
// byte with anything but zero, whatever maxBytes says, so the field always
// holds a terminated string.
void CopyBounded(std::span<char> field, std::string_view text, std::size_t maxBytes);

}  // namespace velmora
