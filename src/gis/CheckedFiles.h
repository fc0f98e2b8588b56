// Files on disk for the GDAL writers that do not look at what their
// writes return (GeoJSON, KML, GPX): on a full disk they would close a cut
// file as if it were whole.
//
// A name made by CheckedName leads GDAL to a file system of ours, which
// writes the real file through a buffer of its own and checks every
// write, seek, flush and close. The first that fails raises a GDAL
// failure (CPLE_FileIO) with errno set to the system's reason, so that an
// export listening for GDAL's failures learns of it while it writes; the
// file then takes no more bytes, and closing it fails and raises the
// failure again. Nothing is kept between files: each open file's state is
// in the handle GDAL holds for it, so the file system needs no user data.
#pragma once

#include <string>

// GDAL's name for the file or folder at path. The file system is installed
// in GDAL on the first call; it stays for the life of the process, as GDAL
// keeps it.
std::string CheckedName(const std::string& path);
