// The run's reverse direction: grid-reference files back to latitude and
// longitude. Published worked examples, the round trip through the
// forward run on every grid, shifts, unreadable lines, segment ends and
// Cancel, and what an observer is handed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/RecordingObserver.h"
#include "support/TestRun.h"

namespace {

SettingsTexts Reverse(SettingsTexts texts)
{
    texts.direction = RunDirection::ToLatLong;
    return texts;
}

struct LatLong {
    double latitude, longitude;
};

// The points of a latitude+longitude file as the reverse run writes it:
// one LATITUDE+LONGITUDE a line, " -1" lines skipped.
std::vector<LatLong> ReadPoints(const std::string& text)
{
    std::vector<LatLong> points;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line == " -1\r") continue;
        LatLong p{};
        char plus = 0;
        std::istringstream fields(line);
        fields >> p.latitude >> plus >> p.longitude;
        EXPECT_EQ(plus, '+') << line;
        points.push_back(p);
    }
    return points;
}

std::size_t CountMarkers(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(" -1\r\n"); at != std::string::npos; at = text.find(" -1\r\n", at + 1)) ++count;
    return count;
}

// The worked examples of the inverse series as published with the grid
// systems, one grid-file line each.
TEST(ReverseRun, PublishedInverseExamples)
{
    const struct {
        GridSystem grid;  // the grid table's code
        const char* meridian;
        const char* line;
        const char* expected;
        bool outsideArea = false;
    } cases[] = {
        {1, "0", "651.410,313.177", "52.6575678+1.7179228"},
        {2, "0", "315.904,234.671", "53.3495589+-6.2592892"},
        {3, "9", "500.000,5000.000", "45.1526376+9.0000000"},
        {4, "3", "448.251,5411.932", "48.8581938+2.2944892"},
        {5, "0", "1628.000,6580.000", "59.3218916+18.0568933"},
        {6, "0", "1514.000,5034.000", "45.4585364+9.1790562"},
        {7, "0", "2310.000,4640.000", "41.8833109+12.4691331"},
        {8, "0", "385.000,6672.000", "60.1433305+24.9299847"},
        // the false origin lies south of the area of the British grid
        {1, "0", "400.000,-100.000", "49.0000000+-2.0000000", true},
        {4, "3", "500.000,-1000.000", "-9.0465625+3.0000000"},
    };
    for (const auto& c : cases) {
        TestRun run(std::string(c.line) + "\r\n");
        run.texts.gridSystem = c.grid;
        run.texts.meridianText = c.meridian;
        run.texts = Reverse(run.texts);
        const RunSummary summary = run.Execute();
        // The answer is for the middle of the metre the reference stands
        // for, half a metre east and north of the published point: at
        // most 5e-6 degrees of latitude, 1e-5 of longitude this far north.
        const std::vector<LatLong> got = ReadPoints(run.Output());
        const std::vector<LatLong> published = ReadPoints(std::string(c.expected) + "\r\n");
        ASSERT_EQ(got.size(), 1u) << c.line;
        EXPECT_NEAR(got[0].latitude, published[0].latitude, 5e-6) << c.line;
        EXPECT_NEAR(got[0].longitude, published[0].longitude, 1e-5) << c.line;
        EXPECT_EQ(summary.pointsWritten, 1);
        EXPECT_EQ(summary.report.Count(ReportKind::OutsideArea), c.outsideArea ? 1u : 0u) << c.line;
        if (!c.outsideArea) {
            EXPECT_TRUE(summary.report.Empty()) << c.line << ": " << summary.report.Paragraphs();
        }
    }
}

