// The every-door table (support/EveryDoorCases.h) through the doors the
// outputs module opens: a GIS layer as the input, read by GDAL in the
// module, and --export. A GeoJSON layer's point gets the warnings a KRYN
// file's gets; every export says what it left out, in the same words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "support/EveryDoorCases.h"
#include "support/TempDir.h"

using namespace every_door;

namespace {

// The case's point and one a thousandth of a degree east of it, as one
// line of a GeoJSON layer, which is on WGS 84.
std::string GeoJsonLine(const Case& c)
{
    const std::string east = std::to_string(std::stod(c.longitude) + 0.001);
    return std::string(R"({"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {}, )") +
           R"("geometry": {"type": "LineString", "coordinates": [[)" + c.longitude + ", " + c.latitude + "], [" +
           east + ", " + c.latitude + "]]}}]}\n";
}

}  // namespace

TEST(CliEveryDoor, GisLayer)
{
    for (const Case& c : Cases()) {
        if (!c.inGisLayer) continue;
        SCOPED_TRACE(c.name);
        TempDir dir;
        const ProgramResult result = RunConvert({"--strict", "-g", c.grid, "-m", c.meridian,
                                                 dir.Write("IN.geojson", GeoJsonLine(c)), dir.Path("OUT.BDY")});
        EXPECT_EQ(result.status, c.warnings.empty() ? 0 : 3) << result.err;
        const std::string output = ReadBytes(dir.Path("OUT.BDY"));
        EXPECT_EQ(output.substr(0, output.find('\n') + 1), GridLine(c.metres) + "\r\n");
        EXPECT_EQ(WarningsIn(result.err), Sorted(c.warnings)) << result.err;
    }
}

TEST(CliEveryDoor, Export)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const ProgramResult result =
            RunConvert({"--strict", "-g", c.grid, "-m", c.meridian, "--datum", c.wgs84 ? "wgs84" : "local",
                        "--export", dir.Path("OUT.geojson"), dir.Write("IN.BDY", KrynFile(c)), dir.Path("OUT.BDY")});
        EXPECT_EQ(result.status, c.warnings.empty() && c.exportNotes.empty() ? 0 : 3) << result.err;
        std::string notes;
        for (const std::string& note : c.exportNotes) notes += "griva-convert: warning: --export: " + note + "\n";
        std::string told;
        for (std::size_t at = result.err.find("--export: "); at != std::string::npos;
             at = result.err.find("--export: ", at + 1)) {
            const std::size_t start = result.err.rfind('\n', at);
            const std::size_t line = start == std::string::npos ? 0 : start + 1;
            told += result.err.substr(line, result.err.find('\n', at) + 1 - line);
        }
        EXPECT_EQ(told, notes);
        EXPECT_FALSE(ReadBytes(dir.Path("OUT.geojson")).empty());
    }
}
