// Finds and loads griva-outputs.so, and griva-picture.so when a picture
// is asked for: beside the program first (the build folder), then where
// they are installed.
#pragma once

#include <optional>
#include <string>

#include "outputs-module/OutputsModule.h"

class OutputsLoader {
public:
    // Nothing, with the reason in `error`, when the module cannot be loaded.
    static std::optional<OutputsLoader> Load(std::string& error);
    // Loads the picture module as well; false, with the reason in
    // `error`, when it cannot be.
    bool LoadPicture(std::string& error);

    OutputsProblems Check(const OutputsRequest& request) const;
    // The picture first, then the GIS file, unless a signal stopped the
    // picture.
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
    WritePictureFunction picture_ = nullptr;
};
