#include "gis/GisImport.h"

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/io/FileFormats.h"
#include "engine/io/InOutError.h"
#include "engine/io/StopSignals.h"
#include "gis/GdalHandles.h"
#include "gis/GisInputFile.h"
#include "gis/GridCrs.h"

namespace {

// What one layer may cost: past these it is refused, not read for hours
// (a view that never ends); its file's layers are counted as it opens.
// Far beyond any boundary: the points alone take 16 bytes each.
constexpr std::uint64_t MostFeatures = 10'000'000;
constexpr std::uint64_t MostPoints = 20'000'000;
// A stop is looked for at every feature, and within a feature this often.
constexpr std::uint64_t PointsBetweenStopChecks = 1 << 16;

// Why a file is not read, thrown from deep in the reading.
struct Refusal {
    std::string why;
};

// Counts what one pass over a layer has met, refuses it past the bounds
// and hears a stop (Ctrl-C too: nothing has been converted yet).
class ReadingBudget {
public:
    explicit ReadingBudget(const char* layer) : layer_(layer) {}

    void Feature()
    {
        StopSignals::ThrowIfStopped(true);
        if (++features_ > MostFeatures)
            throw Refusal{"its layer " + layer_ + " has more than " + std::to_string(MostFeatures) +
                          " features, more than is read from one file"};
    }

    void Points(std::uint64_t count)
    {
        points_ += count;
        if (points_ > MostPoints)
            throw Refusal{"it has more than " + std::to_string(MostPoints) + " points, more than is read from one file"};
        if (points_ / PointsBetweenStopChecks != (points_ - count) / PointsBetweenStopChecks)
            StopSignals::ThrowIfStopped(true);
    }

private:
    std::string layer_;
    std::uint64_t features_ = 0;
    std::uint64_t points_ = 0;
};

using Transform = std::unique_ptr<OGRCoordinateTransformation, TransformDeleter>;

// These formats hold WGS 84 longitude and latitude unless they say
// otherwise (a GeoJSON file's "crs", which older files carry). LIBKML is
// GDAL's other KML driver.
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
    ReadingBudget budget(layer.GetName());
    layer.ResetReading();
    for (auto& feature : layer) {
        budget.Feature();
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

// Where a layer's coordinates go, and the bounds they must lie in to be
// a place at all.
struct CoordinatePlan {
    // To longitude and latitude on the grid's datum; null when they are
    // longitude and latitude already.
    OGRCoordinateTransformation* toDegrees = nullptr;
    // Grid metres are kept as read: transformed only to be judged.
    bool keepAsRead = false;
    // In degrees: the CRS's area of use widened on every side.
    double west = -180, south = -90, east = 180, north = 90;
};

// "Far outside" the area of a CRS: this many degrees beyond it.
constexpr double FarOutsideDegrees = 10;

void SetArea(CoordinatePlan& plan, const OGRSpatialReference* crs)
{
    double west = -180, south = -90, east = 180, north = 90;
    if (!crs || !crs->GetAreaOfUse(&west, &south, &east, &north, nullptr))
        west = -180, south = -90, east = 180, north = 90;
    if (!(west <= east)) west = -180, east = 180;  // across the antimeridian
    plan.west = west - FarOutsideDegrees;
    plan.east = east + FarOutsideDegrees;
    plan.south = std::max(south - FarOutsideDegrees, -90.0);
    plan.north = std::min(north + FarOutsideDegrees, 90.0);
}

bool IsPlace(const CoordinatePlan& plan, double longitude, double latitude)
{
    return std::isfinite(longitude) && std::isfinite(latitude) && longitude >= plan.west &&
           longitude <= plan.east && latitude >= plan.south && latitude <= plan.north;
}

// The coordinates as the file holds them, for a message.
std::string CoordinatesText(double x, double y)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.10g, %.10g)", x, y);
    return text;
}

