// The datum step's PROJ half lives in a module of its own, griva-datum.so,
// loaded only when a run or a point asks for WGS 84 or ETRS89 (see DatumStep.h):
// linking PROJ would cost every plain conversion some forty shared
// libraries, milliseconds of start-up and megabytes of memory. This header
// is what the engine and the module share.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/datum/DatumShift.h"

// The module's entry points. The module defines them and the engine looks
// them up by name; declared here once so that a changed signature fails
// to compile on both sides instead of failing at run time. No exception
// crosses the boundary: a failure comes back as text.
extern "C" {
// Null, with the reason in `error`, where PROJ cannot be opened or knows
// no way between the datums.
DatumShift* GrivaOpenDatumShift(const GridSystemParams* grid, Datum input, std::string* error);
void GrivaCloseDatumShift(DatumShift* shift);
// In place, as DatumShift::ToGridDatum and ToInputDatum.
void GrivaToGridDatum(DatumShift* shift, LatLon* points, std::size_t count);
void GrivaToInputDatum(DatumShift* shift, LatLon* points, std::size_t count);
bool GrivaPublished(const DatumShift* shift, const LatLon* input);
void GrivaDescribeDatumShift(const DatumShift* shift, std::string* description);
void GrivaDatumOperations(const DatumShift* shift, std::vector<DatumOperation>* operations);
}

// The entry points once looked up; one copy serves every step.
struct DatumModuleEntries {
    decltype(&GrivaOpenDatumShift) open;
    decltype(&GrivaCloseDatumShift) close;
    decltype(&GrivaToGridDatum) toGridDatum;
    decltype(&GrivaToInputDatum) toInputDatum;
    decltype(&GrivaPublished) published;
    decltype(&GrivaDescribeDatumShift) describe;
    decltype(&GrivaDatumOperations) operations;
};

inline constexpr const char* DatumModuleName = "griva-datum.so";
// The folder of shipped PROJ grids beside the module in the build tree.
inline constexpr const char* ProjGridsFolderName = "proj-grids";
