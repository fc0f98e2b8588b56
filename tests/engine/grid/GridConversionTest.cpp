// Latitude+longitude to grid reference: the worked example of every grid
// system, the intermediate values of the Britain example, truncation and
// saturation into whole metres, and grid system codes outside 1..8.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "engine/grid/TransverseMercator.h"
#include "engine/text/ParseAngle.h"
#include "support/ConvertGrid.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct ForwardCase {
    GridSystem system;
    const char* latitude;
    const char* longitude;
    std::int32_t meridian;
    std::int32_t easting;
    std::int32_t northing;
};

const ForwardCase kForwardCases[] = {
    {1, "52:39:27.2531", "1:43:4.5177", 0, 651409, 313177},
    {2, "53:21:00", "6:15:00W", 0, 316521, 234735},
    {3, "45:00:00", "2:00:00", 3, 421181, 4983529},
    {4, "33:52:00S", "151:12:00", 153, 333504, -3748830},
    {5, "59:20:00", "18:03:00", 0, 1627564, 6581260},
    {6, "45:28:00", "9:11:00", 0, 1514332, 5034904},
    {7, "41:54:00", "12:30:00", 0, 2312615, 4641778},
    {8, "60:10:00", "24:56:00", 0, 385267, 6674593},
    // true origins
    {1, "49", "-2", 0, 400000, -100000},
    {3, "0", "3", 3, 500000, 0},
    // truncation toward zero on a negative easting (E = -34180.7165)
    {2, "55.047508", "-11.664957", 0, -34180, 428380},
    // the same longitude written three ways
    {2, "53:21:00", "-6:15", 0, 316521, 234735},
    {2, "53:21:00", "W6:15", 0, 316521, 234735},
    // a rejected latitude is converted as 361 degrees
    {1, "1.2.3", "-2", 0, 400000, 34572012},
};

GridRef Forward(GridSystem system, std::int32_t meridian, const std::string& latitude, const std::string& longitude)
{
    GridRef ref{123, 456};
    Text80 lat(latitude), lon(longitude);
    ConvertGrid(ref, lat, lon, system, meridian, 0);
    EXPECT_EQ(lat, latitude);
    EXPECT_EQ(lon, longitude);
    return ref;
}

TEST(ConvertGridForward, WorkedExamples)
{
    for (const auto& c : kForwardCases) {
        EXPECT_EQ(Forward(c.system, c.meridian, c.latitude, c.longitude), (GridRef{c.easting, c.northing}))
            << "grid " << int(c.system) << " " << c.latitude << " " << c.longitude;
    }
}

TEST(ConvertGridForward, CentralMeridianMattersOnlyForUtm)
{
    for (const auto& c : kForwardCases) {
        const GridRef expected{c.easting, c.northing};
        const bool utm = c.system == 3 || c.system == 4;
        for (const std::int32_t meridian : {-177, 0, 57}) {
            if (meridian == c.meridian) continue;
            const GridRef got = Forward(c.system, meridian, c.latitude, c.longitude);
            if (utm)
                EXPECT_NE(got, expected) << "grid " << int(c.system) << " meridian " << meridian;
            else
                EXPECT_EQ(got, expected) << "grid " << int(c.system) << " meridian " << meridian;
        }
    }
}

// Each value as published, to the decimals given there.
struct Intermediate {
    const char* name;
    double got;
    double expected;
    int decimals;
};

TEST(ConvertGridForward, BritainIntermediateValues)
{
    const TransverseMercator britain = GridProjection(*FindGridSystem(1), 0);
    const ProjectionConstants& c = britain.Constants();
    const ForwardTerms t = britain.ForwardSeries(ParseAngle("52:39:27.2531"), ParseAngle("1:43:4.5177"));
    const Intermediate intermediates[] = {
        {"aF0", c.aF0, 6375020.4810, 4},
        {"bF0", c.bF0, 6353722.4905, 4},
        {"n", c.n, 0.0016732203, 10},
        {"e2", c.e2, 0.0066705398, 10},
        {"P", t.P, 0.0648899730, 10},
        {"nu", t.nu, 6388502.3333, 4},
        {"rho", t.rho, 6372756.4399, 4},
        {"eta2", t.eta2, 0.0024708136, 10},
        {"M", t.M, 406688.2960, 4},
        {"I", t.I, 306688.2960, 4},
        {"II", t.II, 1540407.9092, 4},
        {"III", t.III, 156068.7542, 4},
        {"IIIA", t.IIIA, -20671.1230, 4},
        {"IV", t.IV, 3875120.5749, 4},
        {"V", t.V, -170000.7821, 4},
        {"VI", t.VI, -101344.7043, 4},
        {"E", t.E, 651409.9029, 4},
        {"N", t.N, 313177.2703, 4},
    };
    for (const auto& v : intermediates) {
        EXPECT_NEAR(v.got, v.expected, 0.5 * std::pow(10.0, -v.decimals)) << v.name;
    }
}

