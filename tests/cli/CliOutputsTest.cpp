// griva-convert --plot and --export: the picture and the GIS file beside
// the converted file, names tested before anything is converted, existing
// files replaced only as the output is, failures told by exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "support/TempDir.h"

namespace {

// The sample input and the bytes its conversion to the britain grid must give, compared whole in
// several tests.
const std::string Sample = std::string(GRIVA_EXAMPLES) + "/SAMPLE.BDY";
const std::string SampleBritain = std::string(GRIVA_EXAMPLES) + "/SAMPLE-BRITAIN.BDY";

// Counts matches of part in text; each search resumes one byte past the last match, so overlapping
// matches count, as 2 for "aa" in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

TEST(CliOutputs, PictureAndGisFileBesideTheConvertedFile)
{
    // Both picture formats are run, each in a fresh folder, with a GeoPackage export beside it.
    for (const char* picture : {"SAMPLE.svg", "SAMPLE.png"}) {
        SCOPED_TRACE(picture);
        TempDir dir;
        const ProgramResult result = RunConvert({"-g", "britain", "-q", "--plot", dir.Path(picture), "--export",
                                                 dir.Path("SAMPLE.gpkg"), Sample, dir.Path("OUT.BDY")});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");  // nothing of Qt's or GDAL's own
        // Drawing and exporting leave the converted file byte for byte as a plain conversion
        // writes it.
        EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), ReadBytes(SampleBritain));
        const std::string drawn = ReadBytes(dir.Path(picture));
        // An SVG is checked by counting its polylines; a PNG by bytes 1 to 3 of its signature,
        // which read PNG after a first non-letter byte.
        if (std::string(picture).ends_with(".svg"))
            EXPECT_EQ(Occurrences(drawn, "<polyline"), 3u);  // the sample's three segments
        else
            EXPECT_EQ(drawn.substr(1, 3), "PNG");
        // A GeoPackage is an SQLite database; the length 16 keeps the header's closing NUL byte in
        // the compared string.
        EXPECT_EQ(ReadBytes(dir.Path("SAMPLE.gpkg")).substr(0, 16), std::string("SQLite format 3\0", 16));
    }
}

// A wrong extension, or a picture with --point, is a usage error found before any file is written:
// status 2 and the folder left empty.
TEST(CliOutputs, WrongNamesAreUsageErrorsBeforeAnythingIsConverted)
{
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--plot", "{dir}/p.jpg", Sample, "{dir}/OUT.BDY"},
         "griva-convert: error: --plot: '{dir}/p.jpg' must end in .svg or .png\n"},
        {{"--export", "{dir}/e.csv", Sample, "{dir}/OUT.BDY"},
         "griva-convert: error: --export: '{dir}/e.csv' must end in .gpkg, .shp, .geojson, .json, .kml or .gpx\n"},
        {{"--plot", "{dir}/p.svg", "--point", "52N", "1E"},
         "griva-convert: error: --point cannot go with --plot\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const ProgramResult result = RunConvert(Expand(c.args, {{"dir", dir.path()}}));
        EXPECT_EQ(result.status, 2);
        // Usage errors end with the help hint; the placeholder is filled after joining, so the
        // path in the message matches.
        EXPECT_EQ(result.err, Expand({c.err + "Run with --help for more information.\n"}, {{"dir", dir.path()}})[0]);
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
}

// Without a terminal the replace question is answered no: status 1, the old picture kept and
// OUTPUT not written, so the check comes before converting; -y replaces it.
TEST(CliOutputs, ExistingPictureIsReplacedOnlyWithYes)
{
    TempDir dir;
    const std::string picture = dir.Write("OLD.svg", "keep me");
    const ProgramResult refused = RunConvert({"--plot", picture, Sample, dir.Path("OUT.BDY")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "griva-convert: error: Replace existing file " + picture +
                               "? No: not asked without a terminal; --yes replaces it\n");
    EXPECT_EQ(ReadBytes(picture), "keep me");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("OUT.BDY")));

    const ProgramResult replaced = RunConvert({"-y", "-q", "--plot", picture, Sample, dir.Path("OUT.BDY")});
    EXPECT_EQ(replaced.status, 0);
    // The kept text had no <svg, so finding it shows the picture was written anew.
    EXPECT_NE(ReadBytes(picture).find("<svg"), std::string::npos);
}

