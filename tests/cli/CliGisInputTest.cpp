// griva-convert with a GIS file as INPUT. Every fixture is written here by
// GDAL's own drivers from one boundary in WGS 84 (a ring, a hole in it and
// an open line near Edale), and every run must give, byte for byte, what
// the same points give from a KRYN file with --datum wgs84.
#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CliTestSupport.h"
#include "support/TempDir.h"

namespace {

using Line = std::vector<std::pair<double, double>>;  // longitude, latitude

const std::vector<Line> Known = {
    {{-1.84, 53.36}, {-1.80, 53.36}, {-1.80, 53.39}, {-1.84, 53.39}, {-1.84, 53.36}},
    {{-1.83, 53.37}, {-1.81, 53.37}, {-1.82, 53.38}, {-1.83, 53.37}},
    {{-1.72, 53.41}, {-1.71, 53.42}, {-1.70, 53.435}},
};

std::string KrynText(const std::vector<Line>& lines)
{
    std::string text;
    char point[64];
    for (const Line& line : lines) {
        for (const auto& [lon, lat] : line) {
            std::snprintf(point, sizeof point, "%.6fN+%.6fW\n", lat, -lon);
            text += point;
        }
        text += "-1\n";
    }
    return text;
}

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

Dataset Create(const char* driver, const std::string& path, std::vector<const char*> options = {})
{
    GDALAllRegister();
    options.push_back(nullptr);
    Dataset dataset(GetGDALDriverManager()->GetDriverByName(driver)->Create(
        path.c_str(), 0, 0, 0, GDT_Unknown, const_cast<char**>(options.data())));
    if (!dataset) throw std::runtime_error(std::string("GDAL cannot create ") + path);
    return dataset;
}

OGRSpatialReference Epsg(int code)
{
    OGRSpatialReference srs;
    srs.importFromEPSG(code);
    srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return srs;
}

OGRLayer* AddLayer(GDALDataset& dataset, const char* name, OGRwkbGeometryType type, int epsg = 4326)
{
    if (epsg == 0) return dataset.CreateLayer(name, nullptr, type, nullptr);
    OGRSpatialReference srs = Epsg(epsg);
    return dataset.CreateLayer(name, &srs, type, nullptr);
}

OGRLineString LineOf(const Line& line)
{
    OGRLineString string;
    for (const auto& [x, y] : line) string.addPoint(x, y);
    return string;
}

OGRLinearRing RingOf(const Line& line)
{
    OGRLinearRing ring;
    for (const auto& [x, y] : line) ring.addPoint(x, y);
    return ring;
}

void AddFeature(OGRLayer& layer, const OGRGeometry& geometry)
{
    OGRFeature feature(layer.GetLayerDefn());
    feature.SetGeometry(&geometry);
    if (layer.CreateFeature(&feature) != OGRERR_NONE) throw std::runtime_error("GDAL cannot write a feature");
}

void AddLines(OGRLayer& layer, const std::vector<Line>& lines)
{
    for (const Line& line : lines) AddFeature(layer, LineOf(line));
}

// The known boundary's polygon: the ring with its hole.
OGRPolygon KnownPolygon()
{
    OGRPolygon polygon;
    OGRLinearRing outer = RingOf(Known[0]);
    OGRLinearRing hole = RingOf(Known[1]);
    polygon.addRing(&outer);
    polygon.addRing(&hole);
    return polygon;
}

void WriteGpx(const std::string& path)
{
    const Dataset dataset = Create("GPX", path);
    OGRLayer* waypoints = AddLayer(*dataset, "waypoints", wkbPoint);
    AddFeature(*waypoints, OGRPoint(-1.82, 53.375));
    OGRLayer* tracks = AddLayer(*dataset, "tracks", wkbMultiLineString);
    OGRMultiLineString first;  // two track segments in one track
    first.addGeometry(&static_cast<const OGRGeometry&>(LineOf(Known[0])));
    first.addGeometry(&static_cast<const OGRGeometry&>(LineOf(Known[1])));
    AddFeature(*tracks, first);
    OGRMultiLineString second;
    second.addGeometry(&static_cast<const OGRGeometry&>(LineOf(Known[2])));
    AddFeature(*tracks, second);
}

void WriteKml(const std::string& path)
{
    const Dataset dataset = Create("KML", path);
    OGRLayer* layer = AddLayer(*dataset, "boundary", wkbUnknown);
    AddFeature(*layer, KnownPolygon());
    AddFeature(*layer, LineOf(Known[2]));
}

void WriteGeoJson(const std::string& path)
{
    const Dataset dataset = Create("GeoJSON", path);
    OGRLayer* layer = AddLayer(*dataset, "boundary", wkbUnknown);
    OGRMultiPolygon polygons;
    const OGRPolygon polygon = KnownPolygon();
    polygons.addGeometry(&polygon);
    AddFeature(*layer, polygons);
    OGRMultiLineString lines;
    const OGRLineString line = LineOf(Known[2]);
    lines.addGeometry(&line);
    AddFeature(*layer, lines);
}

// Two line layers: the boundary, and a road that is not part of it.
void WriteGeoPackage(const std::string& path)
{
    const Dataset dataset = Create("GPKG", path);
    AddLines(*AddLayer(*dataset, "parish", wkbLineString), Known);
    AddLines(*AddLayer(*dataset, "roads", wkbLineString), {{{-1.9, 53.3}, {-1.7, 53.4}}});
}

// Longitude+latitude in a shapefile without a .prj.
void WriteShapefileWithoutCrs(const std::string& path)
{
    AddLines(*AddLayer(*Create("ESRI Shapefile", path), "boundary", wkbLineString, 0), Known);
}

// The grid references of a KRYN grid file (kilometres), in metres.
std::vector<Line> GridLines(const std::string& text)
{
    std::vector<Line> lines(1);
    std::istringstream in(text);
    for (std::string row; std::getline(in, row);) {
        if (row.find("-1") != std::string::npos && row.find(',') == std::string::npos) {
            lines.emplace_back();
            continue;
        }
        const std::size_t comma = row.find(',');
        if (comma == std::string::npos) continue;
        lines.back().emplace_back(1000 * std::stod(row.substr(0, comma)), 1000 * std::stod(row.substr(comma + 1)));
    }
    lines.pop_back();
    return lines;
}

// What the known boundary gives from a KRYN file with --datum wgs84.
const std::string& Expected()
{
    static const std::string expected = [] {
        TempDir dir;
        WriteBytes(dir.Path("KNOWN.BDY"), KrynText(Known));
        const ProgramResult result =
            RunConvert({"-q", "-g", "britain", "--datum", "wgs84", dir.Path("KNOWN.BDY"), dir.Path("OUT.BDY")});
        if (result.status != 0) throw std::runtime_error("the KRYN run failed: " + result.err);
        return ReadBytes(dir.Path("OUT.BDY"));
    }();
    return expected;
}

// A GIS file written by GDAL, the options it is converted with, and what
// griva-convert says on standard error.
struct GisFileCase {
    const char* name;
    std::function<void(const std::string&)> write;
    std::vector<std::string> options;
    std::string err;
};

}  // namespace

