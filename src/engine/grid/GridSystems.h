// The eight Transverse Mercator grid systems: ellipsoid axes, scale factor
// on the central meridian, true origin and false origin of each; the EPSG
// codes they correspond to, and the area where each is meant to be used.
// The areas are copied from the EPSG dataset as PROJ's database holds it
// (each row names the code whose area it took), so that checking a point
// against its grid's area needs no PROJ.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/grid/GridTypes.h"

// A rectangle of latitude and longitude in degrees, as EPSG bounds an area
// of use.
struct AreaBounds {
    double south;
    double west;
    double north;
    double east;
};

struct GridSystemParams {
    GridSystem code;
    std::string_view name;       // as listed in the main window
    std::string_view shortName;  // as typed on the command line
    std::string_view ellipsoid;
    double a;        // semi-major axis, metres
    double b;        // semi-minor axis, metres
    double F0;       // scale factor on the central meridian
    double phi0;     // latitude of the true origin, degrees
    double lambda0;  // longitude of the true origin, degrees (unused for UTM)
    bool utm;        // true: λ0 is the central meridian argument
    double E0;       // easting of the true origin, metres
    double N0;       // northing of the true origin, metres
    std::string_view projectedCrs;   // "EPSG:27700"; for UTM, the zone's family
    std::string_view geographicCrs;  // the datum's geographic CRS, "EPSG:4277"
    std::string_view datumName;      // "OSGB36"
    AreaBounds area;                 // unused for UTM: the zone gives the area
    std::string_view areaSource;     // the EPSG code whose area that is
};

// Where the UTM grids are meant to be used: 3°30' either side of the
// central meridian, between 80°S and 84°N.
inline constexpr double UtmHalfWidth = 3.5;
inline constexpr double UtmSouthLimit = -80;
inline constexpr double UtmNorthLimit = 84;

// All eight rows, in code order.
std::span<const GridSystemParams> GridSystems();

// The row of a code, or nothing for a code outside 1..8.
const GridSystemParams* FindGridSystem(GridSystem code);

// A code from "1".."8" or from a short name such as "utm-wgs84".
std::optional<GridSystem> GridSystemFromText(std::string_view text);
