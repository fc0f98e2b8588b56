#include "PointModes.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

#include "engine/datum/DatumStep.h"
#include "engine/grid/TruncateToMetres.h"
#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "engine/run/PointJudgement.h"
#include "engine/run/ReverseRun.h"
#include "engine/text/TextRoutines.h"
#include "engine/text/FixedFormat.h"

namespace {

std::unique_ptr<DatumStep> OpenDatum(const GridSystemParams& grid, Datum datum)
{
    return datum == Datum::Local ? nullptr : std::make_unique<DatumStep>(grid, datum);
}

// The warnings for one point, in the order the file mode reports them.
void AddWarnings(PointAnswer& answer, std::optional<ReportKind> fault, bool ballpark, const std::string& shown)
{
    if (fault) answer.warnings.push_back({*fault, 0, shown, 0});
    if (ballpark) answer.warnings.push_back({ReportKind::BallparkDatum, 0, shown, 0});
}

// The point modes print no result for a point that is no place on the
// earth: the file mode's words for it, without what the file mode then
// does with it.
bool Refuse(PointAnswer& answer, std::optional<ReportKind> fault, const std::string& shown)
{
    if (fault != ReportKind::UnreadableAngle && fault != ReportKind::OutOfRange) return false;
    answer.refusal = DescribeFault({*fault, 0, shown, 0});
    answer.refusedAsUsage = fault == ReportKind::UnreadableAngle;
    return true;
}

}  // namespace

PointAnswer ForwardPoint(GridSystem system, std::int32_t meridian, const std::string& latitude,
                         const std::string& longitude, Datum datum)
{
    const GridSystemParams& grid = *FindGridSystem(system);
    const auto shift = OpenDatum(grid, datum);
    PointAnswer answer;
    const JudgedPoint judged = ReadTypedPoint(latitude, longitude, grid, meridian, shift.get());
    if (Refuse(answer, judged.fault, latitude + "+" + longitude)) return answer;
    AddWarnings(answer, judged.fault, judged.ballpark, latitude + "+" + longitude);
    LatLon point = judged.point;
    if (shift) {
        shift->ToGridDatum({&point, 1});
        answer.transformation = shift->Description();
    }

    const GridMetres metres = GridProjection(grid, meridian).Forward(point.latitude, point.longitude);
    answer.result =
        std::to_string(TruncateToMetres(metres.easting)) + " " + std::to_string(TruncateToMetres(metres.northing));
    return answer;
}

PointAnswer InversePoint(GridSystem system, std::int32_t meridian, std::int32_t easting, std::int32_t northing,
                         Datum datum)
{
    const GridSystemParams& grid = *FindGridSystem(system);
    const auto shift = OpenDatum(grid, datum);
    const GeographicDegrees inverse = GridProjection(grid, meridian).Inverse(easting, northing);
    LatLon point{inverse.latitude, inverse.longitude};
    const auto fault = JudgePosition(grid, meridian, point);
    const std::string shown = std::to_string(easting) + "," + std::to_string(northing);

    PointAnswer answer;
    if (Refuse(answer, fault, shown)) return answer;
    if (shift) {
        shift->ToInputDatum({&point, 1});
        answer.transformation = shift->Description();
    }
    const std::string lat(TrimLeadingSpaces(FormatFixed(point.latitude, 10, DegreeDecimals)));
    const std::string lon(TrimLeadingSpaces(FormatFixed(point.longitude, 10, DegreeDecimals)));
    answer.result = lat + " " + lon;
    AddWarnings(answer, fault, shift && !shift->Published(point), shown);
    return answer;
}
