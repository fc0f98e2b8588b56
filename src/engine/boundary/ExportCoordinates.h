// The coordinates an export writes for a boundary's points: true grid
// metres (the run's shifts taken off again), or WGS 84 longitude and
// latitude for the formats that hold nothing else.
//
// WGS 84 comes the way `--reverse --datum wgs84` gives it, so that every
// door agrees: the middle of the metre a grid reference names, by the
// grid's own inverse projection (TransverseMercator.h) to latitude and
// longitude on the grid's datum, then the datum step
// (DatumStep.h) to WGS 84 with the best transformation PROJ has for each
// point (OSTN15 in Britain where it covers). The step is handed blocks of
// DatumStep::BlockSize points, as PROJ is far quicker on many at a call.
// Accuracy: the projection's inverse is exact to well under a millimetre;
// the datum step is as accurate as the operation it names.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/boundary/Boundary.h"
#include "engine/grid/TransverseMercator.h"

class DatumStep;

// Easting and northing in metres, or longitude and latitude in degrees:
// the order GIS files keep.
struct ExportPoint {
    double x = 0;
    double y = 0;
};

class ExportCoordinates {
public:
    static constexpr std::size_t BlockSize = 4096;

    // wgs84: longitude and latitude on WGS 84, else grid metres. Throws
    // DatumError where the datum step cannot be opened.
    ExportCoordinates(const BoundaryFrame& frame, bool wgs84);
    ~ExportCoordinates();
    ExportCoordinates(const ExportCoordinates&) = delete;
    ExportCoordinates& operator=(const ExportCoordinates&) = delete;

    // Appends the points' coordinates to `out`, in order; best in blocks
    // of BlockSize. A point that cannot be taken to WGS 84 (no finite
    // longitude and latitude on the earth) is left out. How many were.
    std::size_t Take(std::span<const GridPoint> points, std::vector<ExportPoint>& out);

private:
    BoundaryFrame frame_;
    TransverseMercator projection_;
    std::unique_ptr<DatumStep> datum_;  // null for grid metres
    std::vector<LatLon> block_;
};
