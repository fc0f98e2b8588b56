// A boundary exported and read back as INPUT gives the same grid file:
// the grid's own CRS is taken as written, and WGS 84 (GeoJSON, KML, GPX)
// goes out and comes back through the one datum step, from the middle of
// each metre, so that the forward run's truncation finds the same metre.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CliTestSupport.h"

namespace {

// Three short segments of points a few hundred metres apart, in the
// area of the grid, as KRYN lines.
std::string Walk(double latitude, double longitude)
{
    std::string text;
    for (int segment = 0; segment < 3; ++segment) {
        for (int i = 0; i < 7; ++i) {
            const double lat = latitude + segment * 0.05 + i * 0.0031 + (i % 2) * 0.0007;
            const double lon = longitude + segment * 0.04 + i * 0.0047 - (i % 3) * 0.0011;
            char line[64];
            std::snprintf(line, sizeof line, "%.7f+%.7f\r\n", lat, lon);
            text += line;
        }
        text += "-1\r\n";
    }
    return text;
}

}  // namespace

TEST(CliExportRoundTrip, EachFormatReadBackGivesTheSameGridFile)
{
    const struct {
        const char* name;
        std::vector<std::string> grid;
        double latitude, longitude;
    } grids[] = {
        {"Britain (OSTN15), shifted", {"-g", "britain", "--east", "100", "--north", "-50"}, 54.3, -2.8},
        {"Finland (its own grid file)", {"-g", "finland"}, 61.2, 25.1},
        {"UTM on WGS 84", {"-g", "utm-wgs84", "--meridian", "9"}, 45.5, 8.2},
    };
    const char* const formats[] = {"b.geojson", "b.kml", "b.gpx", "b.gpkg", "b.shp"};
    for (const auto& grid : grids) {
        SCOPED_TRACE(grid.name);
        TempDir dir;
        WriteBytes(dir.Path("IN.BDY"), Walk(grid.latitude, grid.longitude));
        for (const char* format : formats) {
            SCOPED_TRACE(format);
            std::vector<std::string> out = {"-q", "-y"};
            out.insert(out.end(), grid.grid.begin(), grid.grid.end());
            std::vector<std::string> back = out;
            out.insert(out.end(), {"--export", dir.Path(format), dir.Path("IN.BDY"), dir.Path("OUT.BDY")});
            ASSERT_EQ(RunConvert(out).status, 0);
            back.insert(back.end(), {dir.Path(format), dir.Path("BACK.BDY")});
            const ProgramResult result = RunConvert(back);
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(result.err, "");
            EXPECT_EQ(ReadBytes(dir.Path("BACK.BDY")), ReadBytes(dir.Path("OUT.BDY")));
        }
    }
}
