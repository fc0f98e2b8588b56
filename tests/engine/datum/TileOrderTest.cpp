// The tile order of a datum block: points near each other handed to PROJ
// together, the groups kept apart and in order, and, above all, every
// result the same as each point transformed on its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/datum/DatumShift.h"
#include "engine/datum/TileOrder.h"
#include "engine/grid/GridSystems.h"

namespace {

// Two clusters far apart, taken in turn, come out as two runs; groups
// stay whole and in the order of their first point.
TEST(TileOrder, ClustersComeTogetherWithinGroupsInFirstSeenOrder)
{
    std::vector<LatLon> points;
    std::vector<std::uint32_t> groups;
    for (int i = 0; i < 8; ++i) {
        const bool north = i % 2 == 1;
        points.push_back({north ? 58.0 + i * 1e-3 : 50.5 + i * 1e-3, -3.0});
        groups.push_back(i < 6 ? 0 : 1);
    }
    std::vector<std::uint32_t> order;
    SortByTile(points, groups, order);
    // Group 0 holds 0..5: the southern 0, 2, 4 and the northern 1, 3, 5,
    // each cluster in index order as its latitudes rise; then group 1.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 2, 4, 1, 3, 5, 6, 7}));

    SortByTile(points, {}, order);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 2, 4, 6, 1, 3, 5, 7}));
}

TEST(TileOrder, PointsOutOfRangeAreClampedToTheEdges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(TileKey({nan, nan}), TileKey({-90, -180}));
    EXPECT_EQ(TileKey({-inf, -1e300}), TileKey({-90, -180}));
    EXPECT_EQ(TileKey({1e300, inf}), TileKey({90, 180}));
    EXPECT_EQ(TileKey({361, 0}), TileKey({90, 0}));
    EXPECT_LT(TileKey({-90, -180}), TileKey({0, 0}));
}

// Points scattered over Britain and beyond (OSTN15's area, the fallback's,
// the ballpark's, points PROJ cannot take) in blocks of several sizes:
// each comes out exactly as it does alone, and the operations are named
// in the order the input first needs them.
TEST(TileOrder, ABlockInTileOrderGivesEachPointsOwnResult)
{
    const GridSystemParams& britain = *FindGridSystem(1);
    const std::vector<std::string> folders{GRIVA_SHIPPED_GRIDS};
    std::mt19937 random(30);
    std::uniform_real_distribution<double> latitude(48.0, 62.0), longitude(-12.0, 4.0);
    std::vector<LatLon> points(600);
    for (LatLon& point : points) point = {latitude(random), longitude(random)};
    points[17] = {95, 0};
    points[300] = {std::numeric_limits<double>::quiet_NaN(), -2};

    for (const Datum datum : {Datum::Etrs89, Datum::Wgs84}) {
        DatumShift alone(britain, datum, folders);
        std::vector<LatLon> expected = points;
        for (LatLon& point : expected) alone.ToGridDatum({&point, 1});

        for (const std::size_t block : {std::size_t{250}, points.size()}) {
            DatumShift shift(britain, datum, folders);
            std::vector<LatLon> got = points;
            for (std::size_t start = 0; start < got.size(); start += block)
                shift.ToGridDatum(std::span(got).subspan(start, std::min(block, got.size() - start)));
            for (std::size_t i = 0; i < got.size(); ++i) {
                if (std::isnan(expected[i].latitude)) {
                    EXPECT_TRUE(std::isnan(got[i].latitude)) << i;
                    continue;
                }
                ASSERT_EQ(got[i].latitude, expected[i].latitude) << "point " << i << " in blocks of " << block;
                ASSERT_EQ(got[i].longitude, expected[i].longitude) << "point " << i << " in blocks of " << block;
            }
            EXPECT_EQ(shift.Description(), alone.Description()) << "blocks of " << block;
        }
    }
}

}  // namespace
