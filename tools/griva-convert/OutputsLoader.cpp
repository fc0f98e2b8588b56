#include "OutputsLoader.h"

#include <dlfcn.h>
#include <filesystem>

namespace {

constexpr const char* ModuleName = "griva-outputs.so";
constexpr const char* PictureModuleName = "griva-picture.so";

std::filesystem::path ProgramFolder()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// A module stays loaded to the end: Qt and GDAL keep state until exit.
void* LoadModule(const char* name, std::string& error)
{
    for (const auto& folder : {ProgramFolder(), std::filesystem::path(GRIVA_MODULE_DIR)}) {
        if (void* module = ::dlopen((folder / name).c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        if (error.empty()) error = ::dlerror();  // the first folder's reason tells most
    }
    return nullptr;
}

}  // namespace

std::optional<OutputsLoader> OutputsLoader::Load(std::string& error)
{
    void* module = LoadModule(ModuleName, error);
    if (!module) return std::nullopt;
    // POSIX guarantees a function pointer fits what dlsym returns.
    auto check = reinterpret_cast<CheckOutputsFunction>(::dlsym(module, CheckOutputsName));
    auto write = reinterpret_cast<WriteOutputsFunction>(::dlsym(module, WriteOutputsName));
    auto read = reinterpret_cast<ReadInputFunction>(::dlsym(module, ReadInputName));
    if (!check || !write || !read) {
        error = std::string(ModuleName) + " lacks its entry points";
        return std::nullopt;
    }
    return OutputsLoader(check, write, read);
}

bool OutputsLoader::LoadPicture(std::string& error)
{
    void* module = LoadModule(PictureModuleName, error);
    if (!module) return false;
    picture_ = reinterpret_cast<WritePictureFunction>(::dlsym(module, WritePictureName));
    if (!picture_) error = std::string(PictureModuleName) + " lacks its entry point";
    return picture_ != nullptr;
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
