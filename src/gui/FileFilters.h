// The file types the file dialogs offer, in one place, so that a new kind
// of input joins the input's Browse... here and nowhere else. Qt's form:
// "Description (*.EXT)" entries separated by ";;"; the first is chosen at
// first; the patterns match in any case.
#pragma once

#include <string>

#include "engine/io/GisInputName.h"

inline const std::string BoundaryFilter = "KRYN Boundary (*.BDY)";
inline const std::string AllFilesFilter = "All files (*)";

inline std::string InputFilters()
{
    return BoundaryFilter + ";;GPS or GIS file (" + GisInputPatterns() + ");;" + AllFilesFilter;
}

inline std::string OutputFilters()
{
    return BoundaryFilter + ";;" + AllFilesFilter;
}
