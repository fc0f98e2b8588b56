// griva-datum.so: DatumShift behind the entry points of DatumModule.h.
#include "engine/datum/DatumModule.h"

#include <exception>
#include <span>

extern "C" __attribute__((visibility("default"))) DatumShift* GrivaOpenDatumShift(const GridSystemParams* grid, std::string* error)
{
    try {
        return new DatumShift(*grid);
    } catch (const std::exception& e) {
        *error = e.what();
        return nullptr;
    }
}

extern "C" __attribute__((visibility("default"))) void GrivaCloseDatumShift(DatumShift* shift) { delete shift; }

extern "C" __attribute__((visibility("default"))) void GrivaToGridDatum(DatumShift* shift, LatLon* points, std::size_t count)
{
    shift->ToGridDatum(std::span<LatLon>(points, count));
}

extern "C" __attribute__((visibility("default"))) void GrivaToWgs84(DatumShift* shift, LatLon* points, std::size_t count)
{
    shift->ToWgs84(std::span<LatLon>(points, count));
}

extern "C" __attribute__((visibility("default"))) bool GrivaPublished(const DatumShift* shift, const LatLon* wgs84)
{
    return shift->Published(*wgs84);
}

extern "C" __attribute__((visibility("default"))) void GrivaDescribeDatumShift(const DatumShift* shift, std::string* description)
{
    *description = shift->Description();
}