// A Shapefile's side file left without its .shp is still the user's: the
// export asks before it replaces it, as it asks for the .shp.
TEST(CliOutputs, AShapefilesLoneSideFileIsReplacedOnlyWithYes)
{
    TempDir dir;
    // Only the .dbf side file exists; the .shp that the export names does not.
    const std::string table = dir.Write("b.dbf", "keep me");
    const ProgramResult refused = RunConvert({"--export", dir.Path("b.shp"), Sample, dir.Path("OUT.BDY")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "griva-convert: error: Replace existing file " + table +
                               "? No: not asked without a terminal; --yes replaces it\n");
    EXPECT_EQ(ReadBytes(table), "keep me");
    // The refusal comes before the export writes anything, so no .shp appears.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("b.shp")));

    const ProgramResult replaced = RunConvert({"-y", "-q", "--export", dir.Path("b.shp"), Sample, dir.Path("OUT.BDY")});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_TRUE(std::filesystem::exists(dir.Path("b.shp")));
    // With -y the side file is written over along with the new .shp.
    EXPECT_NE(ReadBytes(table), "keep me");
}

TEST(CliOutputs, AFileThatCannotBeWrittenFailsTheRunButKeepsTheConversion)
{
    TempDir dir;
    // A path in a folder that does not exist, so the export cannot create its file.
    const std::string missing = dir.Path("missing/SAMPLE.gpkg");
    const ProgramResult result = RunConvert({"-q", "--export", missing, Sample, dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 1);
    // Only the start is fixed; what follows the path is not checked.
    EXPECT_TRUE(result.err.starts_with("griva-convert: error: --export: cannot write " + missing + ": "))
        << result.err;
    // OUTPUT still holds the whole conversion, though the exit status is 1.
    EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), ReadBytes(SampleBritain));
}

