// The point service a stream line at a time: each line's answer in
// order, refusals typed, warnings named by the point as the line gave it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/run/PointService.h"

namespace {

struct LineCase {
    const char* line;
    const char* answer;  // its line of the output, without the line end
    std::optional<PointRefusal> refusal;
    std::vector<ReportKind> warnings;
    const char* named;  // the token the warnings name
};

void ExpectStream(PointService& service, const std::vector<LineCase>& cases)
{
    std::string expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const LineCase& c = cases[i];
        SCOPED_TRACE(c.line);
        const PointNotes notes = service.AddLine(c.line, i + 1);
        EXPECT_EQ(notes.refusal, c.refusal);
        std::vector<ReportKind> kinds;
        for (const OddInput& odd : notes.warnings) {
            kinds.push_back(odd.kind);
            EXPECT_EQ(odd.token, c.named);
            EXPECT_EQ(odd.line, i + 1);
        }
        EXPECT_EQ(kinds, c.warnings);
        expected += std::string(c.answer) + "\n";
    }
    std::string out;
    EXPECT_TRUE(service.AnswerBlock(out).empty());
    EXPECT_EQ(out, expected);
}

}  // namespace

TEST(PointService, ForwardLines)
{
    PointService service(1, 0, Datum::Local, RunDirection::ToGrid);
    ExpectStream(service, {
                              {"52:39:27.2531N 1:43:4.5177E", "651409 313177", std::nullopt, {}, ""},
                              {"  ", "", std::nullopt, {}, ""},
                              {"49,-2", "400000 -100000", std::nullopt, {ReportKind::OutsideArea}, "49+-2"},
                              {"52", "* *", PointRefusal::NotTwoFields, {}, ""},
                              {"52,,1", "* *", PointRefusal::NotTwoFields, {}, ""},
                              // columns after the two numbers follow the answer as they stand
                              {"52 1 2", "605909 237803 2", std::nullopt, {}, ""},
                              {"52,1,\tid 7  ", "605909 237803,\tid 7", std::nullopt, {}, ""},
                              {"91 0 far", "* * far", PointRefusal::NoPlace, {}, ""},
                              {"N 1", "* *", PointRefusal::NotAnAngle, {}, ""},
                              {"1.2.3 1", "* *", PointRefusal::NotAnAngle, {}, ""},
                              {"91 0", "* *", PointRefusal::NoPlace, {}, ""},
                          });
}

TEST(PointService, ReverseLines)
{
    PointService service(1, 0, Datum::Local, RunDirection::ToLatLong);
    ExpectStream(service, {
                              {"651410 313177", "52.6575678 1.7179228", std::nullopt, {}, ""},
                              {"400000, -100000", "49.0000000 -2.0000000", std::nullopt, {ReportKind::OutsideArea},
                               "400000,-100000"},
                              {"x 1", "* *", PointRefusal::NotMetres, {}, ""},
                              {"651410 313177 12.5", "52.6575678 1.7179228 12.5", std::nullopt, {}, ""},
                              {"400000 20000000", "* *", PointRefusal::NoPlace, {}, ""},
                          });
}

// One point whole: the answer without its line end, and a refusal that
// names the point as the file run would.
TEST(PointService, OnePoint)
{
    PointService forward(1, 0, Datum::Local, RunDirection::ToGrid);
    const PointAnswer answer = forward.Forward("49", "-2");
    EXPECT_EQ(answer.result, "400000 -100000");
    ASSERT_EQ(answer.notes.warnings.size(), 1u);
    EXPECT_EQ(DescribeCase(answer.notes.warnings[0]),
              "49+-2 lies outside the area where the grid is meant to be used");

    const PointAnswer refused = forward.Forward("abc", "1");
    EXPECT_EQ(refused.result, "");
    EXPECT_EQ(refused.notes.refusal, PointRefusal::NotAnAngle);
    ASSERT_TRUE(refused.notes.fault);
    EXPECT_EQ(DescribeFault(*refused.notes.fault), "cannot read the latitude or longitude of abc+1");

    PointService back(5, 0, Datum::Local, RunDirection::ToLatLong);
    const PointAnswer beyond = back.Inverse(1500000, 10100000);
    EXPECT_EQ(beyond.notes.refusal, PointRefusal::NoPlace);
    ASSERT_TRUE(beyond.notes.fault);
    EXPECT_EQ(DescribeFault(*beyond.notes.fault),
              "1500000,10100000: latitude beyond 90 degrees or longitude beyond 180 degrees");
}

// Back to WGS 84, a point only a ballpark transformation covers is told
// when its block is answered, named by its line's numbers.
TEST(PointService, BallparkComingBackNamesThePoint)
{
    PointService service(1, 0, Datum::Wgs84, RunDirection::ToLatLong);
    EXPECT_TRUE(service.AddLine("651410 313177", 1).warnings.empty());
    const PointNotes far = service.AddLine("570709 -1097700", 2);  // 40N 0E
    ASSERT_EQ(far.warnings.size(), 1u);
    EXPECT_EQ(far.warnings[0].kind, ReportKind::OutsideArea);
    std::string out;
    const std::vector<OddInput> later = service.AnswerBlock(out);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].kind, ReportKind::BallparkDatum);
    EXPECT_EQ(later[0].line, 2u);
    EXPECT_EQ(later[0].token, "570709,-1097700");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
    EXPECT_FALSE(service.Transformation().empty());
}
