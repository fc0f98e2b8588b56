/*
 * Converts one point given by --point or --inverse. Settings are checked first, and a bad one
 * throws UsageError. A PointService built for the chosen direction then answers the point. Its
 * refusal, warnings and datum transformation go through the console host, and the result goes to
 * standard output.
 */
#include "PointModes.h"

#include <iostream>
#include <optional>

#include "ConsoleHost.h"
#include "ExitStatus.h"
#include "SettingChecks.h"
#include "engine/run/PointService.h"

int ConvertOnePoint(const Arguments& args)
{
    const bool forward = !args.point.empty();
    ConsoleHost host({false, args.quiet, false, {}});
    const GridChoice grid = CheckedGrid(args.grid, args.meridian, host);
    const Datum datum = CheckedDatum(args.datum);
    std::optional<std::int32_t> easting, northing;
    // The two --inverse values are read as whole metres only when --point is empty, so a
    // non-number throws UsageError before any service is built.
    if (!forward) {
        easting = CheckedMetres("--inverse: easting", args.inverse[0]);
        northing = CheckedMetres("--inverse: northing", args.inverse[1]);
    }

    PointService service(grid.system, grid.meridian, datum, forward ? RunDirection::ToGrid : RunDirection::ToLatLong);
    // Each optional is dereferenced only on the inverse branch, where it was just set.
    const PointAnswer answer =
        forward ? service.Forward(args.point[0], args.point[1]) : service.Inverse(*easting, *northing);
    // A point that is no angle is an argument of the wrong form; one that
    // is no place, a point that cannot be converted.
    if (answer.notes.refusal) {
        const std::string fault = DescribeFault(*answer.notes.fault);
        if (*answer.notes.refusal == PointRefusal::NotAnAngle) throw UsageError{"--point: " + fault};
        host.ReportError(fault);
        return ExitStatus::Failed;
    }
    for (const OddInput& odd : answer.notes.warnings) host.ReportWarning(DescribeCase(odd));
    if (const std::string transformation = service.Transformation(); !transformation.empty())
        host.ReportInfo(transformation);
    std::cout << answer.result << '\n';
    // --strict counts every printed warning, including the meridian warning that CheckedGrid gave
    // through the same host.
    return args.strict && host.WarningsPrinted() != 0 ? ExitStatus::Warnings : ExitStatus::Done;
}
