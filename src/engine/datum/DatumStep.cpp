#include "engine/datum/DatumStep.h"

#include <dlfcn.h>

#include <filesystem>

namespace {

std::filesystem::path ProgramFolder()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// POSIX guarantees a function pointer fits what dlsym returns.
template <typename Function>
void LookUp(void* module, const char* name, Function& function, bool& complete)
{
    function = reinterpret_cast<Function>(::dlsym(module, name));
    if (!function) complete = false;
}

DatumModuleEntries LoadModule()
{
    void* module = nullptr;
    std::string error;
    for (const auto& folder : {ProgramFolder(), std::filesystem::path(GRIVA_MODULE_DIR)}) {
        module = ::dlopen((folder / DatumModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module) break;
        if (error.empty()) error = ::dlerror();  // the first folder's reason tells most
    }
    if (!module) throw DatumError("cannot load " + std::string(DatumModuleName) + ": " + error);

    DatumModuleEntries entries{};
    bool complete = true;
    LookUp(module, "GrivaOpenDatumShift", entries.open, complete);
    LookUp(module, "GrivaCloseDatumShift", entries.close, complete);
    LookUp(module, "GrivaToGridDatum", entries.toGridDatum, complete);
    LookUp(module, "GrivaToInputDatum", entries.toInputDatum, complete);
    LookUp(module, "GrivaPublished", entries.published, complete);
    LookUp(module, "GrivaDescribeDatumShift", entries.describe, complete);
    if (!complete) throw DatumError(std::string(DatumModuleName) + " lacks its entry points");
    return entries;
}

}  // namespace

DatumStep::DatumStep(const GridSystemParams& grid, Datum input) : entries_(LoadModule()), shift_(nullptr)
{
    std::string error;
    shift_ = entries_.open(&grid, input, &error);
    if (!shift_) throw DatumError(error);
}

DatumStep::~DatumStep() { entries_.close(shift_); }

std::string DatumStep::Description() const
{
    std::string description;
    entries_.describe(shift_, &description);
    return description;
}
