// Every kind of file a user names, and the formats of each: the KRYN
// boundary file, the pictures, the GIS files an export writes and the GPS
// or GIS files a run reads. Each format is declared here once, with its
// extensions and its GDAL driver, and each kind once, with its formats in
// the order every list of it shows them and the words of its file dialog
// entry. The file dialogs, --help, the names' checks and their messages,
// the export and the GIS input all read them from here, and know a file
// by its name alone: a plain conversion never loads Qt or GDAL to ask.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Kmz and ZippedShapefile are read only: a zip archive of a KML file, or
// of one or more Shapefiles.
enum class FileFormat { KrynBoundary, Svg, Png, GeoPackage, Shapefile, GeoJson, Kml, Gpx, Kmz, ZippedShapefile };

struct FileFormatFacts {
    FileFormat format;
    // With the dot, as lists show them; a name matches in any case.
    std::span<const std::string_view> extensions;
    std::string_view gdalDriver;  // empty where GDAL has no part
    // The format holds WGS 84 longitudes and latitudes and nothing else:
    // an export reprojects into it, and a file read is on WGS 84.
    bool wgs84LonLat;
};

// A kind of file as the user meets it: in a dialog's list of types, in
// --help, in a message that says which names are accepted.
struct FileKind {
    std::string_view dialogDescription;  // "GIS file", before its patterns
    std::span<const FileFormat> formats;
};

namespace FileFormatDetail {
inline constexpr std::string_view Bdy[] = {".BDY"};
inline constexpr std::string_view Svg[] = {".svg"};
inline constexpr std::string_view Png[] = {".png"};
inline constexpr std::string_view Gpkg[] = {".gpkg"};
inline constexpr std::string_view Shp[] = {".shp"};
inline constexpr std::string_view GeoJson[] = {".geojson", ".json"};
inline constexpr std::string_view Kml[] = {".kml"};
inline constexpr std::string_view Gpx[] = {".gpx"};
inline constexpr std::string_view Kmz[] = {".kmz"};
inline constexpr std::string_view Zip[] = {".zip"};  // .shp.zip too

inline constexpr FileFormat Boundaries[] = {FileFormat::KrynBoundary};
inline constexpr FileFormat Pictures[] = {FileFormat::Svg, FileFormat::Png};
inline constexpr FileFormat Exports[] = {FileFormat::GeoPackage, FileFormat::Shapefile, FileFormat::GeoJson,
                                         FileFormat::Kml, FileFormat::Gpx};
// GPS files first: most GIS input is a GPS unit's track.
inline constexpr FileFormat GisInputs[] = {FileFormat::Gpx,       FileFormat::Kml,
                                           FileFormat::Kmz,       FileFormat::GeoJson,
                                           FileFormat::Shapefile, FileFormat::ZippedShapefile,
                                           FileFormat::GeoPackage};
}  // namespace FileFormatDetail

inline constexpr std::array<FileFormatFacts, 10> FileFormatTable{{
    {FileFormat::KrynBoundary, FileFormatDetail::Bdy, "", false},
    {FileFormat::Svg, FileFormatDetail::Svg, "", false},
    {FileFormat::Png, FileFormatDetail::Png, "", false},
    {FileFormat::GeoPackage, FileFormatDetail::Gpkg, "GPKG", false},
    {FileFormat::Shapefile, FileFormatDetail::Shp, "ESRI Shapefile", false},
    {FileFormat::GeoJson, FileFormatDetail::GeoJson, "GeoJSON", true},  // RFC 7946
    {FileFormat::Kml, FileFormatDetail::Kml, "KML", true},
    {FileFormat::Gpx, FileFormatDetail::Gpx, "GPX", true},
    {FileFormat::Kmz, FileFormatDetail::Kmz, "KML", true},
    {FileFormat::ZippedShapefile, FileFormatDetail::Zip, "ESRI Shapefile", false},
}};

// The table is in FileFormat order, so that a format's row is found at once.
static_assert([] {
    for (std::size_t i = 0; i < FileFormatTable.size(); ++i)
        if (FileFormatTable[i].format != static_cast<FileFormat>(i)) return false;
    return true;
}());

constexpr const FileFormatFacts& FactsOf(FileFormat format)
{
    return FileFormatTable[static_cast<std::size_t>(format)];
}

inline constexpr FileKind KrynBoundaryFiles{"KRYN Boundary", FileFormatDetail::Boundaries};
inline constexpr FileKind PictureFiles{"Picture", FileFormatDetail::Pictures};
inline constexpr FileKind ExportFiles{"GIS file", FileFormatDetail::Exports};
inline constexpr FileKind GisInputFiles{"GPS or GIS file", FileFormatDetail::GisInputs};

// A Shapefile is several files: those GDAL writes beside the .shp, and
// the indexes other programs make, which a new .shp makes stale.
inline constexpr std::string_view ShapefileParts[] = {".shp", ".shx", ".dbf", ".prj", ".cpg"};
inline constexpr std::string_view ShapefileIndexes[] = {".qix", ".sbn", ".sbx"};

// The format of the kind that the path's extension names, in any case;
// nothing for any other name, and for a name that is an extension alone.
std::optional<FileFormat> FormatOf(std::string_view path, const FileKind& kind);

// The extensions of a kind as a sentence lists them: ".svg or .png";
// `last` goes before the last one.
std::string ExtensionList(const FileKind& kind, std::string_view last = " or ");

// For file dialogs: "*.svg *.png", and the whole entry, "Picture (*.svg *.png)".
std::string DialogPatterns(const FileKind& kind);
std::string DialogFilter(const FileKind& kind);

// A GIS file read as a run's input in place of a KRYN file.
inline bool IsGisInputName(std::string_view path)
{
    return FormatOf(path, GisInputFiles).has_value();
}

inline std::string GisInputPatterns()
{
    return DialogPatterns(GisInputFiles);
}
