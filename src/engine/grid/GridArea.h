// Whether a point lies where its grid is meant to be used. Inside, the
// series agrees with an exact Transverse Mercator to the millimetre; far
// outside it does not, and a point there usually means the wrong grid.
#pragma once

#include <cstdint>

#include "engine/grid/GridSystems.h"

// Latitude and longitude in degrees. UTM grids: within 3°30' of the
// central meridian and between 80°S and 84°N; the others: inside their
// area's bounds. NaN is outside.
bool InGridArea(const GridSystemParams& grid, std::int32_t centralMeridian, double latitude, double longitude);

// The same test on one rectangle; west > east crosses the antimeridian.
bool InBounds(const AreaBounds& area, double latitude, double longitude);
