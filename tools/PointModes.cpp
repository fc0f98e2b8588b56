/*
 * Answers griva-convert's single-point modes with one ConvertGrid call per point. The forward mode
 * goes from latitude and longitude text to a GridRef, and the inverse mode goes from a GridRef
 * back to text. It also prints one table row for each entry that GridSystems() lists.
 */
#include "PointModes.h"

#include <cstdio>
#include <ostream>

#include "UTIL/ConvertGrid.h"
#include "UTIL/GridSystems.h"
#include "UTIL/TextRoutines.h"

std::string ForwardPoint(GridSystem system, std::int32_t meridian, const std::string& latitude,
                         const std::string& longitude)
{
    GridRef ref;
    Text80 lat(latitude), lon(longitude);
    ConvertGrid(ref, lat, lon, system, meridian, 0);
    // Easting and Northing are printed as whole numbers joined by one space, for example 651410
    // 313177.
    return std::to_string(ref.Easting) + " " + std::to_string(ref.Northing);
}

std::string InversePoint(GridSystem system, std::int32_t meridian, std::int32_t easting, std::int32_t northing)
{
    GridRef ref{easting, northing};
    Text80 lat, lon;
    ConvertGrid(ref, lat, lon, system, meridian, 1);
    // Leading spaces in the Text80 results are trimmed, so the two values always sit exactly one
    // space apart.
    return std::string(TrimLeadingSpaces(lat.view())) + " " + std::string(TrimLeadingSpaces(lon.view()));
}

void PrintGridTable(std::ostream& out)
{
    char line[256];
    std::snprintf(line, sizeof line, "%-4s %-20s %-17s %-19s %12s %12s %12s %5s %13s %8s %8s\n", "code", "name",
                  "--grid", "ellipsoid", "a", "b", "F0", "phi0", "lambda0", "E0", "N0");
    out << line;
    for (const auto& g : GridSystems()) {
        char lambda0[32];
        // For a UTM grid the lambda0 column shows the text --meridian instead of g.lambda0's
        // value.
        if (g.utm)
            std::snprintf(lambda0, sizeof lambda0, "%s", "--meridian");
        else
            std::snprintf(lambda0, sizeof lambda0, "%.10g", g.lambda0);
        // The %.*s precision limits each string_view to its size, because a view need not end in a
        // null byte.
        std::snprintf(line, sizeof line, "%-4d %-20.*s %-17.*s %-19.*s %12.3f %12.4f %12.10g %5g %13s %8.0f %8.0f\n",
                      g.code, static_cast<int>(g.name.size()), g.name.data(), static_cast<int>(g.shortName.size()),
                      g.shortName.data(), static_cast<int>(g.ellipsoid.size()), g.ellipsoid.data(), g.a, g.b, g.F0,
                      g.phi0, lambda0, g.E0, g.N0);
        out << line;
    }
}
