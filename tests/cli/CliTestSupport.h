// Paths and helpers shared by the end-to-end tests of griva-convert.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"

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
