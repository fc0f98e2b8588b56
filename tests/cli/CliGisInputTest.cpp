// griva-convert with a GIS file as INPUT. Every fixture is written here by
// GDAL's own drivers from one boundary in WGS 84 (a ring, a hole in it and
// an open line near Edale), and every run must give, byte for byte, what
// the same points give from a KRYN file with --datum wgs84.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <unistd.h>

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
    // A Shapefile's features are numbered from 0, as ogrinfo shows them.
    EXPECT_NE(result.err.find("warning: feature 1: 1100000.000,900000.000 lies outside the area where the grid is "
                              "meant to be used"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find("feature 0:"), std::string::npos) << result.err;
    EXPECT_NE(ReadBytes(dir.Path("OUT.BDY")).find("1100.000,900.000"), std::string::npos);
}

TEST(CliGisInput, ReportsTellWhatReadingMet)
{
    TempDir dir;
    {
        const Dataset dataset = Create("GeoJSON", dir.Path("ODD.geojson"));
        OGRLayer* layer = AddLayer(*dataset, "odd", wkbUnknown);
        // Numbered as ogrinfo numbers them, from 0.
        AddFeature(*layer, OGRPoint(-1.8, 53.4));  // feature 0: a point among lines
        OGRLineString high;                          // feature 1: heights
        high.addPoint(-1.8, 53.4, 300);
        high.addPoint(-1.7, 53.4, 310);
        AddFeature(*layer, high);
        AddFeature(*layer, OGRLineString());  // feature 2: empty
    }
    const ProgramResult result = RunConvert({"-g", "britain", dir.Path("ODD.geojson"), dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0);
    for (const char* expected :
         {"warning: feature 0: the feature was skipped", "warning: feature 1: the feature has heights",
          "warning: feature 2: the feature was skipped", "info: Read 2 points in 1 segment from layer odd of "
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
          f["source_crs"], f["points_written"], f["completed"], f["exit_status"])
)";
    const ProgramResult parsed = RunProgram("/usr/bin/python3", {"-c", reader, report});
    EXPECT_EQ(parsed.status, 0) << parsed.err;
    EXPECT_EQ(parsed.out, "1\n"
                          "WALK.gpx WALK.BDY None wgs84 True EPSG:4326 12 True 3\n"
                          "LINES.kml LINES.BDY None wgs84 True EPSG:4326 12 True 0\n"
                          "NONE.gpx NONE.BDY None wgs84 False None 0 False 1\n"
                          "A.BDY A.BDY None wgs84 False None 12 True 0\n");

    // One GIS file: the layer, the datum it was on and the CRS read.
    const ProgramResult one = RunConvert({"-q", "--yes", "-g", "britain", "--layer", "parish", "--report", "-",
                                          dir.Path("TWO.gpkg"), dir.Path("ONE.BDY")});
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_NE(one.out.find("\"layer\": \"parish\""), std::string::npos) << one.out;
    EXPECT_NE(one.out.find("\"datum\": \"wgs84\""), std::string::npos) << one.out;
    EXPECT_NE(one.out.find("\"source\": \"Read "), std::string::npos) << one.out;
    EXPECT_EQ(ReadBytes(dir.Path("ONE.BDY")), Expected());
}

// What ogr2ogr -f GeoJSON writes from our own GeoPackage export carries
// "crs": EPSG:27700. Those are British grid metres, and must come back as
// the grid references the export held, not be read as degrees.
TEST(CliGisInput, GeoJsonOfAnotherCrsIsReadInIt)
{
    TempDir dir;
    WriteBytes(dir.Path("KNOWN.BDY"), KrynText(Known));
    const ProgramResult exported = RunConvert({"-q", "-g", "britain", "--datum", "wgs84", "--export",
                                               dir.Path("EXPORT.gpkg"), dir.Path("KNOWN.BDY"), dir.Path("A.BDY")});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const ProgramResult made = RunProgram("/usr/bin/ogr2ogr", {"-f", "GeoJSON", dir.Path("EXPORT.geojson"),
                                                               dir.Path("EXPORT.gpkg")});
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_NE(ReadBytes(dir.Path("EXPORT.geojson")).find("EPSG::27700"), std::string::npos);

    const ProgramResult result = RunConvert({"-g", "britain", "--report", dir.Path("B.json"),
                                             dir.Path("EXPORT.geojson"), dir.Path("B.BDY")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("in the grid's own CRS"), std::string::npos) << result.err;
    EXPECT_EQ(ReadBytes(dir.Path("B.BDY")), ReadBytes(dir.Path("A.BDY")));
    // The report names the CRS by its code as well as in its sentence.
    EXPECT_NE(ReadBytes(dir.Path("B.json")).find("\"source_crs\": \"EPSG:27700\""), std::string::npos);

    // On another grid the same file goes through PROJ, and lands in Ireland's
    // grid where the KRYN file's points do, within the datum step's metres.
    const ProgramResult irish = RunConvert({"-g", "ireland", dir.Path("EXPORT.geojson"), dir.Path("C.BDY")});
    EXPECT_EQ(irish.status, 0) << irish.err;
    EXPECT_NE(irish.err.find("taken by PROJ"), std::string::npos) << irish.err;
    EXPECT_EQ(ReadBytes(dir.Path("C.BDY")).find("2147483"), std::string::npos);
}

// Google Earth writes a placemark's parts as one MultiGeometry: each ring
// and line is a segment of its own, and the pin among them is told and
// left out, never joined to the line before it. The placemark is named
// as ogrinfo shows it: its FID and its name.
TEST(CliGisInput, AMultiGeometryIsASegmentPerLine)
{
    TempDir dir;
    const std::string kml = dir.Write("EDALE.kml", R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2" xmlns:gx="http://www.google.com/kml/ext/2.2">
<Document>
  <name>Edale.kmz</name>
  <Style id="line"><LineStyle><color>ff0000ff</color><width>2</width></LineStyle></Style>
  <Folder>
    <name>Boundary</name>
    <Placemark>
      <name>Edale parish</name>
      <styleUrl>#line</styleUrl>
      <MultiGeometry>
        <Polygon><outerBoundaryIs><LinearRing><coordinates>
          -1.84,53.36,0 -1.8,53.36,0 -1.8,53.39,0 -1.84,53.39,0 -1.84,53.36,0
        </coordinates></LinearRing></outerBoundaryIs>
        <innerBoundaryIs><LinearRing><coordinates>
          -1.83,53.37,0 -1.81,53.37,0 -1.82,53.38,0
        </coordinates></LinearRing></innerBoundaryIs></Polygon>
        <Point><coordinates>-1.82,53.375,0</coordinates></Point>
        <LineString><tessellate>1</tessellate><coordinates>
          -1.72,53.41,0 -1.71,53.42,0 -1.7,53.435,0
        </coordinates></LineString>
      </MultiGeometry>
    </Placemark>
  </Folder>
</Document>
</kml>
)");
    const ProgramResult result = RunConvert({"-g", "britain", kml, dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), Expected());
    for (const char* expected :
         {"warning: feature 1: the point (-1.82, 53.375) stands among lines; left out",
          "warning: feature 1: a ring of \"Edale parish\" was not closed",
          "info: Read 12 points in 3 segments from layer Boundary of EDALE.kml"})
        EXPECT_NE(result.err.find(expected), std::string::npos) << expected << "\n" << result.err;
}

// --layer names the whole input: the points of another layer are not
// worth a word then.
TEST(CliGisInput, AChosenLayerWarnsOfNothingElse)
{
    TempDir dir;
    WriteGpx(dir.Path("WALK.gpx"));
    const ProgramResult result =
        RunConvert({"-g", "britain", "--layer", "tracks", dir.Path("WALK.gpx"), dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err.find("waypoints"), std::string::npos) << result.err;
    EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), Expected());
}

namespace {

// Zips the files into the archive, each under its own name.
void Zip(const std::string& archive, const std::vector<std::string>& files)
{
    std::vector<std::string> args = {"-c", "import os, sys, zipfile\n"
                                           "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                                           "    for f in sys.argv[2:]: z.write(f, os.path.basename(f))\n",
                                     archive};
    args.insert(args.end(), files.begin(), files.end());
    const ProgramResult zipped = RunProgram("/usr/bin/python3", args);
    if (zipped.status != 0) throw std::runtime_error("zip: " + zipped.err);
}

}  // namespace

// A .kmz (Google Earth's zipped KML) and a zipped Shapefile are read from
// inside the named archive.
TEST(CliGisInput, ZippedFilesAreReadFromInside)
{
    TempDir dir;
    WriteKml(dir.Path("doc.kml"));
    Zip(dir.Path("BOUNDARY.kmz"), {dir.Path("doc.kml")});
    AddLines(*AddLayer(*Create("ESRI Shapefile", dir.Path("parish.shp")), "parish", wkbLineString), Known);
    std::vector<std::string> parts;
    for (const char* part : {".shp", ".shx", ".dbf", ".prj"}) parts.push_back(dir.Path(std::string("parish") + part));
    Zip(dir.Path("PARISH.shp.zip"), parts);
    for (const char* name : {"BOUNDARY.kmz", "PARISH.shp.zip"}) {
        SCOPED_TRACE(name);
        const ProgramResult result = RunConvert({"-q", "-y", "-g", "britain", dir.Path(name), dir.Path("OUT.BDY")});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), Expected());
    }
    const ProgramResult empty = RunConvert({"-g", "britain", dir.Write("EMPTY.kmz", "PK\x05\x06" + std::string(18, '\0')),
                                            dir.Path("OUT2.BDY")});
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.err.find("EMPTY.kmz: it is no zip archive with a .kml file in it"), std::string::npos) << empty.err;
}

// A GIS file on standard input is known by its first bytes and refused
// with the reason, never read as KRYN text that holds no point.
TEST(CliGisInput, AGisFileOnStandardInputIsRefused)
{
    TempDir dir;
    WriteGpx(dir.Path("WALK.gpx"));
    WriteGeoJson(dir.Path("B.geojson"));
    WriteGeoPackage(dir.Path("P.gpkg"));
    const struct {
        const char* name;
        const char* said;
    } cases[] = {
        {"WALK.gpx", "it is a GPX file; GIS files are read by their name (.gpx), not from standard input"},
        {"B.geojson", "it is a GeoJSON file; GIS files are read by their name (.geojson)"},
        {"P.gpkg", "it is a GeoPackage; GIS files are read by their name (.gpkg)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int in = ::open(dir.Path(c.name).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(in, 0);
        ChildProcess child(GRIVA_CONVERT, {"-g", "britain", "-", dir.Path("OUT.BDY")}, in);
        ::close(in);
        const ProgramResult result = child.Wait();
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(dir.Path("OUT.BDY")));
    }
}
