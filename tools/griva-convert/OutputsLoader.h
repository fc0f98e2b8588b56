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

private:
    OutputsLoader(CheckOutputsFunction check, WriteOutputsFunction write) : check_(check), write_(write) {}

    CheckOutputsFunction check_;
    WriteOutputsFunction write_;
};
