// Both directions of the grid conversion against GeographicLib's exact
// Transverse Mercator (Lee's elliptic-function form, exact to the
// nanometre at any distance from the central meridian), over each grid's
// whole area of use: real places at the edges of each area, then random
// points drawn with a fixed seed across all of it. Forward and inverse
// must be within 0.1 m; the inverse is measured where it lands, by taking
// it forward again exactly.
#include <gtest/gtest.h>

#include <GeographicLib/TransverseMercatorExact.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"

namespace {

constexpr double kBound = 0.1;  // metres

struct Place {
    const char* name;
    GridSystem system;
    double latitude, longitude;
    std::int32_t meridian;  // UTM only
};

// Coastal and border towns, capes and islands at the edges of each area,
// the UTM ones as far from their zone's meridian as the zone reaches.
const Place kPlaces[] = {
    {"St Kilda", 1, 57.81, -8.57, 0},
    {"Muckle Flugga", 1, 60.855, -0.885, 0},
    {"Lowestoft", 1, 52.48, 1.75, 0},
    {"St Mary's, Scilly", 1, 49.915, -6.31, 0},
    {"Barra", 1, 56.95, -7.49, 0},
    {"Great Blasket", 2, 52.10, -10.53, 0},
    {"Malin Head", 2, 55.38, -7.37, 0},
    {"Donaghadee", 2, 54.64, -5.54, 0},
    {"Mizen Head", 2, 51.45, -9.82, 0},
    {"Gibraltar", 3, 36.14, -5.35, -3},
    {"Longyearbyen", 3, 78.22, 15.63, 15},
    {"Sitia, Crete", 3, 35.21, 26.10, 27},
    {"Honningsvag", 3, 70.98, 25.97, 27},
    {"Quito", 4, -0.18, -78.47, -75},
    {"McMurdo", 4, -77.85, 166.67, 165},
    {"Ushuaia", 4, -54.80, -68.30, -69},
    {"Nome", 4, 64.50, -165.41, -165},
    {"Singapore", 4, 1.29, 103.85, 105},
    {"Haparanda", 5, 65.84, 24.14, 0},
    {"Treriksroset", 5, 69.06, 20.55, 0},
    {"Smygehuk", 5, 55.34, 13.36, 0},
    {"Stromstad", 5, 58.94, 11.17, 0},
    {"Faro, Gotland", 5, 57.92, 19.13, 0},
    {"Ventimiglia", 6, 43.79, 7.61, 0},
    {"Courmayeur", 6, 45.79, 6.97, 0},
    {"Capo Teulada", 6, 38.87, 8.64, 0},
    {"Lampedusa", 7, 35.50, 12.60, 0},
    {"Otranto", 7, 40.15, 18.49, 0},
    {"Santa Maria di Leuca", 7, 39.80, 18.36, 0},
    {"Tarvisio", 7, 46.50, 13.58, 0},
    {"Mariehamn", 8, 60.10, 19.94, 0},
    {"Kilpisjarvi", 8, 69.05, 20.79, 0},
    {"Nuorgam", 8, 70.08, 27.89, 0},
    {"Vartsila", 8, 62.18, 30.67, 0},
    {"Hanko", 8, 59.82, 22.97, 0},
};

struct Metres {
    double E, N;
};

// The exact projection on a grid's own ellipsoid, scale and origins.
class Exact {
public:
    Exact(const GridSystemParams& row, double centralMeridian)
        : row_(row), meridian_(centralMeridian), tm_(row.a, (row.a - row.b) / row.a, row.F0)
    {
        double x0, y0;
        tm_.Forward(meridian_, row.phi0, meridian_, x0, y0);
        northingAtOrigin_ = y0;
    }

    Metres Forward(double latitude, double longitude) const
    {
        double x, y;
        tm_.Forward(meridian_, latitude, longitude, x, y);
        return {x + row_.E0, y - northingAtOrigin_ + row_.N0};
    }

    LatLon Inverse(Metres grid) const
    {
        double latitude, longitude;
        tm_.Reverse(meridian_, grid.E - row_.E0, grid.N - row_.N0 + northingAtOrigin_, latitude, longitude);
        return {latitude, longitude};
    }

private:
    const GridSystemParams& row_;
    double meridian_;
    GeographicLib::TransverseMercatorExact tm_;
    double northingAtOrigin_ = 0;
};

struct Errors {
    double forward, inverse;  // metres
};

Errors ErrorsAt(GridSystem system, std::int32_t meridian, double latitude, double longitude)
{
    const GridSystemParams& row = *FindGridSystem(system);
    const Exact exact(row, row.utm ? meridian : row.lambda0);
    const TransverseMercator ours = GridProjection(row, meridian);

    const GridMetres forward = ours.Forward(latitude, longitude);
    const Metres reference = exact.Forward(latitude, longitude);
    const double forwardError = std::hypot(forward.easting - reference.E, forward.northing - reference.N);

    // Our inverse of the exact grid reference, taken back exactly: how far
    // from the place it landed.
    const LatLon back = ours.Inverse(reference.E, reference.N);
    const Metres landed = exact.Forward(back.latitude, back.longitude);
    const double inverseError = std::hypot(landed.E - reference.E, landed.N - reference.N);
    return {forwardError, inverseError};
}

TEST(ExactTransverseMercator, PlacesAtTheEdgesOfEveryArea)
{
    for (const Place& place : kPlaces) {
        const Errors errors = ErrorsAt(place.system, place.meridian, place.latitude, place.longitude);
        EXPECT_LE(errors.forward, kBound) << place.name;
        EXPECT_LE(errors.inverse, kBound) << place.name;
    }
}

TEST(ExactTransverseMercator, WholeAreaOfEveryGrid)
{
    std::mt19937_64 rng(20261215);
    for (const GridSystemParams& row : GridSystems()) {
        double worstForward = 0, worstInverse = 0;
        std::string where;
        for (int i = 0; i < 3000; ++i) {
            std::int32_t meridian = 0;
            double west = row.area.west, east = row.area.east;
            if (row.utm) {
                meridian = -177 + 6 * std::uniform_int_distribution<int>(0, 59)(rng);
                west = meridian - UtmHalfWidth;
                east = meridian + UtmHalfWidth;
            }
            const double latitude = std::uniform_real_distribution<double>(row.area.south, row.area.north)(rng);
            const double longitude = std::uniform_real_distribution<double>(west, east)(rng);
            const Errors errors = ErrorsAt(row.code, meridian, latitude, longitude);
            if (std::max(errors.forward, errors.inverse) > std::max(worstForward, worstInverse)) {
                std::ostringstream text;
                text.precision(10);
                text << "worst at " << latitude << ", " << longitude << " meridian " << meridian;
                where = text.str();
            }
            worstForward = std::max(worstForward, errors.forward);
            worstInverse = std::max(worstInverse, errors.inverse);
        }
        EXPECT_LE(worstForward, kBound) << row.shortName << " " << where;
        EXPECT_LE(worstInverse, kBound) << row.shortName << " " << where;
        RecordProperty(std::string(row.shortName) + "_forward_mm", static_cast<int>(worstForward * 1000));
        RecordProperty(std::string(row.shortName) + "_inverse_mm", static_cast<int>(worstInverse * 1000));
    }
}

}  // namespace
