// The warning of a run that wrote no point, with its hint at the other
// direction where the input has that direction's shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/run/NothingRead.h"
#include "support/TestRun.h"

namespace {

const std::string NoLatLong = "No point was read: the input holds no latitude+longitude point";
const std::string UseReverse =
    "; it looks like a grid-reference file: to convert it to latitude and longitude, use --reverse (the Reverse box)";
const std::string NoGrid = "No point was read: the input holds no grid reference";
const std::string LeaveReverse = "; it looks like a latitude+longitude file: to convert it to grid references, "
                                 "leave out --reverse (untick the Reverse box)";

TEST(NothingRead, HintsOnlyWhereTheInputHasTheOtherDirectionsShape)
{
    const struct {
        std::vector<std::string> seen;
        RunDirection direction;
        std::string warning;
    } cases[] = {
        {{"410.904,385.575"}, RunDirection::ToGrid, NoLatLong + UseReverse},
        {{"410904", "385575"}, RunDirection::ToGrid, NoLatLong + UseReverse},
        {{"410.904, 385.575"}, RunDirection::ToGrid, NoLatLong + UseReverse},
        // A comma-separated latitude and longitude is no grid reference.
        {{"52.5,1.7"}, RunDirection::ToGrid, NoLatLong},
        {{"52", "1"}, RunDirection::ToGrid, NoLatLong},
        {{"hello"}, RunDirection::ToGrid, NoLatLong},
        {{"52.5+1.7"}, RunDirection::ToLatLong, NoGrid + LeaveReverse},
        {{"51:30:00N+0:10:00W"}, RunDirection::ToLatLong, NoGrid + LeaveReverse},
        {{"52.5+-1.7"}, RunDirection::ToLatLong, NoGrid + LeaveReverse},
        {{"a+b"}, RunDirection::ToLatLong, NoGrid},
        {{}, RunDirection::ToGrid, ""},
    };
    for (const auto& c : cases) {
        NothingRead nothing;
        for (const std::string& text : c.seen) nothing.Saw(text);
        EXPECT_EQ(nothing.Warning(c.direction, 0), c.warning) << (c.seen.empty() ? "" : c.seen[0]);
        EXPECT_EQ(nothing.Warning(c.direction, 1), "");
    }
}

// The finished box carries it after its first line, before the tokens
// it ignored; a file with points says nothing more of it, nor does an
// empty one.
TEST(NothingRead, TheFinishedBoxSaysSo)
{
    const std::string Ignored = "1 token was neither a point nor a segment end and was ignored; the first is ";
    const struct {
        std::string input;
        std::string box;
    } cases[] = {
        {"410.904,385.575\r\n -1\r\n", "box information ok: Conversion Finished\n\n" + NoLatLong + UseReverse +
                                               "\n\n" + Ignored + "410.904,385.575 on line 1"},
        {"", "box information ok: Conversion Finished"},
        {"52:39:27.2531N+1:43:4.5177E -1 stray",
         "box information ok: Conversion Finished\n\n" + Ignored + "stray on line 1"},
    };
    for (const auto& c : cases) {
        TestRun run(c.input);
        const RunSummary summary = run.Execute();
        EXPECT_EQ(summary.end, RunEnd::Complete);
        ASSERT_FALSE(run.host.events.empty());
        EXPECT_EQ(run.host.events.back(), c.box) << c.input;
    }
}

}  // namespace
