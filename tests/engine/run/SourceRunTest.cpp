// A run over points read elsewhere (a GIS file): the same output, reports
// and Cancel as a KRYN file, every source segment ended by a marker.
#include <gtest/gtest.h>

#include <string>

#include "support/TestRun.h"

namespace {

using namespace points;

// A, B and C as degrees, and their grid references plus 0.9 m.
constexpr SourcePoint DegreesA{51.5, -10.0 / 60}, DegreesB{51.0 + 31.0 / 60, -9.0 / 60},
    DegreesC{51.0 + 32.0 / 60, -8.0 / 60};
constexpr SourcePoint MetresA{527239.9, 179542.9}, MetresB{528349.9, 181425.9};

PointSource Source(SourceCoordinates coordinates, std::vector<SourceSegment> segments)
{
    PointSource source;
    source.coordinates = coordinates;
    source.segments = std::move(segments);
    source.description = "Read from the test";
    return source;
}

}  // namespace

TEST(SourceRun, WritesWhatTheSameKrynFileGives)
{
    const struct {
        const char* name;
        PointSource source;
        const char* east;
        std::string output;
    } cases[] = {
        {"latitudes and longitudes", Source(SourceCoordinates::LatLong, {{1, {DegreesA, DegreesB}}, {2, {DegreesC}}}),
         "0", LineA + LineB + Marker + LineC + Marker},
        // Grid metres are only truncated and shifted: 527239.9 + 100 m east.
        {"grid metres", Source(SourceCoordinates::GridMetres, {{1, {MetresA}}, {2, {MetresB}}}), "100",
         "527.339,179.542\r\n" + Marker + "528.449,181.425\r\n" + Marker},
        {"no segments", Source(SourceCoordinates::LatLong, {}), "0", ""},
    };
    for (const auto& c : cases) {
        TestRun run("not read: the points come from the source");
        run.texts.source = &c.source;
        run.texts.eastText = c.east;
        const RunSummary summary = run.Execute();
        EXPECT_EQ(summary.end, RunEnd::Complete) << c.name;
        EXPECT_EQ(run.Output(), c.output) << c.name;
        EXPECT_EQ(run.host.Boxes().back(), "box information ok: Conversion Finished\n\nRead from the test") << c.name;
    }
}

TEST(SourceRun, ReportsReadingNotesFirstAndCancelsAtASegmentEnd)
{
    PointSource source = Source(SourceCoordinates::LatLong, {{1, {DegreesA}}, {3, {DegreesB, {91, 0}}}, {4, {DegreesC}}});
    source.notes.push_back({ReportKind::FeatureSkipped, 2, "feature 2", 0, -1});
    TestRun run("");
    run.texts.source = &source;
    run.host.onShow = [&](std::uint8_t, std::string_view text) {
        if (text.starts_with("Segment 2..")) run.host.cancelled = true;
    };
    const RunSummary summary = run.Execute();
    EXPECT_EQ(summary.end, RunEnd::Cancelled);
    EXPECT_EQ(summary.report.Count(ReportKind::FeatureSkipped), 1u);
    EXPECT_EQ(summary.report.Count(ReportKind::OutOfRange), 1u);
    EXPECT_EQ(summary.report.First(ReportKind::OutOfRange)->line, 3u);  // the feature's number
    // The note comes before any point is converted.
    ASSERT_GT(run.host.events.size(), run.StartEvents().size());
    EXPECT_EQ(run.host.events[run.StartEvents().size()], "reported: feature 2 was skipped: its geometry is empty, invalid or not a line");
    EXPECT_TRUE(run.Output().starts_with(LineA + Marker + LineB));
    EXPECT_TRUE(run.Output().ends_with(Marker));
    EXPECT_EQ(run.Output().find(LineC), std::string::npos);
}
