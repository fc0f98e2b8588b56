// griva-convert with a user at the keyboard: Ctrl-C in the middle of a
// file, and the replace question on a terminal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "CliTestSupport.h"
#include "FifoFeed.h"
#include "support/TempDir.h"

namespace {

// The input comes through a named pipe, so the test decides how much of
// it the program has seen when Ctrl-C comes: four segments and the start
// of a fifth. The rest arrives after the signal and must not be converted.
TEST(CliInterrupt, CtrlCStopsAtTheNextSegmentEndWithEveryCompleteSegmentWritten)
{
    TempDir dir;
    const std::string fifo = dir.Path("IN.BDY");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string before;
    for (int s = 1; s <= 4; ++s) before += Segment(s, 2000) + "-1\r\n";
    before += Segment(5, 700);
    const std::string after = Segment(5, 300) + "-1\r\n" + Segment(6, 2000) + "-1\r\n";

    const std::string out = dir.Path("OUT.BDY");
    ChildProcess child(GRIVA_CONVERT, {"--grid", "britain", fifo, out});
    const int writer = OpenWhenRead(fifo);
    ASSERT_GE(writer, 0) << "the program never opened its input";
    WriteAll(writer, before);
    ASSERT_TRUE(WaitsForInput(child.pid(), writer));
    child.Signal(SIGINT);
    WriteAll(writer, after);
    ::close(writer);
    const ProgramResult result = child.Wait();

    EXPECT_EQ(result.status, 130);
    EXPECT_EQ(result.err,
              "griva-convert: info: Conversion cancelled after segment 5: " + out + " holds its 5 complete segments\n");

    // Segments 1 to 5 in full, nothing of segment 6.
    WriteBytes(dir.Path("WHOLE.BDY"), before + after.substr(0, after.find("-1\r\n") + 4));
    ASSERT_EQ(RunConvert({"-q", "--grid", "britain", dir.Path("WHOLE.BDY"), dir.Path("EXPECTED.BDY")}).status, 0);
    const std::string output = ReadBytes(out);
    EXPECT_EQ(output, ReadBytes(dir.Path("EXPECTED.BDY")));
    EXPECT_TRUE(output.ends_with("\r\n -1\r\n"));
}

TEST(CliReplaceQuestion, OnATerminalOnlyYReplaces)
{
    const struct {
        const char* typed;
        int status;
        bool replaced;
    } cases[] = {
        {"y\n", 0, true},
        {"n\n", 1, false},
        {"\n", 1, false},
        {"maybe\n", 1, false},
        {"\x04", 1, false},  // end of input (Ctrl-D)
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string out = dir.Write("OUT.BDY", "OLD\r\n");
        const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(terminal, 0);
        ASSERT_EQ(::grantpt(terminal), 0);
        ASSERT_EQ(::unlockpt(terminal), 0);
        const int keyboard = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(keyboard, 0);

        ChildProcess child(GRIVA_CONVERT, {"-q", DataFile("WORKED.BDY"), out}, keyboard);
        ::close(keyboard);
        WriteAll(terminal, c.typed);
        const ProgramResult result = child.Wait();
        ::close(terminal);

        EXPECT_EQ(result.status, c.status) << c.typed;
        EXPECT_EQ(result.err.rfind("griva-convert: Replace existing file " + out + "? [y/N] ", 0), 0u)
            << c.typed << result.err;
        EXPECT_EQ(ReadBytes(out), c.replaced ? ReadBytes(DataFile("WORKED-BRITAIN.BDY")) : "OLD\r\n") << c.typed;
    }
}

}  // namespace
