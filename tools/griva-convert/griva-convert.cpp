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
#include "engine/text/EscapeControls.h"

namespace {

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
    if (!args.point.empty() || !args.inverse.empty()) return FinishOutput(ConvertOnePoint(args));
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
        // A value typed may hold control bytes: shown as escapes, never obeyed.
        std::cerr << "griva-convert: error: " << EscapeControls(e.message)
                  << "\nRun with --help for more information.\n";
        return ExitStatus::Usage;
    } catch (const SetupError& e) {
        std::cerr << "griva-convert: error: " << EscapeControls(e.message) << '\n';
        return ExitStatus::Failed;
    } catch (const DatumError& e) {
        std::cerr << "griva-convert: error: cannot convert from "
                  << DatumName(DatumFromText(datumText).value_or(Datum::Wgs84)) << ": " << EscapeControls(e.what()) << '\n';
        return ExitStatus::Failed;
    } catch (const std::exception& e) {
        // Nothing may end the program unexplained (a failed allocation, say).
        std::cerr << "griva-convert: error: " << EscapeControls(e.what()) << '\n';
        return ExitStatus::Failed;
    }
}
