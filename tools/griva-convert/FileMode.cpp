#include "FileMode.h"

#include <iostream>
#include <optional>
#include <string>

#include "ConsoleHost.h"
#include "ExitStatus.h"
#include "OutputsLoader.h"
#include "RunReportJson.h"
#include "SettingChecks.h"
#include "engine/boundary/BoundaryCollector.h"
#include "engine/io/FileSystem.h"
#include "engine/io/InOutError.h"
#include "engine/io/StopSignals.h"
#include "engine/io/TextFile.h"
#include "engine/run/ReplaceQuestion.h"
#include "engine/run/RunObserverFanOut.h"

namespace {

// Loads the picture and export module and tests the names, when either
// is asked for. Nothing when neither is.
std::optional<OutputsLoader> LoadOutputs(const OutputsRequest& request)
{
    if (request.plotPath.empty() && request.exportPath.empty()) return std::nullopt;
    if (!GRIVA_HAVE_OUTPUTS)
        throw SetupError{"--plot and --export are not part of this build of griva-convert (built without Qt or GDAL)"};
    std::string why;
    auto loader = OutputsLoader::Load(why);
    if (!loader)
        throw SetupError{"--plot and --export need griva-outputs.so, which cannot be loaded (install the "
                         "griva-outputs package): " +
                         why};
    const OutputsProblems problems = loader->Check(request);
    if (!problems.empty()) throw UsageError{problems.front()};
    return loader;
}

int WriteOutputs(ConsoleHost& host, const OutputsLoader& loader, const OutputsRequest& request,
                 BoundaryCollector& collector, const RunSummary& summary)
{
    if (summary.end != RunEnd::Complete) {
        if (summary.end == RunEnd::Cancelled)
            host.MessageDlg("cancelled: no picture or export written", MsgKind::Warning, MsgButtons::Ok);
        return summary.end == RunEnd::Cancelled ? ExitStatus::Cancelled : ExitStatus::Failed;
    }
    const OutputsProblems problems = loader.Write(collector.Take(FrameOf(summary.settings)), request);
    for (const auto& problem : problems) host.ReportError(problem);
    return problems.empty() ? ExitStatus::Done : ExitStatus::Failed;
}

int StatusOf(const RunSummary& summary)
{
    switch (summary.end) {
    case RunEnd::Complete: return ExitStatus::Done;
    case RunEnd::Cancelled: return ExitStatus::Cancelled;
    case RunEnd::Refused:
    case RunEnd::Busy: return ExitStatus::Failed;
    }
    return ExitStatus::Failed;
}

SettingsTexts TextsOf(const Arguments& args, const std::string& in, const std::string& out)
{
    SettingsTexts texts;
    texts.eastText = args.east;
    texts.northText = args.north;
    texts.inPath = in;
    texts.outPath = out;
    texts.gridSystem = CheckedGrid(args.grid, args.meridian).system;
    texts.meridianText = args.meridian;
    texts.datum = CheckedDatum(args.datum);
    texts.direction = args.reverse ? RunDirection::ToLatLong : RunDirection::ToGrid;
    return texts;
}

// Every setting refused before any file is touched, in every mode alike.
void CheckSettings(const Arguments& args)
{
    CheckedGrid(args.grid, args.meridian);
    CheckedShift("--east", args.east);
    CheckedShift("--north", args.north);
    CheckedDatum(args.datum);
}

struct FileOutcome {
    int status = ExitStatus::Failed;
    RunSummary summary;
    std::string error;  // the error that ended the run, if one did
};

// One run; an error ends it with its message printed, never the program.
FileOutcome RunOne(ConsoleHost& host, const SettingsTexts& texts, RunObserver* observers, bool strict)
{
    FileOutcome outcome;
    try {
        ConversionRun run(host, host, observers);
        outcome.summary = run.Execute(texts);
        // A stop that ended the replace question still ends the program
        // as that signal.
        if (outcome.summary.end == RunEnd::Refused && StopSignals::StopSignal() != 0) {
            outcome.status = ExitStatus::SignalBase + StopSignals::StopSignal();
            return outcome;
        }
        host.ReportEnd(outcome.summary, texts.outPath);
        outcome.status = StatusOf(outcome.summary);
        if (strict && outcome.status == ExitStatus::Done && host.WarningsPrinted() != 0)
            outcome.status = ExitStatus::Warnings;
    } catch (const Interrupted& stop) {
        StopSignals::Settle();
        const std::string note = stop.outputNote().empty() ? "" : "; " + stop.outputNote();
        outcome.error = std::string("stopped by ") + StopSignals::SignalName(stop.signal()) + note;
        host.ReportError(outcome.error);
        outcome.status = ExitStatus::SignalBase + stop.signal();
    } catch (const InOutError& error) {
        outcome.error = error.Detail();
        host.ReportError(outcome.error);
    }
    return outcome;
}

std::string BaseName(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const std::size_t slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

}  // namespace

std::string InputPath(const std::string& argument)
{
    return argument == StandardStreamArgument ? std::string(StandardInputPath) : argument;
}

std::string OutputPath(const std::string& argument)
{
    return argument == StandardStreamArgument ? std::string(StandardOutputPath) : argument;
}

int ConvertOneFile(const Arguments& args)
{
    if (args.files.size() != 2)
        throw UsageError{args.files.size() < 2 ? "give INPUT and OUTPUT, or one of --output-dir, --points, --point, "
                                                 "--inverse, --list-grids"
                                               : "unexpected argument '" + args.files[2] +
                                                     "': one INPUT and one OUTPUT, or --output-dir DIR INPUT..."};
    CheckSettings(args);
    const SettingsTexts texts = TextsOf(args, InputPath(args.files[0]), OutputPath(args.files[1]));
    const OutputsRequest outputs{args.plot, args.exportPath};
    const std::optional<OutputsLoader> loader = LoadOutputs(outputs);
    ConsoleHost host({args.yes, args.quiet, texts.inPath == StandardInputPath, {}});
    StopSignals::Install();
    // An existing picture or export is replaced as the output is: after
    // Yes, or with --yes.
    if (!MayReplace(host, outputs.plotPath) || !MayReplace(host, outputs.exportPath)) return ExitStatus::Failed;
    BoundaryCollector collector;
    RunObserverFanOut observers{&host, loader ? &collector : nullptr};

    FileOutcome outcome = RunOne(host, texts, &observers, args.strict);
    if (loader && outcome.error.empty() && outcome.status < ExitStatus::SignalBase)
        outcome.status = ExitStatus::Worse(outcome.status,
                                           WriteOutputs(host, *loader, outputs, collector, outcome.summary));
    if (!args.report.empty()) {
        const ReportFacts facts{texts, outcome.summary, outcome.error, outcome.status};
        if (!WriteRunReport(args.report, facts, host)) outcome.status = ExitStatus::Worse(outcome.status, 1);
    }
    return outcome.status;
}

int ConvertManyFiles(const Arguments& args)
{
    if (args.files.empty()) throw UsageError{"--output-dir: give at least one INPUT"};
    CheckSettings(args);
    if (!IsDirectory(args.outputDir))
        throw SetupError{"--output-dir: " + args.outputDir + " is not a folder"};
    StopSignals::Install();
    int worst = ExitStatus::Done;
    for (const std::string& input : args.files) {
        const std::string name = BaseName(input);
        const std::string output = args.outputDir + (args.outputDir.ends_with('/') ? "" : "/") + name;
        ConsoleHost host({args.yes, true, input == StandardStreamArgument, input});
        FileOutcome outcome;
        if (input == StandardStreamArgument) {
            host.ReportError("- has no name to write under in " + args.outputDir);
        } else {
            outcome = RunOne(host, TextsOf(args, input, output), &host, args.strict);
        }
        worst = ExitStatus::Worse(worst, outcome.status);
        if (!args.quiet) {
            std::string line = input + " -> " + output + ": ";
            if (outcome.status == ExitStatus::Done || outcome.status == ExitStatus::Warnings) {
                line += std::to_string(outcome.summary.pointsWritten) + " points, " +
                        std::to_string(outcome.summary.markersWritten) + " segments";
                if (host.WarningsPrinted() != 0) line += ", " + std::to_string(host.WarningsPrinted()) + " warnings";
            } else if (outcome.status == ExitStatus::Cancelled) {
                line += "cancelled";
            } else {
                line += "failed";
            }
            std::cerr << "griva-convert: info: " << line << '\n';
        }
        // A stop by a signal or Ctrl-C ends the whole run, not just this file.
        if (outcome.status >= ExitStatus::Cancelled) break;
    }
    return worst;
}
