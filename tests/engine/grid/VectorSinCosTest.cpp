// The vector sine and cosine stay as close to the scalar ones as the
// forward block's whole-metre guard assumes: within 8 units in the last
// place, over every latitude, on every processor that takes them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/grid/TransverseMercator.h"
#include "engine/grid/VectorSinCos.h"

namespace {

double UnitsApart(double got, double wanted)
{
    const double unit = std::nextafter(std::fabs(wanted), INFINITY) - std::fabs(wanted);
    return std::fabs(got - wanted) / unit;
}

TEST(VectorSinCos, WithinEightUnitsInTheLastPlaceOfTheScalarFunctions)
{
    // Latitudes a little beyond the poles, on a step that is no round number.
    std::vector<double> angles;
    for (double degrees = -91; degrees <= 91; degrees += 0.000731) angles.push_back(DegToRad * degrees);
    angles.push_back(0.0);
    angles.push_back(-0.0);
    angles.push_back(1e-300);
    angles.resize(angles.size() / 4 * 4);

    std::vector<double> sines(angles.size()), cosines(angles.size());
    const std::size_t done = VectorSinCos(angles.data(), sines.data(), cosines.data(), angles.size());
    if (done == 0) GTEST_SKIP() << "no vector functions on this processor";
    ASSERT_EQ(done, angles.size());

    double worstSine = 0, worstCosine = 0;
    for (std::size_t i = 0; i < done; ++i) {
        worstSine = std::max(worstSine, UnitsApart(sines[i], std::sin(angles[i])));
        worstCosine = std::max(worstCosine, UnitsApart(cosines[i], std::cos(angles[i])));
    }
    EXPECT_LE(worstSine, 8);
    EXPECT_LE(worstCosine, 8);
}

// Four at a time: what is left of a count that is no multiple of four is
// the caller's.
TEST(VectorSinCos, LeavesTheLastFewToTheCaller)
{
    const double angles[7] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
    double sines[7] = {}, cosines[7] = {};
    const std::size_t done = VectorSinCos(angles, sines, cosines, 7);
    if (done == 0) GTEST_SKIP() << "no vector functions on this processor";
    EXPECT_EQ(done, 4u);
    for (std::size_t i = done; i < 7; ++i) EXPECT_EQ(sines[i], 0.0);
}

}  // namespace
