// griva-convert --reverse: grid-reference files back to latitude and
// longitude, compared byte for byte with the fixtures; odd lines warned
// of; the options it cannot be given with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "support/TempDir.h"

namespace {

const std::string& Finished = FinishedLine;

TEST(CliReverse, ConvertsGridFilesBackToTheirExpectedBytes)
{
    const FixtureCase cases[] = {
        {"worked example", {"--reverse", "--grid", "britain"}, DataFile("WORKED-BRITAIN.BDY"),
         DataFile("WORKED-REVERSED.BDY"), Finished},
        // The shifts the forward run added are taken off again.
        {"shifted", {"-r", "-q", "--east", "$1F", "--north", "-250"}, DataFile("WORKED-SHIFTED.BDY"),
         DataFile("WORKED-REVERSED.BDY"), ""},
        {"UTM zone 56 south", {"-r", "-q", "--grid", "utm-wgs84", "--meridian", "153"}, DataFile("SYDNEY-UTM56.BDY"),
         DataFile("SYDNEY-REVERSED.BDY"), ""},
        {"the shipped example", {"-r", "-q"}, std::string(GRIVA_EXAMPLES) + "/SAMPLE-BRITAIN.BDY",
         DataFile("SAMPLE-REVERSED.BDY"), ""},
        // LF line ends, blank lines, blanks, tabs and comments are read
        // past; a semicolon or a missing comma makes a line unreadable.
        {"hand-edited lines", {"-r"}, DataFile("ODD-GRID.BDY"), DataFile("WORKED-REVERSED.BDY"),
         "griva-convert: warning: line 5: cannot read the grid reference 527.239;179.542; skipped\n"
         "griva-convert: warning: line 8: cannot read the grid reference 529.458 183.307; skipped\n" +
             Finished},
    };
    for (const auto& c : cases) ExpectConvertsToFixture(c);
}

// The reversed sample, converted forward again, gives the sample's grid
// file back byte for byte.
TEST(CliReverse, ReversedSampleConvertsForwardAgain)
{
    TempDir dir;
    const ProgramResult result = RunConvert({"-q", DataFile("SAMPLE-REVERSED.BDY"), dir.Path("AGAIN.BDY")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(dir.Path("AGAIN.BDY")), ReadBytes(std::string(GRIVA_EXAMPLES) + "/SAMPLE-BRITAIN.BDY"));
}

// GPS points to the British grid and back to WGS 84, the operation named.
TEST(CliReverse, BackToInputDatum)
{
    TempDir dir;
    const std::string gps = dir.Write("GPS.BDY", "52.65757+1.71791\r\n53.0+-1.5\r\n-1\r\n");
    ASSERT_EQ(RunConvert({"-q", "--datum", "wgs84", gps, dir.Path("GRID.BDY")}).status, 0);
    const ProgramResult result = RunConvert({"-r", "--datum", "wgs84", dir.Path("GRID.BDY"), dir.Path("BACK.BDY")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(ReadBytes(dir.Path("BACK.BDY")), "52.6575728+1.7179111\r\n52.9999972+-1.4999940\r\n -1\r\n");
    EXPECT_NE(result.err.find("griva-convert: info: OSGB36 to WGS 84 by the reverse of \"Inverse of OSGB36 to WGS 84 "
                              "(9)\" (EPSG:7710), accuracy 1 m\n"),
              std::string::npos)
        << result.err;
}

TEST(CliReverse, NotWithThePointModes)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--reverse", "--point", "0", "0"},
        {"--reverse", "--inverse", "500000", "0"},
        {"--reverse", "--list-grids"},
        {"--reverse", "{in}"},
    };
    for (const auto& args : cases) {
        TempDir dir;
        const auto expanded = Expand(args, {{"in", DataFile("WORKED-BRITAIN.BDY")}});
        const ProgramResult result = RunConvert(expanded);
        EXPECT_EQ(result.status, 2) << expanded[1];
        EXPECT_EQ(result.out, "") << expanded[1];
        EXPECT_EQ(result.err.rfind("griva-convert: ", 0), 0u) << result.err;
    }
}

}  // namespace

namespace {

// A file given the wrong way round converts no point: the run still ends
// well (the output is empty), but says so and which way to go, --quiet
// or not.
TEST(CliReverse, NothingReadSaysWhichWayToGo)
{
    const struct {
        std::vector<std::string> options;
        std::string input;
        std::string warning;
    } cases[] = {
        {{"-q"}, "410.904,385.575\r\n410.000,386.000\r\n -1\r\n",
         "griva-convert: warning: line 1: 410.904,385.575 is neither a point nor a segment end; ignored\n"
         "griva-convert: warning: line 2: 410.000,386.000 is neither a point nor a segment end; ignored\n"
         "griva-convert: warning: No point was read: the input holds no latitude+longitude point; it looks like a "
         "grid-reference file: to convert it to latitude and longitude, use --reverse (the Reverse box)\n"},
        {{"-q"}, "410904 385575\n",
         "griva-convert: warning: line 1: 410904 is neither a point nor a segment end; ignored\n"
         "griva-convert: warning: line 1: 385575 is neither a point nor a segment end; ignored\n"
         "griva-convert: warning: No point was read: the input holds no latitude+longitude point; it looks like a "
         "grid-reference file: to convert it to latitude and longitude, use --reverse (the Reverse box)\n"},
        {{"-q"}, "52.5,1.7\n",
         "griva-convert: warning: line 1: 52.5,1.7 is neither a point nor a segment end; ignored\n"
         "griva-convert: warning: No point was read: the input holds no latitude+longitude point\n"},
        {{"-q", "-r"}, "52:39:27N+1:43:04E\r\n -1\r\n",
         "griva-convert: warning: line 1: cannot read the grid reference 52:39:27N+1:43:04E; skipped\n"
         "griva-convert: warning: No point was read: the input holds no grid reference; it looks like a "
         "latitude+longitude file: to convert it to grid references, leave out --reverse (untick the Reverse box)\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::vector<std::string> args = c.options;
        args.push_back(dir.Write("IN.BDY", c.input));
        args.push_back(dir.Path("OUT.BDY"));
        const ProgramResult result = RunConvert(args);
        EXPECT_EQ(result.status, 0) << c.input;
        EXPECT_EQ(result.err, c.warning) << c.input;
    }
}

}  // namespace
