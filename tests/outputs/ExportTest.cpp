// GIS files of a boundary, read back through GDAL: a feature per segment
// that holds points, with its number and point count; the grid's EPSG
// CRS or one built from the grid's parameters; true grid coordinates in
// the grid's CRS and longitude/latitude where the format wants WGS 84.
#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <proj.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/boundary/BoundaryPlaces.h"
#include "gis/BoundaryExport.h"
#include "gis/GridCrs.h"
#include "support/TempDir.h"

namespace {

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

Dataset Open(const std::string& path)
{
    return Dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
}

// The first layer that holds features, as GIS programs open a file: for
// GPX that must be its tracks.
OGRLayer* BoundaryLayer(GDALDataset& dataset)
{
    for (OGRLayer* layer : dataset.GetLayers())
        if (layer->GetFeatureCount() > 0) return layer;
    return nullptr;
}

// A segment's geometry as one line: a GPX track holds one track segment.
const OGRLineString* LineOf(const OGRGeometry* geometry)
{
    if (wkbFlatten(geometry->getGeometryType()) == wkbMultiLineString) {
        const auto* track = geometry->toMultiLineString();
        return track->getNumGeometries() == 1 ? track->getGeometryRef(0) : nullptr;
    }
    return geometry->toLineString();
}

// On UTM zone 31 (WGS 84), shifted by 100 m east and 50 m north: the
// first point is the zone's origin on the equator, 3°E 0°N.
Boundary UtmBoundary()
{
    Boundary boundary;
    boundary.frame = {4, 3, 100, 50};
    boundary.segments = {
        {1, {{500100, 50}, {600100, 50}, {600100, 100050}, {500100, 50}}, true},
        {2, {}, true},
        {3, {{510100, 20050}}, false},
        {4, {{510100, 20050}, {520100, 20050}}, false},
    };
    return boundary;
}

const char* Authority(const OGRSpatialReference* srs)
{
    return srs ? srs->GetAuthorityCode(nullptr) : nullptr;
}

}  // namespace

TEST(BoundaryExport, EachFormatReadsBackWithItsFeaturesCrsAndFirstPoint)
{
    const struct {
        const char* file;
        const char* driver;
        const char* epsg;
        double x, y, tolerance;
    } cases[] = {
        // In the grid's CRS, the shifts taken off again.
        {"b.gpkg", "GPKG", "32631", 500000, 0, 1e-6},
        {"b.shp", "ESRI Shapefile", "32631", 500000, 0, 1e-6},
        // Longitude and latitude on WGS 84, of the middle of the metre:
        // half a metre east of the zone's origin, and on the equator, the
        // middle of the northing 0 that stands for (-1, 1).
        {"b.geojson", "GeoJSON", "4326", 3.0000044934, 0, 1e-7},
        {"b.json", "GeoJSON", "4326", 3.0000044934, 0, 1e-7},
        {"b.kml", "KML", "4326", 3.0000044934, 0, 1e-7},
        {"b.gpx", "GPX", "4326", 3.0000044934, 0, 1e-7},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir.Path(c.file);
        ASSERT_EQ(ExportBoundary(UtmBoundary(), path), "");
        const Dataset dataset = Open(path);
        ASSERT_TRUE(dataset);
        // KML reads back through LIBKML where GDAL has it.
        EXPECT_NE(std::string(dataset->GetDriver()->GetDescription()).find(c.driver), std::string::npos);
        OGRLayer* layer = BoundaryLayer(*dataset);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->GetFeatureCount(), 2);

        OGRSpatialReference srs = *layer->GetSpatialRef();
        srs.AutoIdentifyEPSG();
        EXPECT_STREQ(Authority(&srs), c.epsg);

        layer->ResetReading();
        std::unique_ptr<OGRFeature> first(layer->GetNextFeature());
        ASSERT_TRUE(first);
        // GPX numbers its tracks in its own integer field, and counts the
        // points itself; the others have both, as integers.
        const bool gpx = std::string(c.driver) == "GPX";
        const int segment = first->GetFieldIndex(gpx ? "number" : "segment");
        ASSERT_GE(segment, 0);
        EXPECT_EQ(first->GetFieldDefnRef(segment)->GetType(), OFTInteger);
        EXPECT_STREQ(first->GetFieldAsString("name"), "Segment 1");
        EXPECT_EQ(first->GetFieldAsInteger(segment), 1);
        if (!gpx) {
            const int points = first->GetFieldIndex("points");
            ASSERT_GE(points, 0);
            EXPECT_EQ(first->GetFieldDefnRef(points)->GetType(), OFTInteger);
            EXPECT_EQ(first->GetFieldAsInteger(points), 4);
        }
        const OGRLineString* line = LineOf(first->GetGeometryRef());
        ASSERT_TRUE(line);
        ASSERT_EQ(line->getNumPoints(), 4);
        EXPECT_NEAR(line->getX(0), c.x, c.tolerance);
        EXPECT_NEAR(line->getY(0), c.y, c.tolerance);

        // The segment of one point is left out: no line of no length.
        std::unique_ptr<OGRFeature> last(layer->GetNextFeature());
        ASSERT_TRUE(last);
        EXPECT_EQ(last->GetFieldAsInteger(segment), 4);
        EXPECT_TRUE(last->GetGeometryRef()->IsValid());
    }
    EXPECT_EQ(BoundaryPlaces(UtmBoundary()).OnePointNote(),
              "segment 3 has a single point, which no GIS line can hold: left out of the export");
}

