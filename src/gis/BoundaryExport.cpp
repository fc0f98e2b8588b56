#include "gis/BoundaryExport.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/boundary/BoundaryPlaces.h"
#include "engine/boundary/ExportCoordinates.h"
#include "engine/datum/DatumShift.h"
#include "engine/io/FileReplacement.h"
#include "engine/io/FileSystem.h"
#include "engine/io/InOutError.h"
#include "engine/io/NameExtension.h"
#include "engine/io/OutputFileSet.h"
#include "engine/io/StopSignals.h"
#include "engine/io/WrittenFiles.h"
#include "engine/run/RunReport.h"
#include "gis/GdalHandles.h"
#include "gis/GridCrs.h"
#include "gis/HeapKeeping.h"
#include "gis/ScratchFolder.h"
#include "gis/ShapefileCheck.h"

namespace fs = std::filesystem;

namespace {

std::string LastGdalError(const char* fallback)
{
    const char* message = CPLGetLastErrorMsg();
    return (message && *message) ? message : fallback;
}

// How many points a line of the format may have. GDAL's GeoJSON and KML
// writers build a whole feature's text before writing it, the GeoJSON one
// from json-c objects of some 500 bytes a point; the Shapefile and
// GeoPackage writers make two or three copies of a line's coordinates.
// One line of five million points took 3.5 GB as GeoJSON, 1 GB as KML and
// 730 MB as a Shapefile. A longer segment is written as several lines,
// each beginning where the one before it ends, so that drawn they are the
// one line; every line keeps the segment's name, number and point count.
// The GPX writer prints a line's points as it goes: there a segment stays
// one track, whatever its length.
std::size_t MostPointsPerLine(FileFormat format)
{
    switch (format) {
    case FileFormat::GeoJson:
    case FileFormat::Kml: return 100000;
    case FileFormat::Shapefile:
    case FileFormat::GeoPackage: return 1000000;
    default: return INT_MAX;
    }
}

class Writer {
public:
    // A point that is no place is neither in a line nor in the extent.
    Writer(const Boundary& boundary, const FileFormatFacts& info, std::vector<std::string>& warnings)
        : boundary_(boundary), places_(boundary), info_(info), warnings_(warnings),
          pieceLimit_(MostPointsPerLine(info.format))
    {
    }

    // existing: a GeoPackage to write into, keeping its other layers.
    std::string Write(const fs::path& file, bool existing)
    {
        const std::string driverName(info_.gdalDriver);
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName.c_str());
        if (!driver) return "GDAL has no " + driverName + " driver";
        Dataset dataset;
        if (existing) {
            const char* drivers[] = {driverName.c_str(), nullptr};
            dataset.reset(GDALDataset::Open(file.string().c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, drivers));
        }
        if (!dataset) dataset.reset(driver->Create(file.string().c_str(), 0, 0, 0, GDT_Unknown, nullptr));
        if (!dataset) return LastGdalError("the file could not be created");
        const std::string layerName = file.stem().string();
        for (int i = 0; i < dataset->GetLayerCount(); ++i)
            if (layerName == dataset->GetLayer(i)->GetName() && dataset->DeleteLayer(i) != OGRERR_NONE)
                return LastGdalError("its old layer could not be replaced");

        // GeoJSON, KML and GPX get WGS 84 from the engine's datum step, as
        // the reverse conversion does, not from GDAL's own choice.
        try {
            coordinates_ = std::make_unique<ExportCoordinates>(boundary_.frame, info_.wgs84LonLat);
        } catch (const DatumError& error) {
            return std::string("the grid cannot be taken to WGS 84: ") + error.what();
        }
        OGRSpatialReference target = info_.wgs84LonLat ? Wgs84LonLat() : GridSpatialReference(boundary_.frame);
        char** options = nullptr;
        if (info_.format == FileFormat::GeoJson) options = CSLSetNameValue(options, "RFC7946", "YES");
        // GPX writes a layer of multi-lines as tracks, one track segment per
        // part, which GPS units and GIS programs open first; lines would be routes.
        OGRLayer* layer =
            dataset->CreateLayer(layerName.c_str(), &target, Gpx() ? wkbMultiLineString : wkbLineString, options);
        CSLDestroy(options);
        if (!layer) return LastGdalError("the layer could not be created");

