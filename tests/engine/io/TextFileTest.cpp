// Text files as the run uses them: byte input that stops at character 26
// and passes over a UTF-8 byte-order mark, buffered CR LF output, and
// InOutError for every failing operation.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>
#include <unistd.h>

#include "engine/io/InOutError.h"
#include "engine/io/TextFile.h"
#include "support/TempDir.h"

namespace {

// The code of the InOutError the action raises, or 0 when it raises none.
int RaisedCode(const std::function<void()>& action)
{
    try {
        action();
    } catch (const InOutError& error) {
        return error.code();
    }
    return 0;
}

TEST(TextInput, StopsForGoodAtCharacter26)
{
    TempDir dir;
    TextInput input;
    input.Open(dir.Write("IN.BDY", "ab\x1a" "cd"));
    EXPECT_EQ(input.FileSize(), 5u);
    EXPECT_EQ(input.Get(), 'a');
    EXPECT_EQ(input.Peek(), 'b');
    EXPECT_EQ(input.Get(), 'b');
    EXPECT_EQ(input.Get(), TextInput::EndOfInput);
    EXPECT_EQ(input.Peek(), TextInput::EndOfInput);
    EXPECT_FALSE(input.SkipBlanks());
    EXPECT_EQ(input.BytesConsumed(), 2u);
}

// The bytes around the text: a byte-order mark before it, and whatever
// follows a character 26, counted but never read. The marks past the
// first block and the tail across a block edge are where a reader that
// looked at one buffer only would go wrong.
TEST(TextInput, ByteOrderMarkAndWhatFollowsCharacter26)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string block(64 * 1024, 'a');
    const struct {
        const char* name;
        std::string bytes;
        std::string read;
        std::uint64_t afterMark;
        std::uint64_t markLine;
    } cases[] = {
        {"mark at the end", "ab\x1a", "ab", 0, 0},
        {"blanks, line ends and more marks after it", "ab\x1a \t\r\n\x1a\x1a\r\n", "ab", 0, 0},
        {"text after it", "ab\r\n\x1a\r\ncd", "ab\r\n", 4, 2},
        {"any other control byte is text", "ab\x1a\x0c", "ab", 1, 1},
        {"mark first", "\x1a" "x", "", 1, 1},
        {"text after it in a later block", "a\x1a" + std::string(100000, ' ') + "z", "a", 100001, 1},
        {"mark in a later block", block + "\n\x1a" + "xyz", block + "\n", 3, 2},
        {"mark at a block's last byte", std::string(64 * 1024 - 1, 'a') + "\x1a" "b", std::string(64 * 1024 - 1, 'a'),
         1, 1},
        {"UTF-8 mark passed over", bom + "51+0", "51+0", 0, 0},
        {"UTF-8 mark alone", bom, "", 0, 0},
        {"UTF-8 mark then character 26", bom + "\x1a" "x", "", 1, 1},
        {"UTF-8 mark past the start is text", "a" + bom, "a" + bom, 0, 0},
        {"a mark's first byte alone is text", "\xEF", "\xEF", 0, 0},
        {"two bytes of a mark are text", "\xEF\xBB", "\xEF\xBB", 0, 0},
        {"a UTF-16 mark's first byte is text", "\xFF" "51", "\xFF" "51", 0, 0},
    };
    for (const auto& c : cases) {
        TempDir dir;
        TextInput input;
        input.Open(dir.Write("IN.BDY", c.bytes));
        std::string read;
        for (int ch = input.Get(); ch != TextInput::EndOfInput; ch = input.Get()) read += static_cast<char>(ch);
        EXPECT_EQ(read, c.read) << c.name;
        EXPECT_EQ(input.BytesAfterEndMark(), c.afterMark) << c.name;
        EXPECT_EQ(input.EndMarkLine(), c.markLine) << c.name;
        input.Close();
    }
}

