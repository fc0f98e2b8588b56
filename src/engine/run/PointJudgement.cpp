/*
 * Judges a point in a fixed order, stopping at the first fault that leaves no place, and sets the
 * ballpark flag apart from the fault.
 */
#include "engine/run/PointJudgement.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/datum/DatumStep.h"
#include "engine/grid/GridArea.h"
#include "engine/text/ParseAngle.h"

namespace {

bool HasDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

std::optional<ReportKind> PointJudge::Position(const LatLon& point) const
{
    // The negated form makes a NaN half, for which both comparisons are false, count as
    // OutOfRange.
    if (!(std::fabs(point.latitude) <= 90 && std::fabs(point.longitude) <= 180)) return ReportKind::OutOfRange;
    if (!InGridArea(grid_, meridian_, point.latitude, point.longitude)) return ReportKind::OutsideArea;
    return std::nullopt;
}

bool PointJudge::Ballpark(const LatLon& input) const
{
    return datum_ && !datum_->Published(input);
}

JudgedPoint PointJudge::Judge(const LatLon& point) const
{
    JudgedPoint judged{point, Position(point), false};
    // An OutsideArea point is still judged on its datum step; an out-of-range one is not.
    if (judged.fault != ReportKind::OutOfRange) judged.ballpark = Ballpark(point);
    return judged;
}

JudgedPoint PointJudge::Read(std::string_view latitude, std::string_view longitude) const
{
    LatLon point{RejectedAngle, RejectedAngle};
    const bool latRead = ReadAngle(latitude, point.latitude);
    const bool lonRead = ReadAngle(longitude, point.longitude);
    if (!latRead || !lonRead) return {point, ReportKind::UnreadableAngle, false};
    // A half with no digit reads as 0; only a 0 can have been one.
    if ((point.latitude == 0 && !HasDigit(latitude)) || (point.longitude == 0 && !HasDigit(longitude)))
        return {point, ReportKind::DigitlessAngle, false};
    return Judge(point);
}

JudgedPoint PointJudge::ReadTyped(std::string_view latitude, std::string_view longitude) const
{
    // Without a digit in both halves, neither half is read, and both come back as RejectedAngle.
    if (HasDigit(latitude) && HasDigit(longitude)) return Read(latitude, longitude);
    return {{RejectedAngle, RejectedAngle}, ReportKind::UnreadableAngle, false};
}
