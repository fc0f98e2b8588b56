// Files that belong together are put in place as one: two processes
// writing the same set at once leave one's whole set, never a mix.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/io/OutputFileSet.h"
#include "support/TempDir.h"

namespace {

constexpr const char* Members[] = {"b.shp", "b.shx", "b.dbf", "b.prj"};

// Writes the set again and again, each file saying who wrote it; the
// exit status says whether every commit went through.
pid_t StartWriter(const TempDir& dir, char who, int times)
{
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    int failed = 0;
    for (int i = 0; i < times; ++i) {
        try {
            OutputFileSet files;
            for (const char* member : Members) files.Add(dir.Path(member)).Write(std::string(64, who));
            files.Commit();
        } catch (...) {
            ++failed;
        }
    }
    ::_exit(failed == 0 ? 0 : 1);
}

}  // namespace

TEST(OutputFileSet, TwoRunsCommittingOneShapefileNeverLeaveAMix)
{
    TempDir dir;
    for (int round = 0; round < 10; ++round) {
        const pid_t a = StartWriter(dir, 'a', 20);
        const pid_t b = StartWriter(dir, 'b', 20);
        int statusA = 0, statusB = 0;
        ASSERT_EQ(::waitpid(a, &statusA, 0), a);
        ASSERT_EQ(::waitpid(b, &statusB, 0), b);
        EXPECT_EQ(statusA, 0);
        EXPECT_EQ(statusB, 0);
        const std::string first = ReadBytes(dir.Path(Members[0]));
        for (const char* member : Members) ASSERT_EQ(ReadBytes(dir.Path(member)), first) << "round " << round;
    }
    // No temporary file or set-aside old one stays behind.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, std::size(Members));
}