TEST(CliGisInput, EachFormatGivesWhatTheKrynFileGives)
{
    const GisFileCase cases[] = {
        // tracks of several segments; the waypoint is left out, and said so
        {"WALK.gpx", WriteGpx, {}, "griva-convert: warning: the points of waypoints are not part of the boundary\n"},
        {"BOUNDARY.kml", WriteKml, {}, ""},                          // a polygon with a hole, then a line
        {"BOUNDARY.geojson", WriteGeoJson, {}, ""},                  // a multi-polygon with a hole, a multi-line
        {"BOUNDARY.JSON", WriteGeoJson, {}, ""},                     // .json, in any case
        {"PARISH.gpkg", WriteGeoPackage, {"--layer", "parish"}, ""},  // EPSG:4326: the run's own datum step
        {"NOPRJ.shp", WriteShapefileWithoutCrs, {"--datum", "wgs84"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.write(dir.Path(c.name));
        std::vector<std::string> args = {"-q", "-g", "britain"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {dir.Path(c.name), dir.Path("OUT.BDY")});
        const ProgramResult result = RunConvert(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), Expected());
    }
}

// A shapefile in the grid's own CRS is taken as it is: its coordinates
// are the known ones' grid references plus 0.7 m, and only truncated.
TEST(CliGisInput, ShapefileInTheGridsOwnCrsIsTakenAsItIs)
{
    TempDir dir;
    std::vector<Line> metres = GridLines(Expected());
    for (Line& line : metres)
        for (auto& [x, y] : line) x += 0.7, y += 0.7;
    AddLines(*AddLayer(*Create("ESRI Shapefile", dir.Path("GRID.shp")), "GRID", wkbLineString, 27700), metres);

    const ProgramResult result = RunConvert({"-g", "britain", dir.Path("GRID.shp"), dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.err.find("in the grid's own CRS"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("PROJ"), std::string::npos) << result.err;  // no datum step
    EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), Expected());
}

// A layer in ETRS89 takes the --datum etrs89 step (OSTN15 in Britain), not
// PROJ's way through GDAL to the grid's datum: it gives what the KRYN file
// gives with --datum etrs89.
TEST(CliGisInput, LayerInEtrs89TakesTheEtrs89DatumStep)
{
    TempDir dir;
    WriteBytes(dir.Path("KNOWN.BDY"), KrynText(Known));
    const ProgramResult kryn =
        RunConvert({"-q", "-g", "britain", "--datum", "etrs89", dir.Path("KNOWN.BDY"), dir.Path("KRYN.BDY")});
    ASSERT_EQ(kryn.status, 0) << kryn.err;
    AddLines(*AddLayer(*Create("GPKG", dir.Path("SURVEY.gpkg")), "survey", wkbLineString, 4258), Known);

    const ProgramResult result = RunConvert({"-g", "britain", dir.Path("SURVEY.gpkg"), dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.err.find("its longitudes and latitudes are ETRS89 (ETRS89)"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("EPSG:7709"), std::string::npos) << result.err;
    EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), ReadBytes(dir.Path("KRYN.BDY")));
}

// Grid metres are judged where they lie, as the same place in degrees is:
// a point off Norway's coast in a British-grid file is written and reported.
TEST(CliGisInput, GridMetresOutsideTheAreaAreReported)
{
    TempDir dir;
    AddLines(*AddLayer(*Create("ESRI Shapefile", dir.Path("GRID.shp")), "GRID", wkbLineString, 27700),
             {{{400000, 300000}, {410000, 310000}}, {{420000, 320000}, {1100000, 900000}}});

    const ProgramResult result = RunConvert({"-g", "britain", dir.Path("GRID.shp"), dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.err.find("warning: feature 2: 1100000.000,900000.000 lies outside the area where the grid is "
                              "meant to be used"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find("feature 1:"), std::string::npos) << result.err;
    EXPECT_NE(ReadBytes(dir.Path("OUT.BDY")).find("1100.000,900.000"), std::string::npos);
}

TEST(CliGisInput, ReportsTellWhatReadingMet)
{
    TempDir dir;
    {
        const Dataset dataset = Create("GeoJSON", dir.Path("ODD.geojson"));
        OGRLayer* layer = AddLayer(*dataset, "odd", wkbUnknown);
        AddFeature(*layer, OGRPoint(-1.8, 53.4));  // feature 1: a point among lines
        OGRLineString high;                          // feature 2: heights
        high.addPoint(-1.8, 53.4, 300);
        high.addPoint(-1.7, 53.4, 310);
        AddFeature(*layer, high);
        AddFeature(*layer, OGRLineString());  // feature 3: empty
    }
    const ProgramResult result = RunConvert({"-g", "britain", dir.Path("ODD.geojson"), dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0);
    for (const char* expected :
         {"warning: feature 1: feature 1 was skipped", "warning: feature 2: feature 2 has heights",
          "warning: feature 3: feature 3 was skipped", "info: Read 2 points in 1 segment from layer odd of "
                                                       "ODD.geojson; its longitudes and latitudes are WGS 84"})
        EXPECT_NE(result.err.find(expected), std::string::npos) << expected << "\n" << result.err;
}

TEST(CliGisInput, PointsAloneAreOneSegmentWithAWarning)
{
    TempDir dir;
    {
        const Dataset dataset = Create("GeoJSON", dir.Path("POINTS.geojson"));
        OGRLayer* layer = AddLayer(*dataset, "points", wkbPoint);
        for (const auto& [lon, lat] : Known[2]) AddFeature(*layer, OGRPoint(lon, lat));
    }
    const ProgramResult result = RunConvert({"-g", "britain", dir.Path("POINTS.geojson"), dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.err.find("holds points and no lines"), std::string::npos) << result.err;
    // The open line is the known boundary's third segment.
    const std::string expected = Expected();
    const std::string marker = " -1\r\n";
    const std::size_t third = expected.find(marker, expected.find(marker) + 1) + marker.size();
    EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), expected.substr(third));
}

TEST(CliGisInput, RefusalsNameWhatIsMissing)
{
    const GisFileCase cases[] = {
        {"TWO.gpkg", WriteGeoPackage, {}, "it has several layers of lines; --layer chooses one of parish, roads"},
        {"TWO.gpkg", WriteGeoPackage, {"--layer", "rivers"}, "it has no layer rivers; its layers are parish, roads"},
        {"NOPRJ.shp", WriteShapefileWithoutCrs, {}, "it names no coordinate reference system; --datum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        TempDir dir;
        c.write(dir.Path(c.name));
        std::vector<std::string> args = {"-g", "britain"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {dir.Path(c.name), dir.Path("OUT.BDY")});
        const ProgramResult result = RunConvert(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.err.starts_with("griva-convert: error: " + dir.Path(c.name) + ": " + c.err)) << result.err;
        EXPECT_FALSE(std::filesystem::exists(dir.Path("OUT.BDY")));
    }
    const ProgramResult layerOnKryn = RunConvert({"--layer", "x", DataFile("WORKED.BDY"), "/tmp/never.BDY"});
    EXPECT_EQ(layerOnKryn.status, 2);
}

// --reverse reads grid references: a GIS file as its INPUT is refused
// before anything is read or written, alone or among many.
TEST(CliGisInput, ReverseRefusesAGisInput)
{
    TempDir dir;
    const std::string walk = dir.Write("WALK.gpx", "<gpx/>\n");
    const std::string error = "griva-convert: error: --reverse: " + walk +
                              " is a GIS file; --reverse reads a grid-reference boundary file\n"
                              "Run with --help for more information.\n";
    const ProgramResult one = RunConvert({"-g", "britain", "--reverse", walk, dir.Path("OUT.BDY")});
    EXPECT_EQ(one.status, 2);
    EXPECT_EQ(one.err, error);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("OUT.BDY")));
    ASSERT_TRUE(std::filesystem::create_directory(dir.Path("out")));
    const ProgramResult many =
        RunConvert({"-g", "britain", "--reverse", "--output-dir", dir.Path("out"), DataFile("WORKED-BRITAIN.BDY"), walk});
    EXPECT_EQ(many.status, 2);
    EXPECT_EQ(many.err, error);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path("out")));
}