TEST(BoundaryExport, ReplacesAnExistingFileAndFailsWithoutLeavingAnything)
{
    TempDir dir;
    const std::string path = dir.Path("b.gpkg");
    WriteBytes(path, "old");
    ASSERT_EQ(ExportBoundary(UtmBoundary(), path), "");
    EXPECT_EQ(Open(path)->GetLayer(0)->GetFeatureCount(), 2);

    EXPECT_EQ(ExportBoundary(UtmBoundary(), dir.Path("b.csv")),
              "the export's name must end in .gpkg, .shp, .geojson, .json, .kml or .gpx");
    EXPECT_NE(ExportBoundary(UtmBoundary(), dir.Path("missing/b.shp")), "");
    EXPECT_NE(ExportBoundary(UtmBoundary(), dir.path() + "/"), "");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"b.gpkg"});
}

TEST(GridCrs, EpsgWhereOneHasTheGridsProjectionExactly)
{
    const struct {
        BoundaryFrame frame;
        int epsg;
    } cases[] = {
        {{1, 0, 0, 0}, 27700},    {{2, 0, 0, 0}, 29902},   {{5, 0, 0, 0}, 3021},    {{6, 0, 0, 0}, 3003},
        {{7, 0, 0, 0}, 3004},     {{8, 0, 0, 0}, 0},       {{4, -177, 0, 0}, 32601}, {{4, 177, 0, 0}, 32660},
        {{4, 0, 0, 0}, 0},        {{4, 180, 0, 0}, 0},     {{3, 3, 0, 0}, 23031},   {{3, -15, 0, 0}, 23028},
        {{3, 45, 0, 0}, 23038},   {{3, -99, 0, 0}, 0},     {{3, 51, 0, 0}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridEpsgCode(c.frame), c.epsg) << int(c.frame.grid) << " meridian " << c.frame.meridian;
}

TEST(GridCrs, OtherwiseATransverseMercatorOnTheGridsEllipsoid)
{
    // Finland as the table has it, UTM off a zone's meridian, and ED50
    // beyond its zones.
    const struct {
        BoundaryFrame frame;
        double a, inverseFlattening, meridian, scale, falseEasting;
        const char* geographic;
    } cases[] = {
        {{8, 0, 0, 0}, 6378388, 297, 27, 1, 500000, "KKJ"},
        {{4, 10, 0, 0}, 6378137, 298.257223563, 10, 0.9996, 500000, "WGS 84"},
        {{3, 51, 0, 0}, 6378388, 297, 51, 0.9996, 500000, "ED50"},
    };
    for (const auto& c : cases) {
        const OGRSpatialReference srs = GridSpatialReference(c.frame);
        EXPECT_EQ(Authority(&srs), nullptr);
        EXPECT_STREQ(srs.GetAttrValue("GEOGCS"), c.geographic);
        EXPECT_STREQ(srs.GetAttrValue("PROJECTION"), SRS_PT_TRANSVERSE_MERCATOR);
        EXPECT_NEAR(srs.GetSemiMajor(), c.a, 1e-6);
        EXPECT_NEAR(srs.GetInvFlattening(), c.inverseFlattening, 1e-3);
        EXPECT_DOUBLE_EQ(srs.GetNormProjParm(SRS_PP_CENTRAL_MERIDIAN), c.meridian);
        EXPECT_DOUBLE_EQ(srs.GetNormProjParm(SRS_PP_SCALE_FACTOR), c.scale);
        EXPECT_DOUBLE_EQ(srs.GetNormProjParm(SRS_PP_FALSE_EASTING), c.falseEasting);
    }
}

TEST(BoundaryExport, GridWithoutEpsgReachesWgs84ThroughItsDatum)
{
    // Finland's grid has no EPSG CRS of its own; it stands on KKJ, whose
    // step to WGS 84 moves a point by no more than some hundred metres.
    // Its central meridian, 500 km east, stays near 27°E.
    Boundary boundary;
    boundary.frame = {8, 0, 0, 0};
    boundary.segments = {{1, {{500000, 6700000}, {500000, 6701000}}, true}};
    TempDir dir;
    const std::string path = dir.Path("f.geojson");
    ASSERT_EQ(ExportBoundary(boundary, path), "");
    const Dataset dataset = Open(path);
    std::unique_ptr<OGRFeature> first(dataset->GetLayer(0)->GetNextFeature());
    const auto* line = first->GetGeometryRef()->toLineString();
    EXPECT_NEAR(line->getX(0), 27, 0.01);
    EXPECT_GT(line->getY(0), 60);
    EXPECT_LT(line->getY(0), 61);
}

// A point whose latitude could not be read was written as 361 degrees
// converted: far off the grid. It is no place, so the line skips it and
// the layer's extent does not reach it; the warning counts it.
TEST(BoundaryExport, UnreadablePointsAreLeftOutOfLinesAndExtent)
{
    Boundary boundary;
    boundary.frame = {1, 0, 0, 0};
    boundary.segments = {
        {1, {{400000, 300000}, {-45000000, 60000000}, {410000, 310000}, {400000, 300000}}, true},
        {2, {{420000, 320000}, {-45000000, 60000000}}, true},  // a line of one readable point: none
    };
    boundary.marks = {{ReportKind::UnreadableAngle, 0, 1, true, 2, "361+0"},
                      {ReportKind::UnreadableAngle, 1, 1, true, 4, "361+0"},
                      {ReportKind::OutsideArea, 0, 2, true, 3, "50+3"}};
    TempDir dir;
    for (const char* file : {"u.gpkg", "u.geojson"}) {
        SCOPED_TRACE(file);
        std::vector<std::string> warnings;
        ASSERT_EQ(ExportBoundary(boundary, dir.Path(file), &warnings), "");
        // Segment 2 is left with one place, which no line can hold: said too.
        EXPECT_EQ(warnings, (std::vector<std::string>{
                                "segment 2 has a single point, which no GIS line can hold: left out of the export",
                                "2 points whose latitude or longitude could not be read left out of the export (not "
                                "a place)"}));
        const Dataset dataset = Open(dir.Path(file));
        ASSERT_TRUE(dataset);
        OGRLayer* layer = BoundaryLayer(*dataset);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->GetFeatureCount(), 1);
        std::unique_ptr<OGRFeature> first(layer->GetNextFeature());
        ASSERT_TRUE(first);
        const OGRLineString* line = LineOf(first->GetGeometryRef());
        ASSERT_TRUE(line);
        EXPECT_EQ(line->getNumPoints(), 3);
        OGREnvelope extent;
        ASSERT_EQ(layer->GetExtent(&extent, TRUE), OGRERR_NONE);
        // Britain's grid spans about 2°W..1°E here; the 361° point would
        // stretch it to thousands of kilometres.
        EXPECT_GT(extent.MinX, std::string(file) == "u.gpkg" ? 399999 : -3);
        EXPECT_LT(extent.MaxX, std::string(file) == "u.gpkg" ? 410001 : 3);
    }
}

