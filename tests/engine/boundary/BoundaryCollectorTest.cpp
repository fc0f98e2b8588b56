// The boundary a run leaves behind: segments numbered as the progress
// lines number them, points as written, reported points placed on the
// boundary; the observer fan-out; the picture's title.
#include <gtest/gtest.h>

#include "engine/boundary/BoundaryCollector.h"
#include "engine/run/RunObserverFanOut.h"
#include "support/TestRun.h"

namespace {

using namespace points;

// Grid references of A, B and C on Britain (see TestRun.h), in metres.
constexpr GridPoint GridA{527239, 179542};
// Grid references from the same table as GridA, in metres; the cases below compare collected
// points against these exact values.
constexpr GridPoint GridB{528349, 181425};
constexpr GridPoint GridC{529458, 183307};

// Runs the whole conversion on the given input with the given east-shift text, the collector
// listening as observer, then takes the boundary framed by the settings the run reports, so grid
// and shifts in the frame are those the run used.
Boundary Collect(const std::string& input, const char* eastShift = "0")
{
    TestRun run(input);
    run.texts.eastText = eastShift;
    BoundaryCollector collector;
    const RunSummary summary = ConversionRun(run.host, run.host, &collector).Execute(run.texts);
    return collector.Take(FrameOf(summary.settings));
}

// A segment reduced to plain values so whole segments compare with the defaulted == and print in a
// failure.
struct SegmentSeen {
    std::int64_t number;
    std::vector<GridPoint> points;
    bool ended;
    friend bool operator==(const SegmentSeen&, const SegmentSeen&) = default;
};

std::vector<SegmentSeen> Segments(const Boundary& boundary)
{
    std::vector<SegmentSeen> seen;
    // Copies each segment's points into a vector, whatever container the boundary keeps them in.
    for (const auto& s : boundary.segments) seen.push_back({s.number, {s.points.begin(), s.points.end()}, s.ended});
    return seen;
}

}  // namespace

