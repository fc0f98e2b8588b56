#include "PointModes.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

#include "engine/datum/DatumStep.h"
#include "engine/grid/ConvertGrid.h"
#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "engine/run/PointJudgement.h"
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
    std::string text = DescribeCase({*fault, 0, shown, 0});
    text.erase(std::min(text.size(), text.find("; converted")));
    answer.refusal = text;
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
    // Seven decimals of a degree: a centimetre or better.
    const std::string lat(TrimLeadingSpaces(FormatFixed(point.latitude, 10, 7)));
    const std::string lon(TrimLeadingSpaces(FormatFixed(point.longitude, 10, 7)));
    answer.result = lat + " " + lon;
    AddWarnings(answer, fault, shift && !shift->Published(point), shown);
    return answer;
}

namespace {

std::string AreaText(const GridSystemParams& g)
{
    char text[96];
    if (g.utm)
        std::snprintf(text, sizeof text, "meridian +-%g, %gS to %gN", UtmHalfWidth, -UtmSouthLimit, UtmNorthLimit);
    else
        std::snprintf(text, sizeof text, "%g..%gN %g..%gE (%.*s)", g.area.south, g.area.north, g.area.west,
                      g.area.east, static_cast<int>(g.areaSource.size()), g.areaSource.data());
    return text;
}

}  // namespace

void PrintGridTable(std::ostream& out)
{
    char line[400];
    std::snprintf(line, sizeof line, "%-4s %-20s %-17s %-19s %12s %12s %12s %5s %13s %8s %8s  %-11s %-10s %s\n",
                  "code", "name", "--grid", "ellipsoid", "a", "b", "F0", "phi0", "lambda0", "E0", "N0", "projected",
                  "datum", "area of use");
    out << line;
    for (const auto& g : GridSystems()) {
        char lambda0[32];
        if (g.utm)
            std::snprintf(lambda0, sizeof lambda0, "%s", "--meridian");
        else
            std::snprintf(lambda0, sizeof lambda0, "%.10g", g.lambda0);
        std::snprintf(line, sizeof line,
                      "%-4d %-20.*s %-17.*s %-19.*s %12.3f %12.4f %12.10g %5g %13s %8.0f %8.0f  %-11.*s %-10.*s %s\n",
                      g.code, static_cast<int>(g.name.size()), g.name.data(), static_cast<int>(g.shortName.size()),
                      g.shortName.data(), static_cast<int>(g.ellipsoid.size()), g.ellipsoid.data(), g.a, g.b, g.F0,
                      g.phi0, lambda0, g.E0, g.N0, static_cast<int>(g.projectedCrs.size()), g.projectedCrs.data(),
                      static_cast<int>(g.geographicCrs.size()), g.geographicCrs.data(), AreaText(g).c_str());
        out << line;
    }
    out << "EPSG:230zz and EPSG:326zz: the UTM zone zz of the meridian, north of the equator (ED50 has zones 28 to "
           "38).\nEPSG:2393*: the same grid with a false easting of 3500000.\n";
}
