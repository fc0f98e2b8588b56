#include "Export/GridCrs.h"

#include <string>

#include "UTIL/GridSystems.h"

namespace {

// EPSG's projected CRSs built on exactly the table's projections.
// UTM grids only match on a zone's central meridian; ED50 has zones
// 28 to 38 only.
int UtmEpsgCode(const GridSystemParams& grid, std::int32_t meridian)
{
    if ((meridian - 3) % 6 != 0 || meridian < -177 || meridian > 177) return 0;
    const int zone = (meridian + 183) / 6;
    if (grid.code == 4) return 32600 + zone;                        // WGS 84 / UTM zone zzN
    if (grid.code == 3 && zone >= 28 && zone <= 38) return 23000 + zone;  // ED50 / UTM zone zzN
    return 0;
}

}  // namespace

int GridEpsgCode(const BoundaryFrame& frame)
{
    const GridSystemParams* grid = FindGridSystem(frame.grid);
    if (!grid) return 0;
    switch (grid->code) {
    case 1: return 27700;  // OSGB36 / British National Grid
    case 2: return 29902;  // TM65 / Irish Grid
    case 3:
    case 4: return UtmEpsgCode(*grid, frame.meridian);
    case 5: return 3021;  // RT90 2.5 gon V
    case 6: return 3003;  // Monte Mario / Italy zone 1
    case 7: return 3004;  // Monte Mario / Italy zone 2
    default: return 0;    // Finland: EPSG's KKJ zone 3 has its false easting 3000 km further east
    }
}

OGRSpatialReference GridSpatialReference(const BoundaryFrame& frame)
{
    OGRSpatialReference srs;
    srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (const int code = GridEpsgCode(frame); code != 0 && srs.importFromEPSG(code) == OGRERR_NONE) return srs;

    const GridSystemParams* grid = FindGridSystem(frame.grid);
    if (!grid) grid = FindGridSystem(FirstGridSystem);
    const std::string name(grid->name);
    const std::string ellipsoid(grid->ellipsoid);
    srs.SetProjCS(("GRIVA " + GridDescription(frame)).c_str());
    srs.SetGeogCS(("GRIVA " + ellipsoid).c_str(), ("Unknown datum based on " + ellipsoid).c_str(),
                  ellipsoid.c_str(), grid->a, grid->a / (grid->a - grid->b));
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
