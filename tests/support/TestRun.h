// One conversion run in a fresh folder: the input file IN.BDY written
// from the test's bytes, the output OUT.BDY beside it, a scripted host,
// and a few points whose grid references on Britain were checked against
// an independent Transverse Mercator.
#pragma once

#include <dirent.h>

#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "engine/run/ConversionRun.h"
#include "ScriptedHost.h"
#include "TempDir.h"

namespace points {
inline const std::string A = "51:30:00N+0:10:00W";
inline const std::string B = "51:31:00N+0:09:00W";
inline const std::string C = "51:32:00N+0:08:00W";
// Output lines of A, B and C on grid 1 without shifts.
inline const std::string LineA = "527.239,179.542\r\n";
inline const std::string LineB = "528.349,181.425\r\n";
inline const std::string LineC = "529.458,183.307\r\n";
// "0+0" (or "+" alone) on grid 1.
inline const std::string LineOrigin = "622.575,-5527.063\r\n";
inline const std::string Marker = " -1\r\n";
}  // namespace points

using Events = std::vector<std::string>;

inline const std::string FinishedBox = "box information ok: Conversion Finished";

struct TestRun {
    TempDir dir;
    ScriptedHost host;
    SettingsTexts texts;

    explicit TestRun(std::string_view input)
    {
        texts.inPath = dir.Write("IN.BDY", input);
        texts.outPath = dir.Path("OUT.BDY");
    }

    RunSummary Execute() { return ConversionRun(host).Execute(texts); }

    std::string Output() const { return ReadBytes(texts.outPath); }
    bool OutputExists() const
    {
        struct stat info {};
        return ::lstat(texts.outPath.c_str(), &info) == 0;
    }

    // The events of a run that got as far as showing its progress.
    Events StartEvents() const
    {
        return {"begin: GRIVA Status", "show 1: Reading: " + texts.inPath, "show 2: Writing: " + texts.outPath,
                "show 3: Segment 1.. please wait"};
    }
};

inline Events Concat(Events head, const Events& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// How many file descriptors this process holds open.
inline int OpenDescriptorCount()
{
    int count = 0;
    if (DIR* fds = ::opendir("/proc/self/fd")) {
        while (::readdir(fds) != nullptr) ++count;
        ::closedir(fds);
    }
    return count;
}