// GeoJSON's and KML's writers hold a feature's whole text: a segment
// longer than a line of theirs may be is written as several, each from
// the last point of the one before, so that the line drawn is unbroken
// and every point is there. The other formats keep the segment whole.
TEST(BoundaryExport, LongSegmentIsSeveralJoinedLinesOnlyWhereTheWriterHoldsAFeatureWhole)
{
#if defined(__SANITIZE_ADDRESS__)
    // GDAL's KML and GeoJSON writers grow a feature's text by realloc, which
    // the address sanitizer always moves: 150,001 points then take an hour.
    GTEST_SKIP() << "too slow under the address sanitizer";
#endif
    constexpr std::int64_t Points = 150001;
    Boundary boundary;
    boundary.frame = {4, 3, 0, 0};
    BoundarySegment& segment = boundary.segments.emplace_back();
    segment.number = 7;
    for (std::int64_t i = 0; i < Points; ++i) segment.points.push_back({500000 + i % 2, 1000 + i});
    boundary.segments.push_back({8, {{500000, 0}, {500001, 1}}, true});

    const struct {
        const char* file;
        std::vector<int> lines;  // points of each line of segment 7
        bool wgs84;
    } cases[] = {
        {"long.geojson", {100000, 50002}, true},
        {"long.kml", {100000, 50002}, true},
        {"long.gpx", {Points}, true},
        {"long.gpkg", {Points}, false},
        {"long.shp", {Points}, false},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> warnings;
        ASSERT_EQ(ExportBoundary(boundary, dir.Path(c.file), &warnings), "");
        const std::vector<std::string> split = {
            "segment 7 has 150001 points: written as 2 lines of at most 100000 points, each beginning where the one "
            "before it ends"};
        EXPECT_EQ(warnings, c.lines.size() > 1 ? split : std::vector<std::string>{});
        const Dataset dataset = Open(dir.Path(c.file));
        ASSERT_TRUE(dataset);
        OGRLayer* layer = BoundaryLayer(*dataset);
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->GetFeatureCount(), static_cast<GIntBig>(c.lines.size() + 1));
        const bool gpx = std::string(c.file).ends_with(".gpx");
        double lastX = 0, lastY = 0;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            std::unique_ptr<OGRFeature> feature(layer->GetNextFeature());
            ASSERT_TRUE(feature);
            // Every line is the segment's, by its name and number.
            EXPECT_STREQ(feature->GetFieldAsString("name"), "Segment 7");
            EXPECT_EQ(feature->GetFieldAsInteger(gpx ? "number" : "segment"), 7);
            if (!gpx) {
                EXPECT_EQ(feature->GetFieldAsInteger("points"), Points);
            }
            const OGRLineString* line = LineOf(feature->GetGeometryRef());
            ASSERT_TRUE(line);
            EXPECT_EQ(line->getNumPoints(), c.lines[i]);
            if (i > 0) {
                EXPECT_EQ(line->getX(0), lastX);
                EXPECT_EQ(line->getY(0), lastY);
            }
            lastX = line->getX(line->getNumPoints() - 1);
            lastY = line->getY(line->getNumPoints() - 1);
        }
        // In the grid's CRS: the segment's last point is the last line's.
        if (!c.wgs84) {
            EXPECT_EQ(lastY, static_cast<double>(1000 + Points - 1));
        }
        std::unique_ptr<OGRFeature> next(layer->GetNextFeature());
        ASSERT_TRUE(next);
        EXPECT_EQ(next->GetFieldAsInteger(gpx ? "number" : "segment"), 8);
    }
}

