// Coordinates in whole metres written as kilometres with three decimals.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/bdy/CoordinateText.h"

namespace {

TEST(CoordinateText, KilometresWithThreeExactDecimals)
{
    const struct {
        std::int64_t metres;
        const char* text;
    } cases[] = {
        {0, "0.000"},
        {7, "0.007"},
        {-7, "-0.007"},
        {999, "0.999"},
        {1000, "1.000"},
        {-999, "-0.999"},
        {-1500, "-1.500"},
        {530123, "530.123"},
        {-5527063, "-5527.063"},
        // sums of a 32-bit coordinate and a 32-bit shift
        {4294967294, "4294967.294"},
        {-4294967296, "-4294967.296"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775.807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775.808"},
    };
    for (const auto& c : cases) EXPECT_EQ(CoordinateText(c.metres), c.text) << c.metres << " m";
}

}  // namespace
