#include "FileMode.h"

#include <csignal>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ConsoleHost.h"
#include "ExitStatus.h"
#include "OutputsLoader.h"
#include "RunReportJson.h"
#include "SettingChecks.h"
#include "engine/boundary/BoundaryCollector.h"
#include "engine/io/FileSystem.h"
#include "engine/io/FileFormats.h"
#include "engine/io/InOutError.h"
#include "engine/io/StopSignals.h"
#include "engine/io/TextFile.h"
#include "engine/io/WrittenFiles.h"
#include "engine/run/ReplaceQuestion.h"
#include "engine/run/RunObserverFanOut.h"
#include "engine/text/EscapeControls.h"

namespace {

bool IsGisInput(const Arguments& args, const std::string& input)
{
    return !args.reverse && IsGisInputName(input);
}

// The report's path as written: "-" is the standard output.
std::string ReportPath(const Arguments& args)
{
    return args.report.empty() ? std::string() : OutputPath(args.report);
}

// A run whose files would write over each other, or over an input, is
// refused before anything is read or written.
void RefuseNameClashes(const std::vector<NamedFile>& named)
{
    if (const std::vector<std::string> clashes = NameClashes(named); !clashes.empty())
        throw UsageError{clashes.front()};
}

// Loads the export module (and the picture's for --plot) and tests the
// names, when either is asked for or the input is a GIS file. Nothing
// otherwise.
std::optional<OutputsLoader> LoadOutputs(const OutputsRequest& request, bool gisInput)
{
    if (request.plotPath.empty() && request.exportPath.empty() && !gisInput) return std::nullopt;
    const std::string what = gisInput ? "a GIS file as INPUT" : "--plot and --export";
    if (!GRIVA_HAVE_OUTPUTS)
        throw SetupError{what + (gisInput ? " is" : " are") +
                         " not part of this build of griva-convert (built without Qt or GDAL)"};
    std::string why;
    auto loader = OutputsLoader::Load(why);
    if (!loader)
        throw SetupError{what + (gisInput ? " needs " : " need ") + GisModuleFile +
                         ", which cannot be loaded (install the griva-outputs package): " + why};
    if (!request.plotPath.empty() && !loader->LoadPicture(why))
        throw SetupError{std::string("--plot needs ") + PictureModuleFile +
                         ", which cannot be loaded (install the griva-outputs package): " + why};
    const OutputsProblems problems = loader->Check(request);
    if (!problems.errors.empty()) throw UsageError{problems.errors.front()};
    return loader;
}

int WriteOutputs(ConsoleHost& host, const OutputsLoader& loader, const OutputsRequest& request,
                 BoundaryCollector& collector, const RunSummary& summary)
{
    if (summary.end != RunEnd::Complete) {
        if (summary.end == RunEnd::Cancelled)
            host.ReportWarning("cancelled: no picture or export written");
        return summary.end == RunEnd::Cancelled ? ExitStatus::Cancelled : ExitStatus::Failed;
    }
    const OutputsProblems problems = loader.Write(collector.Take(FrameOf(summary.settings)), request);
    for (const auto& warning : problems.warnings) host.ReportWarning(warning);
    for (const auto& problem : problems.errors) host.ReportError(problem);
    if (problems.stopSignal == SIGINT) {
        host.ReportWarning("cancelled: the picture or export being written was not kept");
        return ExitStatus::Cancelled;
    }
    if (problems.stopSignal != 0) {
        host.ReportError(std::string("stopped by ") + StopSignals::SignalName(problems.stopSignal) +
                         "; the picture or export being written was not kept");
        return ExitStatus::SignalBase + problems.stopSignal;
    }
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

// The settings as typed; the verdict reads them once for the whole run.
SettingsTexts TextsOf(const Arguments& args, const std::string& in, const std::string& out)
{
    SettingsTexts texts;
    texts.eastText = args.east;
    texts.northText = args.north;
    texts.inPath = in;
    texts.outPath = out;
    texts.gridText = args.grid;
    texts.meridianText = args.meridian;
    texts.datumText = args.datum;
    texts.direction = args.reverse ? RunDirection::ToLatLong : RunDirection::ToGrid;
    return texts;
}

// Every setting refused before any file is touched, in every mode alike.
SettingsVerdict CheckSettings(const SettingsTexts& texts)
{
    SettingsVerdict verdict = JudgeSettings(texts);
    RefuseSettings(verdict);
    return verdict;
}

struct FileOutcome {
    int status = ExitStatus::Failed;
    RunSummary summary;
    std::string error;  // the error that ended the run, if one did
};

// A GIS file's lines, read before the run into `source`. Not read when
// the input is missing: the run says so in its own words. False, with the
// error told and `outcome` set, when the file cannot be used or a signal
// stopped the reading.
bool ReadSource(const Arguments& args, const OutputsLoader& loader, ConsoleHost& host, PointSource& source,
                const SettingsVerdict& verdict, const PointSource*& read, FileOutcome& outcome)
{
    if (verdict.Problem(SettingField::Input)) return true;
    const ConversionSettings& settings = verdict.settings;
    const InputRequest request{settings.inPath, args.layer,
                               BoundaryFrame{settings.gridSystem, settings.centralMeridian, 0, 0}, args.datumGiven,
                               settings.datum};
    const OutputsProblems problems = loader.Read(request, source);
    if (problems.stopSignal == SIGINT) {
        host.ReportWarning("cancelled while " + settings.inPath + " was read: nothing written");
        outcome.status = ExitStatus::Cancelled;
        return false;
    }
    if (problems.stopSignal != 0) {
        outcome.error = std::string("stopped by ") + StopSignals::SignalName(problems.stopSignal) + " while " +
                        settings.inPath + " was read; nothing written";
        host.ReportError(outcome.error);
        outcome.status = ExitStatus::SignalBase + problems.stopSignal;
        return false;
    }
    if (!problems.empty()) {
        host.ReportError(problems.errors.empty() ? "cannot read " + settings.inPath : problems.errors.front());
        return false;
    }
    for (const std::string& warning : source.warnings) host.ReportWarning(warning);
    read = &source;
    return true;
}

// Writes the report whole at path (StandardOutputPath for "-"), once the
// replace question allowed it; returns the exit status it adds. A stop
// asked for while it waits (on a FIFO without a reader, say) or before it
// started leaves no report and says so.
int WriteRunReport(const std::string& path, const std::string& text, ConsoleHost& host)
{
    try {
        TextOutput output;
        output.Create(path);
        output.Write(text);
        output.Close();
        return ExitStatus::Done;
    } catch (const Interrupted& stop) {
        StopSignals::Settle();
        if (stop.signal() == SIGINT) {
            host.ReportWarning("--report: cancelled: the report was not written");
            return ExitStatus::Cancelled;
        }
        host.ReportError(std::string("--report: stopped by ") + StopSignals::SignalName(stop.signal()) +
                         "; the report was not written");
        return ExitStatus::SignalBase + stop.signal();
    } catch (const InOutError& error) {
        host.ReportError("--report: " + error.Detail());
        return ExitStatus::Failed;
    }
}

// A stop that came once nothing was left to give up (while the last files
// were renamed into place) was obeyed by nothing; the exit status still
// tells of it, as a script that sent it expects.
int Unswallowed(ConsoleHost& host, int status)
{
    const int signal = StopSignals::StopSignal();
    if (signal == 0 || status >= ExitStatus::SignalBase) return status;
    host.ReportError(std::string("stopped by ") + StopSignals::SignalName(signal) + " once every file was written");
    return ExitStatus::SignalBase + signal;
}

// One run; an error ends it with its message printed, never the program.
FileOutcome RunOne(ConsoleHost& host, const SettingsVerdict& verdict, const PointSource* source,
                   RunObserver* observers)
{
    FileOutcome outcome;
    try {
        ConversionRun run(host, host, observers);
        outcome.summary = run.Execute(verdict, source);
        // A stop that ended the replace question still ends the program
        // as that signal.
        if (outcome.summary.end == RunEnd::Refused && StopSignals::StopSignal() != 0) {
            outcome.status = ExitStatus::SignalBase + StopSignals::StopSignal();
            return outcome;
        }
        host.ReportEnd(outcome.summary, verdict.settings.outPath);
        outcome.status = StatusOf(outcome.summary);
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

// --strict: a run that is done but printed a warning ends with status 3.
int Strict(const Arguments& args, int status, const ConsoleHost& host)
{
    return args.strict && status == ExitStatus::Done && host.WarningsPrinted() != 0 ? ExitStatus::Warnings : status;
}

std::string BaseName(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const std::size_t slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

// A KRYN input keeps its name in the folder; a GIS input's boundary file
// takes .BDY for its extension, as it is no longer that format (a zipped
// Shapefile's .shp.zip both of its extensions).
std::string NameInFolder(const Arguments& args, const std::string& input)
{
    std::string name = BaseName(input);
    if (!IsGisInput(args, input)) return name;
    name = name.substr(0, name.rfind('.'));
    if (FormatOf(input, GisInputFiles) == FileFormat::ZippedShapefile &&
        FormatOf(name, GisInputFiles) == FileFormat::Shapefile)
        name = name.substr(0, name.rfind('.'));
    return name + ".BDY";
}

// Where --output-dir writes the input's result.
std::string OutputIn(const Arguments& args, const std::string& input)
{
    return args.outputDir + (args.outputDir.ends_with('/') ? "" : "/") + NameInFolder(args, input);
}

// Whether a question could be answered: not when an input is read from
// the terminal's standard input.
bool InputsOnStdin(const Arguments& args)
{
    for (const std::string& input : args.files)
        if (input == StandardStreamArgument) return true;
    return false;
}

void CheckLayer(const Arguments& args)
{
    if (args.layer.empty()) return;
    for (const std::string& input : args.files)
        if (IsGisInput(args, input)) return;
    throw UsageError{"--layer: only a GIS file as INPUT (" + GisInputPatterns() + ") has layers"};
}

// --reverse reads a grid-reference boundary file: a GIS file is no input
// of its, and would be read as one line of text after another.
void RefuseReversedGis(const Arguments& args, const std::vector<std::string>& inputs)
{
    if (!args.reverse) return;
    for (const std::string& input : inputs)
        if (IsGisInputName(input))
            throw UsageError{"--reverse: " + input + " is a GIS file; --reverse reads a grid-reference boundary file"};
}

std::string SummaryLine(const std::string& input, const std::string& output, const FileOutcome& outcome,
                        const ConsoleHost& host)
{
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
    return line;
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
    const SettingsTexts texts = TextsOf(args, InputPath(args.files[0]), OutputPath(args.files[1]));
    const SettingsVerdict verdict = CheckSettings(texts);
    CheckLayer(args);
    RefuseReversedGis(args, {args.files[0]});
    const bool gisInput = IsGisInput(args, args.files[0]);
    const OutputsRequest outputs{args.plot, args.exportPath, texts.inPath, texts.outPath};
    const std::optional<OutputsLoader> loader = LoadOutputs(outputs, gisInput);
    const std::string reportPath = ReportPath(args);
    RefuseNameClashes({{"INPUT", texts.inPath},
                       {"OUTPUT", texts.outPath},
                       {"--plot", outputs.plotPath},
                       {"--export", outputs.exportPath},
                       {"--report", reportPath}});
    ConsoleHost host({args.yes, args.quiet, texts.inPath == StandardInputPath, {}});
    StopSignals::Install();
    // An existing picture, export or report is replaced as the output is:
    // after Yes, or with --yes.
    for (const std::string& path : {outputs.plotPath, outputs.exportPath, reportPath})
        if (!MayReplace(host, path)) return ExitStatus::Failed;
    BoundaryCollector collector;
    RunObserverFanOut observers{&host, loader ? &collector : nullptr};

    PointSource source;
    const PointSource* read = nullptr;
    FileOutcome outcome;
    if (!gisInput || ReadSource(args, *loader, host, source, verdict, read, outcome)) {
        outcome = RunOne(host, verdict, read, &observers);
        const bool drawn = !outputs.plotPath.empty() || !outputs.exportPath.empty();
        if (drawn && outcome.error.empty() && outcome.status < ExitStatus::SignalBase)
            outcome.status =
                ExitStatus::Worse(outcome.status, WriteOutputs(host, *loader, outputs, collector, outcome.summary));
        outcome.status = Strict(args, outcome.status, host);
    }
    if (!args.report.empty()) {
        const std::string layer = gisInput ? args.layer : "";
        const ReportFacts facts{texts,           verdict.settings,   read,           layer,
                                outcome.summary, host.CasesShown(), outcome.error,  outcome.status,
                                host.WarningLines(), host.ErrorLines()};
        outcome.status = ExitStatus::Worse(
            outcome.status, WriteRunReport(reportPath, ManyRunsReportText({RunReportText(facts)}, outcome.status), host));
    }
    return Unswallowed(host, outcome.status);
}

int ConvertManyFiles(const Arguments& args)
{
    if (args.files.empty()) throw UsageError{"--output-dir: give at least one INPUT"};
    const SettingsVerdict settings = CheckSettings(TextsOf(args, {}, {}));
    CheckLayer(args);
    RefuseReversedGis(args, args.files);
    if (!IsDirectory(args.outputDir)) throw SetupError{"--output-dir: " + args.outputDir + " is not a folder"};
    const std::string reportPath = ReportPath(args);
    std::vector<NamedFile> named;
    std::vector<std::string> inputs, outputs;
    for (const std::string& input : args.files) {
        inputs.push_back(InputPath(input));
        outputs.push_back(OutputIn(args, input));
        named.push_back({"INPUT", inputs.back()});
    }
    for (const std::string& output : outputs) named.push_back({"OUTPUT", output});
    named.push_back({"--report", reportPath});
    RefuseNameClashes(named);
    if (const std::vector<std::string> clashes = OutputsOverInputs(inputs, outputs); !clashes.empty())
        throw UsageError{clashes.front()};
    StopSignals::Install();
    if (!reportPath.empty()) {
        ConsoleHost host({args.yes, args.quiet, InputsOnStdin(args), {}});
        if (!MayReplace(host, reportPath)) return ExitStatus::Failed;
    }
    std::optional<OutputsLoader> loader;  // loaded at the first GIS input
    std::vector<std::string> reports;
    // Each output this run has written, with the input it came from: a
    // later input of the same name (a/X.BDY, b/X.BDY, X.gpx) must not
    // replace it, whatever --yes says.
    std::map<std::string, std::string> written;
    int worst = ExitStatus::Done;
    for (std::size_t i = 0; i < args.files.size(); ++i) {
        const std::string& input = args.files[i];
        const std::string& output = outputs[i];
        ConsoleHost host({args.yes, true, input == StandardStreamArgument, input});
        const SettingsTexts texts = TextsOf(args, input, output);
        const SettingsVerdict verdict = WithFiles(settings, input, output);
        PointSource source;
        const PointSource* read = nullptr;
        FileOutcome outcome;
        bool readable = input != StandardStreamArgument;
        if (!readable) host.ReportError("- has no name to write under in " + args.outputDir);
        if (const auto earlier = written.find(output); readable && earlier != written.end()) {
            host.ReportError("not converted: it would replace " + output + ", which this run wrote from " +
                             earlier->second);
            readable = false;
        }
        if (readable && IsGisInput(args, input)) {
            try {
                if (!loader) loader = LoadOutputs({}, true);
                readable = ReadSource(args, *loader, host, source, verdict, read, outcome);
            } catch (const SetupError& error) {
                host.ReportError(error.message);
                readable = false;
            }
        }
        if (readable) outcome = RunOne(host, verdict, read, &host);
        if (readable && (outcome.summary.end == RunEnd::Complete || outcome.summary.end == RunEnd::Cancelled))
            written.emplace(output, input);
        outcome.status = Strict(args, outcome.status, host);
        worst = ExitStatus::Worse(worst, outcome.status);
        // The names may hold control bytes: shown as escapes, never obeyed.
        if (!args.quiet)
            std::cerr << "griva-convert: info: " << EscapeControls(SummaryLine(input, output, outcome, host)) << '\n';
        if (!args.report.empty()) {
            const std::string layer = IsGisInput(args, input) ? args.layer : "";
            reports.push_back(RunReportText({texts, verdict.settings, read, layer, outcome.summary, host.CasesShown(),
                                             outcome.error, outcome.status, host.WarningLines(), host.ErrorLines()}));
        }
        // A stop by a signal or Ctrl-C ends the whole run, not just this file.
        if (outcome.status >= ExitStatus::Cancelled) break;
    }
    if (!args.report.empty()) {
        ConsoleHost host({args.yes, args.quiet, false, {}});
        worst = ExitStatus::Worse(worst, WriteRunReport(reportPath, ManyRunsReportText(reports, worst), host));
    }
    ConsoleHost host({args.yes, args.quiet, false, {}});
    return Unswallowed(host, worst);
}
