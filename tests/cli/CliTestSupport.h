// Paths and helpers shared by the end-to-end tests of griva-convert.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "support/TempDir.h"

inline std::string DataFile(const std::string& name)
{
    return std::string(GRIVA_TEST_DATA) + "/" + name;
}

inline ProgramResult RunConvert(const std::vector<std::string>& args)
{
    return RunProgram(GRIVA_CONVERT, args);
}

// Replaces every "{key}" in each argument by its value.
inline std::vector<std::string> Expand(std::vector<std::string> args,
                                       const std::vector<std::pair<std::string, std::string>>& values)
{
    for (auto& arg : args) {
        for (const auto& [key, value] : values) {
            const std::string marker = "{" + key + "}";
            for (std::size_t at = arg.find(marker); at != std::string::npos; at = arg.find(marker, at + value.size()))
                arg.replace(at, marker.size(), value);
        }
    }
    return args;
}

inline const std::string FinishedLine = "griva-convert: info: Conversion Finished\n";

// One file-mode run whose output must equal a fixture byte for byte.
struct FixtureCase {
    const char* name;
    std::vector<std::string> options;  // INPUT and OUTPUT are added
    std::string input;
    std::string expected;  // the fixture's path
    std::string err;       // all of standard error
};

// Runs the case into a fresh folder: exit 0, nothing on standard output,
// the given standard error and the fixture's bytes.
inline void ExpectConvertsToFixture(const FixtureCase& c)
{
    TempDir dir;
    std::vector<std::string> args = c.options;
    args.push_back(c.input);
    args.push_back(dir.Path("OUT.BDY"));

    const ProgramResult result = RunConvert(args);
    EXPECT_EQ(result.status, 0) << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
    EXPECT_EQ(result.out, "") << c.name;
    EXPECT_EQ(ReadBytes(dir.Path("OUT.BDY")), ReadBytes(c.expected)) << c.name;
}