// A UTF-16 file is refused at its first read, whichever its byte order,
// with a reason that says what to do.
TEST(TextInput, RefusesUtf16)
{
    TempDir dir;
    for (const std::string& bytes : {std::string("\xFF\xFE" "5\0" "1\0", 6), std::string("\xFE\xFF\0" "5\0" "1", 6)}) {
        TextInput input;
        input.Open(dir.Write("IN.BDY", bytes));
        try {
            input.Peek();
            ADD_FAILURE() << "UTF-16 was read";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.code(), AccessDeniedCode);
            EXPECT_EQ(error.Detail(), dir.Path("IN.BDY") + ": File access denied (it is UTF-16 text; save it as plain "
                                                           "text (ASCII or UTF-8) and convert that)");
        }
    }
}

// A pipe may hand the mark over a byte at a time; it is still a mark.
TEST(TextInput, ByteOrderMarkFromASlowPipe)
{
    for (const std::string first : {"\xEF", "\xFF"}) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        std::thread writer([&] {
            const std::string rest = first == "\xEF" ? "\xBB\xBF" "51+0" : "\xFE" "5";
            for (const std::string& piece : {first, rest.substr(0, 1), rest.substr(1)}) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                EXPECT_EQ(::write(ends[1], piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
            }
            ::close(ends[1]);
        });
        TextInput input;
        input.Open("/dev/fd/" + std::to_string(ends[0]));
        std::string read;
        int refused = 0;
        try {
            for (int ch = input.Get(); ch != TextInput::EndOfInput; ch = input.Get()) read += static_cast<char>(ch);
        } catch (const InOutError& error) {
            refused = error.code();
        }
        writer.join();
        ::close(ends[0]);
        if (first == "\xEF") {
            EXPECT_EQ(read, "51+0");
        } else {
            EXPECT_EQ(refused, AccessDeniedCode);
        }
    }
}

TEST(TextInput, ReadsEveryByteAcrossBlocks)
{
    TempDir dir;
    std::string bytes;
    for (int i = 0; bytes.size() < 200000; ++i) bytes += static_cast<char>(33 + i % 90);
    TextInput input;
    input.Open(dir.Write("IN.BDY", bytes));
    std::string read;
    for (int c = input.Get(); c != TextInput::EndOfInput; c = input.Get()) read += static_cast<char>(c);
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(input.BytesConsumed(), bytes.size());
}

// The line of the next character, asked often or seldom, within a block
// and across block edges, matches a plain count of the line ends before it.
TEST(TextInput, CountsLinesFromWhereItLastCounted)
{
    const auto lines = [](const char* end, int count, std::size_t width) {
        std::string text;
        for (int i = 0; i < count; ++i) text += std::string(width, 'x') + end;
        return text;
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"CR LF", lines("\r\n", 40000, 3)},
        {"LF", lines("\n", 40000, 2)},
        {"CR", lines("\r", 40000, 2)},
    };
    for (const auto& c : cases) {
        TempDir dir;
        TextInput input;
        input.Open(dir.Write("IN.BDY", c.bytes));
        const std::size_t block = 64 * 1024;
        for (std::size_t at = 1; input.Get() != TextInput::EndOfInput; ++at) {
            const bool nearEdge = at % block < 3 || at % block > block - 3;
            if (at % 997 != 0 && !nearEdge && at != c.bytes.size()) continue;
            const std::string_view before(c.bytes.data(), at);
            const auto expected = 1 + static_cast<std::uint64_t>(
                                          std::max(std::count(before.begin(), before.end(), '\n'),
                                                   std::count(before.begin(), before.end(), '\r')));
            ASSERT_EQ(input.LineNumber(), expected) << c.name << " at " << at;
            ASSERT_EQ(input.LineNumber(), expected) << c.name << " asked again at " << at;
        }
    }
}

TEST(TextOutput, WritesLinesWithCrLfThroughItsBuffer)
{
    TempDir dir;
    const std::string path = dir.Write("OUT.BDY", "an older and longer file that must go entirely");
    const std::string big(100000, 'x');
    std::string expected;
    TextOutput output;
    output.Create(path);
    for (int i = 0; i < 20000; ++i) {
        output.WriteLine("530.123,181.456");
        expected += "530.123,181.456\r\n";
    }
    output.WriteLine(big);  // larger than the buffer
    expected += big + "\r\n";
    output.WriteLine(" -1");
    expected += " -1\r\n";
    output.Close();
    EXPECT_FALSE(output.IsOpen());
    EXPECT_EQ(ReadBytes(path), expected);
}

