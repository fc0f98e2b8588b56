// griva-convert on whole boundary files: outputs compared byte for byte
// with the fixtures, messages on standard error, exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "CliTestSupport.h"
#include "support/TempDir.h"

namespace {

// Finished is the closing info line that ends every run not given -q or --quiet, as the cases
// below expect it only then.
const std::string& Finished = FinishedLine;

// Each FixtureCase holds a name, the options, an input file, the fixture the output must equal
// byte for byte, and the exact standard error expected.
TEST(CliFileMode, ConvertsFixturesToTheirExpectedBytes)
{
    const std::string rejected = "griva-convert: warning: line 2: cannot read the latitude or longitude of ";
    const FixtureCase cases[] = {
        {"worked example", {"--grid", "britain"}, DataFile("WORKED.BDY"), DataFile("WORKED-BRITAIN.BDY"), Finished},
        {"quiet says nothing", {"-g", "1", "--quiet"}, DataFile("WORKED.BDY"), DataFile("WORKED-BRITAIN.BDY"), ""},
        {"shifts as typed", {"--east", "$1F", "--north", "-250", "-q"}, DataFile("WORKED.BDY"),
         DataFile("WORKED-SHIFTED.BDY"), ""},
        {"token rules", {"-q"}, DataFile("MIXED.BDY"), DataFile("MIXED-BRITAIN.BDY"),
         "griva-convert: warning: line 5: -10 is neither a point nor a segment end; ignored\n"
         "griva-convert: warning: line 5: 1-1 is neither a point nor a segment end; ignored\n"
         "griva-convert: warning: line 5: word is neither a point nor a segment end; ignored\n"
         "griva-convert: warning: line 5: } is neither a point nor a segment end; ignored\n"
         "griva-convert: warning: line 6: +: a latitude or longitude without a digit; converted as 0 degrees\n"
         "griva-convert: warning: line 8: a character 26 (Ctrl-Z, the old end-of-file mark) ends the input here; "
         "the 23 bytes after it were not read\n"},
        {"UTM zone 56 south", {"--grid", "utm-wgs84", "--meridian", "153", "-q"}, DataFile("SYDNEY.BDY"),
         DataFile("SYDNEY-UTM56.BDY"), ""},
        {"unreadable angles", {}, DataFile("REJECTED.BDY"), DataFile("REJECTED-BRITAIN.BDY"),
         rejected + "1.2.3+-2; converted as 361 degrees\n" + rejected + "5..1+-2; converted as 361 degrees\n" +
             Finished},
        {"quiet still warns", {"-q"}, DataFile("REJECTED.BDY"), DataFile("REJECTED-BRITAIN.BDY"),
         rejected + "1.2.3+-2; converted as 361 degrees\n" + rejected + "5..1+-2; converted as 361 degrees\n"},
        {"the shipped example", {"--grid", "britain", "-q"}, std::string(GRIVA_EXAMPLES) + "/SAMPLE.BDY",
         std::string(GRIVA_EXAMPLES) + "/SAMPLE-BRITAIN.BDY", ""},
    };
    // Each case runs in its own way through the shared helper, so a failure names the case it came
    // from.
    for (const auto& c : cases) ExpectConvertsToFixture(c);
}

// One warning line per case, ten of a kind at most, then the rest of that
// kind's count; --quiet drops only the closing info line.
TEST(CliFileMode, WarnsOfTenCasesAKindAndCountsTheRest)
{
    std::string input;
    for (int i = 0; i < 12; ++i) input += "1.2.3+-2\r\n";
    input += "91N+0 " + std::string(90, 'x') + "+1\r\n";

    std::string warnings;
    for (int line = 1; line <= 10; ++line)
        warnings += "griva-convert: warning: line " + std::to_string(line) +
                    ": cannot read the latitude or longitude of 1.2.3+-2; converted as 361 degrees\n";
    warnings += "griva-convert: warning: line 13: 91N+0: latitude beyond 90 degrees or longitude beyond 180 degrees; "
                "converted as read\n"
                "griva-convert: warning: line 13: a point was lost: its \"+\" lies beyond the first 80 characters "
                "of the token " + std::string(80, 'x') + "\n"
                "griva-convert: warning: ... and 2 more (12 points whose latitude or longitude could not be read)\n";

    // Both runs expect the same warnings, and only the non-quiet one ends with Finished.
    for (const bool quiet : {false, true}) {
        TempDir dir;
        std::vector<std::string> args = {dir.Write("IN.BDY", input), dir.Path("OUT.BDY")};
        if (quiet) args.insert(args.begin(), "--quiet");
        const ProgramResult result = RunConvert(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, warnings + (quiet ? "" : Finished)) << "quiet: " << quiet;
    }
}

// 200,000 unreadable points: ten lines and a count, not 200,000 lines.
TEST(CliFileMode, ManyCasesStillGiveElevenLines)
{
    // 200,000 tokens on one line, with -q, should give 10 warnings plus one summary: 11 newlines
    // in all, the summary counting 200000 - 10 = 199990 more.
    std::string input;
    for (int i = 0; i < 200000; ++i) input += "1.2.3+-2 ";
    TempDir dir;
    const ProgramResult result = RunConvert({"-q", dir.Write("IN.BDY", input), dir.Path("OUT.BDY")});

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 11);
    EXPECT_TRUE(result.err.ends_with(
        "griva-convert: warning: ... and 199990 more (200000 points whose latitude or longitude could not be read)\n"))
        << result.err;
}

