#include "engine/run/PointJudgement.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/grid/GridArea.h"
#include "engine/text/ParseAngle.h"

namespace {

bool HasDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

std::optional<ReportKind> JudgePosition(const GridSystemParams& grid, std::int32_t meridian, const LatLon& point)
{
    if (!(std::fabs(point.latitude) <= 90 && std::fabs(point.longitude) <= 180)) return ReportKind::OutOfRange;
    if (!InGridArea(grid, meridian, point.latitude, point.longitude)) return ReportKind::OutsideArea;
    return std::nullopt;
}

JudgedPoint ReadPoint(std::string_view latitude, std::string_view longitude, const GridSystemParams& grid,
                      std::int32_t meridian, const DatumStep* datum)
{
    JudgedPoint judged{{RejectedAngle, RejectedAngle}, std::nullopt, false};
    const bool latRead = ReadAngle(latitude, judged.point.latitude);
    const bool lonRead = ReadAngle(longitude, judged.point.longitude);
    if (!latRead || !lonRead) {
        judged.fault = ReportKind::UnreadableAngle;
        return judged;
    }
    // A half with no digit reads as 0; only a 0 can have been one.
    if ((judged.point.latitude == 0 && !HasDigit(latitude)) || (judged.point.longitude == 0 && !HasDigit(longitude))) {
        judged.fault = ReportKind::DigitlessAngle;
        return judged;
    }
    judged.fault = JudgePosition(grid, meridian, judged.point);
    if (judged.fault != ReportKind::OutOfRange) judged.ballpark = datum && !datum->Published(judged.point);
    return judged;
}

JudgedPoint ReadTypedPoint(std::string_view latitude, std::string_view longitude, const GridSystemParams& grid,
                           std::int32_t meridian, const DatumStep* datum)
{
    if (HasDigit(latitude) && HasDigit(longitude)) return ReadPoint(latitude, longitude, grid, meridian, datum);
    return {{RejectedAngle, RejectedAngle}, ReportKind::UnreadableAngle, false};
}
