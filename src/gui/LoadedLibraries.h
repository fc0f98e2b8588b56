// The versions of the geodesy and GIS libraries this process has loaded,
// asked of the libraries themselves: GDAL is loaded with the GIS files'
// code, PROJ with GDAL or with the datum module at the first WGS 84 or
// ETRS89 run. Nothing is loaded to answer; a library not loaded yet has
// no version to tell.
#pragma once

#include <QString>

// "3.6.2", or empty when GDAL is not loaded.
QString LoadedGdalVersion();
// "9.1.1", or empty when PROJ is not loaded.
QString LoadedProjVersion();