// Absent means OUT.BDY must not exist, Untouched that it still holds Old, Britain that it equals
// WORKED-BRITAIN.BDY, and Written that it exists and is not empty.
enum class Output { Absent, Untouched, Britain, Written };

struct RefusalCase {
    const char* name;
    std::vector<std::string> args;  // {in}, {out} and {dir} are filled in
    // When true, OUT.BDY is written with Old before the run, to test the refusal to replace it.
    bool outputExists;
    int status;
    // The expected standard error, with the same placeholders as args.
    std::string err;
    Output output;
};

// Old differs from any converted output, so a replaced file would be seen.
const std::string Old = "OLD\r\n";

// Bad option values exit with 2, file and path problems with 1, and warnings alone still give 0.
// In the /dev/full and input-as-output cases, Absent refers to OUT.BDY, which those runs never
// name.
const RefusalCase kRefusalCases[] = {
    {"trailing blank in easting", {"--east", "5 ", "{in}", "{out}"}, false, 2,
     "griva-convert: error: --east: '5 ' is not a whole number of metres (decimal, or hexadecimal as $1F or 0x1F)\n"
     "Run with --help for more information.\n",
     Output::Absent},
    {"empty northing", {"--north", "", "{in}", "{out}"}, false, 2,
     "griva-convert: error: --north: '' is not a whole number of metres (decimal, or hexadecimal as $1F or 0x1F)\n"
     "Run with --help for more information.\n",
     Output::Absent},
    {"UTM meridian 181", {"--grid", "3", "--meridian", "181", "{in}", "{out}"}, false, 2,
     "griva-convert: error: --meridian: '181' is not a whole number of degrees in -180..180, as the UTM grids "
     "need\nRun with --help for more information.\n",
     Output::Absent},
    {"UTM meridian 0 warns and goes on", {"--grid", "3", "--meridian", "0", "-q", "{in}", "{out}"}, false, 0,
     "griva-convert: warning: Central Meridian is not a UTM Zone Central Meridian\n", Output::Written},
    {"Britain ignores the meridian", {"--meridian", "abc", "-q", "{in}", "{out}"}, false, 0, "", Output::Britain},
    {"missing input", {"{dir}/NONE.BDY", "{out}"}, false, 1,
     "griva-convert: error: {dir}/NONE.BDY: no such file\n", Output::Absent},
    {"existing output, no terminal", {"{in}", "{out}"}, true, 1,
     "griva-convert: error: Replace existing file {out}? No: not asked without a terminal; --yes replaces it\n",
     Output::Untouched},
    {"existing output with --yes", {"--yes", "-q", "{in}", "{out}"}, true, 0, "", Output::Britain},
    {"output in a missing folder", {"{in}", "{dir}/none/OUT.BDY"}, false, 1,
     "griva-convert: error: {dir}/none/OUT.BDY: File not found (No such file or directory); "
     "{dir}/none/OUT.BDY was not created\n",
     Output::Absent},
    {"output is the input", {"--yes", "{in}", "{in}"}, false, 1,
     "griva-convert: error: {in}: File access denied (it is the input file); {in} was not changed\n", Output::Absent},
    {"output on a full device", {"--yes", "{in}", "/dev/full"}, false, 1,
     "griva-convert: error: /dev/full: I/O error 128 (No space left on device); "
     "/dev/full holds only what was written before the error\n",
     Output::Absent},
};

