// The datum step as the run and the point modes use it: DatumShift's
// interface, with PROJ behind it in griva-datum.so, loaded when the first
// step is opened (beside the program first, then where it is installed)
// and kept to the end of the process, as PROJ keeps state until exit.
// A plain conversion never opens it, nor PROJ.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/datum/DatumModule.h"

class DatumStep {
public:
    // PROJ is far quicker on many points a call than on one: whoever
    // feeds the step (both directions of a run, a stream of points) hands
    // it blocks of this many.
    static constexpr std::size_t BlockSize = 4096;

    // Throws DatumError, also where the module cannot be loaded.
    DatumStep(const GridSystemParams& grid, Datum input);
    ~DatumStep();
    DatumStep(const DatumStep&) = delete;
    DatumStep& operator=(const DatumStep&) = delete;

    // As DatumShift's.
    void ToGridDatum(std::span<LatLon> points) { entries_.toGridDatum(shift_, points.data(), points.size()); }
    void ToInputDatum(std::span<LatLon> points) { entries_.toInputDatum(shift_, points.data(), points.size()); }
    bool Published(const LatLon& input) const { return entries_.published(shift_, &input); }
    std::string Description() const;
    std::vector<DatumOperation> Operations() const;

private:
    DatumModuleEntries entries_;
    DatumShift* shift_;
};
