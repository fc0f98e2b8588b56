/*
 * Hands out each grid's Transverse Mercator from a table that is built once, at the first call.
 * UTM grids receive a copy recentred on the meridian asked for.
 */
#include "engine/grid/GridProjection.h"

#include <vector>

#include "engine/grid/GridSystems.h"

namespace {

// In code order, as the grid table is.
const std::vector<TransverseMercator>& Projections()
{
    // A function-local static is initialised once, even when the first calls come from several
    // threads.
    static const std::vector<TransverseMercator> projections = [] {
        std::vector<TransverseMercator> built;
        for (const auto& grid : GridSystems()) built.emplace_back(grid);
        return built;
    }();
    return projections;
}

}  // namespace

TransverseMercator GridProjection(const GridSystemParams& grid, std::int32_t centralMeridian)
{
    // Indexed by code minus one, so code 4 gives entry 3. The code must lie in 1..8.
    const TransverseMercator& projection = Projections()[static_cast<std::size_t>(grid.code - FirstGridSystem)];
    if (grid.utm) return projection.Recentred(static_cast<double>(centralMeridian));
    return projection;
}
