// The boundary's picture (--plot) and GIS file (--export) come from a
// module of their own, griva-outputs.so, loaded only when one is asked
// for: it links Qt and GDAL, whose loading would otherwise cost every
// plain conversion a good part of a second. This header is what the
// program and the module share.
#pragma once

#include <string>
#include <vector>

#include "engine/boundary/Boundary.h"

struct OutputsRequest {
    std::string plotPath;    // empty: no picture
    std::string exportPath;  // empty: no GIS file
};

// One line per problem, each naming its option: "--plot: ...".
using OutputsProblems = std::vector<std::string>;

extern "C" {
// The names' formats, before the run.
using CheckOutputsFunction = void (*)(const OutputsRequest* request, OutputsProblems* problems);
// Both files, after the run.
using WriteOutputsFunction = void (*)(const Boundary* boundary, const OutputsRequest* request,
                                      OutputsProblems* problems);
}

inline constexpr const char* CheckOutputsName = "GrivaCheckOutputs";
inline constexpr const char* WriteOutputsName = "GrivaWriteOutputs";
