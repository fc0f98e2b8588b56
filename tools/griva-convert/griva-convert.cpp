// griva-convert: the command-line face of GRIVA's conversion engine.
// Converts a latitude+longitude KRYN boundary file to a grid-reference
// boundary file or back, or one point either way.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/boundary/BoundaryCollector.h"
#include "ConsoleHost.h"
#include "GrivaVersion.h"
#include "HelpFormatter.h"
#include "engine/run/ReplaceQuestion.h"
#include "engine/run/RunObserverFanOut.h"
#include "OutputsLoader.h"
#include "PointModes.h"
#include "engine/datum/DatumStep.h"
#include "engine/grid/GridChoice.h"
#include "engine/grid/GridSystems.h"
#include "engine/text/ParseAngle.h"
#include "engine/io/FileSystem.h"
#include "engine/io/GisInputName.h"
#include "engine/io/InOutError.h"
#include "engine/text/IntegerParse.h"
#include "engine/io/StopSignals.h"

namespace {

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;
constexpr int ExitCancelled = 130;
constexpr int ExitSignalBase = 128;  // + the signal that stopped the run, as a shell reports it

struct UsageError {
    std::string message;
};

// Something the user cannot mend by other arguments: exit status 1.
struct SetupError {
    std::string message;
};

std::int32_t WholeNumber(const std::string& option, const std::string& text)
{
    const auto value = ParseInteger(text);
    if (!value) throw UsageError{option + ": '" + text + "' is not a whole number"};
    return *value;
}

// The grid and meridian of a point mode, by the file mode's rule: a UTM
// grid needs a meridian in -180..180 and warns when it is no zone's; the
// other grids ignore it.
GridChoice PointGrid(GridSystem system, const std::string& meridianText)
{
    const GridChoice grid = ChooseGrid(system, meridianText);
    switch (grid.verdict) {
    case GridVerdict::UnknownGrid: throw UsageError{"--grid: no grid system has the code " + std::to_string(system)};
    case GridVerdict::InvalidMeridian:
        throw UsageError{"--meridian: '" + meridianText +
                         "' is not a whole number in -180..180, as the UTM grids need"};
    case GridVerdict::NotZoneMeridian:
        std::cerr << "griva-convert: warning: " << RunText::NotZoneMeridian << '\n';
        break;
    case GridVerdict::Accepted: break;
    }
    return grid;
}

HelpText Help()
{
    HelpText help;
    help.usage = {
        "[--grid G] [--meridian M] [--east METRES] [--north METRES] [--datum D] [--reverse] [--yes] [--quiet] "
        "[--layer NAME] [--plot FILE] [--export FILE] INPUT OUTPUT",
        "--grid G [--meridian M] [--datum D] --point LATITUDE LONGITUDE",
        "--grid G [--meridian M] [--datum D] --inverse EASTING NORTHING",
        "--list-grids",
    };
    help.examples = {
        {"Convert a boundary file to UTM zone 30 on WGS 84, 100 m further east:",
         "griva-convert --grid utm-wgs84 --meridian -3 --east 100 IN.BDY OUT.BDY"},
        {"The same, with a picture of the boundary and a GeoPackage of it for a GIS:",
         "griva-convert -g britain --plot OUT.svg --export OUT.gpkg IN.BDY OUT.BDY"},
        {"Convert that grid-reference file back to latitudes and longitudes, with the same grid, meridian and "
         "shifts (the shifts are taken off):",
         "griva-convert -r -g utm-wgs84 -m -3 --east 100 OUT.BDY BACK.BDY"},
        {"A GPS track (GPX, WGS 84) to a KRYN grid file on the British grid; each track segment becomes a "
         "segment:",
         "griva-convert --grid britain WALK.gpx WALK.BDY"},
        {"One layer of a GeoPackage that holds several:",
         "griva-convert --grid britain --layer parish BOUNDARIES.gpkg PARISH.BDY"},
        {"Convert one point to a grid reference (prints EASTING NORTHING in metres):",
         "griva-convert --grid britain --point 52:39:27.2531N 1:43:4.5177E"},
        {"Convert one grid reference back (prints LATITUDE LONGITUDE in degrees):",
         "griva-convert --grid britain --inverse 651410 313177"},
        {"GPS (WGS 84) latitudes and longitudes, taken to the grid's datum by PROJ:",
         "griva-convert --grid britain --datum wgs84 --point 52.65757 1.71791"},
    };
    help.exitStatuses = {
        {ExitDone, "done (warnings allowed)"},
        {ExitFailed, "a setting refused, the replace question answered No, an input/output error, or the picture "
                      "or export not written"},
        {ExitUsage, "usage error"},
        {ExitSignalBase + SIGHUP, "stopped by SIGHUP; OUTPUT is left as it was"},
        {ExitCancelled, "cancelled by Ctrl-C at a segment end (a second Ctrl-C stops at once)"},
        {ExitSignalBase + SIGTERM, "stopped by SIGTERM; OUTPUT is left as it was"},
    };
    return help;
}

struct Arguments {
    std::string grid = "1";
    std::string meridian = "0";
    std::string east = "0";
    std::string north = "0";
    std::string datum = "local";
    bool datumGiven = false;
    std::string layer;
    bool yes = false;
    bool quiet = false;
    bool listGrids = false;
    bool reverse = false;
    std::vector<std::string> point;
    std::vector<std::string> inverse;
    std::vector<std::string> files;
    std::string plot;
    std::string exportPath;
};

// Loads the picture and export module and tests the names, when either
// is asked for or the input is a GIS file. Nothing otherwise.
std::optional<OutputsLoader> LoadOutputs(const OutputsRequest& request, bool gisInput)
{
    if (request.plotPath.empty() && request.exportPath.empty() && !gisInput) return std::nullopt;
    const std::string what = gisInput ? "a GIS file as INPUT" : "--plot and --export";
    if (!GRIVA_HAVE_OUTPUTS)
        throw SetupError{what + (gisInput ? " is" : " are") +
                         " not part of this build of griva-convert (built without Qt or GDAL)"};
    std::string why;
    auto loader = OutputsLoader::Load(why);
    if (!loader) throw SetupError{what + (gisInput ? " needs" : " need") + " griva-outputs.so, which cannot be loaded: " + why};
    const OutputsProblems problems = loader->Check(request);
    if (!problems.errors.empty()) throw UsageError{problems.errors.front()};
    return loader;
}

int WriteOutputs(ConsoleHost& host, const OutputsLoader& loader, const OutputsRequest& request,
                 BoundaryCollector& collector, const RunSummary& summary)
{
    if (summary.end != RunEnd::Complete) {
        if (summary.end == RunEnd::Cancelled)
            host.MessageDlg("cancelled: no picture or export written", MsgKind::Warning, MsgButtons::Ok);
        return summary.end == RunEnd::Cancelled ? ExitCancelled : ExitFailed;
    }
    const OutputsProblems problems = loader.Write(collector.Take(FrameOf(summary.settings)), request);
    for (const auto& warning : problems.warnings) host.MessageDlg(warning, MsgKind::Warning, MsgButtons::Ok);
    for (const auto& problem : problems.errors) host.ReportError(problem);
    if (problems.stopSignal == SIGINT) {
        host.MessageDlg("cancelled: the picture or export being written was not kept", MsgKind::Warning,
                        MsgButtons::Ok);
        return ExitCancelled;
    }
    if (problems.stopSignal != 0) {
        host.ReportError(std::string("stopped by ") + StopSignals::SignalName(problems.stopSignal) +
                         "; the picture or export being written was not kept");
        return ExitSignalBase + problems.stopSignal;
    }
    return problems.empty() ? ExitDone : ExitFailed;
}

Datum DatumOf(const Arguments& args)
{
    const auto datum = DatumFromText(args.datum);
    if (!datum) throw UsageError{"--datum: '" + args.datum + "' is none of local, wgs84 and etrs89"};
    return *datum;
}

// What the point modes print must arrive: a closed pipe or a full disk
// behind standard output is an error, not a silent success.
int FinishOutput()
{
    if (std::cout) {  // else a write has failed already, and errno tells why
        errno = 0;
        std::cout.flush();
    }
    if (std::cout) return ExitDone;
    const int error = errno;
    std::cerr << "griva-convert: error: standard output: "
              << (error != 0 ? InOutError(InOutCodeFromErrno(error), {}, std::strerror(error)).Detail()
                             : std::string("write failed"))
              << '\n';
    return ExitFailed;
}

// Warnings and the transformation line on standard error, the result on
// standard output; a refused point has only its error. The exit status.
int PrintPoint(const PointAnswer& answer, bool quiet)
{
    if (!answer.refusal.empty()) {
        if (answer.refusedAsUsage) throw UsageError{"--point: " + answer.refusal};
        std::cerr << "griva-convert: error: " << answer.refusal << '\n';
        return ExitFailed;
    }
    for (const OddInput& odd : answer.warnings) std::cerr << "griva-convert: warning: " << DescribeCase(odd) << '\n';
    if (!quiet && !answer.transformation.empty())
        std::cerr << "griva-convert: info: " << answer.transformation << '\n';
    std::cout << answer.result << '\n';
    return FinishOutput();
}

bool GisInput(const Arguments& args)
{
    return !args.reverse && IsGisInputName(args.files[0]);
}

// A GIS file's lines, read before the run. Not read when the run will
// refuse its grid or find no input anyway: it says so in its own words.
// False, with the error told, when the file cannot be used.
bool ReadSource(const Arguments& args, GridSystem system, const OutputsLoader& loader, ConsoleHost& host,
                PointSource& source, SettingsTexts& texts)
{
    const GridChoice grid = ChooseGrid(system, args.meridian);
    if (grid.verdict == GridVerdict::UnknownGrid || grid.verdict == GridVerdict::InvalidMeridian ||
        !FileExists(args.files[0]))
        return true;
    const InputRequest request{args.files[0], args.layer, BoundaryFrame{grid.system, grid.meridian, 0, 0},
                               args.datumGiven, DatumOf(args)};
    const OutputsProblems problems = loader.Read(request, source);
    if (!problems.empty()) {
        host.ReportError(problems.errors.front());
        return false;
    }
    for (const std::string& warning : source.warnings) host.MessageDlg(warning, MsgKind::Warning, MsgButtons::Ok);
    texts.source = &source;
    host.PlacesAreFeatures();
    return true;
}

int ConvertFile(const Arguments& args, GridSystem system)
{
    const bool gisInput = GisInput(args);
    if (!args.layer.empty() && !gisInput)
        throw UsageError{"--layer: only a GIS file as INPUT (" + GisInputPatterns() + ") has layers"};
    const OutputsRequest outputs{args.plot, args.exportPath, args.files[0], args.files[1]};
    const std::optional<OutputsLoader> loader = LoadOutputs(outputs, gisInput);
    ConsoleHost host({args.yes, args.quiet});
    StopSignals::Install();
    // An existing picture or export is replaced as the output is: after
    // Yes, or with --yes.
    if (!MayReplace(host, outputs.plotPath) || !MayReplace(host, outputs.exportPath)) return ExitFailed;
    BoundaryCollector collector;
    RunObserverFanOut observers{&host, loader ? &collector : nullptr};

    SettingsTexts texts;
    texts.eastText = args.east;
    texts.northText = args.north;
    texts.inPath = args.files[0];
    texts.outPath = args.files[1];
    texts.gridSystem = system;
    texts.meridianText = args.meridian;
    texts.datum = DatumOf(args);
    texts.direction = args.reverse ? RunDirection::ToLatLong : RunDirection::ToGrid;
    PointSource source;
    if (gisInput && !ReadSource(args, system, *loader, host, source, texts)) return ExitFailed;

    try {
        ConversionRun run(host, host, &observers);
        const RunSummary summary = run.Execute(texts);
        // A stop that ended the replace question still ends the program
        // as that signal.
        if (summary.end == RunEnd::Refused && StopSignals::StopSignal() != 0)
            return ExitSignalBase + StopSignals::StopSignal();
        host.ReportEnd(summary, texts.outPath);
        if (loader && (!outputs.plotPath.empty() || !outputs.exportPath.empty())) return WriteOutputs(host, *loader, outputs, collector, summary);
        switch (summary.end) {
        case RunEnd::Complete: return ExitDone;
        case RunEnd::Cancelled: return ExitCancelled;
        case RunEnd::Refused:
        case RunEnd::Busy: return ExitFailed;
        }
    } catch (const Interrupted& stop) {
        StopSignals::Settle();
        const std::string note = stop.outputNote().empty() ? "" : "; " + stop.outputNote();
        host.ReportError(std::string("stopped by ") + StopSignals::SignalName(stop.signal()) + note);
        return ExitSignalBase + stop.signal();
    } catch (const InOutError& error) {
        host.ReportError(error.Detail());
    }
    return ExitFailed;
}


int Dispatch(const Arguments& args)
{
    const auto system = GridSystemFromText(args.grid);
    if (!system) throw UsageError{"--grid: '" + args.grid + "' is no grid system; --list-grids shows them"};

    if (args.listGrids) {
        PrintGridTable(std::cout);
        return FinishOutput();
    }
    if (!args.point.empty()) {
        const GridChoice grid = PointGrid(*system, args.meridian);
        return PrintPoint(ForwardPoint(grid.system, grid.meridian, args.point[0], args.point[1], DatumOf(args)),
                          args.quiet);
    }
    if (!args.inverse.empty()) {
        const GridChoice grid = PointGrid(*system, args.meridian);
        const std::int32_t easting = WholeNumber("--inverse: easting", args.inverse[0]);
        const std::int32_t northing = WholeNumber("--inverse: northing", args.inverse[1]);
        return PrintPoint(InversePoint(grid.system, grid.meridian, easting, northing, DatumOf(args)), args.quiet);
    }
    if (args.files.size() != 2) throw UsageError{"give INPUT and OUTPUT, or one of --point, --inverse, --list-grids"};
    return ConvertFile(args, *system);
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"griva-convert converts a latitude+longitude KRYN boundary file (.BDY) to a metric "
                 "grid-reference boundary file on one of eight Transverse Mercator grids, or back, or one "
                 "point either way.",
                 "griva-convert"};
    app.formatter(std::make_shared<HelpFormatter>(Help()));
    app.set_help_flag("--help,-h", "show this help and exit");
    app.set_version_flag("--version", std::string("griva-convert (GRIVA) ") + GrivaVersion,
                         "show the version and exit");