TEST(TruncateToMetres, TowardZeroAndSaturating)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double metres;
        std::int32_t expected;
    } cases[] = {
        {651409.9029, 651409},
        {-34180.7165, -34180},
        {-0.999, 0},
        {2147483647.99, kMax},
        {2147483648.0, kMax},
        {-2147483648.99, kMin},
        {-2147483649.0, kMin},
        {1e300, kMax},
        {-1e300, kMin},
        {inf, kMax},
        {-inf, kMin},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TruncateToMetres(c.metres), c.expected) << c.metres;
}

// A run of 79 digits is a number near 1e78 degrees. In latitude the
// meridional arc alone overflows the northing; in longitude P⁵ is infinite,
// so the easting is infinite (VI < 0 at 50°) and the northing is
// infinity minus infinity (III > 0, IIIA < 0), which is NaN.
TEST(ConvertGridForward, HugeAnglesSaturate)
{
    const std::string digits(79, '1');
    EXPECT_EQ(Forward(1, 0, digits, "1").Northing, kMax);
    EXPECT_EQ(Forward(1, 0, "50", digits), (GridRef{kMin, 0}));
}

TEST(ConvertGrid, UnknownGridSystemChangesNothingElse)
{
    for (const GridSystem system : {GridSystem{0}, GridSystem{9}, GridSystem{255}}) {
        EXPECT_EQ(Forward(system, 3, "52:39:27.2531", "1:43:4.5177"), GridRef{}) << int(system);

        const GridRef ref{651410, 313177};
        GridRef copy = ref;
        Text80 lat("old latitude"), lon("old longitude");
        ConvertGrid(copy, lat, lon, system, 3, 1);
        EXPECT_EQ(copy, ref) << int(system);
        EXPECT_EQ(lat, "") << int(system);
        EXPECT_EQ(lon, "") << int(system);
    }
}

}  // namespace

// The quicker forward conversion for truncation gives Forward's whole
// metres, above all where a northing lies just either side of one: points
// whose exact northing is within a few nanometres of a whole metre are
// found by bisection on the latitude, on every grid.
namespace {

// The i-th of a row of places whose northing lies on a whole metre: the
// two latitudes either side of it, found by bisection on the exact series.
struct WholeMetreCrossing {
    double longitude, target, low, high;
};

WholeMetreCrossing NorthingAtAWholeMetre(const TransverseMercator& projection, const GridSystemParams& grid, int i)
{
    const double longitude = grid.lambda0 - 3.3 + i * 0.0165;
    const double target = std::floor(projection.Forward(grid.phi0 + 4 + i * 0.1, longitude).northing);
    double low = grid.phi0 - 60, high = grid.phi0 + 60;
    for (int step = 0; step < 80 && high - low > 1e-15; ++step) {
        const double middle = (low + high) / 2;
        (projection.Forward(middle, longitude).northing < target ? low : high) = middle;
    }
    return {longitude, target, low, high};
}

// The same for the easting, along a parallel: the longitudes either side
// of a whole metre, held in the latitude field of the result.
WholeMetreCrossing EastingAtAWholeMetre(const TransverseMercator& projection, const GridSystemParams& grid, int i)
{
    const double latitude = grid.phi0 - 20 + i * 0.1;
    const double target = std::floor(projection.Forward(latitude, grid.lambda0 - 3.3 + i * 0.0165).easting);
    double low = grid.lambda0 - 10, high = grid.lambda0 + 10;
    for (int step = 0; step < 80 && high - low > 1e-15; ++step) {
        const double middle = (low + high) / 2;
        (projection.Forward(latitude, middle).easting < target ? low : high) = middle;
    }
    return {latitude, target, low, high};
}

}  // namespace

