#include "PointModes.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

#include "engine/datum/DatumShift.h"
#include "engine/grid/ConvertGrid.h"
#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "engine/run/PointJudgement.h"
#include "engine/text/TextRoutines.h"
#include "engine/text/FixedFormat.h"

namespace {

std::unique_ptr<DatumShift> OpenDatum(const GridSystemParams& grid, Datum datum)
{
    return datum == Datum::Wgs84 ? std::make_unique<DatumShift>(grid) : nullptr;
}

// The warnings for one point, in the order the file mode reports them.
void AddWarnings(PointAnswer& answer, std::optional<ReportKind> fault, bool ballpark, const std::string& shown)
{
    if (fault) answer.warnings.push_back({*fault, 0, shown, 0});
    if (ballpark) answer.warnings.push_back({ReportKind::BallparkDatum, 0, shown, 0});
}

}  // namespace

PointAnswer ForwardPoint(GridSystem system, std::int32_t meridian, const std::string& latitude,
                         const std::string& longitude, Datum datum)
{
    const GridSystemParams& grid = *FindGridSystem(system);
    const auto shift = OpenDatum(grid, datum);
    PointAnswer answer;
    const JudgedPoint judged = ReadPoint(latitude, longitude, grid, meridian, shift.get());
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

    PointAnswer answer;
    if (shift) {
        shift->ToWgs84({&point, 1});
        answer.transformation = shift->Description();
    }
    const std::string lat(TrimLeadingSpaces(FormatFixed(point.latitude, 10, 5)));
    const std::string lon(TrimLeadingSpaces(FormatFixed(point.longitude, 10, 5)));
    answer.result = lat + " " + lon;
    AddWarnings(answer, fault, shift && !shift->Published(point),
                std::to_string(easting) + "," + std::to_string(northing));
    return answer;
}