// A feature's "name" attribute (GPX, KML and most files have one), cut
// to what a message shows; empty when it has none.
std::string NameOf(const OGRFeature& feature)
{
    constexpr std::size_t Longest = 60;
    const OGRFeatureDefn* fields = feature.GetDefnRef();
    for (int i = 0; i < fields->GetFieldCount(); ++i) {
        if (!EQUAL(fields->GetFieldDefn(i)->GetNameRef(), "name") || !feature.IsFieldSetAndNotNull(i)) continue;
        std::string name = feature.GetFieldAsString(i);
        if (name.size() > Longest) name = name.substr(0, Longest) + "...";
        return name;
    }
    return {};
}

// Reads the features of the chosen layers into segments, in file order.
// Points that name no place are left out and told.
class Reader {
public:
    Reader(PointSource& source, const CoordinatePlan& plan, bool pointsOnly)
        : source_(source), plan_(plan), pointsOnly_(pointsOnly)
    {
    }

    void Read(OGRLayer& layer)
    {
        ReadingBudget budget(layer.GetName());
        budget_ = &budget;
        std::uint64_t position = 0;
        layer.ResetReading();
        for (auto& feature : layer) {
            budget.Feature();
            ++position;
            // Named as GIS tools show it: by its FID, and its name where it has one.
            const GIntBig fid = feature->GetFID();
            feature_ = fid >= 0 ? static_cast<std::uint64_t>(fid) : position;
            name_ = NameOf(*feature);
            Feature(feature->GetGeometryRef());
        }
        budget_ = nullptr;
    }

    std::uint64_t Points() const { return points_; }

private:
    void Note(ReportKind kind, std::string token)
    {
        source_.notes.push_back({kind, feature_, std::move(token), 0, -1});
    }
    void Note(ReportKind kind) { Note(kind, name_.empty() ? "the feature" : "\"" + name_ + "\""); }

