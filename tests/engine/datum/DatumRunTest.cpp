// Runs with WGS 84 input, and the area check of every run. The expected
// grid references come from PROJ's C API called here point by point,
// independently of the run's blocks, followed by the local series. PROJ
// is given the source tree's copy of the shipped grids; the run finds the
// build's copy on its own.
#include <gtest/gtest.h>

#include <proj.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/datum/DatumShift.h"
#include "engine/grid/GridArea.h"
#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "engine/grid/TruncateToMetres.h"
#include "support/TestRun.h"

namespace {

const std::string OsgbLine =
    "transformation: WGS 84 to OSGB36 by \"Inverse of OSGB36 to WGS 84 (9)\" (EPSG:7710), accuracy 1 m";

const char* const ShippedThenSystem[] = {GRIVA_SHIPPED_GRIDS, "/usr/share/proj"};

std::string SegmentShown(int segment, int points)
{
    return "show 3: Segment " + std::to_string(segment) + ".. " + std::to_string(points) +
           " Grid References converted";
}

// One point from WGS 84 to OSGB36 by PROJ on its own, then the British
// grid, as the output line.
class ReferenceBritain {
public:
    ReferenceBritain()
    {
        context_ = proj_context_create();
        proj_context_set_enable_network(context_, 0);
        proj_context_set_search_paths(context_, 2, ShippedThenSystem);
        op_ = proj_create_crs_to_crs(context_, "EPSG:4326", "EPSG:4277", nullptr);
    }
    ~ReferenceBritain()
    {
        proj_destroy(op_);
        proj_context_destroy(context_);
    }
    std::string Line(double latitude, double longitude)
    {
        const PJ_COORD out = proj_trans(op_, PJ_FWD, proj_coord(latitude, longitude, 0, 0));
        const GridMetres metres = britain_.Forward(out.v[0], out.v[1]);
        char line[64];
        std::snprintf(line, sizeof line, "%.3f,%.3f\r\n", TruncateToMetres(metres.easting) / 1000.0,
                      TruncateToMetres(metres.northing) / 1000.0);
        return line;
    }

private:
    PJ_CONTEXT* context_;
    PJ* op_;
    TransverseMercator britain_ = GridProjection(*FindGridSystem(1), 0);
};

// A walk across Britain, segment ends at irregular places: the run's
// blocks (of 4096) and its flushes at segment ends must keep every line in
// its place.
TEST(DatumRun, Wgs84RunAgreesWithProjPointByPointAcrossBlocksAndSegments)
{
    ReferenceBritain reference;
    std::string input, expected;
    int segmentPoints = 0;
    for (int i = 0; i < 9000; ++i) {
        const double latitude = 50.2 + 0.0009 * i, longitude = -5.0 + 0.0007 * i;
        char token[64];
        std::snprintf(token, sizeof token, "%.7f+%.7f\r\n", latitude, longitude);
        input += token;
        expected += reference.Line(latitude, longitude);
        if (++segmentPoints == 4095 || i % 1000 == 999) {
            input += "-1\r\n";
            expected += " -1\r\n";
            segmentPoints = 0;
        }
    }
    TestRun run(input);
    run.texts.datum = Datum::Wgs84;
    const RunSummary summary = run.Execute();
    EXPECT_EQ(summary.end, RunEnd::Complete);
    EXPECT_EQ(summary.pointsWritten, 9000);
    EXPECT_EQ(run.Output(), expected);
    EXPECT_TRUE(summary.report.Empty());
    EXPECT_EQ("transformation: " + summary.transformation, OsgbLine);
}

// What the observer is told, written as the output writes it, is the
// output: the same points and segment ends, in the same order, though the
// points wait in blocks for PROJ.
class OutputRecorder : public RunObserver {
public:
    std::string lines;
    void PointWritten(std::int64_t easting, std::int64_t northing) override
    {
        char line[64];
        std::snprintf(line, sizeof line, "%.3f,%.3f\r\n", static_cast<double>(easting) / 1000,
                      static_cast<double>(northing) / 1000);
        lines += line;
    }
    void SegmentEnded() override { lines += points::Marker; }
};

TEST(DatumRun, ObserverHearsOfPointsAndSegmentEndsInFileOrder)
{
    std::string input;
    for (int i = 0; i < 5000; ++i) {
        input += std::to_string(51 + i * 0.0001) + "+" + std::to_string(-1 + i * 0.0001) + " ";
        if (i % 700 == 0) input += "-1 ";
    }
    TestRun run(input);
    run.texts.datum = Datum::Wgs84;
    run.texts.eastText = "-250";
    OutputRecorder observer;
    ConversionRun(run.host, run.host, &observer).Execute(run.texts);
    EXPECT_EQ(observer.lines, run.Output());
}

TEST(DatumRun, CancelStillWritesWholeSegments)
{
    ReferenceBritain reference;
    TestRun run("51.5+-0.1 51.6+-0.2 -1 51.7+-0.3 -1 51.8+-0.4 -1");
    run.texts.datum = Datum::Wgs84;
    run.host.onShow = [&run](std::uint8_t, std::string_view text) {
        if (text.starts_with("Segment 1.. 2")) run.host.cancelled = true;
    };
    EXPECT_EQ(run.Execute().end, RunEnd::Cancelled);
    EXPECT_EQ(run.Output(), reference.Line(51.5, -0.1) + reference.Line(51.6, -0.2) + points::Marker);
}

// Reports come in input order with their lines; points inside the area
// with a published transformation are not reported at all.
TEST(DatumRun, OutsideAreaAndBallparkPointsAreReportedTheOthersNot)
{
    TestRun run("51.5+-0.1\r\n50+3\r\n-1\r\n40+-3.7\r\n51.6+-0.2 -1\r\n");
    run.texts.datum = Datum::Wgs84;
    const RunSummary summary = run.Execute();
    EXPECT_EQ(summary.report.Count(ReportKind::OutsideArea), 2u);
    EXPECT_EQ(summary.report.Count(ReportKind::BallparkDatum), 2u);
    EXPECT_EQ(summary.report.First(ReportKind::OutsideArea)->line, 2u);
    EXPECT_EQ(summary.report.First(ReportKind::BallparkDatum)->token, "50+3");
    const std::string outside = " lies outside the area where the grid is meant to be used";
    const std::string ballpark = ": no published datum transformation covers it; converted by a ballpark one";
    const std::string transformation = OsgbLine + "; and by \"Ballpark geographic offset from WGS 84 to OSGB36\", "
                                                  "accuracy unknown";
    EXPECT_EQ(run.host.events,
              Concat(run.StartEvents(),
                     {"reported: 50+3" + outside, "reported: 50+3" + ballpark, SegmentShown(1, 2), "cancelled?",
                      "reported: 40+-3.7" + outside, "reported: 40+-3.7" + ballpark, SegmentShown(2, 2), "cancelled?",
                      "hide", transformation,
                      "box information ok: Conversion Finished\n\n" + transformation.substr(16) +
                          "\n\n2 points lie outside the area where the grid is meant to be used; the first is "
                          "50+3 on line 2\n\n2 points have no published datum transformation and were "
                          "converted by a ballpark one, which may be wrong by 100 m or more; the first is 50+3 on "
                          "line 2"}));
}

// The local datum keeps every result and opens no PROJ: the transformation
// stays empty; the area is checked all the same.
TEST(DatumRun, LocalRunChecksTheAreaOnly)
{
    TestRun run(points::A + " 50+3 -1");
    const RunSummary summary = run.Execute();
    EXPECT_EQ(run.Output().substr(0, points::LineA.size()), points::LineA);
    EXPECT_EQ(summary.transformation, "");
    EXPECT_EQ(summary.report.Count(ReportKind::OutsideArea), 1u);
    EXPECT_EQ(summary.report.Count(ReportKind::BallparkDatum), 0u);
}

// Without PROJ's database nothing is created: one error box says why.
TEST(DatumRun, WithoutProjsDatabaseTheRunIsRefusedBeforeAnyOutput)
{
    TestRun run(points::A);
    run.texts.datum = Datum::Wgs84;
    const char* before = std::getenv("PROJ_DATA");
    const std::string saved = before ? before : "";
    ::setenv("PROJ_DATA", run.dir.Path("no-such-folder").c_str(), 1);
    const RunSummary summary = run.Execute();
    if (before)
        ::setenv("PROJ_DATA", saved.c_str(), 1);
    else
        ::unsetenv("PROJ_DATA");

    EXPECT_EQ(summary.end, RunEnd::Refused);
    EXPECT_FALSE(run.OutputExists());
    ASSERT_EQ(run.host.events.size(), 1u);
    EXPECT_EQ(run.host.events[0].rfind("box error ok: Cannot convert from WGS 84: PROJ's database does not know "
                                       "EPSG:4277",
                                       0),
              0u)
        << run.host.events[0];
}

TEST(DatumShift, PointsProjCannotTakeAreLeftAsTheyWere)
{
    DatumShift shift(*FindGridSystem(1), Datum::Wgs84, {});
    LatLon points[] = {{361, -2}, {52.65757, 1.71791}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    shift.ToGridDatum(points);
    EXPECT_EQ(points[0].latitude, 361);
    EXPECT_EQ(points[0].longitude, -2);
    EXPECT_NEAR(points[1].latitude, 52.657161619, 1e-8);  // cs2cs EPSG:4326 EPSG:4277
    EXPECT_NEAR(points[1].longitude, 1.719779803, 1e-8);
    EXPECT_TRUE(std::isnan(points[2].latitude));
}

TEST(DatumShift, AGridOnWgs84NeedsNoTransformation)
{
    DatumShift shift(*FindGridSystem(4), Datum::Wgs84, {});
    LatLon point{-33.86, 151.21};
    shift.ToGridDatum({&point, 1});
    EXPECT_EQ(point.latitude, -33.86);
    EXPECT_EQ(point.longitude, 151.21);
    EXPECT_TRUE(shift.Published({89, 179}));
    EXPECT_EQ(shift.Description(), "WGS 84 input on a WGS 84 grid: no datum transformation needed");
}

TEST(GridArea, UtmZonesAndFixedAreas)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        GridSystem grid;
        std::int32_t meridian;
        double latitude, longitude;
        bool inside;
    } cases[] = {
        {4, 3, 45, 6.5, true},      {4, 3, 45, 6.51, false},   {4, 3, 45, -0.5, true},  {4, 3, 45, -0.51, false},
        {4, 3, 84, 3, true},        {4, 3, 84.01, 3, false},   {3, 3, -80, 3, true},    {3, 3, -80.01, 3, false},
        {4, 177, 10, -179.5, true}, {4, -177, 10, 179.5, true}, {4, 177, 10, 170, false}, {4, 3, nan, 3, false},
        {4, 3, 45, nan, false},     {1, 0, 52.65757, 1.71791, true}, {1, 0, 50, 3, false}, {1, 0, 49.75, -9, true},
        {2, 0, 54.6, -5.93, true},  {5, 0, 59.33, 18.06, true}, {6, 0, 41.9, 12.5, false}, {7, 0, 41.9, 12.5, true},
        {8, 0, 60.17, 24.94, true}, {8, 0, 0, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InGridArea(*FindGridSystem(c.grid), c.meridian, c.latitude, c.longitude), c.inside)
            << int{c.grid} << " " << c.meridian << " " << c.latitude << " " << c.longitude;
}

}  // namespace
