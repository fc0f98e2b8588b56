// Every refusal of griva-convert in its own words, with one exit status
// for one kind of error across the modes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "support/TempDir.h"

namespace {

// Hint that ends every usage error, those with status 2; the status-1 errors below, a missing
// input or an output path that is not a folder, end without it.
const std::string Help = "\nRun with --help for more information.\n";
// Prefix of every error line, before the option or file it names.
const std::string Error = "griva-convert: error: ";

// Each case runs the program once and checks its exit status and its whole standard error, byte
// for byte: 2 for a bad command line, 1 for a file that cannot be used, 0 for the one case that
// converts.
TEST(CliMessages, NameTheOptionTheValueAndWhatItTakes)
{
    // Message tails begin with the quote that closes the value, so each expected line reads
    // option, quoted value, then this text.
    const std::string shift = "' is not a whole number of metres (decimal, or hexadecimal as $1F or 0x1F)";
    const std::string meridian = "' is not a whole number of degrees in -180..180, as the UTM grids need";
    const std::string grids = "' is no grid system: give 1..8 or britain, ireland, utm-international, utm-wgs84, "
                              "sweden, italy-1, italy-2, finland (--list-grids shows them)";
    // One row per run; err may hold {out} too, since the not-a-folder message names the output
    // path.
    const struct {
        std::vector<std::string> args;  // {in} and {out} are filled in
        int status;
        std::string err;
    } cases[] = {
        {{"--east", "abc", "{in}", "{out}"}, 2, Error + "--east: 'abc" + shift + Help},
        {{"--north", "1.5", "{in}", "{out}"}, 2, Error + "--north: '1.5" + shift + Help},
        {{"-g", "3", "-m", "x", "{in}", "{out}"}, 2, Error + "--meridian: 'x" + meridian + Help},
        {{"-g", "3", "-m", "x", "--point", "0", "3"}, 2, Error + "--meridian: 'x" + meridian + Help},
        {{"-g", "3", "-m", "x", "--points"}, 2, Error + "--meridian: 'x" + meridian + Help},
        {{"-g", "3", "-m", "x", "--output-dir", "/tmp", "{in}"}, 2, Error + "--meridian: 'x" + meridian + Help},
        {{"--grid", "mars", "{in}", "{out}"}, 2, Error + "--grid: 'mars" + grids + Help},
        {{"--grid", "mars", "--inverse", "1", "2"}, 2, Error + "--grid: 'mars" + grids + Help},
        // A value's control bytes are shown as escapes, not sent to the terminal.
        {{"--grid", "m\x1b[2Jrs\n", "{in}", "{out}"}, 2, Error + "--grid: 'm\\x1b[2Jrs\\n" + grids + Help},
        {{"--datum", "osgb36", "{in}", "{out}"}, 2, Error + "--datum: 'osgb36' is not a datum: give local, wgs84 or etrs89" + Help},
        {{"--inverse", "5OO000", "0"}, 2, Error + "--inverse: easting: '5OO000' is not a whole number of metres" + Help},
        {{"--gr", "britain", "{in}", "{out}"}, 2, Error + "unknown option '--gr'" + Help},
        {{"--east"}, 2, Error + "--east needs a value" + Help},
        {{"--point", "51N"}, 2, Error + "--point needs LATITUDE and LONGITUDE" + Help},
        {{"{in}", "{out}", "x"}, 2,
         Error + "unexpected argument 'x': one INPUT and one OUTPUT, or --output-dir DIR INPUT..." + Help},
        {{"{in}"}, 2,
         Error + "give INPUT and OUTPUT, or one of --output-dir, --points, --point, --inverse, --list-grids" + Help},
        {{"--point", "1", "2", "--inverse", "3", "4"}, 2, Error + "--point cannot go with --inverse" + Help},
        {{"--points", "--east", "5"}, 2, Error + "--points cannot go with --east" + Help},
        {{"--output-dir", "/tmp", "--plot", "x.svg", "{in}"}, 2, Error + "--output-dir cannot go with --plot" + Help},
        {{"--wide"}, 2, Error + "--wide goes with --list-grids only" + Help},
        {{"NONE.BDY", "{out}"}, 1, Error + "NONE.BDY: no such file\n"},
        {{"--output-dir", "{out}", "{in}"}, 1, Error + "--output-dir: {out} is not a folder\n"},
        // A repeated option takes its last value.
        {{"-q", "--grid", "mars", "--grid", "britain", "--east", "x", "--east", "0", "{in}", "{out}"}, 0, ""},
    };
    // A fresh folder per case, so no file left by one case is seen by another.
    for (const auto& c : cases) {
        TempDir dir;
        const std::vector<std::pair<std::string, std::string>> values = {{"in", DataFile("WORKED.BDY")},
                                                                          {"out", dir.Path("OUT.BDY")}};
        const auto args = Expand(c.args, values);
        const ProgramResult result = RunConvert(args);
        // Labels a failed expectation with the first two arguments, such as "--grid mars"; a lone
        // argument gives itself and a space.
        const std::string shown = args.empty() ? "" : args[0] + " " + (args.size() > 1 ? args[1] : "");
        EXPECT_EQ(result.status, c.status) << shown;
        EXPECT_EQ(result.err, Expand({c.err}, values)[0]) << shown;
        // Only refusals are held to an empty standard output.
        if (c.status != 0) {
            EXPECT_EQ(result.out, "") << shown;
        }
    }
}

// The progress bar's escape codes go only to a terminal that takes them.
TEST(CliTerminal, NoEscapeCodesForADumbTerminal)
{
    TempDir dir;
    std::string input;
    // A long input, 200000 lines of 11 bytes or about 2.2 MB, so the run has progress to report.
    for (int i = 0; i < 200000; ++i) input += "52.5+-1.5\r\n";
    const std::string in = dir.Write("IN.BDY", input);
    const auto stderrOnTerminal = [&](const char* term) {
        int master = -1;
        // forkpty gives the child a new terminal as its standard streams and returns the other end
        // in master; standard input and output are then sent to /dev/null, so what master reads is
        // standard error alone.
        const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
        if (pid == 0) {
            const int devNull = ::open("/dev/null", O_RDWR);
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
            // A null term unsets TERM and an empty one sets it to the empty string, giving the
            // three cases checked below.
            if (term) ::setenv("TERM", term, 1);
            else ::unsetenv("TERM");
            const std::string out = dir.Path("OUT.BDY");
            ::execl(GRIVA_CONVERT, GRIVA_CONVERT, "--yes", in.c_str(), out.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::string seen;
        char buffer[4096];
        // Reads until read returns 0 or fails, which on Linux a terminal's master side does once
        // the child has exited and its end is closed.
        for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) > 0;) seen.append(buffer, static_cast<std::size_t>(got));
        ::close(master);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The run must succeed in every terminal; what it wrote is shown if not.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << seen;
        return seen;
    };
    // A real terminal must get escape codes, or the checks below would also pass for a program
    // that never draws the bar.
    EXPECT_NE(stderrOnTerminal("xterm").find('\x1b'), std::string::npos) << "no bar on a real terminal";
    // dumb, empty and unset TERM each get no escape byte, yet the closing line still appears.
    for (const char* term : {"dumb", "", static_cast<const char*>(nullptr)}) {
        const std::string seen = stderrOnTerminal(term);
        EXPECT_EQ(seen.find('\x1b'), std::string::npos) << (term ? term : "(unset)") << ": " << seen;
        EXPECT_NE(seen.find("Conversion Finished"), std::string::npos);
    }
}

}  // namespace
