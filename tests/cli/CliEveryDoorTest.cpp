// The every-door table (support/EveryDoorCases.h) through griva-convert's
// file mode, --point and --points: the same numbers, the same warnings,
// and under --strict status 3 for any warning, the meridian's included. A
// point that is no place is converted by the file mode with its warning
// and refused by the point modes: as a usage error when typed (2), as a
// failed line in a stream (1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "support/EveryDoorCases.h"
#include "support/TempDir.h"

using namespace every_door;

namespace {

std::vector<std::string> Options(const Case& c)
{
    return {"--strict", "-g", c.grid, "-m", c.meridian, "--datum", c.wgs84 ? "wgs84" : "local"};
}

int StrictStatus(const Case& c)
{
    return c.warnings.empty() ? 0 : 3;
}

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n') + 1);
}

}  // namespace

TEST(CliEveryDoor, FileMode)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::vector<std::string> args = Options(c);
        args.insert(args.end(), {dir.Write("IN.BDY", KrynFile(c)), dir.Path("OUT.BDY")});
        const ProgramResult result = RunConvert(args);
        EXPECT_EQ(result.status, StrictStatus(c)) << result.err;
        EXPECT_EQ(FirstLine(ReadBytes(dir.Path("OUT.BDY"))), GridLine(c.metres) + "\r\n");
        EXPECT_EQ(WarningsIn(result.err), Sorted(c.warnings)) << result.err;
    }
}

TEST(CliEveryDoor, OnePoint)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = Options(c);
        args.insert(args.end(), {"--point", c.latitude, c.longitude});
        const ProgramResult result = RunConvert(args);
        if (!c.place) {
            EXPECT_EQ(result.status, 2) << result.err;
            EXPECT_EQ(result.out, "");
            continue;
        }
        EXPECT_EQ(result.status, StrictStatus(c)) << result.err;
        EXPECT_EQ(result.out, std::string(c.metres) + "\n");
        EXPECT_EQ(WarningsIn(result.err), Sorted(c.warnings)) << result.err;

        // Back again: the meridian weighs the same in the other direction.
        const std::string metres = c.metres;
        std::vector<std::string> back = Options(c);
        back.insert(back.end(), {"--inverse", metres.substr(0, metres.find(' ')), metres.substr(metres.find(' ') + 1)});
        const ProgramResult inverse = RunConvert(back);
        const bool zone = WarningsIn(inverse.err) == std::vector<Warning>{Warning::NotZoneMeridian};
        EXPECT_EQ(zone, c.warnings == std::vector<Warning>{Warning::NotZoneMeridian}) << inverse.err;
        if (zone) {
            EXPECT_EQ(inverse.status, 3);
        }
    }
}

TEST(CliEveryDoor, PointStream)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::vector<std::string> args = Options(c);
        args.insert(args.end(),
                    {"--points", dir.Write("POINTS.txt", std::string(c.latitude) + " " + c.longitude + "\n")});
        const ProgramResult result = RunConvert(args);
        if (!c.place) {
            EXPECT_EQ(result.status, 1) << result.err;
            EXPECT_EQ(result.out, "* *\n");
            EXPECT_NE(result.err.find("line 1: "), std::string::npos) << result.err;
            continue;
        }
        EXPECT_EQ(result.status, StrictStatus(c)) << result.err;
        EXPECT_EQ(result.out, std::string(c.metres) + "\n");
        EXPECT_EQ(WarningsIn(result.err), Sorted(c.warnings)) << result.err;
    }
}
