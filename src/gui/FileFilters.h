// The file types the file dialogs offer, in Qt's form: "Description
// (*.EXT)" entries separated by ";;"; the first is chosen at first; the
// patterns match in any case. Every entry but "All files" is a kind of
// file of the engine's format table (FileFormats.h), so that a new format
// joins its dialogs there and nowhere else.
#pragma once

#include <string>

#include "engine/io/FileFormats.h"

inline const std::string AllFilesFilter = "All files (*)";

inline std::string InputFilters()
{
    return DialogFilter(KrynBoundaryFiles) + ";;" + DialogFilter(GisInputFiles) + ";;" + AllFilesFilter;
}

inline std::string OutputFilters()
{
    return DialogFilter(KrynBoundaryFiles) + ";;" + AllFilesFilter;
}

// The preview window's Save Picture... and Export...
inline std::string PictureFilter()
{
    return DialogFilter(PictureFiles);
}

inline std::string ExportFilter()
{
    return DialogFilter(ExportFiles);
}
