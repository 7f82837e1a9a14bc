#include "core/Utf8Cut.h"

namespace velmora {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// The byte count of the sequence a lead byte starts; 0 for a byte that starts none.
std::size_t SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte < 0x80U) return 1;
    if (byte >= 0xC2U && byte <= 0xDFU) return 2;
    if (byte >= 0xE0U && byte <= 0xEFU) return 3;
    if (byte >= 0xF0U && byte <= 0xF4U) return 4;
    return 0;
}

}  // namespace

std::size_t Utf8CutLength(std::string_view text, std::size_t maxBytes) {
    text = text.substr(0, text.find('\0'));
    if (text.size() <= maxBytes) {
        return text.size();
    }
    // text[maxBytes] is the first byte that does not fit. When it continues a
    // sequence that began before the limit, that whole sequence is left out.
    std::size_t start = maxBytes;
    while (start > 0 && maxBytes - start < 3 && IsContinuationByte(text[start])) {
        --start;
    }
    if (start == maxBytes) {
        return maxBytes;
    }
    const std::size_t length = SequenceLength(text[start]);
    // The bytes from start + 1 up to the limit all continue that sequence.
    if (length > 1 && start + length > maxBytes) {
        return start;
    }
    return maxBytes;
}

}  // namespace velmora
