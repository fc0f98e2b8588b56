// The grid conversion against an independent Transverse Mercator:
// GeographicLib's (Krüger's series to sixth order, accurate to nanometres
// near the central meridian). Random points, drawn with a fixed seed inside
// each grid system's area and within 3 degrees of its central meridian,
// must agree to a centimetre before truncation, and must come back through
// the inverse to a ten-thousandth of a degree once truncated to metres.
#include <gtest/gtest.h>

#include <GeographicLib/TransverseMercator.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "engine/grid/TruncateToMetres.h"

namespace {

// Latitude span of the area; longitude span relative to the central
// meridian, already cut to 3 degrees either side. The UTM rows take a
// random zone's meridian for every point.
struct Area {
    GridSystem system;
    double south, north, west, east;
};

const Area kAreas[] = {
    {1, 49.8, 60.9, -3.0, 3.0},
    {2, 51.3, 55.5, -2.7, 2.7},
    {3, -80.0, 84.0, -3.0, 3.0},
    {4, -80.0, 84.0, -3.0, 3.0},
    {5, 55.2, 69.1, -3.0, 3.0},
    {6, 36.6, 47.1, -2.4, 3.0},
    {7, 36.6, 47.1, -3.0, 3.0},
    {8, 59.7, 70.1, -3.0, 3.0},
};

constexpr int kPointsPerArea = 2000;

struct Sample {
    std::int32_t meridian;  // the central meridian argument (UTM only)
    double centralMeridian, latitude, longitude;
};

class PointSource {
public:
    explicit PointSource(const Area& area) : area_(area), row_(*FindGridSystem(area.system)) {}

    Sample Next()
    {
        Sample s{};
        if (row_.utm) s.meridian = -177 + 6 * std::uniform_int_distribution<int>(0, 59)(rng_);
        s.centralMeridian = row_.utm ? s.meridian : row_.lambda0;
        s.latitude = std::uniform_real_distribution<double>(area_.south, area_.north)(rng_);
        s.longitude = s.centralMeridian + std::uniform_real_distribution<double>(area_.west, area_.east)(rng_);
        return s;
    }

private:
    Area area_;
    const GridSystemParams& row_;
    std::mt19937_64 rng_{19300101};
};

struct Metres {
    double E, N;
};

// GeographicLib measures x from the central meridian and y from the
// equator; the grid measures from the false origin.
Metres ReferenceGrid(const GridSystemParams& row, const Sample& s)
{
    const GeographicLib::TransverseMercator tm(row.a, (row.a - row.b) / row.a, row.F0);
    double x, y, x0, y0;
    tm.Forward(s.centralMeridian, s.latitude, s.longitude, x, y);
    tm.Forward(s.centralMeridian, row.phi0, s.centralMeridian, x0, y0);
    return {x + row.E0, y - y0 + row.N0};
}

Metres OurGrid(const Area& area, const Sample& s)
{
    const GridMetres grid = GridProjection(*FindGridSystem(area.system), s.meridian).Forward(s.latitude, s.longitude);
    return {grid.easting, grid.northing};
}

struct Worst {
    double error = 0;
    std::string where;
};

// The largest error over the area's points, and where it occurred.
template <typename ErrorAt>
Worst WorstPoint(const Area& area, ErrorAt errorAt)
{
    PointSource source(area);
    Worst worst;
    for (int i = 0; i < kPointsPerArea; ++i) {
        const Sample s = source.Next();
        const double error = errorAt(s);
        if (error <= worst.error) continue;
        std::ostringstream where;
        where.precision(10);
        where << "grid " << int(area.system) << " meridian " << s.centralMeridian << " at " << s.latitude << ", "
              << s.longitude;
        worst = {error, where.str()};
    }
    return worst;
}

TEST(GeographicLibCrossCheck, ForwardAgreesToACentimetre)
{
    for (const auto& area : kAreas) {
        const auto& row = *FindGridSystem(area.system);
        const Worst worst = WorstPoint(area, [&](const Sample& s) {
            const Metres ours = OurGrid(area, s), reference = ReferenceGrid(row, s);
            return std::max(std::fabs(ours.E - reference.E), std::fabs(ours.N - reference.N));
        });
        EXPECT_LE(worst.error, 0.01) << worst.where;
    }
}

// Truncation costs up to a metre in each direction, which is most of the
// allowance in longitude near the pole; the two-term inverse series adds
// little this close to the central meridian.
TEST(GeographicLibCrossCheck, TruncatedRoundTripWithinATenThousandthDegree)
{
    for (const auto& area : kAreas) {
        const Worst worst = WorstPoint(area, [&](const Sample& s) {
            const Metres grid = OurGrid(area, s);
            const LatLon back = GridProjection(*FindGridSystem(area.system), s.meridian)
                                               .Inverse(TruncateToMetres(grid.E), TruncateToMetres(grid.N));
            return std::max(std::fabs(back.latitude - s.latitude), std::fabs(back.longitude - s.longitude));
        });
        EXPECT_LE(worst.error, 0.0001) << worst.where;
    }
}

}  // namespace
