// griva-convert's side of its modules: griva-gis.so, and griva-picture.so
// when a picture is asked for, loaded as LoadedModule loads every module,
// and their entry points called with what the run has.
#pragma once

#include <optional>
#include <string>

#include "modules/ModuleInterface.h"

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
