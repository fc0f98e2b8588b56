// How every mode reads one point and decides what is wrong with it: the
// file run both ways and the single-point modes of the command line ask
// here, so a point gets the same warning wherever it is given.
//
// A latitude+longitude point is judged in this order: a half that cannot
// be read; a half without a digit, read as 0; a latitude beyond 90 degrees or a longitude beyond 180; a
// point outside the area where its grid is meant to be used. The area is
// judged on the point on the grid's datum; the areas are far larger than
// any datum shift. With WGS 84 input, a point that is read and in range
// is also judged on its datum step: whether only a ballpark transformation
// covers it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/datum/DatumStep.h"
#include "engine/run/RunReport.h"

struct GridSystemParams;

struct JudgedPoint {
    LatLon point;                     // as read; RejectedAngle for a half that could not be read
    std::optional<ReportKind> fault;  // UnreadableAngle, DigitlessAngle, OutOfRange or OutsideArea
    bool ballpark = false;            // only a ballpark datum transformation covers it
};

// What is wrong with a latitude and longitude in degrees on a grid:
// OutOfRange (NaN included), else OutsideArea, else nothing.
std::optional<ReportKind> JudgePosition(const GridSystemParams& grid, std::int32_t meridian, const LatLon& point);

// Reads the two halves of a point with ReadAngle and judges it. datum is
// null for input on the grid's own datum.
JudgedPoint ReadPoint(std::string_view latitude, std::string_view longitude, const GridSystemParams& grid,
                      std::int32_t meridian, const DatumStep* datum);

// The same for a point typed as two arguments: a half without a single
// digit ("abc", "N", "") is unreadable here, where a file's reader, which
// skips every character that is not part of an angle, would take it as 0.
JudgedPoint ReadTypedPoint(std::string_view latitude, std::string_view longitude, const GridSystemParams& grid,
                           std::int32_t meridian, const DatumStep* datum);
