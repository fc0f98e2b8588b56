// griva-convert's single-point modes, its grid list, and its usage errors.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "CliTestSupport.h"
#include "support/TempDir.h"

namespace {

TEST(CliPointModes, ConvertOnePointEitherWay)
{
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"--grid", "britain", "--point", "52:39:27.2531N", "1:43:4.5177E"}, "651409 313177\n"},
        {{"--grid", "utm-wgs84", "--meridian", "153", "--point", "-33.8667", "151.2"}, "333504 -3748833\n"},
        {{"--grid", "utm-international", "--meridian", "-177", "--point", "0", "-177"}, "500000 0\n"},
        {{"--grid", "britain", "--inverse", "651410", "313177"}, "52.6575678 1.7179228\n"},
        {{"--grid", "utm-wgs84", "--meridian", "3", "--inverse", "500000", "-1000000"}, "-9.0465625 3.0000000\n"},
        {{"--grid", "4", "--meridian", "-177", "--inverse", "500000", "-1000000"}, "-9.0465625 -177.0000000\n"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = RunConvert(c.args);
        EXPECT_EQ(result.status, 0) << c.args[4];
        EXPECT_EQ(result.out, c.out) << c.args[4];
        EXPECT_EQ(result.err, "") << c.args[4];
    }
}

// The point modes take --grid and --meridian by the file mode's rule: a
// UTM grid needs a whole number in -180..180 and warns when it is no
// zone's meridian; every other grid ignores the text, whatever it is.
TEST(CliPointModes, MeridianRulesAreTheFileModes)
{
    const std::string warning = "griva-convert: warning: Central Meridian is not a UTM Zone Central Meridian\n";
    const std::string refused = "griva-convert: error: --meridian: ";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;  // refusals: the start of the message
    } cases[] = {
        {{"--grid", "utm-wgs84", "--meridian", "9999", "--point", "0", "0"}, 2, "", refused + "'9999'"},
        {{"--grid", "utm-wgs84", "--meridian", "181", "--point", "0", "0"}, 2, "", refused + "'181'"},
        {{"--grid", "utm-international", "--meridian", "-181", "--inverse", "500000", "0"}, 2, "", refused + "'-181'"},
        {{"--grid", "3", "--meridian", "3.5", "--point", "0", "3"}, 2, "", refused + "'3.5'"},
        {{"--grid", "4", "--meridian", " 3 ", "--point", "0", "3"}, 2, "", refused + "' 3 '"},
        {{"--grid", "utm-wgs84", "--meridian", "180", "--point", "0", "180"}, 0, "500000 0\n", warning},
        {{"--grid", "utm-wgs84", "--meridian", "-180", "--inverse", "500000", "0"}, 0, "0.0000000 -180.0000000\n",
         warning},
        {{"--grid", "utm-wgs84", "--meridian", "0", "--point", "0", "0"}, 0, "500000 0\n", warning},
        {{"--grid", "utm-wgs84", "--meridian", "-177", "--point", "0", "-177"}, 0, "500000 0\n", ""},
        {{"--grid", "utm-wgs84", "--meridian", "0x3", "--point", "0", "3"}, 0, "500000 0\n", ""},
        {{"--grid", "britain", "--meridian", "9999", "--point", "49", "-2"}, 0, "400000 -100000\n",
         "griva-convert: warning: 49+-2 lies outside the area where the grid is meant to be used\n"},
        {{"--grid", "ireland", "--meridian", "abc", "--point", "53:21:00", "6:15:00W"}, 0, "316521 234735\n", ""},
        {{"--grid", "finland", "--meridian", "", "--inverse", "500000", "0"}, 0, "0.0000000 27.0000000\n",
         "griva-convert: warning: 500000,0 lies outside the area where the grid is meant to be used\n"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = RunConvert(c.args);
        const std::string shown = c.args[1] + " --meridian '" + c.args[3] + "'";
        EXPECT_EQ(result.status, c.status) << shown;
        EXPECT_EQ(result.out, c.out) << shown;
        if (c.status == 0)
            EXPECT_EQ(result.err, c.err) << shown;
        else
            EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << shown << ": " << result.err;
    }
}

