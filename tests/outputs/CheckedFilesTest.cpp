// The file system the GeoJSON, KML and GPX writers write through: the
// bytes reach the file in order across its buffer and the seeks GPX makes
// back to its bounds, and a write the system refuses is told through
// GDAL's error channel with the system's reason, where it happens.
#include <gtest/gtest.h>

#include <cpl_error.h>
#include <cpl_string.h>
#include <cpl_vsi.h>

#include <cerrno>
#include <string>

#include "gis/CheckedFiles.h"
#include "support/TempDir.h"

namespace {

struct Failures {
    int count = 0;
    int firstError = 0;  // errno as the first failure was told
    CPLErrorNum firstNumber = CPLE_None;
};

void CPL_STDCALL Count(CPLErr level, CPLErrorNum number, const char*)
{
    auto* failures = static_cast<Failures*>(CPLGetErrorHandlerUserData());
    if (level < CE_Failure) return;
    if (failures->count++ == 0) {
        failures->firstError = errno;
        failures->firstNumber = number;
    }
}

// GDAL's failures while it lives.
class FailureCount {
public:
    FailureCount() { CPLPushErrorHandlerEx(Count, &failures_); }
    ~FailureCount() { CPLPopErrorHandler(); }
    FailureCount(const FailureCount&) = delete;
    FailureCount& operator=(const FailureCount&) = delete;
    const Failures& operator*() const { return failures_; }
    const Failures* operator->() const { return &failures_; }

private:
    Failures failures_;
};

bool Write(VSILFILE* file, const std::string& bytes)
{
    return VSIFWriteL(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

constexpr std::size_t Megabyte = 1 << 20;

}  // namespace

TEST(CheckedFiles, BytesReachTheFileInOrderAcrossTheBufferAndSeeks)
{
    TempDir dir;
    const std::string path = dir.Path("b.gpx");
    const FailureCount failures;
    VSILFILE* file = VSIFOpenL(CheckedName(path).c_str(), "wb");
    ASSERT_TRUE(file);
    // Small writes that fill the buffer several times over and end off
    // its edge, one larger than the buffer, and the header filled in last.
    std::string expected = "<gpx>          </gpx>";
    ASSERT_TRUE(Write(file, expected));
    for (int i = 0; expected.size() < 3 * Megabyte + 17; ++i) {
        const std::string line = "<trkpt n=\"" + std::to_string(i) + "\"/>\n";
        ASSERT_TRUE(Write(file, line));
        expected += line;
    }
    const std::string large(Megabyte + 3, 'x');
    ASSERT_TRUE(Write(file, large));
    expected += large;
    EXPECT_EQ(VSIFTellL(file), expected.size());
    ASSERT_EQ(VSIFSeekL(file, 5, SEEK_SET), 0);
    ASSERT_TRUE(Write(file, "<bounds/>"));
    expected.replace(5, 9, "<bounds/>");
    ASSERT_EQ(VSIFSeekL(file, 0, SEEK_END), 0);
    ASSERT_TRUE(Write(file, "<end/>"));
    expected += "<end/>";
    EXPECT_EQ(VSIFCloseL(file), 0);

    EXPECT_EQ(failures->count, 0);
    EXPECT_EQ(ReadBytes(path), expected);
    // GDAL finds the file through its name too.
    VSIStatBufL status{};
    ASSERT_EQ(VSIStatL(CheckedName(path).c_str(), &status), 0);
    EXPECT_EQ(static_cast<std::size_t>(status.st_size), expected.size());
    char** names = VSIReadDir(CheckedName(dir.path()).c_str());
    EXPECT_GE(CSLFindString(names, "b.gpx"), 0);
    CSLDestroy(names);
}

// /dev/full refuses every write with ENOSPC, as a full disk does.
TEST(CheckedFiles, AFullDiskIsToldWithItsReasonWhereTheWriteFails)
{
    const struct {
        const char* where;
        std::size_t bytes;
        bool flush;
        bool writesTaken;
        int failuresBeforeClose;
    } cases[] = {
        {"a write past the buffer", 3 * Megabyte, false, false, 1},
        {"a flush", 100, true, true, 1},
        {"the close", 100, false, true, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.where);
        const FailureCount failures;
        VSILFILE* file = VSIFOpenL(CheckedName("/dev/full").c_str(), "wb");
        ASSERT_TRUE(file);
        bool written = true;
        for (std::size_t done = 0; done < each.bytes; done += 1000)
            written = Write(file, std::string(1000, 'x')) && written;
        if (each.flush) {
            EXPECT_NE(VSIFFlushL(file), 0);
        }
        EXPECT_EQ(written, each.writesTaken);
        EXPECT_EQ(failures->count, each.failuresBeforeClose);
        // Refused once, the file takes nothing more.
        if (each.failuresBeforeClose > 0) {
            EXPECT_FALSE(Write(file, "more"));
        }
        EXPECT_NE(VSIFCloseL(file), 0);
        EXPECT_GE(failures->count, 1);
        EXPECT_EQ(failures->firstError, ENOSPC);
        EXPECT_EQ(failures->firstNumber, CPLE_FileIO);
        EXPECT_EQ(CPLGetLastErrorNo(), CPLE_FileIO);
    }
}