// Segment numbers count from 1 as each -1 ends one, empty or not: "-1 A -1 -1 B -1" gives numbers
// 1 to 4, two of them empty, and points after the last marker make a segment whose ended flag is
// false.
TEST(BoundaryCollector, SegmentsAsTheFileHasThem)
{
    const struct {
        const char* name;
        std::string input;
        std::vector<SegmentSeen> segments;
    } cases[] = {
        {"nothing", "{only a comment}", {}},
        {"one segment", A + " " + B + " -1", {{1, {GridA, GridB}, true}}},
        {"points after the last marker", A + " -1 " + B + " " + C,
         {{1, {GridA}, true}, {2, {GridB, GridC}, false}}},
        {"empty segments keep their numbers", "-1 " + A + " -1 -1 " + B + " -1",
         {{1, {}, true}, {2, {GridA}, true}, {3, {}, true}, {4, {GridB}, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Segments(Collect(c.input)), c.segments);
    }
}

TEST(BoundaryCollector, PointsAsWrittenWithTheShiftsAndTheFrameOfTheRun)
{
    // An east shift of "100" moves A's easting from 527239 to 527339 and leaves its northing
    // alone; the frame records both shifts.
    const Boundary boundary = Collect(A + " -1", "100");
    ASSERT_EQ(boundary.segments.size(), 1u);
    EXPECT_EQ(boundary.segments[0].points[0], (GridPoint{GridA.easting + 100, GridA.northing}));
    EXPECT_EQ(boundary.frame.grid, 1);
    EXPECT_EQ(boundary.frame.eastShift, 100);
    EXPECT_EQ(boundary.frame.northShift, 0);
}

TEST(BoundaryCollector, UnreadablePointIsMarkedWhereItWasWritten)
{
    const Boundary boundary = Collect(A + " -1 " + B + " 1.2.3+0 " + C + " -1");
    ASSERT_EQ(boundary.marks.size(), 1u);
    const BoundaryMark& mark = boundary.marks[0];
    EXPECT_EQ(mark.kind, ReportKind::UnreadableAngle);
    // A mark's segment is a zero-based position in the segments list, not the 1-based number: here
    // the second segment, opened by B after the first -1.
    EXPECT_EQ(mark.segment, 1u);
    EXPECT_EQ(mark.index, 1u);
    EXPECT_TRUE(mark.written);
    EXPECT_EQ(mark.token, "1.2.3+0");
}

// A point never written is shown at the point read before it, which a
// run with a datum step writes only later: the calls come in that order.
TEST(BoundaryCollector, PointNeverWrittenIsShownAtThePointReadBeforeIt)
{
    // Builds a lost-point report; follows ties it to a point read earlier, -1 meaning before any
    // point.
    const auto lost = [](std::int64_t follows) {
        OddInput odd{ReportKind::LostPoint, 3, "1111", 0, -1};
        odd.follows = follows;
        return odd;
    };
    OddInput unclosed{ReportKind::UnclosedComment, 4, "{", 10, -1};
    unclosed.follows = 2;

    // Reports arrive before the points they refer to are written, as a datum step delays writing;
    // placement must be settled only when the points exist.
    BoundaryCollector collector;
    collector.Reported(lost(-1));  // before any point: shown at the first
    collector.Reported(lost(1));
    collector.Reported(unclosed);
    // Two SegmentEnded calls in a row leave an empty second segment, so the point (2,2) opens the
    // third, at position 2, which the unclosed comment's mark expects.
    collector.PointWritten(1, 1);
    collector.SegmentEnded();
    collector.SegmentEnded();
    collector.PointWritten(2, 2);
    collector.PointWritten(3, 3);
    const Boundary boundary = collector.Take({});

    ASSERT_EQ(boundary.marks.size(), 2u);
    EXPECT_EQ(boundary.PointOf(boundary.marks[0]), (GridPoint{1, 1}));
    EXPECT_EQ(boundary.PointOf(boundary.marks[1]), (GridPoint{2, 2}));
    EXPECT_EQ(boundary.marks[1].segment, 2u);
    // None of these reports stands at a point of its own, so every mark is shown at a point
    // written for another token.
    for (const auto& mark : boundary.marks) EXPECT_FALSE(mark.written);

    // With nothing written there is nowhere to show it.
    collector.Reported(lost(-1));
    // Take has emptied the collector, so this report has no written point to attach to and yields
    // no mark.
    EXPECT_TRUE(collector.Take({}).marks.empty());
}

namespace {

// Compares placement only, leaving out each mark's token text.
struct MarkSeen {
    ReportKind kind;
    std::size_t segment, index;
    bool written;
    friend bool operator==(const MarkSeen&, const MarkSeen&) = default;
};

std::vector<MarkSeen> MarksOf(const Boundary& boundary)
{
    std::vector<MarkSeen> seen;
    for (const auto& m : boundary.marks) seen.push_back({m.kind, m.segment, m.index, m.written});
    return seen;
}

// Grid references of A, B and C as a grid-reference file has them.
const std::string GridLines = "527.239,179.542\r\n -1\r\n528.349,181.425\r\n";

}  // namespace

// A datum step writes the points a block after it reads them; the marks
// must not move with it. Each case runs without and with WGS 84 input.
TEST(BoundaryCollector, MarksStandAtTheSamePointsWithAndWithoutADatumStep)
{
    // 87 characters with its '+' beyond the 80 the token reader keeps, so the point cannot be read
    // and is reported as lost.
    const std::string lost = std::string(85, 'x') + "+1";
    PointSource gis;
    // The latitude 91 in the second segment is the point out of range; the others lie near 51.5 N.
    gis.segments = {{1, {{51.5, -10.0 / 60}}}, {2, {{51.5, -9.0 / 60}, {91, 0}, {51.5, -8.0 / 60}}}};
    const struct {
        const char* name;
        std::string input;
        RunDirection direction;
        const PointSource* source;
        std::vector<MarkSeen> marks;
    } cases[] = {
        {"a point lost at the cut", A + " -1 " + B + " " + lost + " " + C + " -1", RunDirection::ToGrid, nullptr,
         {{ReportKind::LostPoint, 1, 0, false}}},
        {"a point lost before any", lost + " " + A + " " + B, RunDirection::ToGrid, nullptr,
         {{ReportKind::LostPoint, 0, 0, false}}},
        {"an unreadable angle", A + " -1 " + B + " 1.2.3+0 " + C, RunDirection::ToGrid, nullptr,
         {{ReportKind::UnreadableAngle, 1, 1, true}}},
        {"out of range", A + " " + B + " -1 91+0 " + C, RunDirection::ToGrid, nullptr,
         {{ReportKind::OutOfRange, 1, 0, true}}},
        {"outside the grid's area", A + " -1 " + B + " 40:00:00N+0:10:00W", RunDirection::ToGrid, nullptr,
         {{ReportKind::OutsideArea, 1, 1, true}}},
        {"an unreadable line, reversed", GridLines + "not a point\r\n529.458,183.307\r\n -1\r\n",
         RunDirection::ToLatLong, nullptr, {{ReportKind::UnreadableLine, 1, 0, false}}},
        {"a GIS file's point out of range", "", RunDirection::ToGrid, &gis, {{ReportKind::OutOfRange, 1, 1, true}}},
    };
    for (const auto& c : cases) {
        // Each case runs under both datums, checking that the delayed writing of a datum step does
        // not shift marks.
        for (const Datum datum : {Datum::Local, Datum::Wgs84}) {
            SCOPED_TRACE(std::string(c.name) + (datum == Datum::Wgs84 ? ", WGS 84" : ""));
            // A copy so the datum can be set per run without touching the shared GIS source.
            PointSource source = c.source ? *c.source : PointSource{};
            source.datum = datum;
            TestRun run(c.input);
            run.texts.direction = c.direction;
            run.texts.datum = datum;
            if (c.source) run.texts.source = &source;
            BoundaryCollector collector;
            const RunSummary summary = ConversionRun(run.host, run.host, &collector).Execute(run.texts);
            // Marks are compared only for a run that reached its end, otherwise missing marks
            // could come from a stopped run.
            ASSERT_EQ(summary.end, RunEnd::Complete);
            EXPECT_EQ(MarksOf(collector.Take(FrameOf(summary.settings))), c.marks);
        }
    }
}

TEST(BoundaryCollector, TakeStartsAfresh)
{
    TestRun run(A + " -1");
    BoundaryCollector collector;
    ConversionRun(run.host, run.host, &collector).Execute(run.texts);
    // The first Take gets the one point written; the second finds nothing, since Take leaves the
    // collector empty.
    EXPECT_EQ(collector.Take({}).PointCount(), 1);
    EXPECT_TRUE(collector.Take({}).segments.empty());
}

// The points live in memory the boundary shares; it must outlast the
// boundary they were taken from whatever is copied, moved or assigned.
// Freed blocks are unmapped, so a point read from one would crash.
TEST(BoundaryCollector, PointsOutliveTheBoundaryTheyWereTakenFrom)
{
    // Each collected point is (from+i, from-i), so the last of 200000 from 100 is (200099,
    // -199899), checked below.
    const auto collect = [](std::int64_t from, int count) {
        BoundaryCollector collector;
        for (int i = 0; i < count; ++i) collector.PointWritten(from + i, from - i);
        collector.SegmentEnded();
        return collector.Take({});
    };
    Boundary kept = collect(0, 3);
    BoundarySegment assigned;
    {
        // Destroyed at the end of the block, after a copy-assignment, a plain assignment and a
        // move out of a temporary copy each took its segment.
        const Boundary other = collect(100, 200000);  // more than one block
        kept.segments[0] = other.segments[0];
        assigned = other.segments[0];
        kept.segments.push_back(std::move(Boundary(other).segments[0]));
    }
    for (const BoundarySegment* segment : {&kept.segments[0], &assigned, &kept.segments[1]}) {
        ASSERT_EQ(segment->points.size(), 200000u);
        EXPECT_EQ(segment->points.back(), (GridPoint{100 + 199999, 100 - 199999}));
    }
}

namespace {

// Counts each kind of call; reportsEnd_ fixes what ReportsEnd answers.
struct CountingObserver final : RunObserver {
    explicit CountingObserver(bool reportsEnd = false) : reportsEnd_(reportsEnd) {}
    void Reported(const OddInput&) override { ++reports; }
    void Tick(const RunProgress&) override { ++ticks; }
    void PointWritten(std::int64_t, std::int64_t) override { ++points; }
    void SegmentEnded() override { ++ends; }
    bool ReportsEnd() const override { return reportsEnd_; }
    int reports = 0, ticks = 0, points = 0, ends = 0;

private:
    bool reportsEnd_;
};

}  // namespace

TEST(RunObserverFanOut, EveryObserverSeesEveryCall)
{
    CountingObserver first, second;
    // A null entry sits between the two observers; both must still see every call.
    RunObserverFanOut both{&first, nullptr, &second};
    TestRun run(A + " 1.2.3+0 -1 " + B);
    ConversionRun(run.host, run.host, &both).Execute(run.texts);
    for (const CountingObserver* each : {&first, &second}) {
        // Three points for the three non-marker tokens, one of them the unreadable angle that is
        // also the single report.
        EXPECT_EQ(each->points, 3);
        EXPECT_EQ(each->ends, 1);
        EXPECT_EQ(each->reports, 1);
        EXPECT_GE(each->ticks, 1);
    }
}

TEST(RunObserverFanOut, ReportsTheEndWhenAnyOfThemDoes)
{
    CountingObserver quiet, telling(true);
    // The answer is true only when some member answers true; an empty fan-out answers false.
    EXPECT_FALSE((RunObserverFanOut{&quiet, &quiet}.ReportsEnd()));
    EXPECT_TRUE((RunObserverFanOut{&quiet, &telling}.ReportsEnd()));
    EXPECT_FALSE(RunObserverFanOut{}.ReportsEnd());

    // The run then shows no box of its own.
    TestRun run(A);
    RunObserverFanOut fan{&telling};
    ConversionRun(run.host, run.host, &fan).Execute(run.texts);
    // With an observer that reports the end, the run adds no FinishedBox event of its own.
    EXPECT_EQ(std::count(run.host.events.begin(), run.host.events.end(), FinishedBox), 0);
}

TEST(BoundaryTitle, NamesTheGridTheShiftsAndTheCounts)
{
    Boundary two;
    two.segments = {{1, {GridA, GridB}, true}, {2, {GridC}, false}};
    Boundary marked = two;
    marked.marks.push_back({});
    // Frame values are given as {grid, meridian, east shift, north shift}; the title shows the
    // meridian only for UTM and the shifts only when they are not zero.
    const struct {
        const char* name;
        BoundaryFrame frame;
        const Boundary* boundary;
        std::string title;
    } cases[] = {
        {"plain", {1, 0, 0, 0}, &two, "Britain: 2 segments, 3 points"},
        {"UTM names its meridian", {4, -3, 0, 0}, &two, "UTM (WGS84), central meridian -3: 2 segments, 3 points"},
        {"shifts", {2, 0, 100, -50}, &two, "Ireland (shifted +100 m east, -50 m north): 2 segments, 3 points"},
        {"reported points", {8, 0, 0, 0}, &marked, "Finland Uniform Grid: 2 segments, 3 points, 1 reported (red)"},
        {"empty", {5, 0, 0, 0}, nullptr, "Sweden: 0 segments, 0 points"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The null case titles an empty boundary, giving zero counts.
        Boundary boundary = c.boundary ? *c.boundary : Boundary{};
        boundary.frame = c.frame;
        EXPECT_EQ(BoundaryTitle(boundary), c.title);
    }
}
