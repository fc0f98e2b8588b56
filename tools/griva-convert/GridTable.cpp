/*
 * Prints the grid systems that GridSystems() yields to a stream, in one of two layouts chosen by
 * PrintGridTable: one wide row per grid with every parameter in its own column, or three short
 * lines per grid. Each row is formatted into a fixed char buffer with snprintf and then written
 * out. Text fields are passed with %.*s and an explicit length, so they need no terminating null.
 * UTM grids show "--meridian" in place of a central meridian and share one band as their area,
 * because their meridian comes from that option.
 */
#include "GridTable.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "engine/grid/GridSystems.h"

namespace {

std::string AreaText(const GridSystemParams& g)
{
    // snprintf cuts a longer area text at the buffer's end instead of writing past it.
    char text[96];
    // UTM grids share one band: the half-width either side of the chosen meridian, then the south
    // and north limits. UtmSouthLimit is negated so that a latitude held as negative prints as a
    // positive number before "S".
    if (g.utm)
        std::snprintf(text, sizeof text, "meridian +-%g, %gS to %gN", UtmHalfWidth, -UtmSouthLimit, UtmNorthLimit);
    else
        std::snprintf(text, sizeof text, "%g..%gN %g..%gE (%.*s)", g.area.south, g.area.north, g.area.west,
                      g.area.east, static_cast<int>(g.areaSource.size()), g.areaSource.data());
    return text;
}

}  // namespace

namespace {

void PrintWide(std::ostream& out)
{
    // The header passes literal column titles through the same widths as the rows below, so the
    // titles line up with the values.
    char line[400];
    std::snprintf(line, sizeof line, "%-4s %-20s %-17s %-19s %12s %12s %12s %5s %13s %8s %8s  %-11s %-10s %s\n",
                  "code", "name", "--grid", "ellipsoid", "a", "b", "F0", "phi0", "lambda0", "E0", "N0", "projected",
                  "datum", "area of use");
    out << line;
    for (const auto& g : GridSystems()) {
        char lambda0[32];
        // A UTM grid has no fixed lambda0, so its cell names the option that supplies it.
        if (g.utm)
            std::snprintf(lambda0, sizeof lambda0, "%s", "--meridian");
        else
            std::snprintf(lambda0, sizeof lambda0, "%.10g", g.lambda0);
        std::snprintf(line, sizeof line,
                      "%-4d %-20.*s %-17.*s %-19.*s %12.3f %12.4f %12.10g %5g %13s %8.0f %8.0f  %-11.*s %-10.*s %s\n",
                      g.code, static_cast<int>(g.name.size()), g.name.data(), static_cast<int>(g.shortName.size()),
                      g.shortName.data(), static_cast<int>(g.ellipsoid.size()), g.ellipsoid.data(), g.a, g.b, g.F0,
                      g.phi0, lambda0, g.E0, g.N0, static_cast<int>(g.projectedCrs.size()), g.projectedCrs.data(),
                      static_cast<int>(g.geographicCrs.size()), g.geographicCrs.data(), AreaText(g).c_str());
        out << line;
    }
    // Footer notes on the UTM and offset-easting CRS codes, which follow the whole table.
    out << "EPSG:230zz and EPSG:326zz: the UTM zone zz of the meridian, north of the equator (ED50 has zones 28 to "
           "38).\nEPSG:2393*: the same grid with a false easting of 3500000.\n";
}

// Three lines a grid, none wider than 80 columns: its code, names and
// CRSs; its projection; its area of use.
void PrintNarrow(std::ostream& out)
{
    char line[160];
    for (const auto& g : GridSystems()) {
        std::snprintf(line, sizeof line, "%d  %-17.*s %-26.*s %.*s\n", g.code, static_cast<int>(g.shortName.size()),
                      g.shortName.data(), static_cast<int>(g.name.size()), g.name.data(),
                      static_cast<int>(g.projectedCrs.size()), g.projectedCrs.data());
        out << line;
        char lambda0[32];
        if (g.utm)
            std::snprintf(lambda0, sizeof lambda0, "%s", "--meridian");
        else
            std::snprintf(lambda0, sizeof lambda0, "%.10g", g.lambda0);
        // Second line of each grid: the projection origin, scale and false origin.
        std::snprintf(line, sizeof line, "   lat0 %g, lon0 %s, scale %.10g, E0 %.0f, N0 %.0f\n", g.phi0, lambda0, g.F0,
                      g.E0, g.N0);
        out << line;
        std::snprintf(line, sizeof line, "   %.*s, %.*s; %s\n", static_cast<int>(g.ellipsoid.size()),
                      g.ellipsoid.data(), static_cast<int>(g.geographicCrs.size()), g.geographicCrs.data(),
                      AreaText(g).c_str());
        out << line;
    }
    out << "EPSG:230zz and EPSG:326zz: the UTM zone zz of the meridian, north of the equator\n"
           "(ED50 has zones 28 to 38). EPSG:2393*: the same grid with a false easting of\n"
           "3500000. --list-grids --wide adds the ellipsoids' axes, one line a grid.\n";
}

}  // namespace

void PrintGridTable(std::ostream& out, bool wide)
{
    // The narrow layout is the default.
    if (wide)
        PrintWide(out);
    else
        PrintNarrow(out);
}
