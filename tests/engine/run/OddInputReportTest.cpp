// Odd input a run converts anyway, or loses: each case is reported with
// its line, as it is met, and counted for the finished box.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TestRun.h"

namespace {

using namespace points;

// Each case as a host shows it: "line N: what happened". Points off their
// grid's area (most here are) have tests of their own.
struct CaseCollector : RunObserver {
    std::vector<std::string> cases;
    void Reported(const OddInput& odd) override
    {
        if (odd.kind == ReportKind::OutsideArea) return;
        cases.push_back("line " + std::to_string(odd.line) + ": " + DescribeCase(odd));
    }
};

const std::string Unreadable = "cannot read the latitude or longitude of ";
const std::string Beyond = ": latitude beyond 90 degrees or longitude beyond 180 degrees; converted as read";
const std::string CutTo80 = " characters was cut to its first 80: ";
const std::string Unclosed = "a comment opened here is never closed; the remaining ";
const std::string Ignored = " is neither a point nor a segment end; ignored";
const std::string Lost = "a point was lost: its \"+\" lies beyond the first 80 characters of the token ";
// The reader takes the input in blocks of 64 KiB; this fills the first
// block but its last two bytes with 32767 line ends.
const std::string LinesToBlockEdge = [] {
    std::string lines;
    for (int i = 0; i < 32767; ++i) lines += "\r\n";
    return lines;
}();

struct OddCase {
    const char* name;
    std::string input;
    std::vector<std::string> reported;
    std::int64_t points;                // written
    std::optional<std::string> output;  // when it matters
};

const OddCase kOddCases[] = {
    {"unreadable angle", A + " 1.2.3+-2", {"line 1: " + Unreadable + "1.2.3+-2; converted as 361 degrees"}, 2,
     LineA + "400.000,34572.012\r\n"},
    {"unreadable angle on the second of LF lines", A + "\n5..1+-2\n",
     {"line 2: " + Unreadable + "5..1+-2; converted as 361 degrees"}, 2, std::nullopt},
    {"latitude beyond 90", "91+0", {"line 1: 91+0" + Beyond}, 1, std::nullopt},
    {"longitude beyond 180, on line 2", "0+0\r\n0+180:0:1W", {"line 2: 0+180:0:1W" + Beyond}, 2, std::nullopt},
    {"the limits themselves are in range", "90N+180E -90+-180 90S+180W", {}, 3, std::nullopt},
    {"an unreadable angle is not also out of range", "1.2.3+200",
     {"line 1: " + Unreadable + "1.2.3+200; converted as 361 degrees"}, 1, std::nullopt},
    {"degree, minute and second signs", "51\xC2\xB0" "30'00\"N+0\xB0" "10\xE2\x80\xB2W", {}, 1, LineA},
    {"a point cut at 80 characters", "0+0" + std::string(80, '0'),
     {"line 1: a token of 83" + CutTo80 + "0+" + std::string(78, '0')}, 1, LineOrigin},
    {"a point whose + lies beyond the cut", std::string(85, 'x') + "+1 " + A,
     {"line 1: " + Lost + std::string(80, 'x')}, 1, LineA},
    {"a long word, on line 3", A + "\r\n-1\r\n" + std::string(81, 'y') + " " + B,
     {"line 3: a token of 81" + CutTo80 + std::string(80, 'y')}, 2, LineA + Marker + LineB},
    {"stray words and numbers between points, on lines 1 and 2", A + " 52.5,1.7\r\n1-1 " + B + " }",
     {"line 1: 52.5,1.7" + Ignored, "line 2: 1-1" + Ignored, "line 2: }" + Ignored}, 2, LineA + LineB},
    {"80 characters and closed comments say nothing", "{a\r\nb} 0+" + std::string(78, '0'), {}, 1, LineOrigin},
    {"unclosed comment", A + "\r\n-1\r\n{never closed\r\n" + B + " -1",
     {"line 3: " + Unclosed + "35 bytes of the input were skipped"}, 1, LineA + Marker},
    {"a comment opened at the very end", A + " {", {"line 1: " + Unclosed + "0 bytes of the input were skipped"}, 1,
     LineA},
    {"character 26 ends an unclosed comment", "{abc\x1a def",
     {"line 1: " + Unclosed + "3 bytes of the input were skipped",
      "line 1: a character 26 (Ctrl-Z, the old end-of-file mark) ends the input here; the 4 bytes after it were "
      "not read"},
     0, ""},
    {"a cut token across the reader's block edge", LinesToBlockEdge + std::string(100, 'z'),
     {"line 32768: a token of 100" + CutTo80 + std::string(80, 'z')}, 0, ""},
    {"an unclosed comment across the block edge", LinesToBlockEdge + "{abc",
     {"line 32768: " + Unclosed + "3 bytes of the input were skipped"}, 0, ""},
    {"an unclosed comment opened at the block's last byte", LinesToBlockEdge + " {abc",
     {"line 32768: " + Unclosed + "3 bytes of the input were skipped"}, 0, ""},
};

TEST(OddInput, EachCaseIsReportedWithItsLineAndPointsAreWrittenAsRead)
{
    for (const auto& c : kOddCases) {
        TestRun run(c.input);
        CaseCollector seen;
        const RunSummary summary = ConversionRun(run.host, run.host, &seen).Execute(run.texts);

        EXPECT_EQ(summary.end, RunEnd::Complete) << c.name;
        EXPECT_EQ(seen.cases, c.reported) << c.name;
        EXPECT_EQ(summary.pointsWritten, c.points) << c.name;
        if (c.output) {
            EXPECT_EQ(run.Output(), *c.output) << c.name;
        }
    }
}

// A case that is a written point carries its place among the points
// written; a lost point, a word and a comment carry none. Every case
// knows the point read before it.
TEST(OddInput, CasesThatArePointsKnowTheirPlaceAmongThePointsWritten)
{
    struct PlaceCollector : RunObserver {
        std::vector<std::int64_t> places, follows;
        void Reported(const OddInput& odd) override
        {
            if (odd.kind == ReportKind::OutsideArea) return;
            places.push_back(odd.point);
            follows.push_back(odd.follows);
        }
    } seen;
    TestRun run(A + " 91+0 " + std::string(85, 'x') + "+1 0+0" + std::string(80, '0') + " " + std::string(81, 'y') +
                " 1.2.3+0 {open");
    const RunSummary summary = ConversionRun(run.host, run.host, &seen).Execute(run.texts);

    EXPECT_EQ(summary.pointsWritten, 4);
    EXPECT_EQ(seen.places, (std::vector<std::int64_t>{1, -1, 2, -1, 3, -1}));
    EXPECT_EQ(seen.follows, (std::vector<std::int64_t>{0, 1, 1, 2, 2, 3}));
}

// The desktop program's finished box: one paragraph per kind, in a fixed
// order, each with its count and its first case.
TEST(OddInput, TheFinishedBoxHasAParagraphPerKind)
{
    const std::string word(81, 'y');
    TestRun run("91+0 1.2.3+-2 " + word + " 0+0\r\n1:2.3.4+0 92+0 {open");
    const RunSummary summary = run.Execute();

    EXPECT_EQ(summary.report.Count(ReportKind::UnreadableAngle), 2u);
    EXPECT_EQ(summary.report.Count(ReportKind::OutOfRange), 2u);
    EXPECT_EQ(run.host.Boxes(),
              Events{"box information ok: Conversion Finished\n\n"
                     "2 points have a latitude or longitude that could not be read and were converted as 361 "
                     "degrees; the first is 1.2.3+-2 on line 1\n\n"
                     "2 points have a latitude beyond 90 degrees or a longitude beyond 180 degrees and were "
                     "converted as read; the first is 91+0 on line 1\n\n"
                     "1 token was longer than 80 characters and cut to its first 80; the first is " +
                     word.substr(0, 80) + " on line 1\n\n" +
                     "1 comment was never closed; it opened on line 2, and the 4 bytes after it were skipped\n\n"
                     "1 point lies outside the area where the grid is meant to be used; the first is 0+0 on line 1"});
}

}  // namespace
