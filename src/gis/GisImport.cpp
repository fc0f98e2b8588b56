#include "gis/GisImport.h"

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/io/FileFormats.h"
#include "gis/GdalHandles.h"
#include "gis/GridCrs.h"

namespace {

using Transform = std::unique_ptr<OGRCoordinateTransformation, TransformDeleter>;

// These formats hold WGS 84 longitude and latitude and nothing else.
// LIBKML is GDAL's other KML driver.
bool Wgs84ByDefinition(const std::string& driver)
{
    if (driver == "LIBKML") return FactsOf(FileFormat::Kml).wgs84LonLat;
    for (const FileFormatFacts& format : FileFormatTable)
        if (format.gdalDriver == driver) return format.wgs84LonLat;
    return false;
}

bool IsGpx(const std::string& driver)
{
    return driver == FactsOf(FileFormat::Gpx).gdalDriver;
}

enum class LayerKind { Empty, Points, Lines };

bool IsPoint(OGRwkbGeometryType type)
{
    type = wkbFlatten(type);
    return type == wkbPoint || type == wkbMultiPoint;
}

// By what its features hold; a layer's declared type is often Unknown.
LayerKind KindOf(OGRLayer& layer)
{
    LayerKind kind = LayerKind::Empty;
    layer.ResetReading();
    for (auto& feature : layer) {
        const OGRGeometry* geometry = feature->GetGeometryRef();
        if (!geometry || geometry->IsEmpty()) continue;
        if (!IsPoint(geometry->getGeometryType())) {
            kind = LayerKind::Lines;
            break;
        }
        kind = LayerKind::Points;
    }
    layer.ResetReading();
    return kind;
}

// GPX track and route points repeat the tracks and routes point by point;
// they are never a layer of their own here.
bool Derived(const std::string& driver, const char* name)
{
    const std::string layer = name;
    return IsGpx(driver) && (layer == "track_points" || layer == "route_points");
}

struct Candidates {
    std::vector<OGRLayer*> lines;
    std::vector<OGRLayer*> points;
};

Candidates CandidatesOf(GDALDataset& dataset)
{
    const std::string driver = dataset.GetDriverName();
    Candidates found;
    for (OGRLayer* layer : dataset.GetLayers()) {
        if (Derived(driver, layer->GetName())) continue;
        switch (KindOf(*layer)) {
        case LayerKind::Lines: found.lines.push_back(layer); break;
        case LayerKind::Points: found.points.push_back(layer); break;
        case LayerKind::Empty: break;
        }
    }
    // A GPX file's tracks and routes are one boundary, tracks first.
    if (IsGpx(driver))
        std::stable_partition(found.lines.begin(), found.lines.end(),
                              [](OGRLayer* layer) { return std::string(layer->GetName()) == "tracks"; });
    return found;
}

std::string Names(const std::vector<OGRLayer*>& layers)
{
    std::string names;
    for (OGRLayer* layer : layers) names += (names.empty() ? "" : ", ") + std::string(layer->GetName());
    return names;
}

Dataset OpenVector(const std::string& path)
{
    static std::once_flag registered;
    std::call_once(registered, [] { GDALAllRegister(); });
    return Dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
}

// Reads the features of the chosen layers into segments, in file order.
class Reader {
public:
    Reader(PointSource& source, OGRCoordinateTransformation* transform, bool pointsOnly)
        : source_(source), transform_(transform), pointsOnly_(pointsOnly)
    {
    }

    void Read(OGRLayer& layer)
    {
        layer.ResetReading();
        for (auto& feature : layer) Feature(feature->GetGeometryRef());
    }

    std::uint64_t Points() const { return points_; }

private:
    void Note(ReportKind kind)
    {
        source_.notes.push_back({kind, feature_, "feature " + std::to_string(feature_), 0, -1});
    }

    void Feature(OGRGeometry* geometry)
    {
        ++feature_;
        if (!geometry || geometry->IsEmpty() || (!pointsOnly_ && IsPoint(geometry->getGeometryType()))) {
            Note(ReportKind::FeatureSkipped);
            return;
        }
        if (transform_ && geometry->transform(transform_) != OGRERR_NONE) {
            Note(ReportKind::FeatureSkipped);
            return;
        }
        if (geometry->Is3D() || geometry->IsMeasured()) Note(ReportKind::HeightDropped);
        Geometry(*geometry);
    }

