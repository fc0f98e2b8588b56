// griva-convert in pipelines and scripts: standard streams, outputs that
// are no regular file, point streams, many files into a folder, --strict.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "CliTestSupport.h"
#include "support/TempDir.h"

namespace {

const std::string Sample = std::string(GRIVA_EXAMPLES) + "/SAMPLE.BDY";
const std::string SampleBritain = std::string(GRIVA_EXAMPLES) + "/SAMPLE-BRITAIN.BDY";

// Runs the program with the bytes on standard input through a pipe (they
// must fit the pipe's buffer) and, when stdoutFd is not -1, standard
// output there.
ProgramResult RunWithInput(const std::vector<std::string>& args, const std::string& input, int stdoutFd = -1)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const ssize_t put = ::write(pipeFds[1], input.data(), input.size());
    ::close(pipeFds[1]);
    EXPECT_EQ(put, static_cast<ssize_t>(input.size()));
    ChildProcess child(GRIVA_CONVERT, args, pipeFds[0], stdoutFd);
    ::close(pipeFds[0]);
    return child.Wait();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(CliStreams, DashReadsStandardInputAndWritesStandardOutput)
{
    const std::string expected = ReadBytes(SampleBritain);
    const ProgramResult both = RunWithInput({"-g", "britain", "-", "-"}, ReadBytes(Sample));
    EXPECT_EQ(both.status, 0);
    EXPECT_EQ(both.out, expected);
    EXPECT_EQ(both.err, FinishedLine);  // status lines stay off standard output

    const ProgramResult fromFile = RunConvert({"-g", "britain", "-q", Sample, "-"});
    EXPECT_EQ(fromFile.status, 0);
    EXPECT_EQ(fromFile.out, expected);

    // Back the other way: a grid file on standard input.
    TempDir dir;
    const ProgramResult reverse = RunWithInput({"-g", "britain", "-r", "-q", "-", dir.Path("BACK.BDY")}, expected);
    EXPECT_EQ(reverse.status, 0) << reverse.err;
    EXPECT_FALSE(ReadBytes(dir.Path("BACK.BDY")).empty());
}

// Not a file to replace: no question, no --yes needed, nothing beside it.
TEST(CliStreams, OutputsThatAreNoRegularFileAreWrittenWithoutTheQuestion)
{
    const std::string expected = ReadBytes(SampleBritain);
    const ProgramResult devStdout = RunConvert({"-g", "britain", "-q", Sample, "/dev/stdout"});
    EXPECT_EQ(devStdout.status, 0) << devStdout.err;
    EXPECT_EQ(devStdout.out, expected);
    EXPECT_EQ(devStdout.err, "");

    const ProgramResult devNull = RunConvert({"-g", "britain", Sample, "/dev/null"});
    EXPECT_EQ(devNull.status, 0);
    EXPECT_EQ(devNull.err, FinishedLine);

    // "-" when the shell sent standard output to an existing regular file:
    // written there, appended after what the shell's ">>" left.
    TempDir dir;
    const std::string target = dir.Write("OUT.BDY", "OLD\r\n");
    const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    const ProgramResult appended = RunWithInput({"-g", "britain", "-q", Sample, "-"}, "", fd);
    ::close(fd);
    EXPECT_EQ(appended.status, 0) << appended.err;
    EXPECT_EQ(ReadBytes(target), "OLD\r\n" + expected);
}

// Line N of the output answers line N of the input, whatever the line.
TEST(CliPointStream, AnswersLineForLineInBothDirections)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::vector<std::string> out;
        std::vector<std::string> errors;  // the start of each error line
        int status;
    } cases[] = {
        {"forward",
         {"-g", "britain", "--points"},
         "52:39:27.2531N 1:43:4.5177E\n\n52.65757,1.71791\r\n91 0\n52.6\t1.7\nonly-one\n  52.65757   1.71791  \n"
         "N 1.7\n",
         {"651409 313177", "", "651409 313177", "* *", "650527 306715", "* *", "651409 313177", "* *"},
         {"line 4: '91 0': latitude beyond 90", "line 6: 'only-one': not two fields",
          "line 8: 'N 1.7': cannot read the latitude or longitude"},
         1},
        {"reverse",
         {"-g", "britain", "--reverse", "--points", "-"},
         "651410 313177\nabc 5\n\n651410.4,313177\n",
         {"52.6575678 1.7179228", "* *", "", "52.6575676 1.7179287"},  // metres kept to their decimals
         {"line 2: 'abc 5': not an easting and a northing"},
         1},
        {"all good", {"-g", "britain", "--points"}, "52.65757 1.71791\n", {"651409 313177"}, {}, 0},
        // what follows the two numbers comes after the answer, as it stood
        {"more columns",
         {"-g", "britain", "--points"},
         "52.65757 1.71791 12.5 mast\n52.65757,1.71791,12.5\t\n52.65757, 1.71791\tid 7\n91 0 far\n",
         {"651409 313177 12.5 mast", "651409 313177,12.5", "651409 313177\tid 7", "* * far"},
         {"line 4: '91 0 far': latitude beyond 90"},
         1},
        {"more columns back",
         {"-g", "britain", "--reverse", "--points"},
         "651410 313177 a\n651410,,313177\n",
         {"52.6575678 1.7179228 a", "* *"},
         {"line 2: '651410,,313177': not two fields"},
         1},
        // a mark an editor put first is passed over; UTF-16 is refused before any answer
        {"UTF-8 mark", {"-g", "britain", "--points"}, "\xEF\xBB\xBF" "52.65757 1.71791\n", {"651409 313177"}, {}, 0},
        {"UTF-16", {"-g", "britain", "--points"}, std::string("\xFF\xFE" "5\0" "2\0 \0" "1\0\n\0", 12), {},
         {"standard input: it is UTF-16 text; save it as plain text (ASCII or UTF-8) and convert that"}, 1},
        {"no lines", {"-g", "britain", "--points"}, "", {}, {}, 0},
    };
    for (const auto& c : cases) {
        const ProgramResult result = RunWithInput(c.args, c.input);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(Lines(result.out), c.out) << c.name;
        const auto errors = Lines(result.err);
        ASSERT_EQ(errors.size(), c.errors.size()) << c.name << ": " << result.err;
        for (std::size_t i = 0; i < errors.size(); ++i)
            EXPECT_TRUE(errors[i].starts_with("griva-convert: error: " + c.errors[i])) << c.name << ": " << errors[i];
    }
}

