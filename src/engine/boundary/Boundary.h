// A converted boundary held whole, for drawing and export: its segments of
// points in grid metres as they were written (shifts included), the grid
// they are on, and the points the run reported as odd.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/boundary/PointArena.h"
#include "engine/run/RunReport.h"
#include "engine/grid/GridTypes.h"

struct GridPoint {
    std::int64_t easting = 0;   // metres
    std::int64_t northing = 0;  // metres
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// A segment's points; those collected from a run live in the collector's
// arena (PointArena.h).
using GridPoints = std::vector<GridPoint, ArenaAllocator<GridPoint>>;

struct BoundarySegment {
    std::int64_t number = 1;  // 1 for the file's first segment, as the progress lines count them
    GridPoints points;
    bool ended = true;  // false for points after the last "-1"
    // First and last point the same, and more than two points.
    bool Closed() const;
};

// A reported point, where it is drawn. A point that was never written (a
// lost one, an unreadable line) is shown at the written point before it.
struct BoundaryMark {
    ReportKind kind = ReportKind::UnreadableAngle;
    std::size_t segment = 0;  // index into Boundary::segments
    std::size_t index = 0;    // index into that segment's points
    bool written = true;      // false: a point lost near here
    std::uint64_t line = 0;
    std::string token;
};

// What the written coordinates mean: the grid and the shifts added to
// every point.
struct BoundaryFrame {
    GridSystem grid = 1;
    std::int32_t meridian = 0;  // central meridian, UTM grids only
    std::int32_t eastShift = 0;
    std::int32_t northShift = 0;
};

struct Boundary {
    BoundaryFrame frame;
    std::vector<BoundarySegment> segments;
    std::vector<BoundaryMark> marks;

    std::int64_t PointCount() const;
    std::int64_t DrawnSegmentCount() const;  // segments with at least one point
    const GridPoint& PointOf(const BoundaryMark& mark) const { return segments[mark.segment].points[mark.index]; }
};

// The grid as a person names it: "Britain", "UTM (WGS84), central meridian -3".
std::string GridDescription(const BoundaryFrame& frame);

// The title line of a picture: "Britain: 2 segments, 3 points, 1 reported".
std::string BoundaryTitle(const Boundary& boundary);