// A point given on the command line gets the warnings the file mode gives
// the same point on line 1 of a file, in the same order: read, then its
// range, then its grid's area, then its datum step; one out of range,
// which the file mode converts as read, the point modes refuse. "{p}"
// stands for the point as each mode shows it.
TEST(CliPointModes, WarnAsTheFileModeDoes)
{
    const std::string outOfRange = "{p}: latitude beyond 90 degrees or longitude beyond 180 degrees; converted as read";
    const std::string outside = "{p} lies outside the area where the grid is meant to be used";
    const std::string ballpark = "{p}: no published datum transformation covers it; converted by a ballpark one";
    const struct {
        std::vector<std::string> options;  // the point mode's arguments but the point
        std::vector<std::string> point;    // --point LAT LON or --inverse E N
        std::string fileLine;              // the same point in a file
        std::vector<std::string> warnings;
    } cases[] = {
        {{"--grid", "britain"}, {"--point", "95", "0"}, "95+0", {outOfRange}},
        {{"--grid", "britain"}, {"--point", "90:00:01N", "0"}, "90:00:01N+0", {outOfRange}},
        {{"--grid", "britain"}, {"--point", "0", "181W"}, "0+181W", {outOfRange}},
        {{"--grid", "britain"}, {"--point", "49", "-2"}, "49+-2", {outside}},
        {{"--grid", "britain"}, {"--point", "52", "-1"}, "52+-1", {}},
        {{"--grid", "utm-wgs84", "--meridian", "3"}, {"--point", "60", "6.6"}, "60+6.6", {outside}},
        {{"--grid", "utm-wgs84", "--meridian", "3"}, {"--point", "84.1", "3"}, "84.1+3", {outside}},
        {{"--grid", "britain", "--datum", "wgs84"}, {"--point", "50", "3"}, "50+3", {outside, ballpark}},
        {{"--grid", "britain", "--reverse"}, {"--inverse", "400000", "20000000"}, "400.000,20000.000", {outOfRange}},
        {{"--grid", "britain", "--reverse"}, {"--inverse", "40000000", "0"}, "40000.000,0.000", {outOfRange}},
        {{"--grid", "finland", "--reverse"}, {"--inverse", "500000", "0"}, "500.000,0.000", {outside}},
        {{"--grid", "britain", "--reverse"}, {"--inverse", "651410", "313177"}, "651.410,313.177", {}},
    };
    for (const auto& c : cases) {
        const std::string shownPoint = c.point[1] + (c.point[0] == "--point" ? "+" : ",") + c.point[2];
        std::string pointErr, fileErr;
        for (const std::string& warning : c.warnings) {
            pointErr += "griva-convert: warning: " + Expand({warning}, {{"p", shownPoint}})[0] + "\n";
            fileErr += "griva-convert: warning: line 1: " + Expand({warning}, {{"p", c.fileLine}})[0] + "\n";
        }

        std::vector<std::string> pointArgs = c.options;
        std::erase(pointArgs, "--reverse");
        pointArgs.insert(pointArgs.end(), {"--quiet", c.point[0], c.point[1], c.point[2]});
        const ProgramResult point = RunConvert(pointArgs);
        if (c.warnings == std::vector<std::string>{outOfRange}) {
            // No place on the earth: the point modes refuse it in the same words.
            EXPECT_EQ(point.status, 1) << shownPoint;
            EXPECT_EQ(point.out, "") << shownPoint;
            EXPECT_EQ(point.err, "griva-convert: error: " + shownPoint +
                                     ": latitude beyond 90 degrees or longitude beyond 180 degrees\n")
                << shownPoint;
        } else {
            EXPECT_EQ(point.status, 0) << shownPoint;
            EXPECT_EQ(point.err, pointErr) << shownPoint;
        }

        TempDir dir;
        std::vector<std::string> fileArgs = c.options;
        fileArgs.insert(fileArgs.end(),
                        {"--quiet", dir.Write("IN.BDY", c.fileLine + "\r\n -1\r\n"), dir.Path("OUT.BDY")});
        const ProgramResult file = RunConvert(fileArgs);
        EXPECT_EQ(file.status, 0) << c.fileLine;
        EXPECT_EQ(file.err, fileErr) << c.fileLine;
    }
}