// A co-process writes a line and waits for its answer before it writes
// the next: each line is answered as it comes, and the stream still ends
// with its input.
TEST(CliPointStream, AnswersEachLineOfAPipeAsSoonAsItIsRead)
{
    int input[2];
    int output[2];
    ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    ChildProcess child(GRIVA_CONVERT, {"-g", "britain", "--points"}, input[0], output[1]);
    ::close(input[0]);
    ::close(output[1]);
    // The next answer line, or what came before the time ran out.
    const auto answer = [fd = output[0]] {
        std::string line;
        char byte = 0;
        pollfd ready{fd, POLLIN, 0};
        while (::poll(&ready, 1, 20000) == 1 && ::read(fd, &byte, 1) == 1 && byte != '\n') line += byte;
        return line;
    };
    for (const auto& [question, expected] : std::vector<std::pair<std::string, std::string>>{
             {"52.65757 1.71791\n", "651409 313177"}, {"x\n", "* *"}, {"52.6\t1.7 id-7\n", "650527 306715 id-7"}}) {
        ASSERT_EQ(::write(input[1], question.data(), question.size()), static_cast<ssize_t>(question.size()));
        EXPECT_EQ(answer(), expected);
    }
    ::close(input[1]);
    EXPECT_EQ(answer(), "");
    ::close(output[0]);
    EXPECT_EQ(child.Wait().status, 1);  // the line "x"
}

TEST(CliPointStream, ReadsAFileAndWarnsAsTheFileModeDoes)
{
    TempDir dir;
    const std::string file = dir.Write("P.TXT", "49 -2\n52.65757 1.71791\n");
    const ProgramResult result = RunConvert({"-g", "britain", "--points", file});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "400000 -100000\n651409 313177\n");
    EXPECT_EQ(result.err,
              "griva-convert: warning: line 1: 49+-2 lies outside the area where the grid is meant to be used\n");
    EXPECT_EQ(RunConvert({"-g", "britain", "--strict", "--points", file}).status, 3);

    const ProgramResult missing = RunConvert({"-g", "britain", "--points", dir.Path("NONE.TXT")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "griva-convert: error: " + dir.Path("NONE.TXT") + ": no such file\n");
}