TEST(CliFileMode, SettingsAndPathProblemsAndTheirExitStatus)
{
    // The input is read once; each case below writes a fresh copy into its own TempDir, so no case
    // sees another's output.
    const std::string input = ReadBytes(DataFile("WORKED.BDY"));
    for (const auto& c : kRefusalCases) {
        TempDir dir;
        const std::string in = dir.Write("IN.BDY", input);
        const std::string out = dir.Path("OUT.BDY");
        if (c.outputExists) WriteBytes(out, Old);
        // These pairs fill the {in}, {out} and {dir} placeholders in both the arguments and the
        // expected message.
        const std::vector<std::pair<std::string, std::string>> values = {{"in", in}, {"out", out}, {"dir", dir.path()}};

        const ProgramResult result = RunConvert(Expand(c.args, values));
        EXPECT_EQ(result.status, c.status) << c.name;
        // Expand takes a vector, so the message is wrapped as one element and unwrapped with [0].
        EXPECT_EQ(result.err, Expand({c.err}, values)[0]) << c.name;
        // The input must keep its bytes in every case, including the one that names it as the
        // output.
        EXPECT_EQ(ReadBytes(in), input) << c.name << ": the input changed";

        // info is zero-initialised, so st_size reads 0 if stat fails.
        struct stat info {};
        const bool exists = ::stat(out.c_str(), &info) == 0;
        switch (c.output) {
        case Output::Absent: EXPECT_FALSE(exists) << c.name; break;
        case Output::Untouched: EXPECT_EQ(ReadBytes(out), Old) << c.name; break;
        case Output::Britain: EXPECT_EQ(ReadBytes(out), ReadBytes(DataFile("WORKED-BRITAIN.BDY"))) << c.name; break;
        // The UTM meridian 0 output has no fixture, so only its existence and non-zero size are
        // checked.
        case Output::Written: EXPECT_TRUE(exists && info.st_size > 0) << c.name; break;
        }
    }
}

}  // namespace

// An escape sequence in a line of the input is shown escaped: it does not
// reach the terminal, where it could clear the screen.
TEST(CliFileMode, ControlBytesInMessagesAreShownEscaped)
{
    TempDir dir;
    // ESC [2J is the terminal sequence that clears the screen; --reverse makes the line be read as
    // a grid reference, and it is quoted in a warning.
    const std::string in = dir.Write("IN.BDY", "abc\x1b[2Jdef,1\r\n");
    const ProgramResult result = RunConvert({"-q", "--yes", "--reverse", in, dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0);
    // No raw ESC byte may appear anywhere in standard error, and the escaped form must be there.
    EXPECT_EQ(result.err.find('\x1b'), std::string::npos);
    EXPECT_NE(result.err.find("abc\\x1b[2Jdef,1"), std::string::npos) << result.err;
}

// "--" ends the options: a file whose name begins with "-" comes after it,
// and without it is an unknown option.
TEST(CliFileMode, DoubleDashEndsTheOptions)
{
    TempDir dir;
    dir.Write("-x.BDY", "52+1 -1\r\n");
    // The names must begin with "-", so the program runs in the folder.
    const std::filesystem::path before = std::filesystem::current_path();
    // An absolute temp path begins with "/", so the relative names are used from inside the
    // folder.
    std::filesystem::current_path(dir.Path(""));
    const ProgramResult converted = RunConvert({"--", "-x.BDY", "OUT.BDY"});
    const ProgramResult refused = RunConvert({"-x.BDY", "OUT2.BDY"});
    // The working directory is restored before the checks, so later tests run in the original
    // folder.
    std::filesystem::current_path(before);

    EXPECT_EQ(converted.status, 0) << converted.err;
    EXPECT_EQ(converted.err, FinishedLine);
    // An unknown option is a usage error, with the same status 2 as a bad option value.
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "griva-convert: error: unknown option '-x.BDY'\nRun with --help for more information.\n");
}

