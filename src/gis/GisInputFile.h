// Opening a GIS file given as input so that GDAL reads that file and
// nothing else. GDAL picks a driver by the content, and several drivers
// follow what a file says: a VRT names other files, connection strings
// ("CSV:/etc/passwd") and URLs (/vsicurl/...). So the driver is fixed by
// the name's extension alone, the name is handed over so that no prefix
// of it can be read as a connection string or a virtual file system,
// GDAL is told that no other files lie beside it (a Shapefile's own parts
// excepted), and GDAL's network access is turned off for the process.
#pragma once

#include <string>

#include "gis/GdalHandles.h"

// More layers than any boundary needs is a file made to cost: refused.
inline constexpr long long MostLayers = 1000;

// Registers GDAL's drivers and turns its network access off, once per
// process; every use of GDAL here calls it first.
void PrepareGdal();

// The file opened read-only as a vector dataset by the one driver its
// extension names, or null with `why` set: the extension, a name GDAL
// would take for something else, too many layers, or GDAL's own reason.
// A stop (StopSignals.h) while a GeoPackage's layers are counted raises
// Interrupted.
Dataset OpenGisInput(const std::string& path, std::string& why);
