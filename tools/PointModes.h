// The single-point modes of griva-convert and the grid table it lists.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "UTIL/GridTypes.h"

// "EASTING NORTHING" in whole metres for one latitude+longitude.
std::string ForwardPoint(GridSystem system, std::int32_t meridian, const std::string& latitude,
                         const std::string& longitude);

// "LATITUDE LONGITUDE" in decimal degrees for one grid reference.
std::string InversePoint(GridSystem system, std::int32_t meridian, std::int32_t easting, std::int32_t northing);

void PrintGridTable(std::ostream& out);