// A name is shown escaped as well, and its message stays one line: a
// missing input whose name holds a newline, and a name with an escape
// sequence in the summary of --output-dir.
TEST(CliFileMode, ControlBytesInNamesAreShownEscaped)
{
    TempDir dir;
    // The newline in the name must show as the two characters \n, keeping the error to one line.
    const ProgramResult missing = RunConvert({dir.Path("NO\nNAME.BDY"), dir.Path("OUT.BDY")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "griva-convert: error: " + dir.Path("NO\\nNAME.BDY") + ": no such file\n");

    const std::string in = dir.Write("A\x1b[2JB.BDY", "52+1 -1\r\n");
    std::filesystem::create_directory(dir.Path("out"));
    // With --output-dir, the per-file summary names the input as "name -> output", and that name
    // must be escaped too.
    const ProgramResult many = RunConvert({"--output-dir", dir.Path("out"), in});
    EXPECT_EQ(many.status, 0) << many.err;
    EXPECT_EQ(many.err.find('\x1b'), std::string::npos) << many.err;
    EXPECT_NE(many.err.find("A\\x1b[2JB.BDY -> "), std::string::npos) << many.err;
}

// The bytes around a file's text, as the command line tells of them: a
// byte-order mark says nothing, unread text and a long grid line warn,
// UTF-16 is an error that writes nothing.
TEST(CliFileMode, InputBytesAndTheirMessages)
{
    // The three bytes of the UTF-8 byte-order mark.
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        bool reverse;
        std::string bytes;
        int status;
        std::string err;  // "{in}" and "{out}" stand for the paths
        // Whether OUT.BDY must exist after the run.
        bool outputWritten;
    } cases[] = {
        {"UTF-8 mark", false, bom + "51:30:00N+0:10:00W", 0, "", true},
        {"text after character 26", false, "51:30:00N+0:10:00W\r\n\x1a" "xyz", 0,
         "griva-convert: warning: line 2: a character 26 (Ctrl-Z, the old end-of-file mark) ends the input here; "
         "the 3 bytes after it were not read\n",
         true},
        {"a grid line too long", true, std::string(130, '1') + "\r\n", 0,
         "griva-convert: warning: line 1: a line of 130 characters is too long for a grid reference (at most 128); "
         "skipped: " + std::string(80, '1') + "\n",
         true},
        {"UTF-16", true, std::string("\xFF\xFE" "1\0" ",\0" "2\0", 8), 1,
         "griva-convert: error: {in}: File access denied (it is UTF-16 text; save it as plain text (ASCII or UTF-8) "
         "and convert that); {out} was not created\n",
         false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string in = dir.Write("IN.BDY", c.bytes);
        const std::string out = dir.Path("OUT.BDY");
        std::vector<std::string> args = {"-q", "--yes", in, out};
        // Only the grid-reference cases, the long line and UTF-16, are read in reverse.
        if (c.reverse) args.insert(args.begin(), "--reverse");
        const ProgramResult result = RunConvert(args);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.err, Expand({c.err}, {{"in", in}, {"out", out}})[0]) << c.name;
        struct stat info {};
        EXPECT_EQ(::stat(out.c_str(), &info) == 0, c.outputWritten) << c.name;
        // Only the mark case checks the bytes, showing that the mark was not taken as part of the
        // point.
        if (c.name == std::string("UTF-8 mark")) {
            EXPECT_EQ(ReadBytes(out), "527.239,179.542\r\n");
        }
    }
}

// A half with no digit is read as 0 degrees, as it always was, and said
// so: on a grid whose area holds 0°, 0° nothing else would tell of it.
TEST(CliFileMode, DigitlessHalvesAreConvertedAsZeroAndSaidSo)
{
    TempDir dir;
    const ProgramResult result = RunConvert(
        {"-q", "-g", "utm-wgs84", "-m", "3", dir.Write("IN.BDY", "N+E 0+0 abc+0:30E\r\n"), dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0);
    const std::string origin = "166.021,0.000\r\n";  // 0°, 0° on zone 31
    // The first two lines, 2 * origin.size() bytes, must both be the zone 31 origin.
    EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")).substr(0, 2 * origin.size()), origin + origin);
    // Only the digitless tokens warn; "0+0" converts silently.
    EXPECT_EQ(result.err,
              "griva-convert: warning: line 1: N+E: a latitude or longitude without a digit; converted as 0 degrees\n"
              "griva-convert: warning: line 1: abc+0:30E: a latitude or longitude without a digit; converted as 0 "
              "degrees\n");
}
