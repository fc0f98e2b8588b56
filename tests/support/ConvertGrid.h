// One point between latitude+longitude texts and a grid reference in whole
// metres, in one call: the conversion in its plainest form, texts in and
// texts out, for the tests, the fuzzer and the benchmarks to hold the
// engine's faster paths against. The run and the point modes go through
// GridProjection and TruncateToMetres directly.
#pragma once

#include <cstdint>

#include "engine/grid/GridTypes.h"
#include "engine/grid/TruncateToMetres.h"
#include "engine/text/Text80.h"

// Direction 0: reads both angle texts and writes the grid reference.
// Any other direction: reads the grid reference and writes the latitude
// and longitude texts in decimal degrees, five decimals, right-aligned
// in ten characters. An unknown grid system code converts nothing: the
// forward direction writes Easting 0 and Northing 0, the inverse empties
// both texts.
void ConvertGrid(GridRef& ref, Text80& latitude, Text80& longitude, GridSystem system,
                 std::int32_t centralMeridian, std::uint8_t direction);
