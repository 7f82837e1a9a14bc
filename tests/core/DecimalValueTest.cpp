#include "core/DecimalValue.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct DecimalCase {
    const char* text;
    std::int32_t value;
};

class DecimalValueTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalValueTest, ConvertsLikeAtol) {
    EXPECT_EQ(DecimalValue(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, DecimalValueTest, ::testing::Values(
    DecimalCase{"15", 15}, DecimalCase{" 7min", 7}, DecimalCase{"", 0}, DecimalCase{"abc", 0},
    DecimalCase{"-5", -5}, DecimalCase{"+12", 12}, DecimalCase{"\t\n\v\f\r 9", 9},
    DecimalCase{"- 5", 0}, DecimalCase{"--5", 0}, DecimalCase{"007", 7}, DecimalCase{"5.9", 5},
    DecimalCase{"2147483647", 2147483647}, DecimalCase{"-2147483648", INT32_MIN},
    DecimalCase{"2147483648", INT32_MIN}, DecimalCase{"4294967296", 0},
    DecimalCase{"4294967301", 5}, DecimalCase{"99999999999999999999", -1530494977}));

}  // namespace
}  // namespace velmora
