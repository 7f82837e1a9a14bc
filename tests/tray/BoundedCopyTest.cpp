/*
 * Checks that text cut to a byte limit for a fixed-size field never ends inside a UTF-8 character.
 * Utf8CutLength is tested alone for the number of bytes to keep, then CopyBounded for what it
 * leaves in the array: the cut text, zeros behind it, and a final zero even when the limit exceeds
 * the field.
 */
#include "tray/BoundedCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace velmora {
namespace {

const std::string kEAcute = "\xC3\xA9";          // 2 bytes
const std::string kEuro = "\xE2\x82\xAC";        // 3 bytes
const std::string kEmoji = "\xF0\x9F\x94\x94";   // 4 bytes

std::string As(std::size_t n) { return std::string(n, 'a'); }

// The limit counts bytes, not characters. With 126 letters and a 2-byte character, the character
// would fill bytes 127 and 128, so a limit of 127 keeps 126. Malformed bytes are cut at the limit
// itself, since stepping back over stray continuation bytes would lose text for nothing. A zero
// byte ends the text early.
TEST(Utf8CutLength, CutsOnlyBetweenWholeCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t maxBytes;
        std::size_t expected;
    };
    const Case cases[] = {
        {"short text whole", "Right click", 127, 11},
        {"exact fit", As(127), 127, 127},
        {"long ascii cut at limit", As(200), 127, 127},
        {"2-byte char straddles", As(126) + kEAcute + "b", 127, 126},
        {"2-byte char ends at limit", As(125) + kEAcute + "b", 127, 127},
        {"3-byte char, one byte inside", As(126) + kEuro, 127, 126},
        {"3-byte char, two bytes inside", As(125) + kEuro, 127, 125},
        {"3-byte char ends at limit", As(124) + kEuro + "b", 127, 127},
        {"4-byte char, three bytes inside", As(124) + kEmoji, 127, 124},
        {"4-byte char ends at limit", As(123) + kEmoji + "b", 127, 127},
        {"title straddle at 63", As(62) + kEuro, 63, 62},
        {"balloon straddle at 255", As(254) + kEAcute, 255, 254},
        {"stray continuation bytes cut at limit", "a\x80\x80\x80\x80\x80", 3, 3},
        {"whole char, then a stray continuation byte", kEAcute + "\x80\x80", 2, 2},
        {"invalid lead byte cut at limit", "ab\xFF\x80\x80", 3, 3},
        {"text ends at a zero byte", std::string("abc\0def", 7), 127, 3},
        {"empty", "", 127, 0},
        {"limit zero", "abc", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8CutLength(c.text, c.maxBytes), c.expected);
    }
}

TEST(CopyBounded, FillsTheRestWithZerosOverAnEarlierLongerText) {
    std::array<char, 16> field{};
    CopyBounded(field, "0123456789abc", 15);
    // The shorter text must wipe the longer one: without the zeros, "23456789abc" would remain in
    // the field after "xy".
    CopyBounded(field, "xy", 15);
    EXPECT_EQ(std::string(field.data()), "xy");
    EXPECT_TRUE(std::all_of(field.begin() + 2, field.end(), [](char c) { return c == '\0'; }));
}

TEST(CopyBounded, NeverWritesTheLastByteWhateverTheLimitSays) {
    std::array<char, 8> field{};
    // Filled with a visible character, so the closing zero can only come from CopyBounded and not
    // from the array's initial state.
    field.fill('#');
    CopyBounded(field, As(20), 100);
    EXPECT_EQ(std::string(field.data()), As(7));
    EXPECT_EQ(field.back(), '\0');
}

// Five letters and a 3-byte character make 8 bytes against a limit of 7, so the copy stops at 5
// although two more bytes would fit.
TEST(CopyBounded, LeavesOutAStraddlingCharacterWhole) {
    std::array<char, 8> field{};
    CopyBounded(field, "abcde" + kEuro, 7);
    EXPECT_EQ(std::string(field.data()), "abcde");
}

}  // namespace
}  // namespace velmora
