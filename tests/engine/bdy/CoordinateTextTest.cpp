// Coordinates in whole metres written as kilometres with three decimals.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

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
        {9999999, "9999.999"},
        {10000000, "10000.000"},
        {99999999, "99999.999"},
        {100000000, "100000.000"},
        {-100000001, "-100000.001"},
        // sums of a 32-bit coordinate and a 32-bit shift
        {4294967294, "4294967.294"},
        {-4294967296, "-4294967.296"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775.807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775.808"},
    };
    for (const auto& c : cases) EXPECT_EQ(CoordinateText(c.metres), c.text) << c.metres << " m";
}

// Every decade's edges and a stride through the values, beside printf's
// digits, on both sides of the longest numbers the quick path writes.
TEST(CoordinateText, AgreesWithPrintfAcrossEveryLength)
{
    std::vector<std::int64_t> values;
    for (std::int64_t decade = 1; decade <= 1'000'000'000'000; decade *= 10)
        for (const std::int64_t near : {decade - 1, decade, decade + 1, decade + 999, 3 * decade + 7})
            values.insert(values.end(), {near, -near});
    for (std::int64_t metres = -3'000'000; metres <= 3'000'000; metres += 997) values.push_back(metres);
    for (const std::int64_t metres : values) {
        const auto magnitude = static_cast<unsigned long long>(metres < 0 ? -metres : metres);
        char expected[40];
        std::snprintf(expected, sizeof expected, "%s%llu.%03llu", metres < 0 ? "-" : "", magnitude / 1000,
                      magnitude % 1000);
        ASSERT_EQ(CoordinateText(metres), expected) << metres << " m";
    }
}

}  // namespace