// GeoJSON, KML and GPX hold WGS 84; it comes from the engine's datum
// step, which in Britain uses OSTN15, as `--reverse --datum wgs84` does.
// PROJ on its own, given the same grid, names the same places: the middle
// of each grid reference's metre, to the centimetre. GDAL's default
// without the grid (a Helmert transformation) is a metre or two away.
TEST(BoundaryExport, Wgs84IsTheDatumStepsAndAgreesWithProjOnTheSameGridToTheCentimetre)
{
    Boundary boundary;
    boundary.frame = {1, 0, 100, -50};  // shifted: the shifts are taken off first
    // London, Glasgow, west of Shetland; Cornwall, Norfolk.
    boundary.segments = {{1, {{530100, 179950}, {326100, 673950}, {100100, 799950}}, true},
                         {2, {{145100, 25950}, {655100, 309950}}, true}};

    const char* const searchPaths[] = {GRIVA_SHIPPED_GRIDS, "/usr/share/proj"};
    PJ_CONTEXT* context = proj_context_create();
    proj_context_set_enable_network(context, 0);
    proj_context_set_search_paths(context, 2, searchPaths);
    PJ* crsToCrs = proj_create_crs_to_crs(context, "EPSG:27700", "EPSG:4326", nullptr);
    ASSERT_TRUE(crsToCrs);
    PJ* toLonLat = proj_normalize_for_visualization(context, crsToCrs);
    proj_destroy(crsToCrs);
    ASSERT_TRUE(toLonLat);
    std::vector<PJ_COORD> expected;
    for (const auto& segment : boundary.segments)
        for (const GridPoint& point : segment.points)
            expected.push_back(proj_trans(toLonLat, PJ_FWD,
                                          proj_coord(static_cast<double>(point.easting - 100) + 0.5,
                                                     static_cast<double>(point.northing + 50) + 0.5, 0, 0)));
    proj_destroy(toLonLat);
    proj_context_destroy(context);

    TempDir dir;
    for (const char* file : {"w.gpx", "w.kml", "w.geojson"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(ExportBoundary(boundary, dir.Path(file)), "");
        const Dataset dataset = Open(dir.Path(file));
        ASSERT_TRUE(dataset);
        OGRLayer* layer = BoundaryLayer(*dataset);
        ASSERT_TRUE(layer);
        std::size_t at = 0;
        for (auto& feature : *layer) {
            const OGRLineString* line = LineOf(feature->GetGeometryRef());
            ASSERT_TRUE(line);
            for (int i = 0; i < line->getNumPoints(); ++i, ++at) {
                ASSERT_LT(at, expected.size());
                const double latitude = expected[at].lp.phi;
                const double metresNorth = (line->getY(i) - latitude) * 111320;
                const double metresEast =
                    (line->getX(i) - expected[at].lp.lam) * 111320 * std::cos(latitude * M_PI / 180);
                EXPECT_LT(std::hypot(metresNorth, metresEast), 0.01) << "point " << at;
            }
        }
        EXPECT_EQ(at, expected.size());
    }
}