// Each input to the folder under its own name; a failed one stops nothing.
TEST(CliManyFiles, ConvertEachIntoTheFolderAndExitWithTheWorst)
{
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.Path("in").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(dir.Path("out").c_str(), 0700), 0);
    const std::string a = dir.Write("in/A.BDY", ReadBytes(Sample));
    const std::string b = dir.Write("in/B.BDY", ReadBytes(Sample));
    const std::string old = dir.Write("out/B.BDY", "OLD\r\n");  // refused without --yes
    const std::string c = dir.Write("in/C.BDY", ReadBytes(Sample));
    const std::string outDir = dir.Path("out");

    const ProgramResult result = RunConvert({"-g", "britain", "--output-dir", outDir, a, b, dir.Path("in/NONE.BDY"), c});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(ReadBytes(outDir + "/A.BDY"), ReadBytes(SampleBritain));
    EXPECT_EQ(ReadBytes(outDir + "/B.BDY"), "OLD\r\n");
    EXPECT_EQ(ReadBytes(outDir + "/C.BDY"), ReadBytes(SampleBritain));
    const auto lines = Lines(result.err);
    const auto count = [&](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count(": failed"), 2) << result.err;
    EXPECT_EQ(count(" points, "), 2) << result.err;
    EXPECT_EQ(count("error: " + dir.Path("in/NONE.BDY") + ": no such file"), 1)
        << result.err;

    const ProgramResult replaced = RunConvert({"-g", "britain", "-q", "--yes", "--output-dir", outDir + "/", b});
    EXPECT_EQ(replaced.status, 0);
    EXPECT_EQ(replaced.err, "");
    EXPECT_EQ(ReadBytes(outDir + "/B.BDY"), ReadBytes(SampleBritain));
}

// Two inputs of one name land on one output: the second is refused, even
// with --yes, naming both, and the first's result stays; the rest convert.
TEST(CliManyFiles, NeverReplaceAnOutputThisRunWrote)
{
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.Path("a").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(dir.Path("b").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(dir.Path("out").c_str(), 0700), 0);
    const std::string first = dir.Write("a/X.BDY", ReadBytes(Sample));
    const std::string second = dir.Write("b/X.BDY", "52+1 -1\r\n");
    const std::string other = dir.Write("b/Y.BDY", ReadBytes(Sample));
    const std::string outDir = dir.Path("out");

    const ProgramResult result = RunConvert({"-g", "britain", "-y", "--output-dir", outDir, first, second, other});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(ReadBytes(outDir + "/X.BDY"), ReadBytes(SampleBritain));
    EXPECT_EQ(ReadBytes(outDir + "/Y.BDY"), ReadBytes(SampleBritain));
    EXPECT_NE(result.err.find("error: " + second + ": not converted: it would replace " + outDir +
                              "/X.BDY, which this run wrote from " + first + "\n"),
              std::string::npos)
        << result.err;
}

// Warnings fail the run under --strict, and the output is still whole.
TEST(CliStrict, WarningsExitWithThreeAndTheOutputIsWritten)
{
    TempDir dir;
    const std::string in = DataFile("REJECTED.BDY");
    for (const auto& [options, status] : std::vector<std::pair<std::vector<std::string>, int>>{
             {{"-q"}, 0}, {{"-q", "--strict"}, 3}}) {
        std::vector<std::string> args = options;
        args.insert(args.end(), {"--yes", in, dir.Path("OUT.BDY")});
        const ProgramResult result = RunConvert(args);
        EXPECT_EQ(result.status, status);
        EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), ReadBytes(DataFile("REJECTED-BRITAIN.BDY")));
    }
    EXPECT_EQ(RunConvert({"--strict", "-q", "--yes", DataFile("WORKED.BDY"), dir.Path("OUT.BDY")}).status, 0);
    EXPECT_EQ(RunConvert({"--strict", "-g", "britain", "--point", "49", "-2"}).status, 3);
}

}  // namespace
