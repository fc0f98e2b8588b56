#include "engine/io/OutputProposal.h"

#include "engine/io/FileSystem.h"

bool NamesOnlyFolder(const std::string& outPath)
{
    return outPath.empty() || outPath.back() == '/' || IsDirectory(outPath);
}

std::string ProposedOutputPath(const std::string& inPath)
{
    const std::size_t slash = inPath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t nameEnd = inPath.rfind('.');
    // A leading dot starts a hidden file's name, not its extension.
    if (nameEnd == std::string::npos || nameEnd <= nameStart) nameEnd = inPath.size();
    return inPath.substr(0, nameEnd) + "-GRID.BDY";
}