// GIS inputs among KRYN ones into a folder, under --strict and --report:
// each written as NAME.BDY, a warning failing only its own file, a
// missing one failing alone, and the report telling each file's datum
// and source, read back by Python's json; then one GeoPackage layer's.
TEST(CliGisInput, ManyFilesWithStrictAndReport)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path("out"));
    WriteGpx(dir.Path("WALK.gpx"));        // warns of its waypoint
    WriteKml(dir.Path("LINES.kml"));
    WriteGeoPackage(dir.Path("TWO.gpkg"));  // --layer parish, below
    const std::string kryn = dir.Write("A.BDY", KrynText(Known));
    const std::string report = dir.Path("R.json");
    const ProgramResult result =
        RunConvert({"-q", "--strict", "-g", "britain", "--datum", "wgs84", "--report", report, "--output-dir",
                    dir.Path("out"), dir.Path("WALK.gpx"), dir.Path("LINES.kml"), dir.Path("NONE.gpx"), kryn});
    EXPECT_EQ(result.status, 1) << result.err;
    for (const char* name : {"WALK.BDY", "LINES.BDY", "A.BDY"})
        EXPECT_EQ(ReadBytes(dir.Path("out/") + name), Expected()) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out/NONE.BDY")));
    EXPECT_NE(result.err.find("warning: " + dir.Path("WALK.gpx") + ": the points of waypoints"), std::string::npos)
        << result.err;

    const char* const reader = R"(
