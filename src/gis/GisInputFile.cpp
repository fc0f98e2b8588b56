#include "gis/GisInputFile.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <cpl_vsi.h>
#include <ogr_srs_api.h>
#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/io/FileFormats.h"
#include "engine/io/StopSignals.h"
#include "engine/text/EscapeControls.h"

namespace {

namespace fs = std::filesystem;

// GDAL's virtual file systems (/vsicurl/, /vsizip/, /vsistdin/ ...) take
// any name that starts so.
constexpr std::string_view VirtualPrefix = "/vsi";

// The names that may stand beside the file, as GDAL's list of siblings:
// the file itself, and a Shapefile's parts of the same stem that exist.
std::vector<std::string> Siblings(const fs::path& file, bool shapefile)
{
    std::vector<std::string> names{file.filename().string()};
    if (!shapefile) return names;
    for (const std::string_view part : ShapefileParts) {
        for (const bool upper : {false, true}) {
            std::string extension(part);
            if (upper)
                for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            fs::path side = file;
            side.replace_extension(extension);
            std::error_code error;
            if (side.filename() != file.filename() && fs::exists(side, error))
                names.push_back(side.filename().string());
        }
    }
    return names;
}

std::string TooManyLayers(long long layers)
{
    return "it has " + std::to_string(layers) + " layers, more than the " + std::to_string(MostLayers) +
           " read from one file";
}

std::vector<const char*> NullTerminated(const std::vector<std::string>& texts)
{
    std::vector<const char*> pointers;
    for (const std::string& text : texts) pointers.push_back(text.c_str());
    pointers.push_back(nullptr);
    return pointers;
}

// What GDAL opens of a zip archive, read through /vsizip/ of the named
// file alone (the braces keep a ".zip/" in a folder's name from being
// taken for the archive): a .kmz's first KML file at its top, as Google
// Earth reads it, or the whole of a zipped Shapefile's archive, each
// Shapefile in it a layer. Empty, with `why`, when there is none.
std::string InsideArchive(const std::string& path, FileFormat format, std::string& why)
{
    const std::string archive = "/vsizip/{" + path + "}";
    if (format == FileFormat::ZippedShapefile) return archive;
    char** entries = VSIReadDir(archive.c_str());
    std::string found;
    for (char** entry = entries; entry && *entry && found.empty(); ++entry) {
        const std::string entryName = *entry;
        if (entryName.size() > 4 && EQUAL(entryName.c_str() + entryName.size() - 4, ".kml"))
            found = archive + "/" + entryName;
    }
    CSLDestroy(entries);
    if (found.empty()) {
        const std::string reason = CPLGetLastErrorMsg();
        why = "it is no zip archive with a .kml file in it" +
              (reason.empty() ? std::string() : ": " + EscapeControls(reason));
    }
    return found;
}

// Hears a stop while SQLite works: a query it answers non-zero to ends.
extern "C" int StopRequested(void*)
{
    return StopSignals::StopSignal() != 0 || StopSignals::CancelRequested() ? 1 : 0;
}

// The layers a GeoPackage declares, counted by SQLite before GDAL opens
// it: GDAL makes every layer as it opens a GeoPackage, and takes minutes
// over ten thousand of them without a chance to hear a stop. -1 when
// SQLite cannot tell; GDAL then says why.
long long GeoPackageLayerCount(const std::string& path)
{
    sqlite3* db = nullptr;
    long long count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_progress_handler(db, 1000, StopRequested, nullptr);
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM gpkg_contents", -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            count = sqlite3_column_int64(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    StopSignals::ThrowIfStopped(true);
    return count;
}

}  // namespace

void PrepareGdal()
{
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        // No directory listing: GDAL would otherwise look through the
        // file's folder for side files of its own choosing.
        CPLSetConfigOption("GDAL_DISABLE_READDIR_ON_OPEN", "EMPTY_DIR");
        // No .aux.xml read or written beside a file.
        CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
        // /vsicurl/ and the file systems built on it fetch only names with
        // these extensions; no URL ends so, since it cannot hold a space.
        CPLSetConfigOption("CPL_VSIL_CURL_ALLOWED_EXTENSIONS", "(no network)");
        // Nor does PROJ fetch transformation grids for GDAL.
        OSRSetPROJEnableNetwork(FALSE);
        GDALAllRegister();
    });
}

Dataset OpenGisInput(const std::string& path, std::string& why)
{
    PrepareGdal();
    const std::optional<FileFormat> format = FormatOf(path, GisInputFiles);
    if (!format) {
        why = "its name does not end in " + ExtensionList(GisInputFiles);
        return nullptr;
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error || absolute.string().starts_with(VirtualPrefix)) {
        why = "GDAL would take its name for one of its virtual file systems";
        return nullptr;
    }
    if (*format == FileFormat::GeoPackage) {
        if (const long long layers = GeoPackageLayerCount(absolute.string()); layers > MostLayers) {
            why = TooManyLayers(layers);
            return nullptr;
        }
    }
    const FileFormatFacts& facts = FactsOf(*format);
    const std::string driver(facts.gdalDriver);
    // KML has two drivers: LIBKML numbers features as ogrinfo shows them
    // (it prefers LIBKML too), KML reads where LIBKML is not built.
    const bool kml = *format == FileFormat::Kml || *format == FileFormat::Kmz;
    const char* drivers[] = {driver.c_str(), kml ? "LIBKML" : nullptr, nullptr};
    std::string name = absolute.string();
    const char* const* siblingNames = nullptr;  // inside an archive: what it holds
    const std::vector<std::string> siblings = Siblings(absolute, *format == FileFormat::Shapefile);
    const std::vector<const char*> siblingList = NullTerminated(siblings);
    if (*format == FileFormat::Kmz || *format == FileFormat::ZippedShapefile) {
        name = InsideArchive(absolute.string(), *format, why);
        if (name.empty()) return nullptr;
    } else {
        siblingNames = siblingList.data();
    }

    CPLErrorReset();
    Dataset dataset(
        GDALDataset::Open(name.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, siblingNames));
    if (dataset && dataset->GetLayerCount() > MostLayers) {
        why = TooManyLayers(dataset->GetLayerCount());
        return nullptr;
    }
    if (!dataset) {
        const std::string reason = CPLGetLastErrorMsg();
        why = "GDAL's " + driver + " driver cannot read it" +
              (reason.empty() ? std::string() : ": " + EscapeControls(reason));
    }
    return dataset;
}