TEST(ConvertGridForward, QuickerForwardKeepsEveryWholeMetre)
{
    int near = 0;
    for (const GridSystemParams& grid : GridSystems()) {
        const TransverseMercator projection = GridProjection(grid, 0);
        for (int i = 0; i < 400; ++i) {
            const auto [longitude, target, low, high] = NorthingAtAWholeMetre(projection, grid, i);
            for (const double latitude : {low, high, std::nextafter(low, -90.0), std::nextafter(high, 90.0)}) {
                const GridMetres exact = projection.Forward(latitude, longitude);
                const GridMetres quick = projection.ForwardToTruncate(latitude, longitude);
                near += std::fabs(exact.northing - target) < 1e-8;
                EXPECT_EQ(TruncateToMetres(quick.easting), TruncateToMetres(exact.easting));
                EXPECT_EQ(TruncateToMetres(quick.northing), TruncateToMetres(exact.northing))
                    << grid.name << " " << latitude << " " << longitude;
                EXPECT_NEAR(quick.northing, exact.northing, 1e-7);
            }
        }
    }
    EXPECT_GT(near, 1000);  // the cases that matter were met
}

// A block of points truncates every point to Forward's whole metres,
// and lands within a micrometre of its metres, whatever the point's place
// in the block and the block's length: the points the quick ways must
// leave to the exact one (a northing or an easting at a whole metre),
// those taken modulo a turn, those beyond where the vector sine and
// cosine are used, and no places at all (NaN, an unread angle, a pole
// and beyond), which come out as Forward's very bits.
TEST(ConvertGridForward, ABlockKeepsEveryPointsWholeMetres)
{
    const auto sameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const GridSystemParams& grid : GridSystems()) {
        const TransverseMercator projection = GridProjection(grid, 0);
        std::vector<double> latitudes, longitudes;
        const auto add = [&](double latitude, double longitude) {
            latitudes.push_back(latitude);
            longitudes.push_back(longitude);
        };
        for (int i = 0; i < 300; ++i) add(grid.phi0 - 30 + i * 0.2003, grid.lambda0 - 3.5 + i * 0.0233);
        // Coordinates within nanometres of a whole metre, by bisection:
        // where the block must also work the point out again the exact way.
        for (int i = 0; i < 400; ++i) {
            const auto [longitude, target, low, high] = NorthingAtAWholeMetre(projection, grid, i);
            add(low, longitude);
            add(high, longitude);
            const auto [latitude, eastTarget, west, east] = EastingAtAWholeMetre(projection, grid, i);
            add(latitude, west);
            add(latitude, east);
        }
        for (const double latitude : {84.9, 85.1, 89.9, -89.9}) add(latitude, grid.lambda0 + 0.3);
        for (const double longitude : {grid.lambda0 + 28.0, grid.lambda0 - 29.0, grid.lambda0 + 90.0})
            add(grid.phi0, longitude);
        for (const double longitude : {grid.lambda0 + 179.5, grid.lambda0 - 181.0, 180.0, -180.0, 181.0, 1e300})
            add(grid.phi0, longitude);
        for (const double latitude : {90.0, -90.0, 91.0, 361.0, nan, 1e300}) add(latitude, grid.lambda0 + 1);
        add(361.0, 361.0);
        add(grid.phi0, nan);

        for (const std::size_t length : {latitudes.size(), std::size_t{1}, std::size_t{3}, std::size_t{257}}) {
            std::vector<double> eastings(length), northings(length);
            projection.ForwardToTruncate(latitudes.data(), longitudes.data(), eastings.data(), northings.data(),
                                         length);
            for (std::size_t k = 0; k < length; ++k) {
                const GridMetres exact = projection.Forward(latitudes[k], longitudes[k]);
                const auto close = [&](double got, double wanted) {
                    return std::fabs(got - wanted) < 1e-6 || sameBits(got, wanted);
                };
                EXPECT_TRUE(close(eastings[k], exact.easting) && close(northings[k], exact.northing))
                    << grid.name << " " << latitudes[k] << " " << longitudes[k] << " in a block of " << length;
                EXPECT_EQ(TruncateToMetres(eastings[k]), TruncateToMetres(exact.easting));
                EXPECT_EQ(TruncateToMetres(northings[k]), TruncateToMetres(exact.northing))
                    << grid.name << " " << latitudes[k] << " " << longitudes[k] << " in a block of " << length;
            }
        }
    }
}
