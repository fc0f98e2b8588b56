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
};

// "EASTING NORTHING" in whole metres for one latitude+longitude on the
// given datum. Throws DatumError when PROJ cannot be used.
PointAnswer ForwardPoint(GridSystem system, std::int32_t meridian, const std::string& latitude,
                         const std::string& longitude, Datum datum);

// "LATITUDE LONGITUDE" in decimal degrees on the given datum for one grid
// reference. Throws DatumError when PROJ cannot be used.
PointAnswer InversePoint(GridSystem system, std::int32_t meridian, std::int32_t easting, std::int32_t northing,
                         Datum datum);
