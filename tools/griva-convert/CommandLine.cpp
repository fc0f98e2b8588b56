/*
 * Reads griva-convert's argv with CLI11 into Arguments and turns every parser refusal into a
 * UsageError worded by the program. After a successful parse it checks what CLI11 cannot check on
 * its own: words it did not take, the last pair of a two-value option, options that may not be
 * combined, and --wide without --list-grids. Help and version output ends the read early, with the
 * exit status in CommandLine::printed.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <memory>
#include <utility>

#include "ExitStatus.h"
#include "GrivaVersion.h"
#include "HelpFormatter.h"
#include "SettingChecks.h"
#include "engine/io/FileFormats.h"

namespace {

// Gathers the usage lines, worked examples and exit statuses that HelpFormatter prints under the
// parser's option list.
HelpText Help()
{
    HelpText help;
    help.usage = {
        "[--grid G] [--meridian M] [--east METRES] [--north METRES] [--datum D] [--reverse] [--yes] [--quiet] "
        "[--strict] [--report FILE.json] [--layer NAME] [--plot FILE] [--export FILE] INPUT OUTPUT",
        "[options] --output-dir DIR INPUT...",
        "--grid G [--meridian M] [--datum D] [--reverse] [--strict] --points [FILE]",
        "--grid G [--meridian M] [--datum D] --point LATITUDE LONGITUDE",
        "--grid G [--meridian M] [--datum D] --inverse EASTING NORTHING",
        "--list-grids [--wide]",
    };
    help.examples = {
        {"Convert a boundary file to UTM zone 30 on WGS 84, 100 m further east:",
         "griva-convert --grid utm-wgs84 --meridian -3 --east 100 IN.BDY OUT.BDY"},
        {"The same in a pipeline: - is standard input as INPUT, standard output as OUTPUT:",
         "cat IN.BDY | griva-convert -g utm-wgs84 -m -3 - - | less"},
        {"Every boundary file of a folder into another folder, under the same names:",
         "griva-convert -g britain --output-dir GRID/ LATLONG/*.BDY"},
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
        {"A column of LATITUDE LONGITUDE lines to EASTING NORTHING lines, line for line:",
         "griva-convert --grid britain --points < POINTS.TXT > GRID.TXT"},
        {"Convert one point to a grid reference (prints EASTING NORTHING in metres):",
         "griva-convert --grid britain --point 52:39:27.2531N 1:43:4.5177E"},
        {"Convert one grid reference back (prints LATITUDE LONGITUDE in degrees):",
         "griva-convert --grid britain --inverse 651410 313177"},
        {"GPS (WGS 84) latitudes and longitudes, taken to the grid's datum by PROJ:",
         "griva-convert --grid britain --datum wgs84 --point 52.65757 1.71791"},
    };
    // A signal stop is reported as SignalBase plus the signal's number, the same way a shell
    // reports it.
    help.exitStatuses = {
        {ExitStatus::Done, "done (warnings allowed, unless --strict)"},
        {ExitStatus::Failed, "an input missing, the replace question answered No, an input/output error, a point "
                             "that could not be converted, or the picture or export not written"},
        {ExitStatus::Usage, "usage error: an unknown option, a missing argument, or a value an option does not "
                            "accept"},
        {ExitStatus::Warnings, "--strict: done, but with warnings (the output is still written whole)"},
        {ExitStatus::SignalBase + SIGHUP, "stopped by SIGHUP; OUTPUT is left as it was"},
        {ExitStatus::Cancelled, "cancelled by Ctrl-C at a segment end (a second Ctrl-C stops at once)"},
        {ExitStatus::SignalBase + SIGTERM, "stopped by SIGTERM; OUTPUT is left as it was"},
    };
    return help;
}

// The option a value was missing for, from the parser's message
// ("--east: 1 required METRES missing"), or empty.
std::string OptionNamed(const std::string& parserText)
{
    // For example, "--east: 1 required METRES missing" has its colon at index 6, so this yields
    // "--east". A message that does not start with "-", or that has no colon, yields an empty
    // string.
    const std::size_t colon = parserText.find(':');
    if (colon == std::string::npos || !parserText.starts_with("-")) return {};
    return parserText.substr(0, colon);
}

// Takes the list by value, so erasing the marker does not touch the parser's own list. Only the
// first leftover word is reported.
void RefuseExtras(std::vector<std::string> extras)
{
    // "--" ends the options, as everywhere (a file named "-x.BDY"); the
    // parser keeps the mark itself among what it did not take.
    std::erase(extras, "--");
    if (extras.empty()) return;
    const std::string& first = extras.front();
    // The size check lets a lone "-" (a standard stream) count as an argument. For example, "-z"
    // is reported as an unknown option, while a stray "-" is an unexpected argument.
    if (first.size() > 1 && first[0] == '-') throw UsageError{"unknown option '" + first + "'"};
    throw UsageError{"unexpected argument '" + first + "'"};
}

// An option of two values, given once or more: the last two count.
void TwoValues(const CLI::Option& option, std::vector<std::string>& values, const char* what)
{
    // An option that was never given is left alone, with its vector empty.
    if (option.count() == 0) return;
    // With TakeAll, "--point a b --point c d" collects {a, b, c, d}. The erase then keeps {c, d},
    // so the last pair wins, matching the TakeLast rule of the other options. Fewer than two
    // values is a usage error that names the option.
    if (values.size() < 2) throw UsageError{option.get_name() + " needs " + what};
    values.erase(values.begin(), values.end() - 2);
}

// An option, plus the options that may not appear on the same command line with it.
struct Exclusion {
    CLI::Option* option;
    std::vector<CLI::Option*> others;
};

// Checks only options that were given, in list order, and throws on the first conflict it finds,
// so each pair needs listing under one side only. The positional "files" has a name without a
// leading "-", so it is named INPUT and OUTPUT, as in "--point cannot go with INPUT and OUTPUT".
void RefuseCombinations(const std::vector<Exclusion>& exclusions)
{
    for (const auto& [option, others] : exclusions) {
        if (option->count() == 0) continue;
        for (const CLI::Option* other : others)
            if (other->count() != 0)
                throw UsageError{option->get_name() + " cannot go with " +
                                 (other->get_name().starts_with("-") ? other->get_name() : "INPUT and OUTPUT")};
    }
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv)
{
    CLI::App app{"griva-convert converts a latitude+longitude KRYN boundary file (.BDY) to a metric "
                 "grid-reference boundary file on one of eight Transverse Mercator grids, or back, one input or "
                 "many at once; or a stream of points either way; or one point.",
                 "griva-convert"};
    // The help flag, version flag and formatter are set before parsing, because parse() itself
    // throws CLI::Success for --help and --version.
    app.formatter(std::make_shared<HelpFormatter>(Help()));
    app.set_help_flag("--help,-h", "show this help and exit");
    app.set_version_flag("--version", std::string("griva-convert (GRIVA) ") + GrivaVersion,
                         "show the version and exit");
    // Leftover words are kept rather than refused by CLI11, so RefuseExtras can refuse them in the
    // program's own words. TakeLast makes a repeated option keep its last value.
    app.allow_extras();
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

    CommandLine line;
    Arguments& args = line.args;
    // The numeric settings stay text here and are checked later. default_str only sets the default
    // shown in the help, which matches the initializers in Arguments.
    app.add_option("--grid,-g", args.grid, "grid system: " + GridChoices())
        ->type_name("G")
        ->default_str("1");
    app.add_option("--meridian,-m", args.meridian,
                   "central meridian of the UTM grids (3 and 4) in whole degrees, east positive; "
                   "the other grids ignore it")
        ->type_name("M")
        ->default_str("0");
    // The returned Option pointers are kept for the count() checks after parsing.
    auto* east = app.add_option("--east", args.east, "shift every point east by whole metres; $1F or 0x1F is hex")
                     ->type_name("METRES")
                     ->default_str("0");
    auto* north = app.add_option("--north", args.north, "shift every point north by whole metres")
                      ->type_name("METRES")
                      ->default_str("0");
    auto* datum = app.add_option("--datum,-d", args.datum,
                                 "datum of the latitudes and longitudes: local (the grid's own), wgs84 "
                                 "(GPS, web maps) or etrs89 (survey GNSS, RTK networks in Europe), taken to the "
                                 "grid's datum by PROJ (the most accurate published transformation, through "
                                 "the other of WGS 84 and ETRS89 where none is direct); --inverse then prints "
                                 "that datum. Where PROJ's best takes WGS 84 as ETRS89 (Britain's OSTN15, "
                                 "Finland's triangulation), that costs about 0.9 m in 2026, 2.5 cm more a year")
                      ->type_name("D")
                      ->default_str("local");
    auto* layer = app.add_option("--layer", args.layer,
                                 "the layer of a GIS file INPUT to read, when it has several")
                      ->type_name("NAME");
    auto* yes = app.add_flag("--yes,-y", args.yes, "replace an existing OUTPUT without asking");
    app.add_flag("--quiet,-q", args.quiet, "no progress bar and no info: lines; warnings and errors stay");
    auto* strict = app.add_flag("--strict", args.strict,
                                "every warning is a failure: exit status 3 (the output is still written whole)");
    auto* report = app.add_option("--report", args.report,
                                  "also write what the run did as JSON: settings, counts, each kind of warning "
                                  "with its first cases, exit status")
                       ->type_name("FILE.json");
    // TakeAll overrides the TakeLast default so repeated pairs accumulate for TwoValues. Turning
    // off allow_extra_args keeps the option from swallowing INPUT and OUTPUT after its two values.
    auto* point = app.add_option("--point", args.point, "convert one point to a grid reference")
                      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                      ->expected(2)
                      ->allow_extra_args(false)
                      ->type_name("LATITUDE LONGITUDE");
    auto* inverse = app.add_option("--inverse", args.inverse, "convert one grid reference to degrees")
                        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                      ->expected(2)
                      ->allow_extra_args(false)
                        ->type_name("EASTING NORTHING");
    // expected(0, 1) lets --points stand without a FILE. The header documents that case as an
    // empty string meaning standard input.
    auto* points = app.add_option("--points", args.points,
                                  "convert a stream of LATITUDE LONGITUDE lines (with --reverse: EASTING "
                                  "NORTHING) from FILE or standard input to standard output, line for line; "
                                  "columns after the two numbers follow the answer")
                       ->expected(0, 1)
                       ->type_name("[FILE]");
    auto* outputDir = app.add_option("--output-dir", args.outputDir,
                                     "convert every INPUT to DIR/NAME, NAME being the INPUT's own")
                          ->type_name("DIR");
    auto* plot = app.add_option("--plot", args.plot, "also draw the boundary: a picture, " + ExtensionList(PictureFiles))
                     ->type_name("FILE");
    auto* exportFile = app.add_option("--export", args.exportPath,
                                      "also write the boundary for a GIS: " + ExtensionList(ExportFiles))
                           ->type_name("FILE");
    auto* reverse = app.add_flag("--reverse,-r", args.reverse,
                                 "convert the other way: INPUT is a grid-reference boundary file, OUTPUT gets "
                                 "latitude+longitude points");
    auto* list = app.add_flag("--list-grids", args.listGrids,
                              "list the grid systems, their parameters and areas of use in 80 columns");
    auto* wide = app.add_flag("--wide", args.wide,
                              "with --list-grids: one line per grid, with the ellipsoid's axes and every "
                              "projection parameter");
    // The positional files take every remaining word. Their count is not fixed here, since
    // --output-dir accepts many inputs.
    auto* files = app.add_option("files", args.files,
                                 "the latitude+longitude boundary file to read (or a GIS file: " +
                                     ExtensionList(GisInputFiles, ", ") +
                                     ") and the grid-reference boundary file to write (the other way round with "
                                     "--reverse); - is standard input or output")
                      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    files->type_name("INPUT OUTPUT");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help or --version
        errno = 0;  // a failed write then says why
        // app.exit prints the help or version text and returns the status. Setting printed tells
        // the caller to stop without running anything.
        line.printed = app.exit(e, std::cout, std::cerr);
        return line;
    } catch (const CLI::ArgumentMismatch& e) {
        // A value missing after an option is reported with that option's name when the parser's
        // message starts with one.
        const std::string option = OptionNamed(e.what());
        throw UsageError{option.empty() ? "an option lacks its value" : option + " needs a value"};
    } catch (const CLI::ParseError& e) {
        // Any other refusal of the parser's, in words of our own.
        throw UsageError{"cannot read the command line near '" + std::string(argc > 1 ? argv[argc - 1] : "") + "'"};
    }
    // Needed because args.datum keeps its "local" default either way, so the value alone cannot
    // tell an explicit --datum local from no --datum at all.
    args.datumGiven = datum->count() > 0;
    // Leftover words are refused before the pair and combination checks, so an unknown option is
    // reported first.
    RefuseExtras(app.remaining());
    TwoValues(*point, args.point, "LATITUDE and LONGITUDE");
    TwoValues(*inverse, args.inverse, "EASTING and NORTHING");
    // For example, --point together with --east fails as "--point cannot go with --east".
    // --outputDir with --plot is refused because one picture or export cannot stand for many
    // inputs' outputs.
    RefuseCombinations({
        {point, {inverse, points, list, files, east, north, yes, plot, exportFile, outputDir, report, reverse}},
        {inverse, {points, list, files, east, north, yes, plot, exportFile, outputDir, report, reverse}},
        {points, {list, files, east, north, yes, plot, exportFile, outputDir, report}},
        {list, {files, datum, plot, exportFile, outputDir, report, reverse, strict}},
        {outputDir, {plot, exportFile}},
        {layer, {point, inverse, points, list, reverse}},
        {wide, {files, point, inverse, points, outputDir}},
    });
    // --wide passes RefuseCombinations when given alone, so this separate check is needed to
    // refuse it.
    if (wide->count() != 0 && list->count() == 0) throw UsageError{"--wide goes with --list-grids only"};
    return line;
}
