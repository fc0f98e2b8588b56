// Whether a Shapefile GDAL wrote and closed is whole. GDAL's Shapefile
// writer tells of a record it could not write, but not of the last
// buffered bytes of a file lost when it is closed on a full disk: a short
// .shx then looks written. Each main file states its own length in its
// header (.shp and .shx in 16-bit words, .dbf as its header length plus
// the record count times the record length), written last, so a file
// whose size is not the one stated was cut, or its header was never
// updated. The .prj and .cpg hold a few bytes written at once: empty
// means lost.
#pragma once

#include <string>
#include <vector>

// Empty when every file is whole, else which one is not. `folder` is a
// GDAL path; `names` the files in it.
std::string ShapefileGap(const std::string& folder, const std::vector<std::string>& names);
