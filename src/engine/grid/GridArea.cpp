/*
 * Tests in degrees whether a point lies where its grid is meant to be used: a latitude band and a
 * longitude range that may wrap past 180°, or for UTM a band around the caller's meridian.
 */
#include "engine/grid/GridArea.h"

#include <cmath>

bool InBounds(const AreaBounds& area, double latitude, double longitude)
{
    // A NaN latitude fails both comparisons and counts as outside.
    if (!(latitude >= area.south && latitude <= area.north)) return false;
    if (area.west <= area.east) return longitude >= area.west && longitude <= area.east;
    // Wrapped range. Example: west 170 and east −170 accepts 175 and −175 but rejects 0.
    return longitude >= area.west || longitude <= area.east;
}

bool InGridArea(const GridSystemParams& grid, std::int32_t centralMeridian, double latitude, double longitude)
{
    if (!grid.utm) return InBounds(grid.area, latitude, longitude);
    if (!(latitude >= UtmSouthLimit && latitude <= UtmNorthLimit)) return false;
    // The way round the globe that is shorter: 179°E is 2° from 179°W.
    const double offset = std::remainder(longitude - centralMeridian, 360.0);
    return std::fabs(offset) <= UtmHalfWidth;
}
