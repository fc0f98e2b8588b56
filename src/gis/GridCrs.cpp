/*
 * Turns a boundary frame's grid into an OGR spatial reference. An EPSG code comes from the grid
 * table's projected CRS text, or from the UTM zone's code for UTM grids, and is used only when
 * PROJ knows it. Otherwise a Transverse Mercator CRS is built from the table's parameters on the
 * datum's geographic CRS, or on the bare ellipsoid when that CRS cannot be imported. Both results
 * keep x as easting or longitude.
 */
#include "gis/GridCrs.h"

#include <charconv>
#include <string>

#include "engine/grid/GridSystems.h"
#include "engine/grid/UtmZone.h"

namespace {

constexpr std::string_view EpsgPrefix = "EPSG:";
constexpr char NotExact = '*';  // "EPSG:2393*": the same projection, another origin

// Gives the number in "EPSG:<digits>", or 0 for anything else, so "EPSG:12345" gives 12345 and
// "EPSG:2393*" gives 0 because from_chars stops before the '*'.
int EpsgNumber(std::string_view code)
{
    if (!code.starts_with(EpsgPrefix)) return 0;
    code.remove_prefix(EpsgPrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
    return error == std::errc() && end == code.data() + code.size() ? number : 0;
}

// Fails for codes the installed PROJ database lacks; the probe is only for the test and is
// dropped.
bool KnownToProj(int code)
{
    OGRSpatialReference probe;
    return probe.importFromEPSG(code) == OGRERR_NONE;
}

}  // namespace

int GridEpsgCode(const BoundaryFrame& frame)
{
    const GridSystemParams* grid = FindGridSystem(frame.grid);
    // A code marked NotExact has the right projection but another origin, so it would shift every
    // point; such grids always take the built CRS.
    if (!grid || grid->projectedCrs.ends_with(NotExact)) return 0;
    const int code = EpsgNumber(grid->utm ? UtmZoneCrs(grid->projectedCrs, frame.meridian) : grid->projectedCrs);
    // ED50 has UTM zones 28 to 38 only.
    return code != 0 && KnownToProj(code) ? code : 0;
}

OGRSpatialReference GridSpatialReference(const BoundaryFrame& frame)
{
    OGRSpatialReference srs;
    srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    // A zero code or a failed import falls through to the CRS built from the table.
    if (const int code = GridEpsgCode(frame); code != 0 && srs.importFromEPSG(code) == OGRERR_NONE) return srs;

    // The grid's own projection on its datum's geographic CRS, so that a
    // step to WGS 84 has that datum's transformation.
    const GridSystemParams* grid = FindGridSystem(frame.grid);
    // An unknown grid name takes the first grid system's parameters rather than failing.
    if (!grid) grid = FindGridSystem(FirstGridSystem);
    OGRSpatialReference geographic;
    // A geographicCrs that EpsgNumber cannot parse gives 0, which does not import, so it too goes
    // to the ellipsoid branch.
    if (geographic.importFromEPSG(EpsgNumber(grid->geographicCrs)) == OGRERR_NONE) {
        srs.CopyGeogCSFrom(&geographic);
    } else {
        const std::string ellipsoid(grid->ellipsoid);
        // The last argument is inverse flattening a/(a−b): a = 6378137 and b = 6356752.314 give
        // about 298.257.
        srs.SetGeogCS(("GRIVA " + ellipsoid).c_str(), ("Unknown datum based on " + ellipsoid).c_str(),
                      ellipsoid.c_str(), grid->a, grid->a / (grid->a - grid->b));
    }
    srs.SetProjCS(("GRIVA " + GridDescription(frame)).c_str());
    // UTM grids take the central meridian from the frame's zone; the other grids have a fixed one.
    const double centralMeridian = grid->utm ? frame.meridian : grid->lambda0;
    srs.SetTM(grid->phi0, centralMeridian, grid->F0, grid->E0, grid->N0);
    return srs;
}

OGRSpatialReference Wgs84LonLat()
{
    OGRSpatialReference srs;
    srs.SetWellKnownGeogCS("WGS84");
    srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return srs;
}
