/*
 * Works out the counts and the wording for a held boundary: the point total, the segments that get
 * drawn, whether a segment closes, the grid's name and a picture's title line. BoundaryTitle
 * builds on GridDescription and PointCount; the helpers in the unnamed namespace only format
 * numbers.
 */
#include "engine/boundary/Boundary.h"

#include <algorithm>

#include "engine/grid/GridSystems.h"

namespace {

std::string Counted(std::int64_t count, const char* one, const char* many)
{
    // Only a count of exactly 1 takes the singular: 1 gives "1 point", while 0 and 2 give "0
    // points" and "2 points".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string SignedMetres(std::int32_t metres)
{
    // std::to_string already writes the minus, so only positives get a sign added: 40 gives "+40
    // m", -250 gives "-250 m", 0 gives "0 m".
    return (metres > 0 ? "+" : "") + std::to_string(metres) + " m";
}

}  // namespace

bool BoundarySegment::Closed() const
{
    // The size check means a two-point segment whose ends coincide does not count as closed.
    return points.size() > 2 && points.front() == points.back();
}

std::int64_t Boundary::PointCount() const
{
    std::int64_t count = 0;
    for (const auto& segment : segments) count += static_cast<std::int64_t>(segment.points.size());
    return count;
}

std::int64_t Boundary::DrawnSegmentCount() const
{
    return std::count_if(segments.begin(), segments.end(), [](const auto& s) { return !s.points.empty(); });
}

std::string GridDescription(const BoundaryFrame& frame)
{
    const GridSystemParams* grid = FindGridSystem(frame.grid);
    // A grid number with no entry is named "grid N" and never gets a meridian.
    std::string text = grid ? std::string(grid->name) : "grid " + std::to_string(frame.grid);
    if (grid && grid->utm) text += ", central meridian " + std::to_string(frame.meridian);
    return text;
}

std::string BoundaryTitle(const Boundary& boundary)
{
    const BoundaryFrame& frame = boundary.frame;
    std::string title = GridDescription(frame);
    if (frame.eastShift != 0 || frame.northShift != 0)
        title += " (shifted " + SignedMetres(frame.eastShift) + " east, " + SignedMetres(frame.northShift) + " north)";
    title += ": " + Counted(static_cast<std::int64_t>(boundary.segments.size()), "segment", "segments") + ", " +
             Counted(boundary.PointCount(), "point", "points");
    // This counts marks, not distinct points.
    if (!boundary.marks.empty()) title += ", " + std::to_string(boundary.marks.size()) + " reported (red)";
    return title;
}
