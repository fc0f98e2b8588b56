// --report FILE.json, read back by a JSON parser (Python's json module):
// every documented field, for a run with warnings, a clean run and a run
// that failed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "support/TempDir.h"

namespace {

// Parses the report and prints its fields one a line, "name=value", the
// report kinds as "kind=count first-line first-token".
const char* const Reader = R"(
import json, sys
r = json.load(open(sys.argv[1]))
for key in ["input", "output", "direction", "meridian", "east_shift", "north_shift", "datum", "operation",
            "points_written", "segments_written", "completed", "cancelled", "error", "exit_status"]:
    print(f"{key}={json.dumps(r[key])}")
print(f"grid={r['grid']['code']} {r['grid']['name']}")
for k in r["reports"]:
    print(f"{k['kind']}={k['count']} " + " ".join(f"{c['line']}:{c['token']}" for c in k["cases"]))
)";

std::string ReadReport(const std::string& path)
{
    const ProgramResult parsed = RunProgram("/usr/bin/python3", {"-c", Reader, path});
    EXPECT_EQ(parsed.status, 0) << parsed.err;
    return parsed.out;
}

TEST(CliReport, SaysWhatTheRunDidInJson)
{
    TempDir dir;
    std::string input = "52.5+-1.5\r\n-1\r\n";
    for (int i = 0; i < 12; ++i) input += "1.2.3+-2\r\n";  // ten of them shown, all counted
    input += "49+-2 \"quoted\\\"+1\r\n-1\r\n";
    const std::string in = dir.Write("IN \"1\".BDY", input);
    const std::string out = dir.Path("OUT.BDY");
    const std::string report = dir.Path("R.json");

    const ProgramResult result =
        RunConvert({"-q", "--strict", "-g", "3", "-m", "-3", "--east", "$10", "--report", report, in, out});
    EXPECT_EQ(result.status, 3);
    std::string cases;
    for (int line = 3; line <= 12; ++line) cases += " " + std::to_string(line) + ":1.2.3+-2";
    EXPECT_EQ(ReadReport(report),
              "input=" + std::string("\"") + dir.Path("IN \\\"1\\\".BDY") + "\"\n"
              "output=\"" + out + "\"\n"
              "direction=\"to-grid\"\nmeridian=-3\neast_shift=16\nnorth_shift=0\ndatum=\"local\"\noperation=null\n"
              "points_written=15\nsegments_written=2\ncompleted=true\ncancelled=false\nerror=null\nexit_status=3\n"
              "grid=3 utm-international\n"
              "unreadable-angle=12" + cases + "\n"
              "digitless-angle=1 15:\"quoted\\\"+1\n");

    const ProgramResult clean = RunConvert({"-q", "--yes", "--report", report, DataFile("WORKED.BDY"), out});
    EXPECT_EQ(clean.status, 0);
    const std::string cleanReport = ReadReport(report);
    EXPECT_NE(cleanReport.find("completed=true\n"), std::string::npos) << cleanReport;
    EXPECT_NE(cleanReport.find("exit_status=0\ngrid=1 britain\n"), std::string::npos) << cleanReport;

    const ProgramResult failed = RunConvert({"-q", "--yes", "--report", report, DataFile("WORKED.BDY"), "/dev/full"});
    EXPECT_EQ(failed.status, 1);
    const std::string failedReport = ReadReport(report);
    EXPECT_NE(failedReport.find("completed=false\n"), std::string::npos) << failedReport;
    EXPECT_NE(failedReport.find("error=\"/dev/full: I/O error 128"), std::string::npos) << failedReport;
    EXPECT_NE(failedReport.find("exit_status=1\n"), std::string::npos) << failedReport;
}

}  // namespace
