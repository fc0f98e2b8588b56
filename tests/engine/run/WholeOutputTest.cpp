// The output reaches its path whole or not at all: written beside it and
// renamed into place, keeping permission bits and symbolic links, and
// removed again by anything that ends the run early.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/io/InOutError.h"
#include "engine/io/TextFile.h"
#include "support/TestRun.h"

namespace {

using namespace points;

// The names directly in the folder, without recursion, as a sorted set, so whole listings can be
// compared and a leftover temporary shows up.
std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and sticky
// bits. EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
// value.
mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(WholeOutput, NothingReachesThePathBeforeCloseAndOnlyAHiddenFileLiesBesideIt)
{
    TempDir dir;
    const std::string out = dir.Write("OUT.BDY", "OLD\r\n");
    TextOutput output;
    output.Create(out);
    EXPECT_EQ(output.placement(), TextOutput::Placement::Replacing);
    output.WriteLine("1.000,2.000");
    // Even after a Flush the path still holds OLD, so the written line went somewhere other than
    // the path itself.
    output.Flush();

    EXPECT_EQ(ReadBytes(out), "OLD\r\n");
    const auto during = Entries(dir.path());
    ASSERT_EQ(during.size(), 2u);
    // The set is sorted, so the temporary is whichever of the two names is not OUT.BDY.
    const std::string temporary = *during.rbegin() == "OUT.BDY" ? *during.begin() : *during.rbegin();
    EXPECT_TRUE(temporary.starts_with(".OUT.BDY.")) << temporary;

    // After Close the path holds the new text and the temporary is gone, with only OUT.BDY left.
    output.Close();
    EXPECT_EQ(ReadBytes(out), "1.000,2.000\r\n");
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"OUT.BDY"});
}

TEST(WholeOutput, AbandonLeavesTheOldFileOrNoFile)
{
    for (const bool existed : {true, false}) {
        TempDir dir;
        const std::string out = dir.Path("OUT.BDY");
        if (existed) WriteBytes(out, "OLD\r\n");
        {
            TextOutput output;
            output.Create(out);
            EXPECT_EQ(output.placement(), existed ? TextOutput::Placement::Replacing : TextOutput::Placement::Creating);
            output.WriteLine(std::string(200000, 'x'));  // past the buffer, so some of it is on disk
            output.Abandon();
        }
        // Abandon removed the partly written data: an old file keeps its bytes, and a new path
        // leaves an empty folder.
        EXPECT_EQ(Entries(dir.path()), existed ? std::set<std::string>{"OUT.BDY"} : std::set<std::string>{})
            << existed;
        if (existed) {
            EXPECT_EQ(ReadBytes(out), "OLD\r\n");
        }
    }
}

TEST(WholeOutput, AReplacedFileKeepsItsPermissionBitsAndANewOneFollowsTheUmask)
{
    TempDir dir;
    for (const mode_t mode : {0600u, 0640u, 0755u, 0444u}) {
        // Each round writes a fresh OUT.BDY and unlinks it afterwards, so every mode, the
        // read-only 0444 included, starts from a new file.
        const std::string out = dir.Write("OUT.BDY", "OLD\r\n");
        ASSERT_EQ(::chmod(out.c_str(), mode), 0);
        TextOutput output;
        output.Create(out);
        output.WriteLine("1.000,2.000");
        output.Close();
        EXPECT_EQ(ModeOf(out), mode) << std::oct << mode;
        ::unlink(out.c_str());
    }

    // With umask 027 a new file comes out as 0640, which is 0666 with 027 cleared. The old mask is
    // restored afterwards, so other tests keep their mask.
    const mode_t umask = ::umask(027);
    TextOutput output;
    output.Create(dir.Path("NEW.BDY"));
    output.Close();
    ::umask(umask);
    EXPECT_EQ(ModeOf(dir.Path("NEW.BDY")), 0640u);
}

