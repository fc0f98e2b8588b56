// Grid reference to latitude+longitude: the worked example of every grid
// system as the exact ten-character texts, the false origins, and grid
// references far outside any zone.
#include <gtest/gtest.h>

#include <string>

#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "support/ConvertGrid.h"

namespace {

struct InverseCase {
    GridSystem system;
    std::int32_t meridian;
    std::int32_t easting;
    std::int32_t northing;
    const char* latitude;
    const char* longitude;
};

const InverseCase kInverseCases[] = {
    {1, 0, 651410, 313177, "  52.65757", "   1.71792"},
    {2, 0, 315904, 234671, "  53.34956", "  -6.25929"},
    {3, 9, 500000, 5000000, "  45.15264", "   9.00000"},
    {4, 3, 448251, 5411932, "  48.85819", "   2.29449"},
    {5, 0, 1628000, 6580000, "  59.32189", "  18.05689"},
    {6, 0, 1514000, 5034000, "  45.45854", "   9.17906"},
    {7, 0, 2310000, 4640000, "  41.88331", "  12.46913"},
    {8, 0, 385000, 6672000, "  60.14333", "  24.92998"},
    // false origins
    {1, 0, 400000, -100000, "  49.00000", "  -2.00000"},
    {4, 3, 500000, 0, "   0.00000", "   3.00000"},
    // south of the equator on UTM
    {4, 3, 500000, -1000000, "  -9.04656", "   3.00000"},
    // a latitude just below zero keeps its sign
    {1, 0, 400000, -5527064, "  -0.00000", "  -2.00000"},
    // far outside any zone: the footpoint goes round the globe; the
    // texts grow beyond ten characters
    {4, 3, 500000, 2147483647, "19331.37435", "   3.00000"},
    {4, 3, 500000, -2147483647 - 1, "-19331.37436", "   3.00000"},
};

struct Texts {
    std::string latitude, longitude;
};

Texts Inverse(const InverseCase& c, std::int32_t meridian, const char* oldText)
{
    const GridRef ref{c.easting, c.northing};
    GridRef copy = ref;
    Text80 lat(oldText), lon(oldText);
    ConvertGrid(copy, lat, lon, c.system, meridian, 1);
    EXPECT_EQ(copy, ref);
    return {lat.str(), lon.str()};
}

TEST(ConvertGridInverse, WorkedExamples)
{
    for (const auto& c : kInverseCases) {
        const Texts got = Inverse(c, c.meridian, "");
        EXPECT_EQ(got.latitude, c.latitude) << "grid " << int(c.system) << " " << c.easting << " " << c.northing;
        EXPECT_EQ(got.longitude, c.longitude) << "grid " << int(c.system) << " " << c.easting << " " << c.northing;
    }
}

// The texts are outputs only, and only the UTM systems read the meridian.
TEST(ConvertGridInverse, IgnoresOldTextsAndOtherMeridians)
{
    const std::string full(80, '9');
    for (const auto& c : kInverseCases) {
        const bool utm = c.system == 3 || c.system == 4;
        const Texts base = Inverse(c, c.meridian, "");
        for (const char* old : {"52:39:27.2531N", full.c_str()}) {
            const Texts again = Inverse(c, c.meridian, old);
            EXPECT_EQ(again.latitude, base.latitude) << old;
            EXPECT_EQ(again.longitude, base.longitude) << old;
        }
        if (!utm) {
            const Texts other = Inverse(c, c.meridian + 57, "");
            EXPECT_EQ(other.latitude, base.latitude) << int(c.system);
            EXPECT_EQ(other.longitude, base.longitude) << int(c.system);
        }
    }
}

TEST(ConvertGridInverse, FalseOriginGivesTrueOriginExactly)
{
    const TransverseMercator britain = GridProjection(*FindGridSystem(1), 0);
    const ProjectionConstants& c = britain.Constants();
    const InverseTerms t = britain.InverseSeries(400000, -100000);
    EXPECT_EQ(t.phiPrime, c.phi0);
    EXPECT_EQ(t.M, 0.0);
    EXPECT_EQ(t.phi, c.phi0);
    EXPECT_EQ(t.lambda, c.lambda0);
}

// With E = E0 both correction terms vanish, whatever the northing.
TEST(ConvertGridInverse, CentralMeridianKeepsFootpoint)
{
    for (const std::int32_t northing : {-3748830, 0, 313177, 6674593}) {
        const TransverseMercator utm = GridProjection(*FindGridSystem(4), 153);
        const InverseTerms t = utm.InverseSeries(500000, northing);
        EXPECT_EQ(t.phi, t.phiPrime) << northing;
        EXPECT_EQ(t.lambda, utm.Constants().lambda0) << northing;
    }
}

// On the central meridian the forward northing is the meridional arc alone,
// so the footpoint of an extreme northing can be checked by going forward
// again; this also shows the iteration settled rather than gave up.
TEST(ConvertGridInverse, ExtremeNorthingsSettle)
{
    for (const GridSystem system : {GridSystem{1}, GridSystem{4}}) {
        for (const std::int32_t northing : {std::int32_t{-2147483647 - 1}, std::int32_t{2147483647}}) {
            const TransverseMercator projection = GridProjection(*FindGridSystem(system), 3);
            const LatLon point = projection.Inverse(projection.Constants().E0, northing);
            EXPECT_NEAR(projection.Forward(point.latitude, point.longitude).northing, northing, 0.001)
                << int(system) << " " << northing;
        }
    }
}

}  // namespace
