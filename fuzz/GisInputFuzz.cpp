// Fuzzes the reading of GIS files as a run's input with arbitrary bytes.
//
// The bytes are written to a file under each name a GIS input may have
// (.gpx, .kml, .geojson, .shp, .gpkg), and each is read as the program
// reads one: opened by the one driver its extension names, its layers
// chosen, its features read into segments. GDAL's drivers are not ours to
// fuzz; what is checked is our side: nothing crashes or leaks, a file is
// either read or refused with a reason, and every point read is a place
// (finite, a latitude within 90 degrees), so that nothing that names no
// place reaches the run. The size of the input picks the grid, so that
// the grid's own CRS, a datum step and PROJ's transformations all come in.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/boundary/Boundary.h"
#include "gis/GisImport.h"

namespace {

// One folder for the whole process, removed at its end.
const std::string& Folder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/griva-fuzz-gis-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        return std::string(pattern);
    }();
    return folder;
}

void Check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void ReadAs(const std::string& extension, const std::uint8_t* data, std::size_t size, GridSystem grid)
{
    const std::string path = Folder() + "/input" + extension;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size != 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);

    GisLineLayers(path);
    PointSource source;
    const GisImportRequest request{path, {}, BoundaryFrame{grid, 3, 0, 0}, Datum::Wgs84};
    const std::string error = ImportGisFile(request, source);
    if (!error.empty()) {
        Check(source.segments.empty(), "a refused file left segments");
        return;
    }
    for (const SourceSegment& segment : source.segments) {
        Check(!segment.points.empty(), "an empty segment");
        for (const SourcePoint& point : segment.points) {
            Check(std::isfinite(point.x) && std::isfinite(point.y), "a point that is not finite");
            if (source.coordinates == SourceCoordinates::LatLong) Check(std::fabs(point.x) <= 90, "a latitude beyond 90");
        }
    }
    ::unlink(path.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto grid = static_cast<GridSystem>(1 + size % 8);
    for (const char* extension : {".gpx", ".kml", ".geojson", ".shp", ".gpkg"}) ReadAs(extension, data, size, grid);
    return 0;
}
