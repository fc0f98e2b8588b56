/*
 * Loads the GIS module and looks up its check, write and read entry points; each wrapper call then
 * returns a fresh OutputsProblems. Load returns nothing, with the reason in error, when Complete
 * refuses the module after the lookups. LoadPicture adds the picture writer from a separate
 * module.
 */
#include "OutputsLoader.h"

#include "engine/io/LoadedModule.h"

std::optional<OutputsLoader> OutputsLoader::Load(std::string& error)
{
    auto module = LoadedModule::Load(GisModuleFile, error);
    if (!module) return std::nullopt;
    CheckOutputsFunction check = nullptr;
    WriteOutputsFunction write = nullptr;
    ReadInputFunction read = nullptr;
    module->Find(CheckOutputsName, check);
    module->Find(WriteOutputsName, write);
    module->Find(ReadInputName, read);
    if (!module->Complete(error)) return std::nullopt;
    return OutputsLoader(check, write, read);
}

bool OutputsLoader::LoadPicture(std::string& error)
{
    auto module = LoadedModule::Load(PictureModuleFile, error);
    if (!module) return false;
    module->Find(WritePictureName, picture_);
    return module->Complete(error);
}

OutputsProblems OutputsLoader::Check(const OutputsRequest& request) const
{
    OutputsProblems problems;
    check_(&request, &problems);
    return problems;
}

OutputsProblems OutputsLoader::Write(const Boundary& boundary, const OutputsRequest& request) const
{
    OutputsProblems problems;
    // The picture is drawn first, and only when one is asked for and loaded. A stop signal while
    // it is drawn skips the export.
    if (!request.plotPath.empty() && picture_) picture_(&boundary, &request, &problems);
    if (problems.stopSignal == 0) write_(&boundary, &request, &problems);
    return problems;
}

OutputsProblems OutputsLoader::Read(const InputRequest& request, PointSource& source) const
{
    OutputsProblems problems;
    read_(&request, &source, &problems);
    return problems;
}