        if (!CreateFields(*layer)) return LastGdalError("the attributes could not be created");

        // A GeoPackage is SQLite, which otherwise makes every feature a
        // transaction of its own. A failure or a stop leaves this one open,
        // and closing the dataset rolls it back; the scratch file is then
        // dropped anyway. Drivers without transactions write as they go.
        const bool transaction = dataset->TestCapability(ODsCTransactions) &&
                                 dataset->StartTransaction(FALSE) == OGRERR_NONE;
        // A line needs two places: a segment of one is left out (OnePointNote).
        for (std::size_t i = 0; i < boundary_.segments.size(); ++i) {
            StopSignals::ThrowIfStopped(true);
            if (places_.IsLine(i))
                if (std::string error = WriteSegment(*layer, i); !error.empty()) return error;
        }
        if (transaction && dataset->CommitTransaction() != OGRERR_NONE)
            return LastGdalError("the features could not be committed");
        for (std::string& note : places_.NoPlaceNotes()) warnings_.push_back(std::move(note));
        if (!splitSegments_.empty()) warnings_.push_back(SplitNote());

        // Closing writes what is still buffered; a failure shows only here.
        CPLErrorReset();
        dataset.reset();
        if (CPLGetLastErrorType() >= CE_Failure) return LastGdalError("the file could not be completed");
        return {};
    }

private:
    bool Gpx() const { return info_.format == FileFormat::Gpx; }

    // "segment 1 has 5000000 points: written as 50 lines of at most 100000
    // points, each beginning where the one before it ends".
    std::string SplitNote() const
    {
        const std::string most = " of at most " + std::to_string(pieceLimit_) + " points";
        const std::string joined = ", each beginning where the one before it ends";
        if (splitSegments_.size() == 1) {
            const SplitSegment& split = splitSegments_.front();
            return "segment " + std::to_string(split.number) + " has " + std::to_string(split.points) +
                   " points: written as " + std::to_string(split.lines) + " lines" + most + joined;
        }
        return std::to_string(splitSegments_.size()) + " segments have more than " + std::to_string(pieceLimit_) +
               " points: each written as lines" + most + joined;
    }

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

    static int Whole(std::int64_t value) { return static_cast<int>(std::min<std::int64_t>(value, INT_MAX)); }

    // A segment's places go to the writer a block at a time, each block
    // taken to the layer's coordinates on its own, so that no copy of a
    // whole segment is made here: the line GDAL is handed is the only one.
    std::string WriteSegment(OGRLayer& layer, std::size_t index)
    {
        const BoundarySegment& segment = boundary_.segments[index];
        const std::size_t places = places_.PlaceCount(index);
        std::size_t lost = 0;  // places that could not be taken to WGS 84
        std::size_t kept = 0;
        std::size_t lines = 0;
        auto line = NewLine(std::min(places, pieceLimit_));
        std::size_t used = 0;  // of the line's points
        std::vector<GridPoint> block;
        std::vector<ExportPoint> taken;
        block.reserve(ExportCoordinates::BlockSize);
        taken.reserve(ExportCoordinates::BlockSize);
        for (std::size_t from = 0; from < segment.points.size();) {
            StopSignals::ThrowIfStopped(true);
            block.clear();
            for (; from < segment.points.size() && block.size() < ExportCoordinates::BlockSize; ++from)
                if (places_.IsPlace(index, from)) block.push_back(segment.points[from]);
            // A point too far from the grid's area for WGS 84 is left out;
            // the rest of the segment is still the user's boundary.
            taken.clear();
            lost += coordinates_->Take(block, taken);
            for (const ExportPoint& point : taken) {
                // A full line goes out when another point comes; the next
                // begins at its last point, so that the lines join.
                if (used == pieceLimit_) {
                    const int last = static_cast<int>(used) - 1;
                    const double lastX = line->getX(last), lastY = line->getY(last);
                    if (std::string error = WriteLine(layer, segment, std::move(line)); !error.empty()) return error;
                    ++lines;
                    line = NewLine(std::min(places - kept - lost + 1, pieceLimit_));
                    line->setPoint(0, lastX, lastY);
                    used = 1;
                }
                line->setPoint(static_cast<int>(used++), point.x, point.y);
                ++kept;
            }
        }
        if (lost > 0)
            warnings_.push_back("segment " + std::to_string(segment.number) + ": " + std::to_string(lost) +
                                " point(s) cannot be taken to WGS 84 and are left out");
        // What is left of a line must still be one.
        if (kept < 2) return {};
        if (lines > 0) splitSegments_.push_back({segment.number, segment.points.size(), lines + 1});
        line->setNumPoints(static_cast<int>(used), FALSE);  // fewer, where points were left out
        return WriteLine(layer, segment, std::move(line));
    }

