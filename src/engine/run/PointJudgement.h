// How every door reads one point and decides what is wrong with it: a
// KRYN file both ways, a GIS layer, the single points and the stream of
// the command line, and so the desktop run and the exports, ask here, so
// a point gets the same warnings wherever it is given.
//
// A latitude+longitude point is judged in this order: a half that cannot
// be read; a half without a digit, read as 0; a latitude beyond 90
// degrees or a longitude beyond 180; a point outside the area where its
// grid is meant to be used. The area is judged on the point as given; the
// areas are far larger than any datum shift. With WGS 84 or ETRS89 input,
// every point that is read and in range is also judged on its datum step:
// whether only a ballpark transformation covers it. That is judged on
// the input's datum: before the step going to the grid, after it coming
// back.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/grid/GridTypes.h"
#include "engine/run/RunReport.h"

class DatumStep;
struct GridSystemParams;

struct JudgedPoint {
    LatLon point;                     // as read; RejectedAngle for a half that could not be read
    std::optional<ReportKind> fault;  // UnreadableAngle, DigitlessAngle, OutOfRange or OutsideArea
    bool ballpark = false;            // only a ballpark datum transformation covers it
};

// A point whose halves gave no place: converted and written all the same
// in a boundary file, which keeps a line for every point token, but left
// out of every export, and refused where a point is typed.
constexpr bool IsNoPlace(std::optional<ReportKind> fault)
{
    return fault == ReportKind::UnreadableAngle || fault == ReportKind::DigitlessAngle;
}

class PointJudge {
public:
    // datum: null for points on the grid's own datum.
    PointJudge(const GridSystemParams& grid, std::int32_t meridian, const DatumStep* datum)
        : grid_(grid), meridian_(meridian), datum_(datum)
    {
    }

    // Where a latitude and longitude lie: OutOfRange (NaN included), else
    // OutsideArea, else nothing.
    std::optional<ReportKind> Position(const LatLon& point) const;

    // Only a ballpark transformation covers this point on the input's
    // datum; false without a datum step.
    bool Ballpark(const LatLon& input) const;

    // A point read as numbers (a GIS layer's): its position, and its datum
    // step unless it is out of range.
    JudgedPoint Judge(const LatLon& point) const;

    // The two halves of a boundary file's point token, read with ReadAngle.
    JudgedPoint Read(std::string_view latitude, std::string_view longitude) const;

    // The same for a point typed as two texts: a half without a single
    // digit ("abc", "N", "") is unreadable here, where a file's reader,
    // which skips every character that is not part of an angle, would take
    // it as 0.
    JudgedPoint ReadTyped(std::string_view latitude, std::string_view longitude) const;

    const GridSystemParams& Grid() const { return grid_; }
    std::int32_t Meridian() const { return meridian_; }

private:
    const GridSystemParams& grid_;
    std::int32_t meridian_;
    const DatumStep* datum_;
};
