// The boundary's GIS file (--export) and a GIS file read as input come
// from a module of their own, griva-gis.so, which links GDAL and also
// tests the names; the picture (--plot) from griva-picture.so, which
// links Qt. Each is loaded only when asked for (LoadedModule.h): their
// loading would otherwise cost every plain conversion a good part of a
// second, and an export the loading of Qt. This header is what the
// program and the modules share.
#pragma once

#include <string>
#include <vector>

#include "engine/boundary/Boundary.h"
#include "engine/run/PointSource.h"

struct OutputsRequest {
    std::string plotPath;    // empty: no picture
    std::string exportPath;  // empty: no GIS file
    std::string inPath;      // the run's INPUT and OUTPUT, which neither
    std::string outPath;     // may write over
};

// What went wrong: one line per error and per warning, each naming its
// option ("--plot: ..."), and the signal that stopped the writing, if one
// did (the files are then as they were).
struct OutputsProblems {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int stopSignal = 0;
    bool empty() const { return errors.empty() && stopSignal == 0; }
};

// A GIS file as the run's input (FileFormats.h), read before the run.
struct InputRequest {
    std::string path;
    std::string layer;  // --layer; empty: the file's one line layer
    BoundaryFrame frame;
    bool datumGiven = false;  // --datum was given: a file without a CRS is on `datum`
    Datum datum = Datum::Local;
};

// The modules' entry points. The modules define them and the loader
// looks them up by name; declared here once so that a changed signature
// fails to compile on both sides instead of failing at run time.
extern "C" {
// The names' formats, before the run (griva-gis.so).
void GrivaCheckOutputs(const OutputsRequest* request, OutputsProblems* problems);
// The GIS file, after the run.
void GrivaWriteOutputs(const Boundary* boundary, const OutputsRequest* request, OutputsProblems* problems);
// The picture, after the run (griva-picture.so).
void GrivaWritePicture(const Boundary* boundary, const OutputsRequest* request, OutputsProblems* problems);
// A GIS file's lines as segments; at most one problem, naming the file.
void GrivaReadInput(const InputRequest* request, PointSource* source, OutputsProblems* problems);
}

using CheckOutputsFunction = decltype(&GrivaCheckOutputs);
using WriteOutputsFunction = decltype(&GrivaWriteOutputs);
using ReadInputFunction = decltype(&GrivaReadInput);
using WritePictureFunction = decltype(&GrivaWritePicture);

inline constexpr const char* GisModuleFile = "griva-gis.so";
inline constexpr const char* PictureModuleFile = "griva-picture.so";

inline constexpr const char* CheckOutputsName = "GrivaCheckOutputs";
inline constexpr const char* WriteOutputsName = "GrivaWriteOutputs";
inline constexpr const char* ReadInputName = "GrivaReadInput";
inline constexpr const char* WritePictureName = "GrivaWritePicture";