    // Room for the points to come, so that a line of millions is never
    // copied to grow; the last line is cut to the points it got.
    static std::unique_ptr<OGRLineString> NewLine(std::size_t points)
    {
        auto line = std::make_unique<OGRLineString>();
        line->setNumPoints(static_cast<int>(points), FALSE);
        return line;
    }

    std::string WriteLine(OGRLayer& layer, const BoundarySegment& segment, std::unique_ptr<OGRLineString> line)
    {
        OGRFeature feature(layer.GetLayerDefn());
        feature.SetField("name", ("Segment " + std::to_string(segment.number)).c_str());
        feature.SetField(Gpx() ? "number" : "segment", Whole(segment.number));
        if (!Gpx()) feature.SetField("points", Whole(static_cast<std::int64_t>(segment.points.size())));
        // Handed over, not copied: the feature and the track own them.
        if (Gpx()) {
            auto track = std::make_unique<OGRMultiLineString>();
            track->addGeometryDirectly(line.release());
            feature.SetGeometryDirectly(track.release());
        } else {
            feature.SetGeometryDirectly(line.release());
        }
        // Some writers do not tell of a failed write, but GDAL's error
        // channel does (CheckedFiles.h): a full disk stops the export at once.
        CPLErrorReset();
        if (layer.CreateFeature(&feature) != OGRERR_NONE || CPLGetLastErrorType() >= CE_Failure)
            return LastGdalError("a feature could not be written");
        return {};
    }

    const Boundary& boundary_;
    const BoundaryPlaces places_;
    const FileFormatFacts& info_;
    std::vector<std::string>& warnings_;
    const std::size_t pieceLimit_;
    struct SplitSegment {
        std::int64_t number;
        std::size_t points, lines;
    };
    std::vector<SplitSegment> splitSegments_;
    std::unique_ptr<ExportCoordinates> coordinates_;
};

// Only a regular file can be one: opening a pipe to look would wait for
// a writer that never comes.
bool IsGeoPackage(const std::string& path)
{
    if (!IsRegularFile(path)) return false;
    const std::string driver(FactsOf(FileFormat::GeoPackage).gdalDriver);
    const char* drivers[] = {driver.c_str(), nullptr};
    Dataset dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR, drivers));
    return dataset != nullptr;
}

// Index files of a Shapefile that other programs make; an old one would
// describe the new file wrongly, so it goes when the new file comes.
void RemoveOldIndexes(OutputFileSet& files, const std::string& shapefile)
{
    for (const std::string_view extension : ShapefileIndexes)
        files.RemoveWith(ShapefileMemberName(shapefile, extension));
}

// Where a file GDAL wrote in the scratch folder goes. GDAL names a
// Shapefile's files in small letters whatever the name given: each takes
// the name the user gave instead (C.SHP, C.DBF), the one the replace
// question and the name checks judged (WrittenFiles.h).
std::string DeliveredName(const std::string& path, FileFormat format, const std::string& written)
{
    const fs::path target = path;
    if (format != FileFormat::Shapefile) return (target.parent_path() / written).string();
    const std::string extension = LowerExtension(written);
    return extension == ".shp" ? path : ShapefileMemberName(path, extension);
}

}  // namespace

