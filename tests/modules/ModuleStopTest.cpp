// griva-convert's modules link the engine again, and with it a copy of
// the stop requests of their own that no handler of the program's would
// set. Loaded as the program loads them, they must see a stop the
// program's handlers recorded all the same: the picture and the export
// then stop and keep nothing.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "engine/io/LoadedModule.h"
#include "engine/io/StopSignals.h"
#include "modules/ModuleInterface.h"
#include "support/TempDir.h"

namespace {

Boundary TwoSegments()
{
    Boundary boundary;
    boundary.frame = {1, 0, 0, 0};
    boundary.segments = {
        {1, {{651409, 313177}, {651509, 313277}, {651609, 313177}}, true},
        {2, {{652000, 314000}, {652100, 314100}}, true},
    };
    return boundary;
}

struct Modules {
    WritePictureFunction draw = nullptr;
    WriteOutputsFunction write = nullptr;
};

Modules Load()
{
    Modules modules;
    std::string error;
    auto picture = LoadedModule::Load(PictureModuleFile, error);
    EXPECT_TRUE(picture) << error;
    auto gis = LoadedModule::Load(GisModuleFile, error);
    EXPECT_TRUE(gis) << error;
    if (!picture || !gis) return {};
    picture->Find(WritePictureName, modules.draw);
    gis->Find(WriteOutputsName, modules.write);
    EXPECT_TRUE(picture->Complete(error) && gis->Complete(error)) << error;
    return modules;
}

// The picture STEM.svg and the export STEM.gpkg, as the program asks
// for them, each with what its module said.
struct Outcome {
    OutputsProblems picture;
    OutputsProblems gis;
};

Outcome WriteBoth(const Modules& modules, const TempDir& dir, const std::string& stem)
{
    const Boundary boundary = TwoSegments();
    Outcome outcome;
    const OutputsRequest drawn{dir.Path(stem + ".svg"), "", "", ""};
    modules.draw(&boundary, &drawn, &outcome.picture);
    const OutputsRequest exported{"", dir.Path(stem + ".gpkg"), "", ""};
    modules.write(&boundary, &exported, &outcome.gis);
    return outcome;
}

}  // namespace

TEST(Modules, SeeAStopTheProgramsHandlersRecorded)
{
    const Modules modules = Load();
    ASSERT_TRUE(modules.draw && modules.write);
    StopSignals::Install();

    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(StopSignals::SignalName(signal));
        TempDir dir;
        // Before: both written.
        const Outcome before = WriteBoth(modules, dir, "before");
        EXPECT_TRUE(before.picture.empty() && before.gis.empty());
        EXPECT_TRUE(std::filesystem::exists(dir.Path("before.svg")));
        EXPECT_TRUE(std::filesystem::exists(dir.Path("before.gpkg")));

        // The program's own handler records it; SIGINT is a cancel, which
        // ends a picture or an export as well.
        ASSERT_EQ(std::raise(signal), 0);
        ASSERT_TRUE(signal == SIGINT ? StopSignals::CancelRequested() : StopSignals::StopSignal() == signal);

        // Each module stops on its own, and keeps nothing.
        const Outcome after = WriteBoth(modules, dir, "after");
        EXPECT_EQ(after.picture.stopSignal, signal);
        EXPECT_EQ(after.gis.stopSignal, signal);
        EXPECT_FALSE(std::filesystem::exists(dir.Path("after.svg")));
        EXPECT_FALSE(std::filesystem::exists(dir.Path("after.gpkg")));

        // The next case starts with no request, as a new process would.
        StopSignals::Settle();
        StopSignals::Requests()->cancel = 0;
        StopSignals::Requests()->signal = 0;
    }
}