// Points over each grid's own area within 3 degrees of its central
// meridian, converted to the grid and back: the metre truncation and the
// fifth decimal are all that may show. (Further out the inverse series'
// two terms show too.)
TEST(ReverseRun, RoundTripOnEveryGrid)
{
    const struct {
        GridSystem grid;  // the grid table's code
        const char* meridian;
        double south, north, west, east;
    } grids[] = {
        {1, "0", 49.9, 58.7, -5.0, 1.0},      // Britain
        {2, "0", 51.4, 55.4, -10.5, -5.4},    // Ireland
        {3, "9", 36.0, 62.0, 6.0, 12.0},      // UTM (International), zone 32
        {3, "-177", -40.0, -10.0, -180.0, -174.0},
        {4, "3", -60.0, 64.0, 0.0, 6.0},      // UTM (WGS84), zone 31, both hemispheres
        {5, "0", 55.3, 66.0, 12.8, 18.8},     // Sweden
        {6, "0", 36.6, 47.1, 6.6, 12.0},      // Italy Zone 1
        {7, "0", 36.6, 42.0, 12.0, 18.0},     // Italy Zone 2
        {8, "0", 59.7, 66.0, 24.0, 30.0},     // Finland Uniform Grid
    };
    constexpr int Steps = 7;
    for (const auto& g : grids) {
        std::string input;
        std::vector<LatLong> sent;
        for (int i = 0; i <= Steps; ++i) {
            for (int j = 0; j <= Steps; ++j) {
                // Off the round values, so no point sits on a whole metre.
                const LatLong p{g.south + (g.north - g.south) * (i + 0.37) / (Steps + 1),
                                g.west + (g.east - g.west) * (j + 0.61) / (Steps + 1)};
                char token[64];
                std::snprintf(token, sizeof token, "%.7f+%.7f\r\n", p.latitude, p.longitude);
                input += token;
                sent.push_back(p);
            }
            input += "-1\r\n";
        }
        TestRun forward(input);
        forward.texts.gridSystem = g.grid;
        forward.texts.meridianText = g.meridian;
        forward.texts.eastText = "-1234";
        forward.texts.northText = "5678";
        ASSERT_EQ(forward.Execute().end, RunEnd::Complete);

        TestRun back(forward.Output());
        back.texts = Reverse(SettingsTexts{forward.texts.eastText, forward.texts.northText, back.texts.inPath,
                                           back.texts.outPath, g.grid, g.meridian});
        ASSERT_EQ(back.Execute().end, RunEnd::Complete);
        const std::vector<LatLong> returned = ReadPoints(back.Output());
        ASSERT_EQ(returned.size(), sent.size());
        for (std::size_t k = 0; k < sent.size(); ++k) {
            EXPECT_NEAR(returned[k].latitude, sent[k].latitude, 3e-5) << int{g.grid} << " point " << k;
            EXPECT_NEAR(returned[k].longitude, sent[k].longitude, 3e-5) << int{g.grid} << " point " << k;
        }

        // The reversed file, read by the forward run again, gives the grid
        // file back to the metre, and so on however many times it goes
        // round: each answer is for the middle of its metre.
        std::string grid = forward.Output();
        std::string latLong = back.Output();
        for (int trip = 1; trip <= 10; ++trip) {
            TestRun again(latLong);
            again.texts = forward.texts;
            again.texts.inPath = again.dir.Write("IN.BDY", latLong);
            again.texts.outPath = again.dir.Path("OUT.BDY");
            ASSERT_EQ(again.Execute().end, RunEnd::Complete);
            ASSERT_EQ(again.Output(), grid) << int{g.grid} << " round trip " << trip;
            TestRun reverse(grid);
            reverse.texts = Reverse(SettingsTexts{forward.texts.eastText, forward.texts.northText,
                                                  reverse.texts.inPath, reverse.texts.outPath, g.grid, g.meridian});
            ASSERT_EQ(reverse.Execute().end, RunEnd::Complete);
            ASSERT_EQ(reverse.Output(), latLong) << int{g.grid} << " round trip " << trip;
        }
        EXPECT_EQ(CountMarkers(grid), std::size_t{Steps + 1});
    }
}

// GPS points through PROJ to each grid and back to WGS 84: the datum
// transformation runs both ways, so again only the metre and the fifth
// decimal show. The finished box names the operation run backwards.
TEST(ReverseRun, RoundTripThroughWgs84)
{
    const struct {
        GridSystem grid;  // the grid table's code
        const char* meridian;
        LatLong point;
        const char* datumName;
    } cases[] = {
        {1, "0", {52.65757, 1.71791}, "OSGB36"},     // Britain
        {2, "0", {53.34956, -6.25929}, "TM65"},      // Ireland
        {3, "9", {45.46, 9.19}, "ED50"},             // UTM (International), zone 32
        {4, "3", {48.85819, 2.29449}, nullptr},      // UTM (WGS84): no transformation
        {5, "0", {59.32189, 18.05689}, "RT90"},      // Sweden
        {6, "0", {45.45854, 9.17906}, "Monte Mario"}, // Italy Zone 1
        {8, "0", {60.14333, 24.92999}, "KKJ"},       // Finland Uniform Grid
    };
    for (const auto& c : cases) {
        char token[64];
        std::snprintf(token, sizeof token, "%.5f+%.5f\r\n-1\r\n", c.point.latitude, c.point.longitude);
        TestRun forward(token);
        forward.texts.gridSystem = c.grid;
        forward.texts.meridianText = c.meridian;
        forward.texts.datum = Datum::Wgs84;
        ASSERT_EQ(forward.Execute().end, RunEnd::Complete);

        TestRun back(forward.Output());
        back.texts = Reverse(back.texts);
        back.texts.gridSystem = c.grid;
        back.texts.meridianText = c.meridian;
        back.texts.datum = Datum::Wgs84;
        const RunSummary summary = back.Execute();
        ASSERT_EQ(summary.end, RunEnd::Complete);
        const std::vector<LatLong> returned = ReadPoints(back.Output());
        ASSERT_EQ(returned.size(), 1u);
        EXPECT_NEAR(returned[0].latitude, c.point.latitude, 3e-5) << c.grid;
        EXPECT_NEAR(returned[0].longitude, c.point.longitude, 3e-5) << c.grid;
        if (c.datumName) {
            // Finland's adds "(WGS 84 taken as ETRS89)" before " by".
            EXPECT_EQ(summary.transformation.rfind(std::string(c.datumName) + " to WGS 84", 0), 0u)
                << summary.transformation;
            EXPECT_NE(summary.transformation.find(" by the reverse of \""), std::string::npos) << summary.transformation;
        }
        EXPECT_TRUE(summary.report.Empty()) << summary.report.Paragraphs();

        // Forward again through PROJ, the same grid reference to the metre.
        TestRun again(back.Output());
        again.texts.gridSystem = c.grid;
        again.texts.meridianText = c.meridian;
        again.texts.datum = Datum::Wgs84;
        ASSERT_EQ(again.Execute().end, RunEnd::Complete);
        EXPECT_EQ(again.Output(), forward.Output()) << c.grid;

        // On the grid's own datum the same grid file lands tens of metres away.
        TestRun local(forward.Output());
        local.texts = Reverse(local.texts);
        local.texts.gridSystem = c.grid;
        local.texts.meridianText = c.meridian;
        ASSERT_EQ(local.Execute().end, RunEnd::Complete);
        const LatLong onGridDatum = ReadPoints(local.Output())[0];
        if (c.datumName) {
            EXPECT_GT(std::fabs(onGridDatum.latitude - c.point.latitude) +
                          std::fabs(onGridDatum.longitude - c.point.longitude),
                      1e-4)
                << c.grid;
        }
    }
}

