#include "engine/run/PointJudgement.h"

#include <cmath>

#include "engine/grid/GridArea.h"
#include "engine/text/ParseAngle.h"

std::optional<ReportKind> JudgePosition(const GridSystemParams& grid, std::int32_t meridian, const LatLon& point)
{
    if (!(std::fabs(point.latitude) <= 90 && std::fabs(point.longitude) <= 180)) return ReportKind::OutOfRange;
    if (!InGridArea(grid, meridian, point.latitude, point.longitude)) return ReportKind::OutsideArea;
    return std::nullopt;
}

JudgedPoint ReadPoint(std::string_view latitude, std::string_view longitude, const GridSystemParams& grid,
                      std::int32_t meridian, const DatumStep* datum)
{
    const auto lat = ReadAngle(latitude);
    const auto lon = ReadAngle(longitude);
    JudgedPoint judged{{lat.value_or(RejectedAngle), lon.value_or(RejectedAngle)}, std::nullopt, false};
    if (!lat || !lon) {
        judged.fault = ReportKind::UnreadableAngle;
        return judged;
    }
    judged.fault = JudgePosition(grid, meridian, judged.point);
    if (judged.fault != ReportKind::OutOfRange) judged.ballpark = datum && !datum->Published(judged.point);
    return judged;
}
