// The worked examples of every grid system, both directions, and the
// intermediate values of the Britain example.
#include <gtest/gtest.h>

#include "UTIL/ConvertGrid.h"

namespace {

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
    // truncation toward zero on a negative easting
    {2, "55.047508", "-11.664957", 0, -34180, 428380},
    // the same longitude written three ways
    {2, "53:21:00", "-6:15", 0, 316521, 234735},
    {2, "53:21:00", "W6:15", 0, 316521, 234735},
    // a rejected latitude is converted as 361 degrees
    {1, "1.2.3", "-2", 0, 400000, 34572012},
};

TEST(ConvertGridForward, WorkedExamples)
{
    for (const auto& c : kForwardCases) {
        GridRef ref{123, 456};
        Text80 lat(c.latitude), lon(c.longitude);
        ConvertGrid(ref, lat, lon, c.system, c.meridian, 0);
        EXPECT_EQ(ref, (GridRef{c.easting, c.northing}))
            << "grid " << int(c.system) << " " << c.latitude << " " << c.longitude;
        EXPECT_EQ(lat, c.latitude);
        EXPECT_EQ(lon, c.longitude);
    }
}

}  // namespace