TEST(CliOutputs, RefusedRunWritesNoPicture)
{
    TempDir dir;
    // A bad --east fails the parse, so neither the picture nor OUTPUT is written and the folder
    // stays empty.
    const ProgramResult result =
        RunConvert({"--east", "x", "--plot", dir.Path("p.svg"), Sample, dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "griva-convert: error: --east: 'x' is not a whole number of metres (decimal, or hexadecimal "
                          "as $1F or 0x1F)\nRun with --help for more information.\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(CliOutputs, WithoutItsModuleThePictureIsAnErrorAndNothingIsConverted)
{
    // A copy of the program in a folder of its own finds no module beside it.
    TempDir dir;
    const std::string program = dir.Path("griva-convert");
    std::filesystem::copy_file(GRIVA_CONVERT, program);
    // Makes sure the copy can be run, whatever mode copy_file gave it.
    std::filesystem::permissions(program, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    const ProgramResult result = RunProgram(program, {"--plot", dir.Path("p.svg"), Sample, dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 1);
    // Only the start of the message is compared, as what follows the colon is not fixed here.
    EXPECT_TRUE(result.err.starts_with("griva-convert: error: --plot and --export need griva-gis.so, which "
                                       "cannot be loaded (install the griva-outputs package): "))
        << result.err;
    // The module is required before converting, so the failed run leaves no OUTPUT.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("OUT.BDY")));

    // A plain conversion does not need it.
    EXPECT_EQ(RunProgram(program, {"-q", Sample, dir.Path("OUT.BDY")}).status, 0);
}

// With --reverse the grid file is the input: the picture and the GeoJSON must still show the
// sample's three segments, the last numbered 3.
TEST(CliOutputs, TheReverseDirectionDrawsAndExportsTheGridFileItRead)
{
    TempDir dir;
    const ProgramResult result = RunConvert({"-q", "--reverse", "-g", "britain", "--plot", dir.Path("BACK.svg"),
                                             "--export", dir.Path("BACK.geojson"), SampleBritain, dir.Path("BACK.BDY")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(Occurrences(ReadBytes(dir.Path("BACK.svg")), "<polyline"), 3u);
    const std::string gis = ReadBytes(dir.Path("BACK.geojson"));
    EXPECT_EQ(Occurrences(gis, "\"type\": \"Feature\""), 3u);
    EXPECT_NE(gis.find("\"segment\": 3"), std::string::npos);
}

// Relative names of one file, typed in the folder before either exists;
// and a Shapefile named in capitals, whose side files are written in
// capitals too, so that a small-letter OUTPUT beside it is no member.
TEST(CliOutputs, NamesAreJudgedAsTheFilesTheyWrite)
{
    // Each args string is split by the shell into words and run from inside the test folder, so
    // its relative names resolve there.
    const struct {
        std::string args;
        std::string message;  // empty: converted
    } cases[] = {
        {"--export ./o.geojson IN.BDY o.geojson", "--export: ./o.geojson is the same file as OUTPUT"},
        {"--plot ./p.svg IN.BDY p.svg", "--plot: ./p.svg is the same file as OUTPUT"},
        {"--export sub/../o.kml IN.BDY o.kml", "--export: sub/../o.kml is the same file as OUTPUT"},
        {"--export C.SHP IN.BDY C.DBF", "--export: C.SHP writes C.DBF, which is the same file as OUTPUT"},
        {"--export c.SHP IN.BDY c.dbf", ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string input = ReadBytes(Sample);
        WriteBytes(dir.Path("IN.BDY"), input);
        std::filesystem::create_directory(dir.Path("sub"));
        SCOPED_TRACE(c.args);
        const ProgramResult result =
            RunProgram("/bin/sh", {"-c", "cd \"$0\" && exec \"$1\" -q $2", dir.path(), GRIVA_CONVERT, c.args});
        std::size_t entries = 0;
        // Counts what is in the folder: after a refusal only IN.BDY and sub may be there.
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
        if (!c.message.empty()) {
            EXPECT_EQ(result.status, 2);
            EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
            EXPECT_EQ(entries, 2u);  // IN.BDY and sub: nothing written
            continue;
        }
        EXPECT_EQ(result.status, 0) << result.err;
        // A plain conversion to compare with: c.dbf, the OUTPUT, must hold converted points rather
        // than a Shapefile table.
        ASSERT_EQ(RunConvert({"-q", Sample, dir.Path("plain.BDY")}).status, 0);
        EXPECT_EQ(ReadBytes(dir.Path("c.dbf")), ReadBytes(dir.Path("plain.BDY")));
        // c.SHP makes its side files in capitals, so c.DBF is the table and c.dbf stays OUTPUT; no
        // small-letter c.shp is made.
        for (const char* name : {"c.SHP", "c.SHX", "c.DBF", "c.PRJ"})
            EXPECT_TRUE(std::filesystem::exists(dir.Path(name))) << name;
        EXPECT_FALSE(std::filesystem::exists(dir.Path("c.shp")));
    }
}

// A picture or export that would write over INPUT, OUTPUT or a file of the
// other is refused before anything is written, through links too.
TEST(CliOutputs, NamesThatClashAreRefusedBeforeAnythingIsWritten)
{
    // Each row names a picture, export or report file that lands on INPUT, OUTPUT or the other's
    // file, directly, through .., through a link or by way of a Shapefile side file.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--plot", "{dir}/OUT.svg", "{dir}/IN.BDY", "{dir}/OUT.svg"},
         "--plot: {dir}/OUT.svg is the same file as OUTPUT"},
        {{"--plot", "{dir}/IN.svg", "{dir}/IN.svg", "{dir}/OUT.BDY"},
         "--plot: {dir}/IN.svg is the same file as INPUT"},
        {{"--export", "{dir}/b.shp", "{dir}/IN.BDY", "{dir}/b.dbf"},
         "--export: {dir}/b.shp writes {dir}/b.dbf, which is the same file as OUTPUT"},
        {{"--export", "{dir}/B.SHP", "{dir}/IN.BDY", "{dir}/B.QIX"},
         "--export: {dir}/B.SHP writes {dir}/B.QIX, which is the same file as OUTPUT"},
        {{"--plot", "{dir}/link.svg", "{dir}/IN.BDY", "{dir}/OUT.svg"},
         "--plot: {dir}/link.svg is the same file as OUTPUT"},
        {{"--export", "{dir}/sub/../b.kml", "{dir}/IN.BDY", "{dir}/b.kml"},
         "--export: {dir}/sub/../b.kml is the same file as OUTPUT"},
        {{"--plot", "{dir}/OUT.svg", "--report", "{dir}/OUT.svg", "{dir}/IN.BDY", "{dir}/OUT.BDY"},
         "--report: {dir}/OUT.svg is the same file as --plot {dir}/OUT.svg"},
        {{"--export", "{dir}/b.shp", "--report", "{dir}/b.dbf", "{dir}/IN.BDY", "{dir}/OUT.BDY"},
         "--report: {dir}/b.dbf is the same file as --export {dir}/b.shp"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string input = ReadBytes(Sample);
        WriteBytes(dir.Path("IN.BDY"), input);
        // IN.svg holds the sample too, so it can stand as INPUT in the second case and be checked
        // unchanged.
        WriteBytes(dir.Path("IN.svg"), input);
        std::filesystem::create_directory(dir.Path("sub"));
        // link.svg points at OUT.svg, which does not exist yet; the clash must be seen through a
        // link to a file still to be written.
        std::filesystem::create_symlink("OUT.svg", dir.Path("link.svg"));
        const auto args = Expand(c.args, {{"dir", dir.path()}});
        // Traces each case by its second argument, the picture or export name.
        SCOPED_TRACE(args[1]);
        const ProgramResult result = RunConvert(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(Expand({c.message}, {{"dir", dir.path()}})[0]), std::string::npos) << result.err;
        // Neither file that could serve as input has changed, and neither file that could serve as
        // OUTPUT was created, whichever case ran.
        EXPECT_EQ(ReadBytes(dir.Path("IN.BDY")), input);
        EXPECT_EQ(ReadBytes(dir.Path("IN.svg")), input);
        EXPECT_FALSE(std::filesystem::exists(dir.Path("OUT.svg")));
        EXPECT_FALSE(std::filesystem::exists(dir.Path("b.dbf")));
    }
}