// Texts that are no angle, values beyond ±90/±180 (the issue's own
// examples among them), grid references whose inverse lies beyond them:
// refused with nothing on standard output. A text that is no angle is a
// usage error (2), a value that is no place a failure (1).
TEST(CliPointModes, RefuseWhatIsNoPlace)
{
    const std::string noAngle = "griva-convert: error: --point: cannot read the latitude or longitude of ";
    const std::string beyond = ": latitude beyond 90 degrees or longitude beyond 180 degrees\n";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;  // 2: the start of the message
    } cases[] = {
        {{"--point", "abc", "1"}, 2, noAngle + "abc+1"},
        {{"--point", "", ""}, 2, noAngle + "+"},
        {{"--point", "N", "E"}, 2, noAngle + "N+E"},
        {{"--point", "52,5", "1,7"}, 1, "griva-convert: error: 52,5+1,7" + beyond},
        {{"--point", "91", "1"}, 1, "griva-convert: error: 91+1" + beyond},
        {{"--point", "-90.0001", "0"}, 1, "griva-convert: error: -90.0001+0" + beyond},
        {{"--grid", "utm-wgs84", "--meridian", "3", "--point", "0", "180.5"}, 1,
         "griva-convert: error: 0+180.5" + beyond},
        {{"--grid", "sweden", "--inverse", "1500000", "10100000"}, 1,
         "griva-convert: error: 1500000,10100000" + beyond},
    };
    for (const auto& c : cases) {
        const ProgramResult result = RunConvert(c.args);
        const std::string shown = c.args[c.args.size() - 2] + " " + c.args.back();
        EXPECT_EQ(result.status, c.status) << shown;
        EXPECT_EQ(result.out, "") << shown;
        if (c.status == 1)
            EXPECT_EQ(result.err, c.err) << shown;
        else
            EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << shown << ": " << result.err;
    }
}

// Across 180°: zones 1 and 60 take points on the far side as the near
// side's neighbours, both ways, and the inverse gives longitudes within
// -180..180. Expected: PROJ's tmerc on the zone's parameters (forward
// 824779.911 -1882084.136 and 175220.089 -1882084.136, cut to metres).
TEST(CliPointModes, AcrossTheAntimeridian)
{
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"--grid", "utm-wgs84", "--meridian", "177", "--point", "-17", "-179.95"}, "824779 -1882084\n"},
        {{"--grid", "utm-wgs84", "--meridian", "-177", "--point", "-17", "179.95"}, "175220 -1882084\n"},
        {{"--grid", "utm-wgs84", "--meridian", "177", "--inverse", "824779", "-1882084"}, "-16.9999989 -179.9500086\n"},
        {{"--grid", "utm-wgs84", "--meridian", "-177", "--inverse", "175220", "-1882084"}, "-16.9999988 179.9499992\n"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = RunConvert(c.args);
        EXPECT_EQ(result.status, 0) << c.args[4] << " " << c.args[5] << ": " << result.err;
        EXPECT_EQ(result.out, c.out) << c.args[4] << " " << c.args[5];
    }
}

// Within 80 columns by default; --wide keeps the table of one line a grid.
TEST(CliPointModes, ListsTheEightGrids)
{
    const ProgramResult result = RunConvert({"--list-grids"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, ReadBytes(DataFile("LIST-GRIDS-80.txt")));
    std::size_t start = 0;
    for (std::size_t end; (end = result.out.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 80u) << result.out.substr(start, end - start);

    const ProgramResult wide = RunConvert({"--list-grids", "--wide"});
    EXPECT_EQ(wide.status, 0);
    EXPECT_EQ(wide.out, ReadBytes(DataFile("LIST-GRIDS.txt")));
}

TEST(CliUsage, UsageErrorsExitWithTwoAndWriteNothing)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--grid", "9", "{in}", "{out}"},
        {"--grid", "mars", "{in}", "{out}"},
        {"--grid", "3", "--meridian", "abc", "--point", "0", "3"},
        {"--grid", "4", "--meridian", "", "--inverse", "500000", "0"},
        {"--point", "1.2.3", "0"},
        {"--point", "51N", "5..1"},
        {"--point", "51N"},
        {"--inverse", "5OO000", "0"},
        {"{in}"},
        {},
        {"{in}", "{out}", "{out}2"},
        {"--point", "0", "0", "{in}", "{out}"},
        {"--bogus", "{in}", "{out}"},
    };
    for (const auto& args : cases) {
        TempDir dir;
        const std::string out = dir.Path("OUT.BDY");
        const auto expanded = Expand(args, {{"in", DataFile("WORKED.BDY")}, {"out", out}});
        const ProgramResult result = RunConvert(expanded);

        const std::string shown = expanded.empty() ? "(none)" : expanded[0] + " ...";
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_EQ(result.err.rfind("griva-convert: ", 0), 0u) << shown << ": " << result.err;
        struct stat info {};
        EXPECT_NE(::stat(out.c_str(), &info), 0) << shown;
    }
}

}  // namespace