std::string ExportBoundary(const Boundary& boundary, const std::string& path, std::vector<std::string>* warnings)
{
    if (std::string note = BoundaryPlaces(boundary).OnePointNote(); warnings && !note.empty())
        warnings->push_back(std::move(note));
    const auto format = FormatOf(path, ExportFiles);
    if (!format) return "the export's name must end in " + ExtensionList(ExportFiles);
    try {
        WriteExport(boundary, path, *format, warnings);
    } catch (const Interrupted&) {
        throw;
    } catch (const InOutError& error) {
        return error.reason().empty() ? error.what() : std::string(error.what()) + " (" + error.reason() + ")";
    }
    return {};
}

namespace {

bool IsFullDisk(int error)
{
    return error == ENOSPC || error == EFBIG || error == EDQUOT;
}

// Quiet, but keeps the system's reason for the first failure GDAL tells
// of, while it is still fresh: the messages that follow it (SQLite's
// "no such table") only tell what the first one broke.
void CPL_STDCALL KeepFirstSystemError(CPLErr level, CPLErrorNum, const char*)
{
    auto* kept = static_cast<int*>(CPLGetErrorHandlerUserData());
    if (level >= CE_Failure && *kept == 0) *kept = errno == 0 ? -1 : errno;
}

// An export is written on disk, beside the file it replaces, unless its
// name leads to a pipe or a device. SQLite checks a GeoPackage's writes
// and ShapefileGap a Shapefile's; the other writers go through names that
// check theirs.
std::unique_ptr<ScratchFolder> ScratchFor(FileFormat format, const std::string& path, const void* owner)
{
    struct stat existing {};
    const bool regular = ::stat(path.c_str(), &existing) != 0 || S_ISREG(existing.st_mode);
    if (const auto target = FollowLinks(path); regular && target) {
        const bool checked = format != FileFormat::GeoPackage && format != FileFormat::Shapefile;
        return std::make_unique<DiskFolder>(*target, path, checked);
    }
    return std::make_unique<MemoryFolder>(owner);
}

}  // namespace

void WriteExport(const Boundary& boundary, const std::string& path, FileFormat format,
                 std::vector<std::string>* warnings)
{
    static std::once_flag registered;
    std::call_once(registered, [] { GDALAllRegister(); });

    if (IsDirectory(path)) throw InOutError(InvalidFilenameCode, path, "it is a folder");
    std::vector<std::string> ignored;
    const FileFormatFacts& info = FactsOf(format);
    const fs::path target = path;
    const std::string name = target.filename().string();
    Writer writer(boundary, info, warnings ? *warnings : ignored);
    const std::unique_ptr<ScratchFolder> scratch = ScratchFor(format, path, &writer);
    const bool update = format == FileFormat::GeoPackage && IsGeoPackage(path) && scratch->Take(path, name);

    CPLErrorReset();
    int systemError = 0;
    CPLPushErrorHandlerEx(KeepFirstSystemError, &systemError);
    std::string error;
    errno = 0;
    try {
        const HeapKeeping kept;
        error = writer.Write(fs::path(scratch->Path()) / name, update);
    } catch (...) {
        CPLPopErrorHandler();
        throw;
    }
    CPLPopErrorHandler();
    const std::vector<std::string> names = scratch->Names();
    if (error.empty() && format == FileFormat::Shapefile) error = ShapefileGap(scratch->Path(), names);
    // On disk, a full disk or a size limit tells more in the system's
    // words than in what GDAL or SQLite made of it.
    if (!error.empty() && IsFullDisk(systemError)) RaiseInOutError(systemError, path);
    if (!error.empty()) throw InOutError(SystemCodeBase + EIO, path, error);

    OutputFileSet files;
    for (const auto& each : names) scratch->Deliver(each, files.Add(DeliveredName(path, format, each)));
    if (format == FileFormat::Shapefile) RemoveOldIndexes(files, path);
    files.Commit();
}
