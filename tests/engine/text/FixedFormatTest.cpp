// Fixed-point texts: halves away from zero on the exact binary value
// (where printf rounds to even), carries into the whole part, the sign of
// numbers that round to zero, and texts wider than their field.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/text/FixedFormat.h"

namespace {

struct FormatCase {
    double value;
    int width;
    int decimals;
    const char* expected;
};

const FormatCase kFormatCases[] = {
    // exact binary halves (odd multiples of 1/64 at five decimals)
    {0.015625, 10, 5, "   0.01563"},
    {-0.015625, 10, 5, "  -0.01563"},
    {0.078125, 10, 5, "   0.07813"},
    {2.5, 10, 0, "         3"},
    {-2.5, 10, 0, "        -3"},
    {0.125, 10, 2, "      0.13"},
    // just below a half stays down
    {0.0156249, 10, 5, "   0.01562"},
    // carries run into the whole part (9.999995 is stored a little above)
    {9.999995, 10, 5, "  10.00000"},
    {-9.999995, 10, 5, " -10.00000"},
    {99999.999996, 10, 5, "100000.00000"},
    // below one in size: one integer digit; rounding to zero keeps the sign
    {0.5, 10, 5, "   0.50000"},
    {-0.000001, 10, 5, "  -0.00000"},
    {0.0, 10, 5, "   0.00000"},
    // wider than the field: written whole
    {-1234.56789, 10, 5, "-1234.56789"},
    {12345.678901, 10, 5, "12345.67890"},
    {1e20, 10, 5, "100000000000000000000.00000"},
    {651.409, 0, 3, "651.409"},
};

TEST(FormatFixed, Cases)
{
    for (const auto& c : kFormatCases)
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.expected) << c.value;
}

// The quick path must give FormatFixed's digits for every value: near and
// on the binary halves, at the edge of its range, and across the degrees
// of every latitude and longitude.
TEST(AppendFixed, SameDigitsAsFormatFixed)
{
    const auto check = [](double value, int decimals) {
        std::string out = "x";
        AppendFixed(out, value, decimals);
        std::string expected = FormatFixed(value, 0, decimals);
        EXPECT_EQ(out, "x" + expected) << value << " to " << decimals;
    };
    for (const auto& c : kFormatCases) check(c.value, c.decimals);
    for (double value : {0.000005, -0.000005, 1.000005, 52.657565, 21474.83647, 21474.836475, 21474.83648, -0.0,
                         1e300, std::nan(""), std::nextafter(0.015625, 1.0), std::nextafter(0.015625, 0.0)})
        check(value, 5);
    check(0.5, 0);
    check(1234567.5, 3);

    std::mt19937_64 random(10);
    std::uniform_real_distribution<double> degrees(-180, 180);
    for (int i = 0; i < 200000; ++i) check(degrees(random), 5);
    // Five-decimal halves themselves, which the quick path hands on.
    for (int i = 0; i < 2000; ++i) check((std::floor(degrees(random) * 1e5) + 0.5) / 1e5, 5);
}

}  // namespace
