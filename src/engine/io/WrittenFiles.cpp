#include "engine/io/WrittenFiles.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/io/FileFormats.h"
#include "engine/io/FileReplacement.h"
#include "engine/io/TextFile.h"

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A link that leads to no file yet counts as the file it would create.
// Made absolute first: weakly_canonical leaves a relative name whose
// first part does not exist as it stands, and "./o" and "o" would differ.
fs::path Resolved(const std::string& path)
{
    std::error_code error;
    const fs::path followed = FollowLinks(path).value_or(path);
    const fs::path absolute = fs::absolute(followed, error);
    if (error) return followed.lexically_normal();
    const fs::path resolved = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : resolved;
}

struct Member {
    const NamedFile* named;
    std::string file;  // one of the files it stands for
};

}  // namespace

std::string ShapefileMemberName(const std::string& shapefile, std::string_view extension)
{
    const bool upper = fs::path(shapefile).extension().string() == ".SHP";
    const std::string each(extension);
    return fs::path(shapefile).replace_extension(upper ? Upper(each) : each).string();
}

std::vector<std::string> FilesWrittenFor(const std::string& path)
{
    if (FormatOf(path, ExportFiles) != FileFormat::Shapefile) return {path};
    std::vector<std::string> files{path};
    for (const std::string_view extension : ShapefileParts)
        if (extension != ".shp") files.push_back(ShapefileMemberName(path, extension));
    for (const std::string_view extension : ShapefileIndexes) files.push_back(ShapefileMemberName(path, extension));
    return files;
}

bool AreSameFile(const std::string& a, const std::string& b)
{
    // The standard output is one stream that each writes to in turn.
    if (a == StandardOutputPath && b == StandardOutputPath) return false;
    struct stat x {}, y {};
    const bool xThere = ::stat(a.c_str(), &x) == 0, yThere = ::stat(b.c_str(), &y) == 0;
    // A pipe, a terminal or a device is written in place: nothing in it is
    // replaced, and reading one while writing another loses nothing.
    if ((xThere && !S_ISREG(x.st_mode)) || (yThere && !S_ISREG(y.st_mode))) return false;
    if (xThere && yThere && x.st_dev == y.st_dev && x.st_ino == y.st_ino) return true;
    return Resolved(a) == Resolved(b);
}

std::vector<std::string> NameClashes(const std::vector<NamedFile>& named)
{
    std::vector<Member> members;
    for (const NamedFile& each : named) {
        if (each.path.empty()) continue;
        if (!each.role.starts_with("--")) {
            members.push_back({&each, each.path});
            continue;
        }
        for (auto& file : FilesWrittenFor(each.path)) members.push_back({&each, std::move(file)});
    }
    std::vector<std::string> clashes;
    const NamedFile* told = nullptr;  // one line for each name, at its first clash
    for (std::size_t j = 0; j < members.size(); ++j) {
        const Member& later = members[j];
        if (!later.named->role.starts_with("--") || later.named == told) continue;
        for (std::size_t i = 0; i < j; ++i) {
            const Member& earlier = members[i];
            if (earlier.named->role == later.named->role || !AreSameFile(earlier.file, later.file)) continue;
            std::string line = later.named->role + ": " + later.named->path;
            if (later.file != later.named->path) line += " writes " + later.file + ", which";
            line += " is the same file as " + earlier.named->role;
            if (earlier.named->role.starts_with("--")) line += " " + earlier.named->path;
            clashes.push_back(std::move(line));
            told = later.named;
            break;
        }
    }
    return clashes;
}

std::vector<std::string> OutputsOverInputs(const std::vector<std::string>& inputs,
                                           const std::vector<std::string>& outputs)
{
    std::vector<std::string> clashes;
    for (std::size_t i = 0; i < outputs.size() && i < inputs.size(); ++i)
        for (std::size_t j = 0; j < inputs.size(); ++j) {
            if (j == i || !AreSameFile(outputs[i], inputs[j]) || AreSameFile(inputs[i], inputs[j])) continue;
            clashes.push_back("--output-dir: " + outputs[i] + ", the output of " + inputs[i] +
                              ", is the same file as INPUT " + inputs[j]);
            break;
        }
    return clashes;
}