// A killed run's hidden file beside OUT.BDY goes when OUT.BDY is next
// replaced, if it is over a minute old; a younger one may be another
// run's at work, and names of other patterns or outputs are not ours.
TEST(TextOutput, ReplacingRemovesOnlyTemporariesOfRunsThatAreGone)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string path = dir.Write("OUT.BDY", "old");
    const auto aged = [&](const std::string& name) {
        const std::string file = dir.Write(name, "not ours");
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(2));
        return file;
    };
    // A user's or another tool's files, named as ours once were.
    const std::vector<std::string> theirs{aged(".OUT.BDY.a1B2c3"), aged(".OUT.BDY.backup"),
                                          aged(".OTHER.BDY.a1B2c3"), aged(".OUT.BDY.a1B2c3.keep")};
    // A run that dies while it writes leaves its temporary file.
    const pid_t killed = ::fork();
    if (killed == 0) {
        TextOutput output;
        output.Create(path);
        output.WriteLine("half");
        output.Flush();
        ::_exit(0);
    }
    ASSERT_EQ(::waitpid(killed, nullptr, 0), killed);
    ASSERT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 6);

    TextOutput output;
    output.Create(path);
    output.WriteLine(" -1");
    output.Close();

    EXPECT_EQ(ReadBytes(path), " -1\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 5);
    for (const std::string& kept : theirs) EXPECT_EQ(ReadBytes(kept), "not ours") << kept;
}

// Lines built in the buffer itself, of every length up to the room asked
// for, among lines written the usual way, across many buffer edges.
TEST(TextOutput, KeepsLinesBuiltInItsBuffer)
{
    TempDir dir;
    const std::string path = dir.Path("OUT.BDY");
    std::string expected;
    TextOutput output;
    output.Create(path);
    for (int i = 0; i < 30000; ++i) {
        const std::string line = std::to_string(i) + std::string(static_cast<std::size_t>(i % 45), 'k') + "\r\n";
        char* const room = output.Reserve(52);
        line.copy(room, line.size());
        room[line.size()] = '!';  // beyond what is committed: never written
        output.Commit(line.size());
        expected += line;
        if (i % 7 == 0) {
            output.WriteLine(" -1");
            expected += " -1\r\n";
        }
    }
    output.Close();
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST(TextFiles, FailuresRaiseTheErrorOfTheirKind)
{
    TempDir dir;
    ::mkdir(dir.Path("folder").c_str(), 0755);
    const struct {
        const char* name;
        std::function<void()> action;
        int code;
    } cases[] = {
        {"open a missing file", [&] { TextInput().Open(dir.Path("missing.BDY")); }, FileNotFoundCode},
        {"open an empty path", [&] { TextInput().Open(""); }, InvalidFilenameCode},
        {"open below a file", [&] { TextInput().Open(dir.Write("f", "") + "/x"); }, InvalidFilenameCode},
        {"read a folder",
         [&] {
             TextInput input;
             input.Open(dir.Path("folder"));
             input.Peek();
         },
         AccessDeniedCode},
        {"create in a missing folder", [&] { TextOutput().Create(dir.Path("missing/OUT.BDY")); }, FileNotFoundCode},
        {"create over a folder", [&] { TextOutput().Create(dir.Path("folder")); }, AccessDeniedCode},
        {"create an empty path", [&] { TextOutput().Create(""); }, InvalidFilenameCode},
        {"write to a full device",
         [&] {
             TextOutput output;
             output.Create("/dev/full");
             output.WriteLine("1.000,2.000");
             output.Close();
         },
         SystemCodeBase + ENOSPC},
    };
    for (const auto& c : cases) EXPECT_EQ(RaisedCode(c.action), c.code) << c.name;
}

TEST(TextOutput, AbandonDropsAFailedWriteSilently)
{
    TextOutput output;
    output.Create("/dev/full");
    output.WriteLine("1.000,2.000");
    output.Abandon();
    EXPECT_FALSE(output.IsOpen());
    EXPECT_EQ(RaisedCode([&] { output.Close(); }), 0);
}

}  // namespace
