// griva-datum.so: DatumShift behind the entry points of DatumModule.h.
#include "engine/datum/DatumModule.h"

#include <dlfcn.h>

#include <exception>
#include <filesystem>
#include <span>

namespace {

// The folder of the grids GRIVA ships: beside this module in the build
// tree, under the package's data folder once installed.
std::vector<std::string> ShippedGridFolders()
{
    // dladdr on this function's own address names the shared object that holds it, so the grid
    // folder is found beside wherever the module was actually loaded from.
    Dl_info info{};
    std::filesystem::path beside;
    if (::dladdr(reinterpret_cast<void*>(&ShippedGridFolders), &info) && info.dli_fname)
        beside = std::filesystem::path(info.dli_fname).parent_path() / ProjGridsFolderName;
    std::error_code error;
    // The folder beside the module is tried before GRIVA_PROJ_GRIDS_DIR, and only the first
    // existing directory is returned; an is_directory error counts as absent. With neither present
    // the list is empty and FindFile leaves every search to PROJ.
    for (const std::filesystem::path& folder : {beside, std::filesystem::path(GRIVA_PROJ_GRIDS_DIR)})
        if (!folder.empty() && std::filesystem::is_directory(folder, error)) return {folder.string()};
    return {};
}

}  // namespace

extern "C" __attribute__((visibility("default"))) DatumShift* GrivaOpenDatumShift(const GridSystemParams* grid,
                                                                                   Datum input, std::string* error)
{
    // DatumError and any other std::exception are caught here, so no exception unwinds through the
    // extern "C" entry point into the engine.
    try {
        return new DatumShift(*grid, input, ShippedGridFolders());
    } catch (const std::exception& e) {
        *error = e.what();
        return nullptr;
    }
}

// Deletes inside the module that allocated the object in GrivaOpenDatumShift.
extern "C" __attribute__((visibility("default"))) void GrivaCloseDatumShift(DatumShift* shift) { delete shift; }

extern "C" __attribute__((visibility("default"))) void GrivaToGridDatum(DatumShift* shift, LatLon* points, std::size_t count)
{
    // The pointer and count become a span again; a count of zero changes nothing.
    shift->ToGridDatum(std::span<LatLon>(points, count));
}

extern "C" __attribute__((visibility("default"))) void GrivaToInputDatum(DatumShift* shift, LatLon* points, std::size_t count)
{
    shift->ToInputDatum(std::span<LatLon>(points, count));
}

extern "C" __attribute__((visibility("default"))) bool GrivaPublished(const DatumShift* shift, const LatLon* input)
{
    // Reads only the fixed areas and the last-area cache.
    return shift->Published(*input);
}

extern "C" __attribute__((visibility("default"))) void GrivaDescribeDatumShift(const DatumShift* shift, std::string* description)
{
    *description = shift->Description();
}

extern "C" __attribute__((visibility("default"))) void GrivaDatumOperations(const DatumShift* shift,
                                                                            std::vector<DatumOperation>* operations)
{
    *operations = shift->Operations();
}
