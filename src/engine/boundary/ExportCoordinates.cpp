#include "engine/boundary/ExportCoordinates.h"

#include <cmath>

#include "engine/datum/DatumStep.h"
#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "engine/grid/TruncateToMetres.h"

namespace {

static_assert(ExportCoordinates::BlockSize == DatumStep::BlockSize);

const GridSystemParams& GridOf(const BoundaryFrame& frame)
{
    const GridSystemParams* grid = FindGridSystem(frame.grid);
    return grid ? *grid : *FindGridSystem(FirstGridSystem);
}

bool OnTheEarth(const LatLon& point)
{
    return std::isfinite(point.latitude) && std::isfinite(point.longitude) && std::fabs(point.latitude) <= 90 &&
           std::fabs(point.longitude) <= 180;
}

}  // namespace

ExportCoordinates::ExportCoordinates(const BoundaryFrame& frame, bool wgs84)
    : frame_(frame), projection_(GridProjection(GridOf(frame), frame.meridian))
{
    if (wgs84) datum_ = std::make_unique<DatumStep>(GridOf(frame), Datum::Wgs84);
}

ExportCoordinates::~ExportCoordinates() = default;

std::size_t ExportCoordinates::Take(std::span<const GridPoint> points, std::vector<ExportPoint>& out)
{
    // Both differences are exact in a double: a boundary's coordinates
    // are far below 2^53 metres.
    if (!datum_) {
        for (const GridPoint& point : points)
            out.push_back({static_cast<double>(point.easting - frame_.eastShift),
                           static_cast<double>(point.northing - frame_.northShift)});
        return 0;
    }
    // A grid reference names the metre the point fell in: the forward run
    // truncates. Its middle is where the point most likely was, and the one
    // place whose longitude and latitude, read back, fall in that metre
    // again; --reverse answers for the same place.
    block_.clear();
    for (const GridPoint& point : points)
        block_.push_back(projection_.Inverse(MiddleOfMetre(point.easting - frame_.eastShift),
                                             MiddleOfMetre(point.northing - frame_.northShift)));
    datum_->ToInputDatum(block_);
    std::size_t lost = 0;
    for (const LatLon& point : block_) {
        if (OnTheEarth(point))
            out.push_back({point.longitude, point.latitude});
        else
            ++lost;
    }
    return lost;
}
