// The single-point modes of griva-convert.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/datum/DatumSetting.h"
#include "engine/run/RunReport.h"
#include "engine/grid/GridTypes.h"

// What a point mode prints: its result on standard output, the rest on
// standard error.
struct PointAnswer {
    std::string result;
    std::vector<OddInput> warnings;  // as the file mode reports the same point (PointJudgement.h)
    std::string transformation;      // which datum transformation; empty for the local datum
    // Why the point is refused, in the file mode's words; the result is then
    // empty. A half that is not an angle is a usage error, as any argument
    // of the wrong form; a latitude beyond ±90 or a longitude beyond ±180,
    // read or reached by the inverse, is a point that is no place.
    std::string refusal;
    bool refusedAsUsage = false;
};

// "EASTING NORTHING" in whole metres for one latitude+longitude on the
// given datum. Throws DatumError when PROJ cannot be used.
PointAnswer ForwardPoint(GridSystem system, std::int32_t meridian, const std::string& latitude,
                         const std::string& longitude, Datum datum);

// "LATITUDE LONGITUDE" in decimal degrees on the given datum for one grid
// reference. Throws DatumError when PROJ cannot be used.
PointAnswer InversePoint(GridSystem system, std::int32_t meridian, std::int32_t easting, std::int32_t northing,
                         Datum datum);
