// Degrees as every writer of them prints them: seven decimals, halves
// away from zero on the exact binary value. Before they shared one
// formatter, the files, --inverse and the stream used FormatFixed's
// digits and a GIS point's report printf's "%.7f"; the two agree on every
// value but an exact binary half at the eighth decimal (printf rounds it
// to even) and -0.0 (printf keeps its sign).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "engine/text/DegreeText.h"
#include "engine/text/FixedFormat.h"
#include "engine/text/TextRoutines.h"

namespace {

std::string Printf(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.7f", value);
    return text;
}

// What --inverse printed before: a field of ten, its blanks trimmed.
std::string FieldTrimmed(double value)
{
    return std::string(TrimLeadingSpaces(FormatFixed(value, 10, DegreeDecimals)));
}

}  // namespace

TEST(DegreeText, TrickyValues)
{
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {52.6575678, "52.6575678"},
        {-9.04656254, "-9.0465625"},
        // exact binary halves at the eighth decimal: k + m/256, m odd
        {51.00390625, "51.0039063"},
        {-51.00390625, "-51.0039063"},
        {0.00390625, "0.0039063"},
        // a carry through every decimal into the degrees
        {89.99999995, "90.0000000"},
        {-179.99999999, "-180.0000000"},
        // rounding to zero keeps the sign of a negative, not of -0.0
        {-0.00000001, "-0.0000000"},
        {-0.0, "0.0000000"},
        {0.0, "0.0000000"},
        // beyond the quick digits: far out of range, or not a number
        {361.0, "361.0000000"},
        {1e20, "100000000000000000000.0000000"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DegreesText(c.value), c.expected) << c.value;
        EXPECT_EQ(DegreesText(c.value), FieldTrimmed(c.value)) << c.value;
        std::string appended = "x";
        AppendDegrees(appended, c.value);
        EXPECT_EQ(appended, std::string("x") + c.expected);
    }
    EXPECT_EQ(Printf(51.00390625), "51.0039062");
    EXPECT_EQ(Printf(-0.0), "-0.0000000");
}

// Over latitudes and longitudes of every size, and values a hair from a
// rounding half, the one formatter gives --inverse's old digits always,
// and printf's wherever the value is no exact half.
TEST(DegreeText, SameDigitsAsBeforeOnEveryOtherValue)
{
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> degrees(-180.0, 180.0);
    std::uniform_int_distribution<long long> units(-1800000000LL, 1800000000LL);
    for (int i = 0; i < 200000; ++i) {
        const double any = degrees(random);
        // The double nearest a half of the last decimal: just above or below it.
        const double nearHalf = (static_cast<double>(units(random)) + 0.5) / 1e7;
        for (const double value : {any, nearHalf, std::nextafter(nearHalf, 0.0), std::nextafter(nearHalf, 1e9)}) {
            ASSERT_EQ(DegreesText(value), FieldTrimmed(value)) << value;
            // An exact half at the eighth decimal is an odd number of 256ths.
            const double in256ths = value * 256;
            const bool exactHalf = in256ths == std::floor(in256ths) && std::fmod(in256ths, 2) != 0;
            if (!exactHalf) {
                ASSERT_EQ(DegreesText(value), Printf(value)) << value;
            }
        }
    }
}
