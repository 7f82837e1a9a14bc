/*
 * Copies text into fixed-size char fields and pads with zeros, so that no bytes of an earlier,
 * longer text remain.
 */
#include "tray/BoundedCopy.h"

#include <algorithm>

namespace velmora {

void CopyBounded(std::span<char> field, std::string_view text, std::size_t maxBytes) {
    if (field.empty()) {
        return;
    }
    const std::size_t length = Utf8CutLength(text, std::min(maxBytes, field.size() - 1));
    const auto copied = std::copy_n(text.begin(), length, field.begin());
    std::fill(copied, field.end(), '\0');
}

}  // namespace velmora
