// The report is written under the rule every file a run writes follows:
// never over INPUT, OUTPUT or another output, an existing one replaced
// only after Yes or with --yes, and a stop while it waits obeyed. A
// folder run's output never lands on another of its inputs.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "CliTestSupport.h"
#include "support/TempDir.h"

namespace {

const std::string Sample = std::string(GRIVA_EXAMPLES) + "/SAMPLE.BDY";
const std::string Old = "what the user had\n";

}  // namespace

// Refused before anything is read or written: status 2, every file as it was.
TEST(CliWrittenFiles, AReportOverAnotherFileOfTheRunIsRefused)
{
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--report", "{dir}/keep.BDY", "{dir}/keep.BDY", "{dir}/out.BDY"},
         "--report: {dir}/keep.BDY is the same file as INPUT"},
        {{"--report", "{dir}/out.BDY", "{dir}/keep.BDY", "{dir}/out.BDY"},
         "--report: {dir}/out.BDY is the same file as OUTPUT"},
        {{"--report", "{dir}/sub/../out.BDY", "{dir}/keep.BDY", "{dir}/out.BDY"},
         "--report: {dir}/sub/../out.BDY is the same file as OUTPUT"},
        {{"--report", "{dir}/hard.BDY", "{dir}/keep.BDY", "{dir}/out.BDY"},
         "--report: {dir}/hard.BDY is the same file as INPUT"},
        {{"--output-dir", "{dir}/sub", "--report", "{dir}/keep.BDY", "{dir}/keep.BDY"},
         "--report: {dir}/keep.BDY is the same file as INPUT"},
        {{"--output-dir", "{dir}/sub", "--report", "{dir}/sub/keep.BDY", "{dir}/keep.BDY"},
         "--report: {dir}/sub/keep.BDY is the same file as OUTPUT"},
        {{"--output-dir", "{dir}/sub", "{dir}/keep.BDY", "{dir}/sub/keep.BDY"},
         "--output-dir: {dir}/sub/keep.BDY, the output of {dir}/keep.BDY, is the same file as INPUT "
         "{dir}/sub/keep.BDY"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string input = ReadBytes(Sample);
        WriteBytes(dir.Path("keep.BDY"), input);
        std::filesystem::create_hard_link(dir.Path("keep.BDY"), dir.Path("hard.BDY"));
        std::filesystem::create_directory(dir.Path("sub"));
        const auto args = Expand(c.args, {{"dir", dir.path()}});
        SCOPED_TRACE(args[1]);
        const ProgramResult result = RunConvert(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "griva-convert: error: " + Expand({c.message}, {{"dir", dir.path()}})[0] +
                                  "\nRun with --help for more information.\n");
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(ReadBytes(dir.Path("keep.BDY")), input);
        EXPECT_FALSE(std::filesystem::exists(dir.Path("out.BDY")));
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path("sub")));
    }
}

// Without a terminal to ask, an existing report is kept and nothing is
// converted, as an existing OUTPUT is; --yes replaces it.
TEST(CliWrittenFiles, AnExistingReportIsReplacedOnlyWithYes)
{
    for (const bool manyFiles : {false, true}) {
        TempDir dir;
        const std::string report = dir.Write("r.json", Old);
        const std::vector<std::string> files =
            manyFiles ? std::vector<std::string>{"--output-dir", dir.path(), Sample}
                      : std::vector<std::string>{Sample, dir.Path("OUT.BDY")};
        std::vector<std::string> args{"-q", "--report", report};
        args.insert(args.end(), files.begin(), files.end());

        const ProgramResult refused = RunConvert(args);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, "griva-convert: error: Replace existing file " + report +
                                   "? No: not asked without a terminal; --yes replaces it\n");
        EXPECT_EQ(ReadBytes(report), Old);
        EXPECT_FALSE(std::filesystem::exists(dir.Path(manyFiles ? "SAMPLE.BDY" : "OUT.BDY")));

        args.insert(args.begin(), "--yes");
        const ProgramResult replaced = RunConvert(args);
        EXPECT_EQ(replaced.status, 0) << replaced.err;
        EXPECT_EQ(ReadBytes(report).front(), '{');
    }
}

// SIGTERM while the report waits for a reader of its FIFO: the stop's
// status and words, not an I/O error; the conversion itself is whole.
TEST(CliWrittenFiles, AStopWhileTheReportWaitsIsObeyed)
{
    TempDir dir;
    const std::string fifo = dir.Path("r.json");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string out = dir.Path("OUT.BDY");
    ChildProcess child(GRIVA_CONVERT, {"-q", "--report", fifo, Sample, out});
    // The output is in place before the report is opened.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    child.Signal(SIGTERM);
    const ProgramResult result = child.Wait(10);
    EXPECT_EQ(result.status, 143);
    EXPECT_EQ(result.err, "griva-convert: error: --report: stopped by SIGTERM; the report was not written\n");
    EXPECT_NE(ReadBytes(out).find("-1"), std::string::npos);
}

// A name holding control bytes is shown with escapes, on one line.
TEST(CliWrittenFiles, NamesInMessagesNeverCarryControlBytes)
{
    TempDir dir;
    const std::string missing = dir.Path("a\nb\x1b[2J.BDY");
    const ProgramResult one = RunConvert({missing, dir.Path("OUT.BDY")});
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.err.find('\x1b'), std::string::npos) << one.err;
    EXPECT_NE(one.err.find("a\\nb\\x1b[2J.BDY"), std::string::npos) << one.err;

    const std::string input = dir.Write("c\x1b]0;title\x07.BDY", ReadBytes(Sample));
    std::filesystem::create_directory(dir.Path("sub"));
    const ProgramResult many = RunConvert({"--output-dir", dir.Path("sub"), input, missing});
    EXPECT_EQ(many.err.find('\x1b'), std::string::npos) << many.err;
    EXPECT_EQ(many.err.find('\x07'), std::string::npos) << many.err;
    for (const std::string& err : {one.err, many.err}) {
        std::size_t lines = 0;
        for (const char c : err) lines += c == '\n';
        for (std::size_t at = 0; (at = err.find('\n', at)) != std::string::npos; ++at)
            EXPECT_TRUE(at + 1 == err.size() || err.compare(at + 1, 14, "griva-convert:") == 0) << err;
        EXPECT_GT(lines, 0u);
    }
}

// What a user or another tool keeps beside an output, named like a
// temporary file of ours but without our mark, outlives every run.
TEST(CliWrittenFiles, FilesBesideAnOutputThatAreNotOursStay)
{
    TempDir dir;
    const std::vector<std::string> theirs{".OUT.BDY.backup", ".OUT.BDY.Ab3dEf", ".r.json.before"};
    for (const std::string& name : theirs) {
        dir.Write(name, Old);
        std::filesystem::last_write_time(dir.Path(name),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    const ProgramResult result = RunConvert({"-q", "--report", dir.Path("r.json"), Sample, dir.Path("OUT.BDY")});
    EXPECT_EQ(result.status, 0) << result.err;
    for (const std::string& name : theirs) EXPECT_EQ(ReadBytes(dir.Path(name)), Old) << name;
}