    Arguments args;
    app.add_option("--grid,-g", args.grid,
                   "grid system: 1..8 or britain, ireland, utm-international, utm-wgs84, sweden, "
                   "italy-1, italy-2, finland")
        ->type_name("G")
        ->default_str("1");
    app.add_option("--meridian,-m", args.meridian,
                   "central meridian of the UTM grids (3 and 4) in whole degrees, east positive; "
                   "the other grids ignore it")
        ->type_name("M")
        ->default_str("0");
    auto* east = app.add_option("--east", args.east, "shift every point east by whole metres; $1F or 0x1F is hex")
                     ->type_name("METRES")
                     ->default_str("0");
    auto* north = app.add_option("--north", args.north, "shift every point north by whole metres")
                      ->type_name("METRES")
                      ->default_str("0");
    auto* datum = app.add_option("--datum,-d", args.datum,
                                 "datum of the latitudes and longitudes: local (the grid's own), wgs84 "
                                 "(GPS, web maps) or etrs89 (survey GNSS, RTK networks in Europe), taken to the "
                                 "grid's datum by PROJ; --inverse then prints that datum")
                      ->type_name("D")
                      ->default_str("local");
    auto* layer = app.add_option("--layer", args.layer,
                                 "the layer of a GIS file INPUT to read, when it has several")
                      ->type_name("NAME");
    auto* yes = app.add_flag("--yes,-y", args.yes, "replace an existing OUTPUT without asking");
    app.add_flag("--quiet,-q", args.quiet, "no progress bar and no info: lines; warnings and errors stay");
    auto* point = app.add_option("--point", args.point, "convert one point to a grid reference")
                      ->expected(2)
                      ->type_name("LATITUDE LONGITUDE");
    auto* inverse = app.add_option("--inverse", args.inverse, "convert one grid reference to degrees")
                        ->expected(2)
                        ->type_name("EASTING NORTHING");
    auto* plot = app.add_option("--plot", args.plot, "also draw the boundary: a picture, .svg or .png")
                     ->type_name("FILE");
    auto* exportFile = app.add_option("--export", args.exportPath,
                                      "also write the boundary for a GIS: .gpkg, .shp, .geojson,\n"
                                      ".json, .kml or .gpx")
                           ->type_name("FILE");
    auto* reverse = app.add_flag("--reverse,-r", args.reverse,
                                 "convert the other way: INPUT is a grid-reference boundary file, OUTPUT gets "
                                 "latitude+longitude points");
    auto* list = app.add_flag("--list-grids", args.listGrids,
                              "list the grid systems, their parameters, EPSG codes and areas of use");
    auto* files = app.add_option("files", args.files,
                                 "the latitude+longitude boundary file to read (or a GIS file: .gpx, .kml, "
                                 ".geojson, .json, .shp, .gpkg) and the grid-reference boundary file to write "
                                 "(the other way round with --reverse)")
                      ->expected(0, 2);
    files->type_name("INPUT OUTPUT");

