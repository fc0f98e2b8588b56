// One point between latitude+longitude texts and a grid reference in whole
// metres on one of the eight grid systems, by the grid's Transverse
// Mercator projection (TransverseMercator.h: method and accuracy). Grid
// coordinates are whole metres obtained by truncation toward zero, never
// by rounding.
#pragma once

#include <cstdint>

#include "engine/grid/GridTypes.h"
#include "engine/text/Text80.h"

// Whole metres, truncated toward zero. Values beyond the signed 32-bit
// range saturate at its ends; NaN gives 0.
std::int32_t TruncateToMetres(double metres);

// Direction 0: reads both angle texts and writes the grid reference.
// Any other direction: reads the grid reference and writes the latitude
// and longitude texts in decimal degrees, five decimals, right-aligned
// in ten characters. An unknown grid system code converts nothing: the
// forward direction writes Easting 0 and Northing 0, the inverse empties
// both texts.
void ConvertGrid(GridRef& ref, Text80& latitude, Text80& longitude, GridSystem system,
                 std::int32_t centralMeridian, std::uint8_t direction);
