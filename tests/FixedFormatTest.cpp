// Fixed-point texts: halves away from zero on the exact binary value
// (where printf rounds to even), carries into the whole part, the sign of
// numbers that round to zero, and texts wider than their field.
#include <gtest/gtest.h>

#include "platform/FixedFormat.h"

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

}  // namespace