TEST(ReverseRun, SegmentsShiftsAndProgress)
{
    // The worked example's grid file, shifted by 100 m east: taking the
    // shift off gives the unshifted points.
    TestRun run("527.339,179.542\r\n528.449,181.425\r\n -1\r\n529.558,183.307\r\n -1\r\n");
    run.texts.eastText = "100";
    run.texts = Reverse(run.texts);
    const RunSummary summary = run.Execute();

    // (Each the middle of its metre: forward again, points A, B and C.)
    EXPECT_EQ(run.Output(), "51.4999964+-0.1666684\r\n51.5166695+-0.1499983\r\n -1\r\n51.5333312+-0.1333308\r\n -1\r\n");
    EXPECT_EQ(run.host.events,
              Concat(run.StartEvents(), {"show 3: Segment 1.. 2 Grid References converted", "cancelled?",
                                         "show 3: Segment 2.. 1 Grid References converted", "cancelled?", "hide",
                                         FinishedBox}));
    EXPECT_EQ(summary.pointsWritten, 3);
    EXPECT_EQ(summary.markersWritten, 2);
}

TEST(ReverseRun, CancelStopsAtTheSegmentEnd)
{
    TestRun run("1.000,2.000\n-1\n3.000,4.000\n-1\n5.000,6.000\n");
    run.texts = Reverse(run.texts);
    run.host.onShow = [&](std::uint8_t line, std::string_view text) {
        if (line == 3 && text.rfind("Segment 2..", 0) == 0) run.host.cancelled = true;
    };
    const RunSummary summary = run.Execute();
    EXPECT_EQ(summary.end, RunEnd::Cancelled);
    EXPECT_EQ(summary.pointsWritten, 2);
    const std::string output = run.Output();
    EXPECT_EQ(output.substr(output.size() - 5), " -1\r\n");
    EXPECT_EQ(CountMarkers(output), 2u);
}

TEST(ReverseRun, OddLinesAreReportedAndNothingElseIsLost)
{
    TestRun run("{Two segments}\r\n"
                "527.339,179.542\r\n"
                "\r\n"
                "528.449;181.425\r\n"
                "52.65757+1.71791\r\n"
                " -1\r\n"
                "400.100,20000.000\r\n"
                "529.558,183.307 {gate\r\n");
    run.texts.eastText = "100";
    run.texts = Reverse(run.texts);
    RecordingObserver observer;
    const RunSummary summary = ConversionRun(run.host, run.host, &observer).Execute(run.texts);

    // The observer gets the file's own coordinates, before the shift is
    // taken off, and each report's place among them.
    EXPECT_EQ(observer.seen, (std::vector<std::string>{
                                 "527339,179542",
                                 "line 4 point -1: cannot read the grid reference 528.449;181.425; skipped",
                                 "line 5 point -1: cannot read the grid reference 52.65757+1.71791; skipped",
                                 "-1",
                                 "400100,20000000",
                                 "line 7 point 1: 400.100,20000.000: latitude beyond 90 degrees or longitude beyond 180 degrees; converted as read",
                                 "529558,183307",
                                 "line 8 point -1: a comment opened here is never closed; the remaining 6 "
                                 "bytes of the input were skipped",
                             }));
    EXPECT_EQ(summary.pointsWritten, 3);
    EXPECT_EQ(summary.report.Count(ReportKind::UnreadableLine), 2u);
    EXPECT_EQ(summary.report.Count(ReportKind::OutOfRange), 1u);
    EXPECT_EQ(summary.report.Count(ReportKind::UnclosedComment), 1u);
    EXPECT_EQ(run.host.Boxes().back(), "box information ok: Conversion Finished\n\n" + summary.report.Paragraphs());
}

}  // namespace
