// griva-convert under faults: a full disk, signals that stop it, a closed
// pipe, two runs writing one output. Whatever happens, an existing output
// stays byte for byte as it was or is replaced whole, and no stray file is
// left beside it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CliTestSupport.h"
#include "FifoFeed.h"
#include "support/TempDir.h"

namespace {

std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

bool Exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Segments of points, each ended by a marker; some hundred kilobytes of
// output for every 10 segments, more than the output buffer holds.
std::string Segments(int first, int last, int points = 2000)
{
    std::string text;
    for (int s = first; s <= last; ++s) text += Segment(s, points) + "-1\r\n";
    return text;
}

const std::string Old = "OLD OUTPUT\r\n";

// A tmpfs of a few pages, mounted for the test's life; none when the
// container refuses mount.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& folder) : folder_(folder)
    {
        ::mkdir(folder.c_str(), 0755);
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk()
    {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }

private:
    std::string folder_;
    bool mounted_ = false;
};

TEST(CliFullDisk, AFailedWriteLeavesTheExistingOutputAndNoOtherFile)
{
    TempDir dir;
    const std::string in = dir.Write("IN.BDY", Segments(1, 20));
    const SmallDisk disk(dir.Path("disk"));
    if (!disk.mounted()) GTEST_SKIP() << "mount refused here; FileTooLarge covers the same path";
    const std::string out = dir.Write("disk/OUT.BDY", Old);

    const ProgramResult result = RunConvert({"--yes", in, out});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "griva-convert: error: " + out + ": I/O error 128 (No space left on device); " + out +
                              " was not changed\n");
    EXPECT_EQ(ReadBytes(out), Old);
    EXPECT_EQ(Entries(dir.Path("disk")), std::set<std::string>{"OUT.BDY"});
}

// The same failure without a small disk: the shell's file size limit makes
// a write past a few kilobytes fail with EFBIG.
TEST(CliFullDisk, FileTooLarge)
{
    for (const bool existed : {true, false}) {
        TempDir dir;
        const std::string in = dir.Write("IN.BDY", Segments(1, 20));
        const std::string out = dir.Path("OUT.BDY");
        if (existed) WriteBytes(out, Old);
        const ProgramResult result = RunProgram(
            "/bin/sh", {"-c", "trap '' XFSZ; ulimit -f 32; exec \"$0\" --yes \"$1\" \"$2\"", GRIVA_CONVERT, in, out});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "griva-convert: error: " + out + ": I/O error 127 (File too large); " + out +
                                  (existed ? " was not changed\n" : " was not created\n"));
        if (existed) {
            EXPECT_EQ(ReadBytes(out), Old);
        }
        const std::set<std::string> left = existed ? std::set<std::string>{"IN.BDY", "OUT.BDY"}
                                                   : std::set<std::string>{"IN.BDY"};
        EXPECT_EQ(Entries(dir.path()), left);
    }
}

// The run is held waiting for more input in the middle of a segment, with
// much of its output already in the temporary file, when the signal comes.
// It must stop without the rest of the input (the pipe is never closed).
TEST(CliStop, SigtermSighupAndASecondCtrlCStopAtOnceAndLeaveTheOutputAsItWas)
{
    const struct {
        const char* name;
        int signal;
        int times;
        bool existed;
        int status;
        const char* stoppedBy;
    } cases[] = {
        {"SIGTERM over an existing output", SIGTERM, 1, true, 143, "SIGTERM"},
        {"SIGHUP, new output", SIGHUP, 1, false, 129, "SIGHUP"},
        {"a second Ctrl-C", SIGINT, 2, true, 130, "Ctrl-C"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string fifo = dir.Path("IN.BDY");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const std::string out = dir.Path("OUT.BDY");
        if (c.existed) WriteBytes(out, Old);

        ChildProcess child(GRIVA_CONVERT, {"--yes", fifo, out});
        const int writer = OpenWhenRead(fifo);
        ASSERT_GE(writer, 0) << c.name << ": the program never opened its input";
        WriteAll(writer, Segments(1, 8) + Segment(9, 100));
        for (int i = 0; i < c.times; ++i) {
            ASSERT_TRUE(WaitsForInput(child.pid(), writer)) << c.name;
            child.Signal(c.signal);
            // Two signals sent at once could be delivered as one.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const ProgramResult result = child.Wait(10);
        ::close(writer);

        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.err, "griva-convert: error: stopped by " + std::string(c.stoppedBy) + "; " + out +
                                  (c.existed ? " was not changed\n" : " was not created\n"))
            << c.name;
        if (c.existed) {
            EXPECT_EQ(ReadBytes(out), Old) << c.name;
        }
        const std::set<std::string> left =
            c.existed ? std::set<std::string>{"IN.BDY", "OUT.BDY"} : std::set<std::string>{"IN.BDY"};
        EXPECT_EQ(Entries(dir.path()), left) << c.name;
    }
}

// Opening a named pipe waits for its other end; Ctrl-C ends the wait.
TEST(CliStop, CtrlCWhileAFileIsBeingOpenedStopsAtOnce)
{
    for (const bool waitingForInput : {true, false}) {
        TempDir dir;
        const std::string fifo = dir.Path("FIFO");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const std::string in = waitingForInput ? fifo : dir.Write("IN.BDY", Segments(1, 1));
        const std::string out = waitingForInput ? dir.Path("OUT.BDY") : fifo;

        ChildProcess child(GRIVA_CONVERT, {"--yes", in, out});
        ASSERT_TRUE(WaitsForInput(child.pid())) << waitingForInput;
        child.Signal(SIGINT);
        const ProgramResult result = child.Wait(10);

        EXPECT_EQ(result.status, 130) << waitingForInput;
        EXPECT_TRUE(result.err.starts_with("griva-convert: error: stopped by Ctrl-C; ")) << result.err;
        EXPECT_FALSE(Exists(dir.Path("OUT.BDY"))) << waitingForInput;
    }
}

TEST(CliClosedPipe, IsAnErrorWithAMessageNotDeathBySigpipe)
{
    TempDir dir;
    const std::string in = dir.Write("IN.BDY", Segments(1, 2));
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {"file mode writing to standard output",
         {"-q", "--yes", in, "/dev/stdout"},
         "griva-convert: error: /dev/stdout: I/O error 132 (Broken pipe); "
         "/dev/stdout holds only what was written before the error\n"},
        {"grid list", {"--list-grids"}, "griva-convert: error: standard output: I/O error 132 (Broken pipe)\n"},
        {"one point", {"--point", "51N", "1W"}, "griva-convert: error: standard output: I/O error 132 (Broken pipe)\n"},
        {"help", {"--help"}, "griva-convert: error: standard output: I/O error 132 (Broken pipe)\n"},
        {"version", {"--version"}, "griva-convert: error: standard output: I/O error 132 (Broken pipe)\n"},
    };
    for (const auto& c : cases) {
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        ::close(ends[0]);  // nobody will ever read
        ChildProcess child(GRIVA_CONVERT, c.args, -1, ends[1]);
        ::close(ends[1]);
        const ProgramResult result = child.Wait();
        EXPECT_EQ(result.status, 1) << c.name;
        EXPECT_EQ(result.err, c.err) << c.name;
    }
}

