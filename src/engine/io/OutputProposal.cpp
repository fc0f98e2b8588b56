/*
 * Builds the output path proposed for an input file, and tells whether the Output File box names
 * only a folder. Extensions and tags are looked for only past the last slash, so a dot or tag in a
 * folder's name never counts.
 */
#include "engine/io/OutputProposal.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/io/FileSystem.h"

namespace {

constexpr std::string_view GridTag = "-GRID";
constexpr std::string_view LatLongTag = "-LATLON";
constexpr std::string_view Extension = ".BDY";

bool EndsWithNoCase(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() &&
           std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char tailChar, char textChar) {
                          // The tail is compared unchanged against uppercased text, so only an
                          // uppercase tail can match; all three tags are.
                          return std::toupper(static_cast<unsigned char>(textChar)) == tailChar;
                      });
}

std::size_t NameStart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// Where the extension starts, or the path's end; a leading dot starts a
// hidden file's name, not its extension.
std::size_t ExtensionStart(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    // For "a.b/c" the dot at 1 lies before the name at 4, so the extension start is the path's
    // end.
    return dot == std::string::npos || dot <= NameStart(path) ? path.size() : dot;
}

}  // namespace

bool NamesOnlyFolder(const std::string& outPath)
{
    return outPath.empty() || outPath.back() == '/' || IsDirectory(outPath);
}

std::string ProposedOutputPath(const std::string& inPath, ProposalDirection direction)
{
    std::string stem = inPath.substr(0, ExtensionStart(inPath));
    const std::string_view tag = direction == ProposalDirection::ToGrid ? GridTag : LatLongTag;
    const std::string_view other = direction == ProposalDirection::ToGrid ? LatLongTag : GridTag;
    // "WALKS-LATLON.BDY" to grid: the stem "WALKS-LATLON" loses its 7-character tag, giving
    // "WALKS-GRID.BDY"; a name that is only the tag keeps it.
    if (EndsWithNoCase(stem, other) && stem.size() - other.size() > NameStart(inPath))
        stem.resize(stem.size() - other.size());
    return stem + std::string(tag) + std::string(Extension);
}

std::string WithBoundaryExtension(const std::string& path)
{
    // A path whose name already has any extension, ".txt" too, keeps it.
    if (NamesOnlyFolder(path) || ExtensionStart(path) != path.size()) return path;
    return path + std::string(Extension);
}
