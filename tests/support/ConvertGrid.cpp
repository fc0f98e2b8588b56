/*
 * Converts one point either way through a GridProjection built on each call from the looked-up
 * system's parameters and the central meridian; an unknown system returns before any projection is
 * built.
 */
#include "support/ConvertGrid.h"

#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "engine/text/FixedFormat.h"
#include "engine/text/ParseAngle.h"

void ConvertGrid(GridRef& ref, Text80& latitude, Text80& longitude, GridSystem system,
                 std::int32_t centralMeridian, std::uint8_t direction)
{
    const GridSystemParams* grid = FindGridSystem(system);
    if (direction == 0) {
        if (grid == nullptr) {
            ref = GridRef{};
            return;
        }
        // Whatever ParseAngle yields for a text, readable or not, goes straight into Forward.
        const GridMetres metres =
            GridProjection(*grid, centralMeridian).Forward(ParseAngle(latitude), ParseAngle(longitude));
        // Easting and northing are truncated separately.
        ref.Easting = TruncateToMetres(metres.easting);
        ref.Northing = TruncateToMetres(metres.northing);
        return;
    }
    if (grid == nullptr) {
        latitude.Clear();
        longitude.Clear();
        return;
    }
    const LatLon point = GridProjection(*grid, centralMeridian).Inverse(ref.Easting, ref.Northing);
    latitude = Text80(FormatFixed(point.latitude, 10, 5));
    longitude = Text80(FormatFixed(point.longitude, 10, 5));
}