    void Geometry(const OGRGeometry& geometry)
    {
        switch (wkbFlatten(geometry.getGeometryType())) {
        case wkbPoint: {
            if (source_.segments.empty()) source_.segments.push_back({feature_, {}});
            const auto& point = *geometry.toPoint();
            Add(source_.segments.back(), point.getX(), point.getY());
            break;
        }
        case wkbLineString:
        case wkbLinearRing: Line(*geometry.toSimpleCurve(), false); break;
        case wkbPolygon:
            for (const OGRLinearRing* ring : *geometry.toPolygon()) Line(*ring, true);
            break;
        case wkbMultiPoint:
        case wkbMultiLineString:
        case wkbMultiPolygon:
        case wkbGeometryCollection:
            for (const OGRGeometry* part : *geometry.toGeometryCollection()) Geometry(*part);
            break;
        default: Note(ReportKind::FeatureSkipped); break;
        }
    }

    void Line(const OGRSimpleCurve& line, bool ring)
    {
        const int count = line.getNumPoints();
        if (count == 0) return;
        SourceSegment& segment = source_.segments.emplace_back(SourceSegment{feature_, {}});
        segment.points.reserve(static_cast<std::size_t>(count) + 1);
        for (int i = 0; i < count; ++i) Add(segment, line.getX(i), line.getY(i));
        if (ring && (line.getX(0) != line.getX(count - 1) || line.getY(0) != line.getY(count - 1))) {
            Add(segment, line.getX(0), line.getY(0));
            Note(ReportKind::RingClosed);
        }
    }

    // x, y: easting and northing, or longitude and latitude.
    void Add(SourceSegment& segment, double x, double y)
    {
        if (source_.coordinates == SourceCoordinates::LatLong)
            segment.points.push_back({y, x});
        else
            segment.points.push_back({x, y});
        ++points_;
    }

