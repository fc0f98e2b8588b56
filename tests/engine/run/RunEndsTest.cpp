// How a run ends other than completely: Cancel at a segment end, an
// input/output error, and a second run started while one is in progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/InOutError.h"
#include "support/TestRun.h"

namespace {

using namespace points;

TEST(RunCancel, TakesEffectAtTheSegmentEndAfterTheClick)
{
    using Click = std::function<bool(std::uint8_t line, std::string_view text)>;
    // Four markers close four segments, the fourth holding A and B. The final C has no marker
    // after it.
    const std::string fourSegments = A + " -1 " + B + " -1 " + C + " -1 " + A + " " + B + " -1 " + C;
    const struct {
        const char* name;
        std::string input;
        Click clickDuring;
        RunEnd end;
        std::string output;
    } cases[] = {
        {"click while segment 3 is shown", fourSegments,
         [](std::uint8_t, std::string_view text) { return text.starts_with("Segment 3.."); }, RunEnd::Cancelled,
         LineA + Marker + LineB + Marker + LineC + Marker},
        {"click during the start", fourSegments, [](std::uint8_t line, std::string_view) { return line == 1; },
         RunEnd::Cancelled, LineA + Marker},
        {"click with no marker to stop at", A + " " + B,
         [](std::uint8_t line, std::string_view) { return line == 1; }, RunEnd::Complete, LineA + LineB},
    };
    for (const auto& c : cases) {
        TestRun run(c.input);
        run.host.onShow = [&](std::uint8_t line, std::string_view text) {
            if (c.clickDuring(line, text)) run.host.cancelled = true;
        };
        EXPECT_EQ(run.Execute().end, c.end) << c.name;
        EXPECT_EQ(run.Output(), c.output) << c.name;

        const Events& events = run.host.events;
        ASSERT_GE(events.size(), 2u);
        // Whether the run is cancelled or completes, it always ends by hiding progress and then
        // showing the finished box.
        EXPECT_EQ(events[events.size() - 2], "hide") << c.name;
        EXPECT_EQ(events.back(), FinishedBox) << c.name;
    }
}

// setUp changes the paths or the file system after TestRun has made the input. error is the
// expected InOutError text, and progressShown tells whether progress was shown before the failure.
struct FailureCase {
    const char* name;
    std::function<void(TestRun&)> setUp;
    const char* error;
    bool progressShown;
};

void MakeFolder(const std::string& path)
{
    ::mkdir(path.c_str(), 0755);
}

// Every case except /dev/full fails before any progress is shown. Naming the input as the output
// through its path, a symbolic link, a hard link or "..", is refused as access denied. The input
// is therefore recognised as the same file however it is named.
const FailureCase kFailureCases[] = {
    {"output in a missing folder", [](TestRun& r) { r.texts.outPath = r.dir.Path("missing/OUT.BDY"); },
     "File not found", false},
    {"output is a folder",
     [](TestRun& r) {
         r.texts.outPath = r.dir.Path("folder");
         MakeFolder(r.texts.outPath);
     },
     "File access denied", false},
    {"output path empty", [](TestRun& r) { r.texts.outPath = ""; }, "Invalid filename", false},
    {"output is the input", [](TestRun& r) { r.texts.outPath = r.texts.inPath; }, "File access denied", false},
    {"output is a symbolic link to the input",
     [](TestRun& r) { ASSERT_EQ(::symlink(r.texts.inPath.c_str(), r.texts.outPath.c_str()), 0); },
     "File access denied", false},
    {"output is a hard link to the input",
     [](TestRun& r) { ASSERT_EQ(::link(r.texts.inPath.c_str(), r.texts.outPath.c_str()), 0); },
     "File access denied", false},
    {"output reaches the input through ..",
     [](TestRun& r) {
         MakeFolder(r.dir.Path("folder"));
         r.texts.outPath = r.dir.Path("folder/../IN.BDY");
     },
     "File access denied", false},
    {"writing fails", [](TestRun& r) { r.texts.outPath = "/dev/full"; }, "I/O error 128", true},
};

TEST(RunFailure, AnInputOutputErrorClosesBothFilesAndHidesTheProgress)
{
    const std::string input = A + " -1 " + B + " -1";
    for (const auto& c : kFailureCases) {
        TestRun run(input);
        c.setUp(run);
        // The count is taken after setUp and before the run, so any descriptor the run leaves open
        // shows up as a difference.
        const int descriptors = OpenDescriptorCount();
        ConversionRun conversion(run.host);

        try {
            conversion.Execute(run.texts);
            ADD_FAILURE() << c.name << ": no error raised";
        } catch (const InOutError& error) {
            EXPECT_STREQ(error.what(), c.error) << c.name;
        }

        EXPECT_EQ(OpenDescriptorCount(), descriptors) << c.name << ": a file was left open";
        // Refusing an output that is the input must leave the input's bytes as they were.
        EXPECT_EQ(ReadBytes(run.texts.inPath), input) << c.name << ": the input changed";
        EXPECT_FALSE(conversion.InProgress()) << c.name;
        const Events& events = run.host.events;
        // Progress is hidden exactly once, and only if it was shown, and that hide is then the
        // last event. The finished box never follows an error.
        EXPECT_EQ(std::count(events.begin(), events.end(), "hide"), c.progressShown ? 1 : 0) << c.name;
        EXPECT_EQ(std::count(events.begin(), events.end(), FinishedBox), 0) << c.name;
        if (c.progressShown) {
            EXPECT_EQ(events.back(), "hide") << c.name;
        }
    }
}

// A host's event pump may call the run again while it shows progress.
TEST(RunBusy, ASecondRunDuringShowProgressIsRefusedAndTouchesNothing)
{
    TestRun outer(A + " -1");
    TestRun inner(B);
    ConversionRun run(outer.host);
    RunSummary innerSummary;
    std::size_t eventsBefore = 0, eventsAfter = 0;
    outer.host.onShow = [&](std::uint8_t line, std::string_view) {
        if (line != 3) return;
        EXPECT_TRUE(run.InProgress());
        eventsBefore = outer.host.events.size();
        innerSummary = run.Execute(inner.texts);
        eventsAfter = outer.host.events.size();
    };

    EXPECT_EQ(run.Execute(outer.texts).end, RunEnd::Complete);
    // The inner call returns Busy with no event and no output file, and the outer run completes
    // with its own output untouched.
    EXPECT_EQ(innerSummary.end, RunEnd::Busy);
    EXPECT_EQ(eventsAfter, eventsBefore);
    EXPECT_FALSE(inner.OutputExists());
    EXPECT_EQ(outer.Output(), LineA + Marker);

    // Once the first run is over, the next one goes ahead.
    EXPECT_FALSE(run.InProgress());
    // Clearing the callback stops the next run from calling Execute again while it shows progress.
    outer.host.onShow = nullptr;
    EXPECT_EQ(run.Execute(inner.texts).end, RunEnd::Complete);
    EXPECT_EQ(inner.Output(), LineB);
}

}  // namespace
