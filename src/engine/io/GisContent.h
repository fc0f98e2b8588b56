// A GIS file given where text is read (standard input, above all), known
// by its first bytes: GDAL reads a GIS file by its name alone, so one on
// standard input is refused with that reason instead of being read as
// lines of text that hold no point.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/FileFormats.h"

// The GIS format the bytes begin as (after any byte-order mark), if any:
// GPX or KML (XML naming its root), GeoJSON, a GeoPackage (SQLite), a
// Shapefile's .shp. A zip archive is a .kmz or a zipped Shapefile.
enum class GisContent { None, Gpx, Kml, GeoJson, GeoPackage, Shapefile, Zip, Xml };
GisContent GisContentOf(std::string_view start);

// Why such an input is refused: "it is a GPX file; GIS files are read by
// their name (.gpx), not from standard input". Empty for None.
std::string GisContentRefusal(GisContent content);