    PointSource& source_;
    OGRCoordinateTransformation* transform_;
    bool pointsOnly_;
    std::uint64_t feature_ = 0;
    std::uint64_t points_ = 0;
};

// How the layer's coordinates reach the run: sets the source's kind and
// datum, makes the transformation they need, and says what was done.
struct CrsChoice {
    Transform transform;
    std::string note;
    std::string error;
};

CrsChoice ChooseCrs(const GisImportRequest& request, const std::string& driver, OGRLayer& layer,
                    PointSource& source)
{
    CrsChoice choice;
    source.coordinates = SourceCoordinates::LatLong;
    source.datum = Datum::Wgs84;
    if (Wgs84ByDefinition(driver)) {
        choice.note = "its longitudes and latitudes are WGS 84";
        return choice;
    }
    const OGRSpatialReference* crs = layer.GetSpatialRef();
    if (!crs) {
        if (!request.datum) {
            choice.error = "it names no coordinate reference system; --datum local, wgs84 or etrs89 says which "
                           "datum its longitudes and latitudes are on";
            return choice;
        }
        source.datum = *request.datum;
        choice.note = "it names no coordinate reference system: its coordinates are taken as longitudes and "
                      "latitudes on " + std::string(DatumName(*request.datum));
        return choice;
    }
    const char* sameOptions[] = {"IGNORE_DATA_AXIS_TO_SRS_AXIS_MAPPING=YES",
                                 "CRITERION=EQUIVALENT_EXCEPT_AXIS_ORDER_GEOGCRS", nullptr};
    const OGRSpatialReference grid = GridSpatialReference(request.frame);
    const std::string name = crs->GetName() ? crs->GetName() : "its CRS";
    if (crs->IsSame(&grid, sameOptions)) {
        source.coordinates = SourceCoordinates::GridMetres;
        source.datum = Datum::Local;
        choice.note = "it is in the grid's own CRS (" + name + ") and is taken as it is";
        return choice;
    }
    // WGS 84 and ETRS89 longitudes and latitudes take the datum step that
    // --datum gives them, with its official grids.
    for (const Datum datum : {Datum::Wgs84, Datum::Etrs89}) {
        OGRSpatialReference geographic;
        if (geographic.SetFromUserInput(std::string(DatumCrs(datum)).c_str()) != OGRERR_NONE) continue;
        if (crs->IsSame(&geographic, sameOptions)) {
            source.datum = datum;
            choice.note = "its longitudes and latitudes are " + std::string(DatumName(datum)) + " (" + name + ")";
            return choice;
        }
    }
    OGRSpatialReference geographic;
    geographic.CopyGeogCSFrom(&grid);
    geographic.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRSpatialReference from(*crs);
    from.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    choice.transform.reset(OGRCreateCoordinateTransformation(&from, &geographic));
    if (!choice.transform) {
        choice.error = "PROJ knows no way from " + name + " to the grid's datum";
        return choice;
    }
    source.datum = Datum::Local;
    const std::string target = geographic.GetName() ? geographic.GetName() : "the grid's datum";
    choice.note = "it is in " + name + ", taken by PROJ to " + target + " first";
    return choice;
}

std::string Describe(const PointSource& source, std::uint64_t points, const std::string& what,
                     const std::string& path, const std::string& crsNote)
{
    return "Read " + std::to_string(points) + (points == 1 ? " point" : " points") + " in " +
           std::to_string(source.segments.size()) + (source.segments.size() == 1 ? " segment" : " segments") +
           " from " + what + " of " + std::filesystem::path(path).filename().string() + "; " + crsNote;
}

// The layers to read, or why there are none.
std::string ChooseLayers(GDALDataset& dataset, const std::string& wanted, std::vector<OGRLayer*>& chosen,
                         bool& pointsOnly)
{
    const Candidates found = CandidatesOf(dataset);
    pointsOnly = false;
    if (!wanted.empty()) {
        OGRLayer* layer = dataset.GetLayerByName(wanted.c_str());
        if (!layer) return "it has no layer " + wanted + "; its layers are " + Names(found.lines.empty() ? found.points : found.lines);
        pointsOnly = KindOf(*layer) == LayerKind::Points;
        chosen = {layer};
        return {};
    }
    const bool gpx = IsGpx(dataset.GetDriverName());
    if (found.lines.size() == 1 || (gpx && !found.lines.empty())) {
        chosen = found.lines;
        return {};
    }
    if (found.lines.size() > 1) return "it has several layers of lines; --layer chooses one of " + Names(found.lines);
    if (found.points.size() == 1) {
        chosen = found.points;
        pointsOnly = true;
        return {};
    }
    if (found.points.size() > 1) return "it has several layers of points; --layer chooses one of " + Names(found.points);
    return "it holds no lines or points";
}

std::string Import(const GisImportRequest& request, PointSource& source)
{
    const Dataset dataset = OpenVector(request.path);
    if (!dataset) return "GDAL cannot read it as a GIS file";
    std::vector<OGRLayer*> layers;
    bool pointsOnly = false;
    if (std::string error = ChooseLayers(*dataset, request.layer, layers, pointsOnly); !error.empty()) return error;

    const std::string driver = dataset->GetDriverName();
    CrsChoice crs = ChooseCrs(request, driver, *layers.front(), source);
    if (!crs.error.empty()) return crs.error;

    Reader reader(source, crs.transform.get(), pointsOnly);
    for (OGRLayer* layer : layers) reader.Read(*layer);
    std::string what = layers.size() > 1 ? "the layers " + Names(layers) : "layer " + Names(layers);
    source.description = Describe(source, reader.Points(), what, request.path, crs.note);
    if (pointsOnly)
        source.warnings.push_back(Names(layers) + " holds points and no lines: its points are read as one segment, "
                                  "in file order");
    const Candidates others = CandidatesOf(*dataset);
    if (!pointsOnly && !others.points.empty())
        source.warnings.push_back("the points of " + Names(others.points) + " are not part of the boundary");
    return {};
}

}  // namespace

std::string ImportGisFile(const GisImportRequest& request, PointSource& source)
{
    CPLErrorReset();
    CPLPushErrorHandler(CPLQuietErrorHandler);
    std::string error = Import(request, source);
    CPLPopErrorHandler();
    return error;
}

std::vector<std::string> GisLineLayers(const std::string& path)
{
    CPLPushErrorHandler(CPLQuietErrorHandler);
    std::vector<std::string> names;
    if (const Dataset dataset = OpenVector(path)) {
        const Candidates found = CandidatesOf(*dataset);
        for (OGRLayer* layer : found.lines.empty() ? found.points : found.lines)
            names.emplace_back(layer->GetName());
    }
    CPLPopErrorHandler();
    return names;
}
