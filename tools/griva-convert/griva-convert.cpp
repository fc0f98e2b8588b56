// griva-convert: the command-line face of GRIVA's conversion engine.
// Converts a latitude+longitude KRYN boundary file to a grid-reference
// boundary file or back, many files into a folder, a stream of points,
// or one point either way.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "CommandLine.h"
#include "ExitStatus.h"
#include "FileMode.h"
#include "GridTable.h"
#include "PointModes.h"
#include "PointStream.h"
#include "SettingChecks.h"
#include "engine/datum/DatumStep.h"
#include "engine/io/InOutError.h"
#include "engine/io/StopSignals.h"
#include "engine/run/ConversionRun.h"

namespace {

// The grid of a point mode, with the file mode's warning for a meridian
// that is no zone's.
GridChoice PointGrid(const Arguments& args)
{
    const GridChoice grid = CheckedGrid(args.grid, args.meridian);
    if (grid.verdict == GridVerdict::NotZoneMeridian)
        std::cerr << "griva-convert: warning: " << EnglishText(RunMessage(MessageId::NotZoneMeridian)) << '\n';
    return grid;
}

// Warnings and the transformation line on standard error, the result on
// standard output; a refused point has only its error. The exit status,
// before the output is flushed.
int PrintPoint(const PointAnswer& answer, const Arguments& args)
{
    if (!answer.refusal.empty()) {
        if (answer.refusedAsUsage) throw UsageError{"--point: " + answer.refusal};
        std::cerr << "griva-convert: error: " << answer.refusal << '\n';
        return ExitStatus::Failed;
    }
    for (const OddInput& odd : answer.warnings) std::cerr << "griva-convert: warning: " << DescribeCase(odd) << '\n';
    if (!args.quiet && !answer.transformation.empty())
        std::cerr << "griva-convert: info: " << answer.transformation << '\n';
    std::cout << answer.result << '\n';
    return args.strict && !answer.warnings.empty() ? ExitStatus::Warnings : ExitStatus::Done;
}

// What the point modes print must arrive: a closed pipe or a full disk
// behind standard output is an error, not a silent success.
int FinishOutput(int status)
{
    if (std::cout) {  // else a write has failed already, and errno tells why
        errno = 0;
        std::cout.flush();
    }
    if (std::cout) return status;
    const int error = errno;
    std::cerr << "griva-convert: error: standard output: "
              << (error != 0 ? InOutError(InOutCodeFromErrno(error), {}, std::strerror(error)).Detail()
                             : std::string("write failed"))
              << '\n';
    return ExitStatus::Failed;
}

int Dispatch(const Arguments& args)
{
    if (args.listGrids) {
        CheckedGrid(args.grid, args.meridian);
        PrintGridTable(std::cout, args.wide);
        return FinishOutput(ExitStatus::Done);
    }
    if (!args.point.empty()) {
        const GridChoice grid = PointGrid(args);
        const Datum datum = CheckedDatum(args.datum);
        return FinishOutput(
            PrintPoint(ForwardPoint(grid.system, grid.meridian, args.point[0], args.point[1], datum), args));
    }
    if (!args.inverse.empty()) {
        const GridChoice grid = PointGrid(args);
        const Datum datum = CheckedDatum(args.datum);
        const std::int32_t easting = CheckedMetres("--inverse: easting", args.inverse[0]);
        const std::int32_t northing = CheckedMetres("--inverse: northing", args.inverse[1]);
        return FinishOutput(PrintPoint(InversePoint(grid.system, grid.meridian, easting, northing, datum), args));
    }
    if (args.points) return FinishOutput(ConvertPointStream(args));
    if (!args.outputDir.empty()) return ConvertManyFiles(args);
    return ConvertOneFile(args);
}

}  // namespace

int main(int argc, char** argv)
{
    StopSignals::IgnoreBrokenPipes();
    std::string datumText;  // for the message of a datum step that cannot start
    try {
        const CommandLine line = ReadCommandLine(argc, argv);
        datumText = line.args.datum;
        if (line.printed) return FinishOutput(*line.printed);  // --help or --version
        return Dispatch(line.args);
    } catch (const UsageError& e) {
        std::cerr << "griva-convert: error: " << e.message << "\nRun with --help for more information.\n";
        return ExitStatus::Usage;
    } catch (const SetupError& e) {
        std::cerr << "griva-convert: error: " << e.message << '\n';
        return ExitStatus::Failed;
    } catch (const DatumError& e) {
        std::cerr << "griva-convert: error: cannot convert from "
                  << DatumName(DatumFromText(datumText).value_or(Datum::Wgs84)) << ": " << e.what() << '\n';
        return ExitStatus::Failed;
    } catch (const std::exception& e) {
        // Nothing may end the program unexplained (a failed allocation, say).
        std::cerr << "griva-convert: error: " << e.what() << '\n';
        return ExitStatus::Failed;
    }
}