TEST(WholeOutput, ASymbolicLinkStaysAndTheFileItLeadsToIsReplaced)
{
    TempDir dir;
    ::mkdir(dir.Path("real").c_str(), 0755);
    const std::string target = dir.Write("real/TARGET.BDY", "OLD\r\n");
    const struct {
        const char* name;
        std::string link;
        std::string leadsTo;  // as written in the link
    } cases[] = {
        {"absolute link", dir.Path("ABS.BDY"), target},
        {"relative link", dir.Path("REL.BDY"), "real/TARGET.BDY"},
        {"link to a link", dir.Path("TWICE.BDY"), "ABS.BDY"},
    };
    // All links are made before any write, because TWICE.BDY leads through ABS.BDY to the target.
    for (const auto& c : cases) ASSERT_EQ(::symlink(c.leadsTo.c_str(), c.link.c_str()), 0) << c.name;

    for (const auto& c : cases) {
        TextOutput output;
        output.Create(c.link);
        output.WriteLine(c.name);
        output.Close();
        // After each write every link is still a link with its text as written, and only the
        // target's contents changed.
        EXPECT_TRUE(std::filesystem::is_symlink(c.link)) << c.name;
        EXPECT_EQ(std::filesystem::read_symlink(c.link), c.leadsTo) << c.name;
        EXPECT_EQ(ReadBytes(target), std::string(c.name) + "\r\n") << c.name;
    }
    // No temporary is left in real/, the folder of the file that was replaced.
    EXPECT_EQ(Entries(dir.Path("real")), std::set<std::string>{"TARGET.BDY"});

}

// A link stat() cannot follow is refused before anything is made: writing
// through it would create a file the user never named.
TEST(WholeOutput, ALinkThatLeadsNowhereIsRefused)
{
    TempDir dir;
    ::mkdir(dir.Path("real").c_str(), 0755);
    const struct {
        const char* name;
        std::string link;
        std::string leadsTo;
        int code;
    } cases[] = {
        {"to a missing file", dir.Path("DANGLING.BDY"), "real/NEW.BDY", FileNotFoundCode},
        {"to a missing folder", dir.Path("NOFOLDER.BDY"), "none/NEW.BDY", FileNotFoundCode},
        {"in a loop", dir.Path("LOOP.BDY"), "LOOP.BDY", InOutCodeFromErrno(ELOOP)},
    };
    // Create must throw before making anything. The link itself stays as it was, and nothing
    // appears in real/, where the first link points.
    for (const auto& c : cases) {
        ASSERT_EQ(::symlink(c.leadsTo.c_str(), c.link.c_str()), 0) << c.name;
        TextOutput output;
        try {
            output.Create(c.link);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.code(), c.code) << c.name;
            EXPECT_NE(error.Detail().find("a symbolic link to " + c.leadsTo + " that cannot be followed"),
                      std::string::npos)
                << error.Detail();
        }
        EXPECT_EQ(std::filesystem::read_symlink(c.link), c.leadsTo) << c.name;
    }
    EXPECT_TRUE(Entries(dir.Path("real")).empty());
    EXPECT_EQ(Entries(dir.path()).size(), 4u);  // the three links and real/
}

TEST(WholeOutput, WhatIsNoRegularFileIsWrittenInPlace)
{
    TextOutput output;
    // /dev/null is no regular file, so it is written directly, with nothing beside it and no
    // rename.
    output.Create("/dev/null");
    EXPECT_EQ(output.placement(), TextOutput::Placement::InPlace);
    output.WriteLine("1.000,2.000");
    output.Close();

    TempDir dir;
    const std::string fifo = dir.Path("FIFO");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A reader first, so opening for writing does not wait.
    const int readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    TextOutput toFifo;
    toFifo.Create(fifo);
    EXPECT_EQ(toFifo.placement(), TextOutput::Placement::InPlace);
    toFifo.WriteLine("1.000,2.000");
    toFifo.Close();
    char got[32] = {};
    // 13 bytes: the 11 characters of the line plus CR and LF.
    EXPECT_EQ(::read(readEnd, got, sizeof got), 13);
    ::close(readEnd);
    // No temporary was made beside the FIFO.
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"FIFO"});

    // A regular file handed over open, as "> FILE" hands /dev/stdout: the
    // file stays the one the descriptor holds.
    const std::string file = dir.Write("HANDED.BDY", "OLD\r\n");
    const int handed = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(handed, 0);
    struct stat before {};
    ::fstat(handed, &before);
    TextOutput toDescriptor;
    toDescriptor.Create("/dev/fd/" + std::to_string(handed));
    EXPECT_EQ(toDescriptor.placement(), TextOutput::Placement::InPlace);
    toDescriptor.WriteLine("1.000,2.000");
    toDescriptor.Close();
    struct stat after {};
    EXPECT_EQ(::stat(file.c_str(), &after), 0);
    // The same inode shows the file was written through the descriptor and not replaced by a
    // rename.
    EXPECT_EQ(after.st_ino, before.st_ino);
    ::close(handed);
    EXPECT_EQ(ReadBytes(file), "1.000,2.000\r\n");
}

