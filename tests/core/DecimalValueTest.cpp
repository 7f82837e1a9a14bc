/*
 * Pins a lenient conversion of text to a 32-bit number: bad input gives 0 or the digits read so
 * far, not an error.
 */
#include "core/DecimalValue.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(DecimalValue, ConvertsLeniently) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"15", 15}, {" 7min", 7}, {"", 0}, {"abc", 0}, {"-5", -5}, {"+12", 12},
        {"\t\n\v\f\r 9", 9}, {"- 5", 0}, {"--5", 0}, {"007", 7}, {"5.9", 5}, {"1 0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(DecimalValue(c.text), c.value);
    }
}

TEST(DecimalValue, WrapsAroundIn32BitsWithoutFailing) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Results are taken modulo 2^32: 4294967301 is 2^32 + 5 and gives 5, and 2147483648 lands on
    // the lowest negative value.
    const Case cases[] = {
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", INT32_MIN},
        {"4294967296", 0},
        {"4294967301", 5},
        {"99999999999999999999", 1661992959},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecimalValue(c.text), c.value);
    }
}

TEST(DecimalValue, StopsAtEmbeddedNul) {
    // The length of 5 puts the NUL inside the view. The literal is split because \034 would be
    // read as one octal escape.
    EXPECT_EQ(DecimalValue(std::string_view("12\0" "34", 5)), 12);
}

}  // namespace
}  // namespace velmora