    point->excludes(inverse, list, files, east, north, yes, plot, exportFile);
    inverse->excludes(list, files, east, north, yes, plot, exportFile);
    list->excludes(files, datum, plot, exportFile);
    reverse->excludes(point, inverse, list);
    layer->excludes(point, inverse, list, reverse);

    StopSignals::IgnoreBrokenPipes();
    try {
        app.parse(argc, argv);
        args.datumGiven = datum->count() > 0;
        return Dispatch(args);
    } catch (const CLI::Success& e) {  // --help or --version
        errno = 0;
        app.exit(e);
        return FinishOutput();
    } catch (const CLI::ParseError& e) {
        std::cerr << "griva-convert: " << e.what() << "\nRun with --help for more information.\n";
        return ExitUsage;
    } catch (const UsageError& e) {
        std::cerr << "griva-convert: " << e.message << "\nRun with --help for more information.\n";
        return ExitUsage;
    } catch (const SetupError& e) {
        std::cerr << "griva-convert: error: " << e.message << '\n';
        return ExitFailed;
    } catch (const DatumError& e) {
        std::cerr << "griva-convert: error: cannot convert from "
                  << DatumName(DatumFromText(args.datum).value_or(Datum::Wgs84)) << ": " << e.what() << '\n';
        return ExitFailed;
    } catch (const std::exception& e) {
        // Nothing may end the program unexplained (a failed allocation, say).
        std::cerr << "griva-convert: error: " << e.what() << '\n';
        return ExitFailed;
    }
}