import json, sys
r = json.load(open(sys.argv[1]))
print(r["exit_status"])
for f in r["files"]:
    print(f["input"].split("/")[-1], f["output"].split("/")[-1], f["layer"], f["datum"], f["source"] is not None,
          f["points_written"], f["completed"], f["exit_status"])
)";
    const ProgramResult parsed = RunProgram("/usr/bin/python3", {"-c", reader, report});
    EXPECT_EQ(parsed.status, 0) << parsed.err;
    EXPECT_EQ(parsed.out, "1\n"
                          "WALK.gpx WALK.BDY None wgs84 True 12 True 3\n"
                          "LINES.kml LINES.BDY None wgs84 True 12 True 0\n"
                          "NONE.gpx NONE.BDY None wgs84 False 0 False 1\n"
                          "A.BDY A.BDY None wgs84 False 12 True 0\n");

    // One GIS file: the layer, the datum it was on and the CRS read.
    const ProgramResult one = RunConvert({"-q", "--yes", "-g", "britain", "--layer", "parish", "--report", "-",
                                          dir.Path("TWO.gpkg"), dir.Path("ONE.BDY")});
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_NE(one.out.find("\"layer\": \"parish\""), std::string::npos) << one.out;
    EXPECT_NE(one.out.find("\"datum\": \"wgs84\""), std::string::npos) << one.out;
    EXPECT_NE(one.out.find("\"source\": \"Read "), std::string::npos) << one.out;
    EXPECT_EQ(ReadBytes(dir.Path("ONE.BDY")), Expected());
}
