#include "engine/grid/GridSystems.h"

#include <array>

namespace {

// Axes and origins exactly as the grids publish them, each row beneath
// the EPSG projected CRS and ellipsoid it stands for. Ireland keeps
// b = 6356034.5 and Finland E0 = 500000, as the program always had them;
// EPSG:2393 has the same projection with a false easting of 3500000.
// tests/engine/grid/GridEpsgTest.cpp holds every row against PROJ's
// database.
//
// Areas: the projected CRS's area where that grid serves its whole datum
// (Britain, the two Italian zones). Sweden's RT90 2.5 gon V and Finland's
// uniform grid are used nationwide, though EPSG:3021 and EPSG:2393 bound
// only their own zone (Stockholm and Helsinki lie outside them), and the
// Irish Grid is used in Northern Ireland, outside EPSG:29902's area; these
// take their datum's area instead.
constexpr std::array<GridSystemParams, 8> kGridSystems{{
    // EPSG:27700 OSGB36 / British National Grid; Airy 1830, EPSG:7001.
    {1, "Britain", "britain", "Airy 1830",
     6377563.396, 6356256.910, 0.9996012717, 49, -2, false, 400000, -100000,
     "EPSG:27700", "EPSG:4277", "OSGB36", {49.75, -9, 61.01, 2.01}, "EPSG:27700"},
    // EPSG:29902 TM65 / Irish Grid (and EPSG:29903, TM75); Airy Modified
    // 1849, EPSG:7002, whose b from 1/f = 299.3249646 is 6356034.448.
    {2, "Ireland", "ireland", "Airy 1830 modified",
     6377340.189, 6356034.5, 1.000035, 53.5, -8, false, 200000, 250000,
     "EPSG:29902", "EPSG:4299", "TM65", {51.39, -10.56, 55.43, -5.34}, "EPSG:4299"},
    // EPSG:230zz ED50 / UTM zone zzN (EPSG has zones 28 to 38);
    // International 1924, EPSG:7022.
    {3, "UTM (International)", "utm-international", "International 1924",
     6378388, 6356911.946, 0.9996, 0, 0, true, 500000, 0,
     "EPSG:230zz", "EPSG:4230", "ED50", {UtmSouthLimit, -180, UtmNorthLimit, 180}, "UTM zone"},
    // EPSG:326zz WGS 84 / UTM zone zzN; WGS 84, EPSG:7030.
    {4, "UTM (WGS84)", "utm-wgs84", "WGS 84",
     6378137, 6356752.3142, 0.9996, 0, 0, true, 500000, 0,
     "EPSG:326zz", "EPSG:4326", "WGS 84", {UtmSouthLimit, -180, UtmNorthLimit, 180}, "UTM zone"},
    // EPSG:3021 RT90 2.5 gon V; Bessel 1841, EPSG:7004.
    {5, "Sweden", "sweden", "Bessel 1841",
     6377397.155, 6356078.963, 1, 0, 15.8082777778, false, 1500000, 0,
     "EPSG:3021", "EPSG:4124", "RT90", {54.96, 10.03, 69.07, 24.17}, "EPSG:4124"},
    // EPSG:3003 Monte Mario / Italy zone 1; International 1924, EPSG:7022.
    {6, "Italy Zone 1", "italy-1", "International 1924",
     6378388, 6356911.946, 0.9996, 0, 9, false, 1500000, 0,
     "EPSG:3003", "EPSG:4265", "Monte Mario", {36.53, 5.93, 47.04, 12}, "EPSG:3003"},
    // EPSG:3004 Monte Mario / Italy zone 2; International 1924, EPSG:7022.
    {7, "Italy Zone 2", "italy-2", "International 1924",
     6378388, 6356911.946, 0.9996, 0, 15, false, 2520000, 0,
     "EPSG:3004", "EPSG:4265", "Monte Mario", {34.76, 12, 47.1, 18.99}, "EPSG:3004"},
    // EPSG:2393 KKJ / Finland Uniform Coordinate System, false easting
    // 3500000 there; International 1924, EPSG:7022.
    {8, "Finland Uniform Grid", "finland", "International 1924",
     6378388, 6356911.946, 1, 0, 27, false, 500000, 0,
     "EPSG:2393*", "EPSG:4123", "KKJ", {59.75, 19.24, 70.09, 31.59}, "EPSG:4123"},
}};

}  // namespace

std::span<const GridSystemParams> GridSystems()
{
    return kGridSystems;
}

const GridSystemParams* FindGridSystem(GridSystem code)
{
    if (code < FirstGridSystem || code > LastGridSystem) return nullptr;
    return &kGridSystems[code - 1];
}

std::optional<GridSystem> GridSystemFromText(std::string_view text)
{
    for (const auto& row : kGridSystems) {
        const char digit = static_cast<char>('0' + row.code);
        if (text == row.shortName || (text.size() == 1 && text[0] == digit)) return row.code;
    }
    return std::nullopt;
}
