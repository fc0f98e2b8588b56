// Finds and loads griva-outputs.so: beside the program first (the build
// folder), then where it is installed.
#pragma once

#include <optional>
#include <string>

#include "outputs-module/OutputsModule.h"

class OutputsLoader {
public:
    // Nothing, with the reason in `error`, when the module cannot be loaded.
    static std::optional<OutputsLoader> Load(std::string& error);

    OutputsProblems Check(const OutputsRequest& request) const;
    OutputsProblems Write(const Boundary& boundary, const OutputsRequest& request) const;
    OutputsProblems Read(const InputRequest& request, PointSource& source) const;

private:
    OutputsLoader(CheckOutputsFunction check, WriteOutputsFunction write, ReadInputFunction read)
        : check_(check), write_(write), read_(read)
    {
    }

    CheckOutputsFunction check_;
    WriteOutputsFunction write_;
    ReadInputFunction read_;
};
