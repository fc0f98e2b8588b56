/*
 * The engine side of the datum step loads griva-datum.so, looks up each entry point by name and
 * opens a DatumShift through it. Descriptions and operation lists come back as out-parameters
 * filled by the module.
 */
#include "engine/datum/DatumStep.h"

#include "engine/io/LoadedModule.h"

namespace {

DatumModuleEntries LoadModule()
{
    std::string error;
    auto module = LoadedModule::Load(DatumModuleName, error);
    if (!module) throw DatumError("cannot load " + std::string(DatumModuleName) + ": " + error);

    DatumModuleEntries entries{};
    module->Find("GrivaOpenDatumShift", entries.open);
    module->Find("GrivaCloseDatumShift", entries.close);
    module->Find("GrivaToGridDatum", entries.toGridDatum);
    module->Find("GrivaToInputDatum", entries.toInputDatum);
    module->Find("GrivaPublished", entries.published);
    module->Find("GrivaDescribeDatumShift", entries.describe);
    module->Find("GrivaDatumOperations", entries.operations);
    // A failure Complete reports becomes a DatumError, so no step is built on an incomplete table.
    if (!module->Complete(error)) throw DatumError(error);
    return entries;
}

}  // namespace

DatumStep::DatumStep(const GridSystemParams& grid, Datum input) : entries_(LoadModule()), shift_(nullptr)
{
    std::string error;
    // A null result carries PROJ's reason in error and is thrown here as DatumError.
    shift_ = entries_.open(&grid, input, &error);
    if (!shift_) throw DatumError(error);
}

// The shift is deleted by the module that made it.
DatumStep::~DatumStep() { entries_.close(shift_); }

std::string DatumStep::Description() const
{
    std::string description;
    // The module fills a string the engine owns instead of returning one.
    entries_.describe(shift_, &description);
    return description;
}

std::vector<DatumOperation> DatumStep::Operations() const
{
    std::vector<DatumOperation> operations;
    entries_.operations(shift_, &operations);
    return operations;
}
