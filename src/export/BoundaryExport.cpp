/*
 * Writes a boundary as a GIS file and returns an empty text on success or the reason it failed.
 * ExportBoundary takes the format from the path's extension through the Formats table and
 * registers GDAL's drivers once. It makes a scratch folder beside the target and has a Writer
 * create the file there while GDAL's messages are kept quiet. Writer builds the dataset, spatial
 * reference, layer and fields, then one feature per segment of two or more points, and closes the
 * dataset to flush it. MoveInto then renames each scratch file into the target's folder, and
 * ScratchFolder's destructor removes whatever is left.
 */
#include "export/BoundaryExport.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <array>
#include <filesystem>
#include <memory>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "export/GridCrs.h"

namespace fs = std::filesystem;

namespace {

// One row per accepted extension; wgs84Only marks the formats whose coordinates Writer reprojects
// from the grid to WGS 84 longitude and latitude.
struct FormatInfo {
    ExportFormat format;
    const char* extension;
    const char* driver;
    bool wgs84Only;
};

// GeoJson has two rows so that both ".geojson" and ".json" are accepted; InfoOf stops at the
// first, which has the same driver and flag. Extensions are compared with their dot.
constexpr std::array<FormatInfo, 6> Formats{{
    {ExportFormat::GeoPackage, ".gpkg", "GPKG", false},
    {ExportFormat::Shapefile, ".shp", "ESRI Shapefile", false},
    {ExportFormat::GeoJson, ".geojson", "GeoJSON", true},
    {ExportFormat::GeoJson, ".json", "GeoJSON", true},
    {ExportFormat::Kml, ".kml", "KML", true},
    {ExportFormat::Gpx, ".gpx", "GPX", true},
}};

// A format with no row falls back to the first row, the GeoPackage one.
const FormatInfo& InfoOf(ExportFormat format)
{
    for (const auto& info : Formats)
        if (info.format == format) return info;
    return Formats[0];
}

// Only ASCII capitals change, so ".GPKG" matches ".gpkg" and other bytes stay as they are.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The message is whatever GDAL recorded last, so callers reset GDAL's error state first
// (ExportBoundary and Write do) to keep a stale message from being reported.
std::string LastGdalError(const char* fallback)
{
    const char* message = CPLGetLastErrorMsg();
    return (message && *message) ? message : fallback;
}

// GDAL closes a dataset, and so flushes it, when its handle is deleted.
struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

struct TransformDeleter {
    void operator()(OGRCoordinateTransformation* transform) const
    {
        OGRCoordinateTransformation::DestroyCT(transform);
    }
};

// A folder of its own beside the target, removed with what is left in it.
class ScratchFolder {
public:
    // mkdtemp fills in the X's in place; on failure path_ stays empty and errno holds the reason,
    // which ExportBoundary reports. Being in the target's folder keeps the later renames on one
    // file system.
    explicit ScratchFolder(const fs::path& beside)
    {
        std::string pattern = (beside.parent_path() / ".griva-export-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        // The error_code form keeps the destructor from throwing; after a failed write the folder
        // still holds the partial output.
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Holds references to the boundary and the format row, so both must outlive it; transform_ is set
// only for wgs84Only formats.
class Writer {
public:
    Writer(const Boundary& boundary, const FormatInfo& info) : boundary_(boundary), info_(info) {}

    std::string Write(const fs::path& file)
    {
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(info_.driver);
        if (!driver) return std::string("GDAL has no ") + info_.driver + " driver";
        // No raster size and GDT_Unknown: a vector-only dataset.
        Dataset dataset(driver->Create(file.string().c_str(), 0, 0, 0, GDT_Unknown, nullptr));
        if (!dataset) return LastGdalError("the file could not be created");

        OGRSpatialReference grid = GridSpatialReference(boundary_.frame);
        // For WGS 84 formats the grid reference becomes the transformation's source and the layer
        // is declared in WGS 84.
        OGRSpatialReference target = info_.wgs84Only ? Wgs84LonLat() : grid;
        if (info_.wgs84Only) {
            transform_.reset(OGRCreateCoordinateTransformation(&grid, &target));
            if (!transform_) return LastGdalError("no transformation from the grid to WGS 84");
        }
        char** options = nullptr;
        // RFC 7946 output asks GDAL's GeoJSON writer for the standard's form.
        if (info_.format == ExportFormat::GeoJson) options = CSLSetNameValue(options, "RFC7946", "YES");
        // GPX writes a layer of multi-lines as tracks, one track segment per
        // part, which GPS units and GIS programs open first; lines would be routes.
        OGRLayer* layer = dataset->CreateLayer(file.stem().string().c_str(), &target,
                                               Gpx() ? wkbMultiLineString : wkbLineString, options);
        CSLDestroy(options);
        if (!layer) return LastGdalError("the layer could not be created");

        if (!CreateFields(*layer)) return LastGdalError("the attributes could not be created");

        // A line needs two points: a segment of one is left out (OnePointNote).
        for (const auto& each : boundary_.segments)
            if (each.points.size() > 1)
                if (std::string error = WriteSegment(*layer, each); !error.empty()) return error;

        // Closing writes what is still buffered; a failure shows only here.
        CPLErrorReset();
        dataset.reset();
        if (CPLGetLastErrorType() >= CE_Failure) return LastGdalError("the file could not be completed");
        return {};
    }

private:
    bool Gpx() const { return info_.format == ExportFormat::Gpx; }

    // "name" is what GPS receivers and Google Earth list a feature by. GPX
    // has a fixed schema: its tracks' own integer "number" holds the
    // segment, and the point count is the track's; any other field would
    // go to <extensions> and come back renamed.
    bool CreateFields(OGRLayer& layer) const
    {
        OGRFieldDefn name("name", OFTString);
        OGRFieldDefn segment(Gpx() ? "number" : "segment", OFTInteger);
        OGRFieldDefn points("points", OFTInteger);
        return layer.CreateField(&name) == OGRERR_NONE && layer.CreateField(&segment) == OGRERR_NONE &&
               (Gpx() || layer.CreateField(&points) == OGRERR_NONE);
    }

    // OFTInteger fields are 32-bit, so values are clamped from above only: 3000000000 is written
    // as 2147483647.
    static int Whole(std::int64_t value) { return static_cast<int>(std::min<std::int64_t>(value, INT_MAX)); }

    std::string WriteSegment(OGRLayer& layer, const BoundarySegment& segment)
    {
        const BoundaryFrame& frame = boundary_.frame;
        OGRLineString line;
        // Sized once to the segment's point count, then filled by index.
        line.setNumPoints(static_cast<int>(segment.points.size()));
        int i = 0;
        // The frame's shifts are subtracted before the conversion to double: an easting of 1500
        // with an eastShift of 500 gives x = 1000.0.
        for (const auto& point : segment.points)
            line.setPoint(i++, static_cast<double>(point.easting - frame.eastShift),
                          static_cast<double>(point.northing - frame.northShift));
        // Transforms the line in place; grid formats leave transform_ empty and skip this.
        if (transform_ && line.transform(transform_.get()) != OGRERR_NONE)
            return "segment " + std::to_string(segment.number) + " could not be taken to WGS 84";

        OGRFeature feature(layer.GetLayerDefn());
        feature.SetField("name", ("Segment " + std::to_string(segment.number)).c_str());
        feature.SetField(Gpx() ? "number" : "segment", Whole(segment.number));
        if (!Gpx()) feature.SetField("points", Whole(static_cast<std::int64_t>(segment.points.size())));
        if (Gpx()) {
            // A track of one part, so each segment becomes one GPX track with one track segment.
            OGRMultiLineString track;
            track.addGeometry(&line);
            feature.SetGeometry(&track);
        } else {
            feature.SetGeometry(&line);
        }
        if (layer.CreateFeature(&feature) != OGRERR_NONE) return LastGdalError("a feature could not be written");
        return {};
    }

    const Boundary& boundary_;
    const FormatInfo& info_;
    std::unique_ptr<OGRCoordinateTransformation, TransformDeleter> transform_;
};

// Moves every file of the scratch folder to the target's folder; the
// shapefile is several files of the target's stem.
std::string MoveInto(const fs::path& scratch, const fs::path& folder)
{
    // If the scratch folder cannot be listed, the loop does not run and the error is returned
    // below.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(scratch, error)) {
        fs::rename(entry.path(), folder / entry.path().filename(), error);
        if (error) return error.message();
    }
    return error ? error.message() : std::string();
}

}  // namespace

// Case is ignored: "Map.GeoJSON" gives ".geojson" and so GeoJson; a name without an extension
// gives nullopt.
std::optional<ExportFormat> ExportFormatOf(const std::string& path)
{
    const std::string extension = Lower(fs::path(path).extension().string());
    for (const auto& info : Formats)
        if (extension == info.extension) return info.format;
    return std::nullopt;
}

// Joins the numbers as "3", "3 and 8" or "3, 8 and 9", with "has" or "have" to match; with no
// one-point segment the text is empty.
std::string OnePointNote(const Boundary& boundary)
{
    std::vector<std::int64_t> numbers;
    for (const auto& segment : boundary.segments)
        if (segment.points.size() == 1) numbers.push_back(segment.number);
    if (numbers.empty()) return {};
    std::string list;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        list += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + std::to_string(numbers[i]);
    return (numbers.size() == 1 ? "segment " + list + " has" : "segments " + list + " have") +
           " a single point, which no GIS line can hold: left out of the export";
}

std::string ExportBoundary(const Boundary& boundary, const std::string& path)
{
    const auto format = ExportFormatOf(path);
    if (!format) return std::string("the export's name must end in ") + ExportExtensions;
    static std::once_flag registered;
    // call_once registers the drivers exactly once, even when exports start on several threads.
    std::call_once(registered, [] { GDALAllRegister(); });

    const fs::path target = fs::absolute(path);
    if (fs::is_directory(target)) return "it is a folder";
    ScratchFolder scratch(target);
    if (scratch.Path().empty()) return "no folder could be made beside it: " + std::error_code(errno, std::generic_category()).message();

    // The reset keeps an earlier message from being taken for this write's; the quiet handler
    // keeps messages off the console while still recording the last one for LastGdalError.
    CPLErrorReset();
    CPLPushErrorHandler(CPLQuietErrorHandler);
    // Written under the target's own file name so that every file GDAL makes, a shapefile's
    // companions included, carries the target's stem.
    const std::string error = Writer(boundary, InfoOf(*format)).Write(scratch.Path() / target.filename());
    CPLPopErrorHandler();
    if (!error.empty()) return error;
    return MoveInto(scratch.Path(), target.parent_path());
}
