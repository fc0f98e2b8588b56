// The UTM zones against the EPSG registry's numbering: zone 1 is centred
// on 177°W (EPSG:32601), zone 31 on 3°E (EPSG:32631), zone 60 on 177°E.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/grid/UtmZone.h"

namespace {

TEST(UtmZone, ZonesAndTheirCrsCodes)
{
    const struct {
        std::int32_t meridian;
        int zone;  // 0: no zone's meridian
        const char* wgs84;
        const char* ed50;
    } cases[] = {
        {-177, 1, "EPSG:32601", "EPSG:23001"}, {-3, 30, "EPSG:32630", "EPSG:23030"},
        {3, 31, "EPSG:32631", "EPSG:23031"},   {51, 39, "EPSG:32639", "EPSG:23039"},
        {177, 60, "EPSG:32660", "EPSG:23060"}, {0, 0, "", ""},
        {180, 0, "", ""},                      {-180, 0, "", ""},
        {183, 0, "", ""},                      {-183, 0, "", ""},
        {4, 0, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UtmZoneOf(c.meridian).value_or(0), c.zone) << c.meridian;
        EXPECT_EQ(IsZoneMeridian(c.meridian), c.zone != 0) << c.meridian;
        if (c.zone != 0) {
            EXPECT_EQ(UtmZoneMeridian(c.zone), c.meridian);
        }
        EXPECT_EQ(UtmZoneCrs("EPSG:326zz", c.meridian), c.wgs84) << c.meridian;
        EXPECT_EQ(UtmZoneCrs("EPSG:230zz", c.meridian), c.ed50) << c.meridian;
    }
    EXPECT_EQ(UtmZoneCrs("EPSG:27700", 3), "");
}

}  // namespace

namespace {

// The zone of a longitude, at the zones' edges and past the ends of the
// world, where a cast of an unclamped value would overflow.
TEST(UtmZone, ZoneOfALongitude)
{
    const struct {
        double longitude;
        int zone;
    } cases[] = {
        {-180, 1},  {-174.0000001, 1}, {-174, 2},  {-1.7179, 30}, {0, 31},     {2.9999, 31},
        {179.9, 60}, {180, 60},        {361, 60},  {-361, 1},     {1e300, 60}, {-1e300, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(UtmZoneOfLongitude(c.longitude), c.zone) << c.longitude;
    EXPECT_EQ(UtmZoneOfLongitude(std::nan("")), 1);
}

// The nearest zone meridians to one that is no zone's: halfway between
// two names both; beyond the first or the last zone, that zone.
TEST(UtmZone, NearestZonesToAMeridian)
{
    const struct {
        std::int32_t meridian;
        std::vector<int> zones;
    } cases[] = {
        {10, {32}},      {0, {30, 31}},  {-6, {29, 30}}, {4, {31}},  {8, {32}},          {180, {60}},
        {-180, {1}},     {177, {60}},    {-177, {1}},    {174, {59, 60}}, {2147483647, {60}}, {-2147483647 - 1, {1}},
    };
    for (const auto& c : cases) EXPECT_EQ(NearestUtmZones(c.meridian), c.zones) << c.meridian;
}

}  // namespace