// A host may give up on the run from inside ShowProgress (the desktop
// program does, when the user ends it mid-run).
TEST(WholeOutput, ARunUnwoundByItsHostLeavesTheOutputAsItFoundIt)
{
    for (const bool existed : {true, false}) {
        TestRun run(A + " -1 " + B + " -1 " + C);
        if (existed) WriteBytes(run.texts.outPath, "OLD\r\n");
        run.host.onShow = [](std::uint8_t line, std::string_view text) {
            if (line == 3 && text.starts_with("Segment 2..")) throw std::runtime_error("ended");
        };
        ConversionRun conversion(run.host);
        EXPECT_THROW(conversion.Execute(run.texts), std::runtime_error);
        const std::set<std::string> expected =
            existed ? std::set<std::string>{"IN.BDY", "OUT.BDY"} : std::set<std::string>{"IN.BDY"};
        EXPECT_EQ(Entries(run.dir.path()), expected);
        if (existed) {
            EXPECT_EQ(run.Output(), "OLD\r\n");
        }
        // Unwinding also ends the run's in-progress state.
        EXPECT_FALSE(conversion.InProgress());
    }
}

// Files of this process may not grow past the limit while it lives: a
// write beyond it fails with EFBIG, a real write failure on a regular file.
class FileSizeLimit {
public:
    // Saves the current limit and ignores SIGXFSZ, so a write past the new soft limit fails with
    // EFBIG instead of killing the process. The hard limit is kept as it was.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limit and the earlier handler, so later tests write without a cap.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, oldHandler_);
    }
    // Not copyable, so the limit and the handler are restored exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t oldHandler_;
};

TEST(WholeOutput, AFailedRunLeavesTheOldOutputAndSaysWhatBecameOfIt)
{
    std::string big;
    // 2000 repetitions make output well past the 16 KiB cap, so the failure comes in mid-write.
    for (int i = 0; i < 2000; ++i) big += A + " " + B + " -1 ";
    const struct {
        const char* name;
        std::string outName;  // "" for /dev/full
        bool existed;
        std::string error;
        const char* note;  // after the output's path
    } cases[] = {
        {"existing output, write fails", "OUT.BDY", true, "I/O error 127", " was not changed"},
        {"new output, write fails", "OUT.BDY", false, "I/O error 127", " was not created"},
        {"output in a missing folder", "missing/OUT.BDY", false, "File not found", " was not created"},
        {"a device", "", true, "I/O error 128", " holds only what was written before the error"},
    };
    for (const auto& c : cases) {
        TestRun run(big);
        // An empty outName sends the run to /dev/full, a device where every write fails.
        run.texts.outPath = c.outName.empty() ? "/dev/full" : run.dir.Path(c.outName);
        if (c.existed && !c.outName.empty()) WriteBytes(run.texts.outPath, "OLD\r\n");
        const auto before = Entries(run.dir.path());
        try {
            // The limit lives inside the try, so it is lifted as the exception leaves the block,
            // before the checks in the catch run.
            const FileSizeLimit limit(16 * 1024);
            run.Execute();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.what(), c.error) << c.name;
            EXPECT_EQ(error.path(), run.texts.outPath) << c.name;
            // outputNote is the output's path followed by what became of that file, which depends
            // on whether it existed and whether it is a device.
            EXPECT_EQ(error.outputNote(), run.texts.outPath + c.note) << c.name;
        }
        // The folder listing is the same as before the run, so no temporary was left behind in any
        // case.
        EXPECT_EQ(Entries(run.dir.path()), before) << c.name << ": a file was left behind";
        if (c.existed && !c.outName.empty()) {
            EXPECT_EQ(run.Output(), "OLD\r\n") << c.name;
        }
    }
}

}  // namespace
