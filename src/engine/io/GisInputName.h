// The GIS files a run takes as input in place of a KRYN file, known by
// their names alone so that a plain conversion never loads GDAL to ask.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/io/NameExtension.h"

// Lower case, with the dot; a name matches in any case.
inline constexpr std::array<std::string_view, 6> GisInputExtensions{".gpx", ".kml", ".geojson", ".json", ".shp",
                                                                    ".gpkg"};

// For file dialogs: "*.gpx *.kml *.geojson *.json *.shp *.gpkg".
inline std::string GisInputPatterns()
{
    std::string patterns;
    for (const std::string_view extension : GisInputExtensions)
        patterns += (patterns.empty() ? "*" : " *") + std::string(extension);
    return patterns;
}

inline bool IsGisInputName(std::string_view path)
{
    const std::string extension = LowerExtension(path);
    for (const std::string_view known : GisInputExtensions)
        if (extension == known) return true;
    return false;
}
