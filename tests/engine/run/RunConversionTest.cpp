// What a complete run writes and shows: the four-line example, the token
// rules seen in the output, rejected angles, 64-bit shifts, long paths.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "support/RecordingObserver.h"
#include "support/TestRun.h"

namespace {

using namespace points;

// Builds the path under GRIVA_TEST_DATA and returns that file's content, which the tests then
// compare byte for byte with what the run writes.
std::string TestData(const char* name)
{
    return ReadBytes(std::string(GRIVA_TEST_DATA) + "/" + name);
}

std::string SegmentShown(int segment, int points)
{
    return "show 3: Segment " + std::to_string(segment) + ".. " + std::to_string(points) +
           " Grid References converted";
}

TEST(ConversionRun, WorkedExampleOfFourLines)
{
    TestRun run(TestData("WORKED.BDY"));
    const RunSummary summary = run.Execute();

    EXPECT_EQ(run.Output(), TestData("WORKED-BRITAIN.BDY"));
    // A "cancelled?" query follows each segment line, because a segment end is where Cancel is
    // checked. Segment 1 holds 2 points and segment 2 holds 1, which is why the summary counts 3
    // points and 2 markers.
    EXPECT_EQ(run.host.events, Concat(run.StartEvents(), {SegmentShown(1, 2), "cancelled?", SegmentShown(2, 1),
                                                          "cancelled?", "hide", FinishedBox}));
    EXPECT_EQ(summary.end, RunEnd::Complete);
    EXPECT_EQ(summary.pointsWritten, 3);
    EXPECT_EQ(summary.markersWritten, 2);
    EXPECT_TRUE(summary.report.Empty());
}

TEST(ConversionRun, TokenRulesAsSeenInTheOutput)
{
    // A -1 token always becomes Marker, whatever line ending surrounds it. A brace comment ends a
    // point token without needing a blank. An unclosed comment or character 26 stops the reading,
    // so nothing after it is written. A lone "+" is read as the point 0+0.
    const struct {
        const char* name;
        std::string input;
        std::string output;
    } cases[] = {
        {"points on one line", A + " " + B, LineA + LineB},
        {"points on CR LF lines", A + "\r\n-1\r\n" + B + "\r\n", LineA + Marker + LineB},
        {"points on LF lines", A + "\n-1\n" + B + "\n", LineA + Marker + LineB},
        {"tab between points", A + "\t" + B, LineA + LineB},
        {"comment right after a point", A + "{note}" + B, LineA + LineB},
        {"point right after a comment", "{note}" + A, LineA},
        {"unclosed comment", A + " {never closed\r\n-1 " + B + " -1", LineA},
        {"character 26", A + "\x1a-1 " + B, LineA},
        {"lower-case hemisphere letters", "51:30:00n+0:10:00w", LineA},
        {"ignored tokens", "-10 1-1 word } {c} 1.5 " + A, LineA},
        {"plus alone is the point 0+0", "+ 0+0", LineOrigin + LineOrigin},
        {"marker first, point after the last marker", "-1 " + A + " -1 " + B, Marker + LineA + Marker + LineB},
        {"empty segments", "-1 -1", Marker + Marker},
    };
    for (const auto& c : cases) {
        TestRun run(c.input);
        // Every case ends as Complete, even when character 26 or an unclosed brace cuts the input
        // short.
        EXPECT_EQ(run.Execute().end, RunEnd::Complete) << c.name;
        EXPECT_EQ(run.Output(), c.output) << c.name;
    }
}

TEST(ConversionRun, NothingToConvertGivesAnEmptyFileAndNoSegmentLine)
{
    // These inputs hold only blanks, comments or character 26, so no point and no marker is read.
    for (const char* input : {"", " \r\n\t\n", "{only}\r\n{comments} {and blanks}\r\n", "\x1a" "\r\n \x1a"}) {
        TestRun run(input);
        EXPECT_EQ(run.Execute().end, RunEnd::Complete);
        EXPECT_EQ(run.Output(), "");
        // No segment line and no "cancelled?" query appear, because a segment line is shown only
        // at a marker. The run still shows its start, hides progress and shows the finished box.
        EXPECT_EQ(run.host.events, Concat(run.StartEvents(), {"hide", FinishedBox}));
    }
}

TEST(ConversionRun, SegmentsAreNumberedFromOneAndCountTheirOwnPoints)
{
    // The leading marker closes an empty segment 1. The trailing A has no marker after it, so it
    // is written but no fourth segment line is shown.
    TestRun run("-1 " + A + " " + B + " -1 " + C + " -1 " + A);
    run.Execute();
    EXPECT_EQ(run.host.events,
              Concat(run.StartEvents(), {SegmentShown(1, 0), "cancelled?", SegmentShown(2, 2), "cancelled?",
                                         SegmentShown(3, 1), "cancelled?", "hide", FinishedBox}));
}

TEST(ConversionRun, PointsWithUnreadableAnglesAreWrittenCountedAndReported)
{
    TestRun run(TestData("REJECTED.BDY") + " + -1");
    const RunSummary summary = run.Execute();

    EXPECT_EQ(run.Output(), TestData("REJECTED-BRITAIN.BDY") + LineOrigin + Marker);
    EXPECT_EQ(summary.report.Count(ReportKind::UnreadableAngle), 2u);
    // First gives the earliest report of its kind, and its token is the text exactly as read.
    EXPECT_EQ(summary.report.First(ReportKind::UnreadableAngle)->token, "1.2.3+-2");
    const std::string reported = "reported: cannot read the latitude or longitude of ";
    // Each report is shown when it is met, before the line of its own segment. The finished box
    // gives each kind with its count and the line of its first case, and uses "point" for a count
    // of 1.
    EXPECT_EQ(run.host.events,
              Concat(run.StartEvents(), {reported + "1.2.3+-2; converted as 361 degrees",
                                         reported + "5..1+-2; converted as 361 degrees", SegmentShown(1, 3), "cancelled?",
                                         // "+" is 0, 0, as the halves hold no digit: said so.
                                         "reported: +: a latitude or longitude without a digit; converted as 0 "
                                         "degrees",
                                         SegmentShown(2, 1), "cancelled?", "hide",
                                         "box information ok: Conversion Finished\n\n2 points have a latitude or "
                                         "longitude that could not be read and were converted as 361 degrees; the "
                                         "first is 1.2.3+-2 on line 2\n\n1 point has a latitude or longitude "
                                         "without a single digit and was converted as 0 degrees; the first is + on "
                                         "line 3"}));
}

// Grid references far off the map saturate at the ends of the 32-bit
// range; the shift is added after, so the sum needs 64 bits.
TEST(ConversionRun, ShiftsAreAddedInSixtyFourBits)
{
    // For "0+0", the shifts -622575 and 5527063 give 0.000,0.000, so that point's grid reference
    // is 622575,-5527063 metres. For "0+3000", the easting saturates at 2147483647; adding a shift
    // of 2147483647 gives 4294967294 metres, written as 4294967.294, a sum that 32 bits cannot
    // hold.
    const struct {
        const char* point;
        const char* east;
        const char* north;
        const char* line;
    } cases[] = {
        {"0+3000", "2147483647", "0", "4294967.294,-5527.063\r\n"},
        {"0+-3000", "-2147483648", "$80000000", "-4294967.296,-2153010.711\r\n"},
        {"45+3000", "-1", "2147483647", "-2147483.649,4294967.294\r\n"},
        {"0+0", "-622575", "5527063", "0.000,0.000\r\n"},
    };
    for (const auto& c : cases) {
        TestRun run(c.point);
        run.texts.eastText = c.east;
        // A shift may be written in hexadecimal with "$". For "0+-3000", the northing -2153010.711
        // is -5527063 plus -2147483648 metres.
        run.texts.northText = c.north;
        run.Execute();
        EXPECT_EQ(run.Output(), c.line) << c.point;
    }
}

TEST(ConversionRun, PathsLongerThanEightyCharactersAreUsedWhole)
{
    TestRun run(A);
    // A folder name of 90 characters pushes both paths past 80 characters, so opening them proves
    // the path is not cut short.
    const std::string folder = run.dir.Path(std::string(90, 'd'));
    ::mkdir(folder.c_str(), 0755);
    run.texts.inPath = folder + "/IN.BDY";
    run.texts.outPath = folder + "/OUT.BDY";
    WriteBytes(run.texts.inPath, A);

    EXPECT_EQ(run.Execute().end, RunEnd::Complete);
    EXPECT_EQ(run.Output(), LineA);
    // No segment line is shown, because A has no marker after it.
    EXPECT_EQ(run.host.events, Concat(run.StartEvents(), {"hide", FinishedBox}));
}

}  // namespace


TEST(ConversionRun, ObserverSeesPointsAsWrittenAndSegmentEndsInFileOrder)
{
    // The points before a report, in its segment, are told before it.
    TestRun run(A + " -1 " + B + " 1.2.3+0 " + B);
    // With an easting shift of 100, the observer's first value is 527339, which is 100 more than
    // LineA's 527.239. The observer therefore sees whole metres with the shift already added.
    run.texts.eastText = "100";
    RecordingObserver observer;
    // The same host fills both host parameters. The observer comes in by pointer, and Execute is
    // given the settings texts directly.
    ConversionRun(run.host, run.host, &observer).Execute(run.texts);
    EXPECT_EQ(observer.seen, (std::vector<std::string>{"527339,179542", "-1", "528449,181425", "line 1 point 2: cannot read the latitude or longitude of 1.2.3+0; converted as 361 degrees",
                                                       "622642,34572080",
                                                       "528449,181425"}));
}
