// --report FILE.json, read back by a JSON parser (Python's json module):
// every documented field, for a run with warnings, a clean run and runs
// that failed; names in UTF-8 and in no encoding at all.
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
whole = json.load(open(sys.argv[1]))
assert whole["schema_version"] == 2 and len(whole["files"]) == 1, whole
r = whole["files"][0]
assert r["exit_status"] == whole["exit_status"]
for key in ["input", "output", "direction", "meridian", "east_shift", "north_shift", "datum", "operation",
            "points_written", "segments_written", "completed", "cancelled", "error", "exit_status"]:
    print(f"{key}={json.dumps(r[key])}")
print(f"grid={r['grid']['code']} {r['grid']['name']}")
for k in r["reports"]:
    print(f"{k['kind']}={k['count']} " + " ".join(f"{c['line']}:{c['token']}" for c in k["cases"]))
for w in r["warnings"]:
    print(f"warning={w}")
for o in r["operations"]:
    print(f"operation={o['code']} {o['accuracy_m']} {o['ballpark']}")
)";

// The warning lines of a run's standard error, as the report lists them.
std::string Warnings(const std::string& err)
{
    std::string lines;
    const std::string label = "griva-convert: warning: ";
    for (std::size_t at = err.find(label); at != std::string::npos; at = err.find(label, at)) {
        at += label.size();
        lines += "warning=" + err.substr(at, err.find('\n', at) + 1 - at);
    }
    return lines;
}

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
              "digitless-angle=1 15:\"quoted\\\"+1\n" + Warnings(result.err));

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

// Whatever the status, a script learns why from "error"; every warning
// that made --strict fail is listed, also one that is no case of a kind.
TEST(CliReport, ErrorAndWarningsWheneverTheStatusSaysSo)
{
    TempDir dir;
    const std::string report = dir.Path("R.json");
    const std::string out = dir.Path("OUT.BDY");
    const ProgramResult missing = RunConvert({"-q", "--report", report, dir.Path("NONE.BDY"), out});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(ReadReport(report).find("error=\"" + dir.Path("NONE.BDY") + ": no such file\"\n"), std::string::npos);

    // Text and no point: the only warning is that nothing was read.
    const std::string nothing = dir.Write("TEXT.BDY", "hello\r\n");
    const ProgramResult strict = RunConvert({"-q", "--strict", "--yes", "--report", report, nothing, out});
    EXPECT_EQ(strict.status, 3);
    const std::string strictReport = ReadReport(report);
    EXPECT_NE(strictReport.find("error=null\n"), std::string::npos) << strictReport;
    EXPECT_NE(Warnings(strict.err), "");
    EXPECT_NE(strictReport.find(Warnings(strict.err)), std::string::npos) << strictReport << strict.err;
}

// UTF-8 stays as it is; a byte of no encoding reads back, through
// Python's surrogateescape, as the very byte.
TEST(CliReport, NamesReadBackAsTheirBytes)
{
    TempDir dir;
    const std::string sample = ReadBytes(DataFile("WORKED.BDY"));
    const std::string report = dir.Path("R.json");
    for (const std::string name : {"Z\xC3\xBCrich \xE2\x82\xAC.BDY", "Z\xFCrich.BDY", "cut\xE2\x82.BDY"}) {
        const std::string in = dir.Write(name, sample);
        const ProgramResult result = RunConvert({"-q", "--yes", "--report", report, in, dir.Path("OUT.BDY")});
        EXPECT_EQ(result.status, 0) << result.err;
        const ProgramResult read = RunProgram(
            "/usr/bin/python3",
            {"-c", "import json, os, sys; sys.stdout.buffer.write(os.fsencode(json.load(open(sys.argv[1], "
                   "encoding='utf-8'))['files'][0]['input']))",
             report});
        EXPECT_EQ(read.out, in) << read.err;
        const std::string raw = ReadBytes(report);
        EXPECT_EQ(raw.find("\\u00c3"), std::string::npos) << raw;  // UTF-8 never escaped byte by byte
    }
}

}  // namespace