    void Feature(const OGRGeometry* geometry)
    {
        if (!geometry || geometry->IsEmpty() || (!pointsOnly_ && IsPoint(geometry->getGeometryType()))) {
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
            // A point among a collection's lines is no part of them.
            if (!pointsOnly_) {
                Note(ReportKind::PointAmongLines,
                     CoordinatesText(geometry.toPoint()->getX(), geometry.toPoint()->getY()));
                break;
            }
            if (source_.segments.empty()) source_.segments.push_back({feature_, {}});
            const auto& point = *geometry.toPoint();
            Points(source_.segments.back(), {point.getX()}, {point.getY()});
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
        std::vector<double> xs(static_cast<std::size_t>(count));
        std::vector<double> ys(xs.size());
        line.getPoints(xs.data(), sizeof(double), ys.data(), sizeof(double));
        if (ring && (xs.front() != xs.back() || ys.front() != ys.back())) {
            xs.push_back(xs.front());
            ys.push_back(ys.front());
            Note(ReportKind::RingClosed);
        }
        SourceSegment& segment = source_.segments.emplace_back(SourceSegment{feature_, {}});
        Points(segment, std::move(xs), std::move(ys));
        if (segment.points.empty()) source_.segments.pop_back();  // every point named no place
    }

    // x, y: easting and northing, or longitude and latitude, as read.
    void Points(SourceSegment& segment, std::vector<double> xs, std::vector<double> ys)
    {
        budget_->Points(xs.size());
        std::vector<double> longitudes = xs;
        std::vector<double> latitudes = ys;
        std::vector<int> transformed(xs.size(), TRUE);
        if (plan_.toDegrees)
            plan_.toDegrees->Transform(static_cast<int>(xs.size()), longitudes.data(), latitudes.data(), nullptr,
                                       transformed.data());
        segment.points.reserve(segment.points.size() + xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (!transformed[i] || !std::isfinite(xs[i]) || !std::isfinite(ys[i]) ||
                !IsPlace(plan_, longitudes[i], latitudes[i])) {
                Note(ReportKind::NoPlace, CoordinatesText(xs[i], ys[i]));
                continue;
            }
            if (plan_.keepAsRead)
                segment.points.push_back({xs[i], ys[i]});
            else
                segment.points.push_back({latitudes[i], longitudes[i]});
            ++points_;
        }
    }

    PointSource& source_;
    const CoordinatePlan& plan_;
    bool pointsOnly_;
    ReadingBudget* budget_ = nullptr;
    std::uint64_t feature_ = 0;
    std::string name_;
    std::uint64_t points_ = 0;
};

// How the layer's coordinates reach the run: sets the source's kind and
// datum, makes the transformation they need, and says what was done.
struct CrsChoice {
    Transform transform;
    CoordinatePlan plan;
    std::string note;
    std::string error;
};

// A transformation from the layer's CRS to the grid's geographic CRS,
// longitude first.
Transform ToGridDegrees(const OGRSpatialReference& crs, const OGRSpatialReference& grid, std::string& target)
{
    OGRSpatialReference geographic;
    geographic.CopyGeogCSFrom(&grid);
    geographic.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    target = geographic.GetName() ? geographic.GetName() : "the grid's datum";
    OGRSpatialReference from(crs);
    from.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return Transform(OGRCreateCoordinateTransformation(&from, &geographic));
}

// The CRS as its authority's code, "EPSG:27700", found by PROJ where the
// file gives the definition alone (a Shapefile's .prj); empty without one.
std::string AuthorityCode(const OGRSpatialReference& crs)
{
    OGRSpatialReference named(crs);
    if (!named.GetAuthorityCode(nullptr)) named.AutoIdentifyEPSG();
    const char* authority = named.GetAuthorityName(nullptr);
    const char* code = named.GetAuthorityCode(nullptr);
    return authority && code ? std::string(authority) + ":" + code : std::string();
}

void ChooseCrs(const GisImportRequest& request, const std::string& driver, OGRLayer& layer, PointSource& source,
               CrsChoice& choice)
{
    source.coordinates = SourceCoordinates::LatLong;
    source.datum = Datum::Wgs84;
    const OGRSpatialReference* crs = layer.GetSpatialRef();
    SetArea(choice.plan, crs);
    const char* sameOptions[] = {"IGNORE_DATA_AXIS_TO_SRS_AXIS_MAPPING=YES",
                                 "CRITERION=EQUIVALENT_EXCEPT_AXIS_ORDER_GEOGCRS", nullptr};
    const OGRSpatialReference wgs84 = Wgs84LonLat();
    source.crs = crs ? AuthorityCode(*crs) : std::string();
    if (Wgs84ByDefinition(driver) && (!crs || crs->IsSame(&wgs84, sameOptions))) {
        source.crs = "EPSG:4326";
        choice.note = "its longitudes and latitudes are WGS 84";
        return;
    }
    if (!crs) {
        if (!request.datum) {
            choice.error = "it names no coordinate reference system; --datum local, wgs84 or etrs89 says which "
                           "datum its longitudes and latitudes are on";
            return;
        }
        source.datum = *request.datum;
        choice.note = "it names no coordinate reference system: its coordinates are taken as longitudes and "
                      "latitudes on " + std::string(DatumName(*request.datum));
        return;
    }
    const OGRSpatialReference grid = GridSpatialReference(request.frame);
    const std::string name = crs->GetName() ? crs->GetName() : "its CRS";
    std::string target;
    if (crs->IsSame(&grid, sameOptions)) {
        // Judged in degrees, kept in metres.
        choice.transform = ToGridDegrees(*crs, grid, target);
        choice.plan.toDegrees = choice.transform.get();
        choice.plan.keepAsRead = true;
        if (!choice.transform) {  // then only finite metres are asked for
            choice.plan.west = choice.plan.south = -HUGE_VAL;
            choice.plan.east = choice.plan.north = HUGE_VAL;
        }
        source.coordinates = SourceCoordinates::GridMetres;
        source.datum = Datum::Local;
        choice.note = "it is in the grid's own CRS (" + name + ") and is taken as it is";
        return;
    }
    // WGS 84 and ETRS89 longitudes and latitudes take the datum step that
    // --datum gives them, with its official grids.
    for (const Datum datum : {Datum::Wgs84, Datum::Etrs89}) {
        OGRSpatialReference geographic;
        if (geographic.SetFromUserInput(std::string(DatumCrs(datum)).c_str()) != OGRERR_NONE) continue;
        if (crs->IsSame(&geographic, sameOptions)) {
            source.datum = datum;
            choice.note = "its longitudes and latitudes are " + std::string(DatumName(datum)) + " (" + name + ")";
            return;
        }
    }
    choice.transform = ToGridDegrees(*crs, grid, target);
    if (!choice.transform) {
        choice.error = "PROJ knows no way from " + name + " to the grid's datum";
        return;
    }
    choice.plan.toDegrees = choice.transform.get();
    source.datum = Datum::Local;
    choice.note = "it is in " + name + ", taken by PROJ to " + target + " first";
}

std::string Describe(const PointSource& source, std::uint64_t points, const std::string& what,
                     const std::string& path, const std::string& crsNote)
{
    return "Read " + std::to_string(points) + (points == 1 ? " point" : " points") + " in " +
           std::to_string(source.segments.size()) + (source.segments.size() == 1 ? " segment" : " segments") +
           " from " + what + " of " + std::filesystem::path(path).filename().string() + "; " + crsNote;
}

// The layers to read, or why there are none. Without a wanted layer,
// `found` holds every layer sorted into lines and points; else nothing.
std::string ChooseLayers(GDALDataset& dataset, const std::string& wanted, std::vector<OGRLayer*>& chosen,
                         bool& pointsOnly, Candidates& found)
{
    pointsOnly = false;
    if (!wanted.empty()) {
        OGRLayer* layer = dataset.GetLayerByName(wanted.c_str());
        if (!layer) {
            const Candidates all = CandidatesOf(dataset);
            return "it has no layer " + wanted + "; its layers are " +
                   Names(all.lines.empty() ? all.points : all.lines);
        }
        pointsOnly = KindOf(*layer) == LayerKind::Points;
        chosen = {layer};
        return {};
    }
    found = CandidatesOf(dataset);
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
    std::string why;
    const Dataset dataset = OpenGisInput(request.path, why);
    if (!dataset) return why;
    std::vector<OGRLayer*> layers;
    bool pointsOnly = false;
    // Sorting the layers reads each one: done once, for the choice and for
    // the word on the others' points below.
    Candidates others;
    if (std::string error = ChooseLayers(*dataset, request.layer, layers, pointsOnly, others); !error.empty())
        return error;

    const std::string driver = dataset->GetDriverName();
    CrsChoice crs;
    ChooseCrs(request, driver, *layers.front(), source, crs);
    if (!crs.error.empty()) return crs.error;

    Reader reader(source, crs.plan, pointsOnly);
    for (OGRLayer* layer : layers) reader.Read(*layer);
    std::string what = layers.size() > 1 ? "the layers " + Names(layers) : "layer " + Names(layers);
    source.description = Describe(source, reader.Points(), what, request.path, crs.note);
    if (pointsOnly)
        source.warnings.push_back(Names(layers) + " holds points and no lines: its points are read as one segment, "
                                  "in file order");
    // A layer the user chose is the whole input: no word of the others
    // (`others` is then empty).
    if (!pointsOnly && !others.points.empty())
        source.warnings.push_back("the points of " + Names(others.points) + " are not part of the boundary");
    return {};
}

// GDAL's messages stay quiet while it reads; the last is its reason.
class QuietGdal {
public:
    QuietGdal()
    {
        CPLErrorReset();
        CPLPushErrorHandler(CPLQuietErrorHandler);
    }
    ~QuietGdal() { CPLPopErrorHandler(); }
    QuietGdal(const QuietGdal&) = delete;
    QuietGdal& operator=(const QuietGdal&) = delete;
};

}  // namespace

std::string ImportGisFile(const GisImportRequest& request, PointSource& source)
{
    const QuietGdal quiet;
    try {
        return Import(request, source);
    } catch (const Refusal& refusal) {
        source = PointSource{};
        return refusal.why;
    }
}

std::vector<std::string> GisLineLayers(const std::string& path)
{
    const QuietGdal quiet;
    std::vector<std::string> names;
    std::string why;
    try {
        const Dataset dataset = OpenGisInput(path, why);
        if (!dataset) return names;
        const Candidates found = CandidatesOf(*dataset);
        for (OGRLayer* layer : found.lines.empty() ? found.points : found.lines)
            names.emplace_back(layer->GetName());
    } catch (const Refusal&) {
        names.clear();  // ImportGisFile then says why
    } catch (const Interrupted&) {
        names.clear();  // and ImportGisFile stops at once
    }
    return names;
}
