// griva-convert with --datum wgs84 and etrs89, checked against PROJ's own
// cs2cs given the shipped grids (the test's copy in the source tree;
// griva-convert finds the build's copy without PROJ_DATA): WGS 84 to the
// grid's geographic CRS by cs2cs, then the local conversion, must give the
// grid reference griva-convert gives, within the metre the truncation may
// turn; and back again within 3e-5 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "support/TempDir.h"

namespace {

struct GpsPoint {
    const char* grid;
    const char* meridian;
    const char* geographicCrs;  // the grid's datum, as cs2cs names it
    const char* latitude;
    const char* longitude;
    // Far from the central meridian the two-term inverse series is out in
    // the fourth decimal by itself, whatever the datum.
    bool nearMeridian = true;
};

// Spread over each grid's area: its corners' towns, islands and capitals.
const GpsPoint Points[] = {
    {"britain", "0", "EPSG:4277", "50.1", "-5.5"},         {"britain", "0", "EPSG:4277", "52.65757", "1.71791"},
    {"britain", "0", "EPSG:4277", "57.5", "-4.2"},         {"britain", "0", "EPSG:4277", "60.3", "-1.3"},
    {"ireland", "0", "EPSG:4299", "53.35", "-6.26"},       {"ireland", "0", "EPSG:4299", "51.9", "-8.5"},
    {"ireland", "0", "EPSG:4299", "54.6", "-5.93"},        {"ireland", "0", "EPSG:4299", "55.2", "-7.3"},
    {"utm-international", "3", "EPSG:4230", "48.85", "2.35"}, {"utm-international", "3", "EPSG:4230", "43.3", "5.4"},
    {"utm-international", "-3", "EPSG:4230", "40.4", "-3.7"}, {"utm-international", "9", "EPSG:4230", "55.7", "9.5"},
    {"utm-international", "15", "EPSG:4230", "60.0", "12.5"},
    {"utm-wgs84", "153", "EPSG:4326", "-33.86", "151.21"}, {"utm-wgs84", "-3", "EPSG:4326", "53.4", "-2.9"},
    {"sweden", "0", "EPSG:4124", "59.33", "18.06"},        {"sweden", "0", "EPSG:4124", "55.6", "13.0"},
    {"sweden", "0", "EPSG:4124", "65.6", "22.15", false},         {"sweden", "0", "EPSG:4124", "57.7", "11.97"},
    {"italy-1", "0", "EPSG:4265", "45.46", "9.19"},        {"italy-1", "0", "EPSG:4265", "39.22", "9.11"},
    {"italy-1", "0", "EPSG:4265", "44.4", "8.93"},         {"italy-2", "0", "EPSG:4265", "41.9", "12.5"},
    {"italy-2", "0", "EPSG:4265", "38.12", "13.36"},       {"italy-2", "0", "EPSG:4265", "40.85", "14.27"},
    {"italy-2", "0", "EPSG:4265", "45.44", "12.33"},       {"finland", "0", "EPSG:4123", "60.17", "24.94"},
    {"finland", "0", "EPSG:4123", "65.0", "25.47"},        {"finland", "0", "EPSG:4123", "68.66", "27.54"},
    {"finland", "0", "EPSG:4123", "61.5", "23.76"},
};

std::vector<double> Numbers(const std::string& text)
{
    std::istringstream in(text);
    std::vector<double> numbers;
    for (double x; in >> x;) numbers.push_back(x);
    return numbers;
}

// cs2cs with the shipped grids ahead of the system's.
ProgramResult Cs2cs(const std::string& from, const std::string& to, const std::string& latitude,
                    const std::string& longitude)
{
    TempDir dir;
    const std::string input = dir.Write("IN.TXT", latitude + " " + longitude + "\n");
    return RunProgram("/usr/bin/env", {std::string("PROJ_DATA=") + GRIVA_SHIPPED_GRIDS + ":/usr/share/proj",
                                       "/usr/bin/cs2cs", "-f", "%.10f", from, to, input});
}

// cs2cs's latitude and longitude on the grid's datum, as griva reads them.
std::vector<std::string> OnGridDatum(const GpsPoint& p)
{
    // Finland's WGS 84 is taken as ETRS89, for the triangulation: KKJ to
    // WGS 84's parameters are KKJ to ETRS89's, and the grid is truer.
    const char* const from = std::string(p.grid) == "finland" ? "EPSG:4258" : "EPSG:4326";
    const ProgramResult result = Cs2cs(from, p.geographicCrs, p.latitude, p.longitude);
    EXPECT_EQ(result.status, 0) << result.err;
    std::istringstream in(result.out);
    std::string latitude, longitude;
    in >> latitude >> longitude;
    return {latitude, longitude};
}

std::string Shown(const GpsPoint& p)
{
    return std::string(p.grid) + " " + p.latitude + " " + p.longitude;
}

TEST(CliDatum, Wgs84AgreesWithCs2csThenTheLocalConversion)
{
    for (const GpsPoint& p : Points) {
        const std::vector<std::string> local = OnGridDatum(p);
        const ProgramResult expected = RunConvert({"-g", p.grid, "-m", p.meridian, "--point", local[0], local[1]});
        const ProgramResult got =
            RunConvert({"-g", p.grid, "-m", p.meridian, "--datum", "wgs84", "--point", p.latitude, p.longitude});
        ASSERT_EQ(got.status, 0) << Shown(p) << got.err;
        const auto want = Numbers(expected.out), have = Numbers(got.out);
        ASSERT_EQ(have.size(), 2u) << Shown(p);
        ASSERT_EQ(want.size(), 2u) << Shown(p);
        EXPECT_LE(std::fabs(have[0] - want[0]), 1) << Shown(p);
        EXPECT_LE(std::fabs(have[1] - want[1]), 1) << Shown(p);
        // Inside every area: the only line on standard error is the transformation.
        EXPECT_EQ(got.err.rfind("griva-convert: info: WGS 84 ", 0), 0u) << Shown(p) << got.err;
        EXPECT_EQ(got.err.find("warning"), std::string::npos) << Shown(p) << got.err;
    }
}

TEST(CliDatum, ForwardThenInverseReturnsTheGpsPoint)
{
    for (const GpsPoint& p : Points) {
        if (!p.nearMeridian) continue;
        const std::vector<std::string> base = {"-g", p.grid, "-m", p.meridian, "-d", "wgs84", "-q"};
        std::vector<std::string> forward = base;
        forward.insert(forward.end(), {"--point", p.latitude, p.longitude});
        const ProgramResult grid = RunConvert(forward);
        std::istringstream in(grid.out);
        std::string easting, northing;
        in >> easting >> northing;
        std::vector<std::string> inverse = base;
        inverse.insert(inverse.end(), {"--inverse", easting, northing});
        const ProgramResult back = RunConvert(inverse);
        ASSERT_EQ(back.status, 0) << Shown(p) << back.err;
        EXPECT_EQ(back.err, "") << Shown(p);
        const auto degrees = Numbers(back.out);
        ASSERT_EQ(degrees.size(), 2u) << Shown(p);
        EXPECT_NEAR(degrees[0], std::stod(p.latitude), 3e-5) << Shown(p);
        EXPECT_NEAR(degrees[1], std::stod(p.longitude), 3e-5) << Shown(p);
    }
}

// A file of GPS points: each line as the point mode gives it, segment
// ends where they were; the point off the coast is reported twice (off
// the grid's area, and only a ballpark transformation there), the others
// not at all.
TEST(CliDatum, FileModeWritesThePointModesResultsAndReportsOnlyTheOddPoint)
{
    const std::vector<std::pair<std::string, std::string>> points = {
        {"52.65757", "1.71791"}, {"51:30:00N", "0:10:00W"}, {"50", "3"}, {"57.5", "-4.2"}};
    std::string input = "{GPS track}\r\n";
    std::string expected;
    for (std::size_t i = 0; i < points.size(); ++i) {
        input += points[i].first + "+" + points[i].second + "\r\n";
        const ProgramResult one =
            RunConvert({"-g", "britain", "-d", "wgs84", "-q", "--point", points[i].first, points[i].second});
        const auto metres = Numbers(one.out);
        ASSERT_EQ(metres.size(), 2u);
        char line[64];
        std::snprintf(line, sizeof line, "%.3f,%.3f\r\n", metres[0] / 1000, metres[1] / 1000);
        expected += line;
        if (i == 1) {
            input += "-1\r\n";
            expected += " -1\r\n";
        }
    }
    input += "-1\r\n";
    expected += " -1\r\n";

    TempDir dir;
    const ProgramResult result =
        RunConvert({"--grid", "britain", "--datum", "wgs84", dir.Write("IN.BDY", input), dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), expected);
    // The transformation line names both operations PROJ took.
    EXPECT_EQ(result.err,
              "griva-convert: warning: line 5: 50+3 lies outside the area where the grid is meant to be used\n"
              "griva-convert: warning: line 5: 50+3: no published datum transformation covers it; converted by "
              "a ballpark one\n"
              "griva-convert: info: Conversion Finished\n"
              "griva-convert: info: WGS 84 to OSGB36 by \"Inverse of OSGB36 to WGS 84 (9)\" (EPSG:7710), "
              "accuracy 1 m; and by \"Ballpark geographic offset from WGS 84 to OSGB36\", accuracy unknown\n");
}

// Far more points off the map than anyone reads one by one: the first
// ten, then the count of the rest.
TEST(CliDatum, WarningsStopAtTenPerKindAndTheTotalFollows)
{
    std::string input;
    for (int i = 0; i < 25; ++i) input += "10+" + std::to_string(i) + " ";
    TempDir dir;
    const ProgramResult result = RunConvert({"--grid", "britain", dir.Write("IN.BDY", input), dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0);
    std::size_t warnings = 0;
    for (std::size_t at = result.err.find("warning: "); at != std::string::npos; at = result.err.find("warning: ", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 11u) << result.err;
    EXPECT_NE(result.err.find("warning: line 1: 10+9 lies outside"), std::string::npos);
    EXPECT_EQ(result.err.find("10+10 lies outside"), std::string::npos);
    EXPECT_NE(result.err.find("warning: ... and 15 more (25 points outside the area where the grid is meant "
                              "to be used)"),
              std::string::npos)
        << result.err;
}

// ETRS89 survey points through OSTN15 (EPSG:27700) and Finland's
// triangulation (YKJ, EPSG:2393, northing first), straight to cs2cs's
// projected coordinates: the easting and northing griva-convert prints
// are cs2cs's cut to the metre, YKJ's easting less the 3,000,000 m by
// which its false easting exceeds this grid's. Then back by --inverse
// (a metre is 1.5e-5 degrees of latitude, under 3e-5 of longitude here).
TEST(CliDatum, Etrs89TakesTheOfficialTransformations)
{
    const struct {
        const char* grid;
        const char* projectedCrs;
        const char* latitude;
        const char* longitude;
        bool northingFirst;
        double falseEastingOver;  // the CRS's false easting less the grid's
        const char* operation;
    } cases[] = {
        {"britain", "EPSG:27700", "52.65757", "1.71791", false, 0, "(EPSG:7709), accuracy 0.03 m"},
        {"britain", "EPSG:27700", "50.066", "-5.715", false, 0, "(EPSG:7709), accuracy 0.03 m"},
        {"britain", "EPSG:27700", "60.155", "-1.145", false, 0, "(EPSG:7709), accuracy 0.03 m"},
        {"britain", "EPSG:27700", "57.81", "-8.58", false, 0, "(EPSG:7709), accuracy 0.03 m"},
        {"finland", "EPSG:2393", "60.17", "24.94", true, 3000000, "(PROJ:KKJ_TO_ETRS89), accuracy 0.1 m"},
        {"finland", "EPSG:2393", "65.01", "25.47", true, 3000000, "(PROJ:KKJ_TO_ETRS89), accuracy 0.1 m"},
        {"finland", "EPSG:2393", "69.9", "27.02", true, 3000000, "(PROJ:KKJ_TO_ETRS89), accuracy 0.1 m"},
        {"finland", "EPSG:2393", "60.79", "21.41", true, 3000000, "(PROJ:KKJ_TO_ETRS89), accuracy 0.1 m"},
    };
    for (const auto& c : cases) {
        const std::string shown = std::string(c.grid) + " " + c.latitude + " " + c.longitude;
        const ProgramResult official = Cs2cs("EPSG:4258", c.projectedCrs, c.latitude, c.longitude);
        ASSERT_EQ(official.status, 0) << official.err;
        const auto want = Numbers(official.out);
        ASSERT_GE(want.size(), 2u) << shown;
        const double easting = (c.northingFirst ? want[1] : want[0]) - c.falseEastingOver;
        const double northing = c.northingFirst ? want[0] : want[1];

        const ProgramResult got = RunConvert({"-g", c.grid, "--datum", "etrs89", "--point", c.latitude, c.longitude});
        ASSERT_EQ(got.status, 0) << shown << got.err;
        const auto have = Numbers(got.out);
        ASSERT_EQ(have.size(), 2u) << shown;
        EXPECT_NEAR(have[0], std::floor(easting), 0.01) << shown << " " << easting;
        EXPECT_NEAR(have[1], std::floor(northing), 0.01) << shown << " " << northing;
        EXPECT_NE(got.err.find(c.operation), std::string::npos) << shown << got.err;

        // Back from the cut metres: within the metre of the cut.
        std::istringstream printed(got.out);
        std::string e, n;
        printed >> e >> n;
        const ProgramResult back = RunConvert({"-g", c.grid, "--datum", "etrs89", "--inverse", e, n});
        ASSERT_EQ(back.status, 0) << shown << back.err;
        const auto degrees = Numbers(back.out);
        ASSERT_EQ(degrees.size(), 2u) << shown;
        EXPECT_NEAR(degrees[0], std::stod(c.latitude), 1.5e-5) << shown;
        EXPECT_NEAR(degrees[1], std::stod(c.longitude), 3e-5) << shown;
    }
}

// No published transformation goes from ETRS89 to ED50 in much of
// Europe; PROJ's path through WGS 84 does: EPSG:1149, a null one, then
// the ED50 transformation PROJ takes from WGS 84 there. So cs2cs from
// WGS 84 gives the same answer. Never the ballpark, 100 to 200 m out.
TEST(CliDatum, Etrs89TakesAPublishedPathWhereNoneIsDirect)
{
    const struct {
        const char* place;
        const char* meridian;
        const char* projectedCrs;
        const char* latitude;
        const char* longitude;
        const char* operation;
    } cases[] = {
        {"Rome", "15", "EPSG:23033", "41.9", "12.5", "(EPSG:1149 + EPSG:1133), accuracy 11 m"},
        {"Munich", "9", "EPSG:23032", "48.14", "11.58", "(EPSG:1149 + EPSG:1134), accuracy 7 m"},
        {"Athens", "21", "EPSG:23034", "37.98", "23.73", "(EPSG:1149 + EPSG:1133), accuracy 11 m"},
        {"Malta", "15", "EPSG:23033", "35.9", "14.5", "(EPSG:1149 + EPSG:1133), accuracy 11 m"},
    };
    for (const auto& c : cases) {
        const ProgramResult wgs84 = Cs2cs("EPSG:4326", c.projectedCrs, c.latitude, c.longitude);
        ASSERT_EQ(wgs84.status, 0) << wgs84.err;
        const auto want = Numbers(wgs84.out);
        ASSERT_GE(want.size(), 2u) << c.place;
        const ProgramResult got = RunConvert(
            {"-g", "utm-international", "-m", c.meridian, "--datum", "etrs89", "--point", c.latitude, c.longitude});
        ASSERT_EQ(got.status, 0) << c.place << got.err;
        const auto have = Numbers(got.out);
        ASSERT_EQ(have.size(), 2u) << c.place;
        EXPECT_NEAR(have[0], std::floor(want[0]), 0.01) << c.place;
        EXPECT_NEAR(have[1], std::floor(want[1]), 0.01) << c.place;
        EXPECT_NE(got.err.find("ETRS89 to ED50 by \"ETRS89 to WGS 84 (1) + Inverse of ED50 to WGS 84"),
                  std::string::npos)
            << c.place << got.err;
        EXPECT_NE(got.err.find(c.operation), std::string::npos) << c.place << got.err;
        EXPECT_EQ(got.err.find("warning"), std::string::npos) << c.place << got.err;
    }
    // Far from every published area the ballpark is still taken, and said.
    const ProgramResult far = RunConvert(
        {"-g", "utm-international", "-m", "-171", "--datum", "etrs89", "--point", "-14.3", "-170.7"});
    EXPECT_NE(far.err.find("warning: -14.3+-170.7: no published datum transformation covers it"), std::string::npos)
        << far.err;
}

TEST(CliDatum, BadDatumIsAUsageError)
{
    const ProgramResult result = RunConvert({"--datum", "osgb36", "--point", "52", "1"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("error: --datum: 'osgb36' is not a datum: give local, wgs84 or etrs89"),
              std::string::npos);
}

}  // namespace
