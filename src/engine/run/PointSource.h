// Segments of points that come from somewhere other than a KRYN file: a
// GPS track or a GIS layer read by the outputs module. The run converts
// them with the same writer, datum step, reports and Cancel as a file.
//
// The points are latitude+longitude on the datum the source names, or
// already grid metres on the grid's own projected CRS, which the run only
// truncates to whole metres and shifts, as it does its own projections.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/datum/DatumSetting.h"
#include "engine/run/RunReport.h"

enum class SourceCoordinates : std::uint8_t {
    LatLong,     // x: latitude, y: longitude, in degrees
    GridMetres,  // x: easting, y: northing, in metres on the grid itself
};

struct SourcePoint {
    double x = 0;
    double y = 0;
};

struct SourceSegment {
    std::uint64_t feature = 0;  // the feature it came from, 1 for the first
    std::vector<SourcePoint> points;
};

struct PointSource {
    SourceCoordinates coordinates = SourceCoordinates::LatLong;
    Datum datum = Datum::Local;  // of LatLong points
    std::vector<SourceSegment> segments;
    // What reading met (rings closed, features skipped, heights dropped),
    // their line being the feature's number; told before the first point.
    std::vector<OddInput> notes;
    // What was read and how its CRS was taken, told with the run's end.
    std::string description;
    // The CRS the layer declares (or its format defines) as its
    // authority's code, "EPSG:27700"; empty when it names none or one
    // without a code.
    std::string crs;
    // What the user must know before the run: points taken as a line,
    // points left out beside the lines.
    std::vector<std::string> warnings;

    std::uint64_t PointCount() const
    {
        std::uint64_t count = 0;
        for (const SourceSegment& segment : segments) count += segment.points.size();
        return count;
    }
};