// `yes '52 -1' | griva-convert --points | head -1`: once the reader of its
// answers is gone, an endless stream stops at once with the closed pipe's
// one error, instead of reading and converting on unheard; either way and
// through the datum step alike.
TEST(CliClosedPipe, AnEndlessPointStreamStopsWhenItsReaderGoesAway)
{
    const struct {
        std::vector<std::string> args;
        std::string line;
        std::string first;
    } cases[] = {
        {{"-g", "britain", "--points"}, "52 -1\n", "468643 234025"},
        {{"-g", "britain", "--reverse", "--points"}, "468643 234025\n", "51.9999929 -1.0000017"},
        {{"-g", "britain", "--datum", "wgs84", "--points"}, "52 -1\n", "468747 233977"},
    };
    const auto oldPipeHandler = ::signal(SIGPIPE, SIG_IGN);  // the feeder meets the closed pipe too
    for (const auto& c : cases) {
        int input[2];
        int output[2];
        ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
        ChildProcess child(GRIVA_CONVERT, c.args, input[0], output[1]);
        ::close(input[0]);
        ::close(output[1]);
        std::thread feeder([fd = input[1], &c] {
            std::string lines;
            for (int i = 0; i < 1000; ++i) lines += c.line;
            while (::write(fd, lines.data(), lines.size()) > 0) {
            }
            ::close(fd);
        });

        std::string first;
        char byte = 0;
        while (::read(output[0], &byte, 1) == 1 && byte != '\n') first += byte;
        ::close(output[0]);
        const ProgramResult result = child.Wait(20);
        feeder.join();

        EXPECT_EQ(first, c.first) << c.args[2];
        EXPECT_EQ(result.status, 1) << c.args[2];
        // The datum step names its operation only at a stream's end, which
        // a stopped stream never reaches.
        EXPECT_EQ(result.err, "griva-convert: error: standard output: I/O error 132 (Broken pipe)\n") << c.args[2];
    }
    ::signal(SIGPIPE, oldPipeHandler);
}

// Both runs are held mid-file, each with a temporary file of its own open
// beside the one output, then both finish: the output is one run's whole
// result, never a mixture.
TEST(CliTwoWriters, EndWithOneWholeOutput)
{
    TempDir dir;
    const std::string input = Segments(1, 12);
    const std::string out = dir.Path("OUT.BDY");
    const char* const grids[] = {"britain", "ireland"};

    std::set<std::string> whole;
    for (const char* grid : grids) {
        TempDir alone;
        const std::string expected = alone.Path("OUT.BDY");
        ASSERT_EQ(RunConvert({"-q", "--grid", grid, alone.Write("IN.BDY", input), expected}).status, 0);
        whole.insert(ReadBytes(expected));
    }
    ASSERT_EQ(whole.size(), 2u);

    struct Run {
        std::string fifo;
        std::unique_ptr<ChildProcess> child;
        int writer = -1;
    } runs[2];
    for (int i = 0; i < 2; ++i) {
        runs[i].fifo = dir.Path("IN" + std::to_string(i) + ".BDY");
        ASSERT_EQ(::mkfifo(runs[i].fifo.c_str(), 0600), 0);
        runs[i].child = std::make_unique<ChildProcess>(
            GRIVA_CONVERT, std::vector<std::string>{"-q", "--yes", "--grid", grids[i], runs[i].fifo, out});
        runs[i].writer = OpenWhenRead(runs[i].fifo);
        ASSERT_GE(runs[i].writer, 0);
    }
    const std::size_t half = input.size() / 2;
    for (auto& run : runs) WriteAll(run.writer, input.substr(0, half));
    for (auto& run : runs) ASSERT_TRUE(WaitsForInput(run.child->pid(), run.writer));
    for (auto& run : runs) {
        WriteAll(run.writer, input.substr(half));
        ::close(run.writer);
    }
    for (auto& run : runs) EXPECT_EQ(run.child->Wait().status, 0);

    EXPECT_EQ(whole.count(ReadBytes(out)), 1u) << "the output is a mixture";
    EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"IN0.BDY", "IN1.BDY", "OUT.BDY"}));
}

}  // namespace
