// The eight Transverse Mercator grid systems: ellipsoid axes, scale factor
// on the central meridian, true origin and false origin of each.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "UTIL/GridTypes.h"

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
};

// All eight rows, in code order.
std::span<const GridSystemParams> GridSystems();

// The row of a code, or nothing for a code outside 1..8.
const GridSystemParams* FindGridSystem(GridSystem code);

// A code from "1".."8" or from a short name such as "utm-wgs84".
std::optional<GridSystem> GridSystemFromText(std::string_view text);
