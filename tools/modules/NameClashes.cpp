/*
 * Lists the files a --plot or --export name will write and reports each one that is the same file
 * as the run's INPUT, its OUTPUT or a file of the other option. FilesWrittenFor turns a Shapefile
 * name into its several files. NameClashes pairs each name with each later one, and SameFile
 * decides by resolved path first and by device and inode after.
 */
#include "modules/NameClashes.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/io/FileFormats.h"
#include "engine/io/FileReplacement.h"

namespace fs = std::filesystem;

namespace {

// The same file: the same path once links and ".." are followed (which
// also covers names not there yet), or the same inode (hard links).
// A link that leads to no file yet counts as the file it would create.
fs::path Resolved(const std::string& path)
{
    // A name FollowLinks does not resolve stands as given; weakly_canonical also normalises a tail
    // that does not exist yet, and if it fails the followed path is compared as it is.
    const std::string followed = FollowLinks(path).value_or(path);
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(followed, error);
    return error ? fs::path(followed) : resolved;
}

bool SameFile(const std::string& a, const std::string& b)
{
    const fs::path left = Resolved(a);
    const fs::path right = Resolved(b);
    // ::stat fails for a file not there yet, so two new names can only match by path; existing
    // hard links match by inode.
    if (left == right) return true;
    struct stat x {}, y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

struct Named {
    std::string option;  // "--plot", "--export", "INPUT", "OUTPUT"
    std::string path;    // the name given
    std::string file;    // one of the files it stands for
};

}  // namespace

std::vector<std::string> FilesWrittenFor(const std::string& path)
{
    if (FormatOf(path, ExportFiles) != FileFormat::Shapefile) return {path};
    // Only an exact ".SHP" upper-cases the parts; any other spelling gets the extensions as
    // listed.
    const bool upper = fs::path(path).extension() == ".SHP";
    std::vector<std::string> files;
    const auto add = [&](std::string_view extension) {
        std::string each(extension);
        if (upper)
            for (char& c : each) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        files.push_back(fs::path(path).replace_extension(each).string());
    };
    for (const std::string_view extension : ShapefileParts) add(extension);
    for (const std::string_view extension : ShapefileIndexes) add(extension);
    return files;
}

std::vector<std::string> NameClashes(const OutputsRequest& request)
{
    std::vector<Named> named;
    if (!request.inPath.empty()) named.push_back({"INPUT", request.inPath, request.inPath});
    if (!request.outPath.empty()) named.push_back({"OUTPUT", request.outPath, request.outPath});
    for (const auto& [option, path] : {std::pair{"--plot", request.plotPath}, {"--export", request.exportPath}})
        if (!path.empty())
            for (const auto& file : FilesWrittenFor(path)) named.push_back({option, path, file});

    std::vector<std::string> clashes;
    // INPUT and OUTPUT come first, so only the earlier entry of a pair can be one of them; INPUT
    // against OUTPUT is never reported here, and one option's own files, such as a Shapefile's
    // parts, are never compared with each other.
    for (std::size_t i = 0; i < named.size(); ++i)
        for (std::size_t j = i + 1; j < named.size(); ++j) {
            const Named& earlier = named[i];
            const Named& later = named[j];
            if (earlier.option == later.option || !later.option.starts_with("--")) continue;
            if (!SameFile(earlier.file, later.file)) continue;
            std::string line = later.option + ": " + later.path;
            if (later.file != later.path) line += " writes " + later.file + ", which";
            line += " is the same file as " + earlier.option;
            if (earlier.option.starts_with("--")) line += " " + earlier.path;
            clashes.push_back(line);
            // Each earlier entry yields at most one line, for its first clashing later entry:
            // OUTPUT b.dbf and --export b.shp give "--export: b.shp writes b.dbf, which is the
            // same file as OUTPUT".
            break;
        }
    return clashes;
}
