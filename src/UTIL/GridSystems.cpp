/*
 * Keeps the eight grid systems in one constant table and answers look-ups by code and by typed
 * text. Row i holds code i + 1, so FindGridSystem can index directly; the rows must stay in code
 * order.
 */
#include "UTIL/GridSystems.h"

#include <array>

namespace {

// Axes and origins exactly as the grids publish them. Ireland keeps
// b = 6356034.5 and Finland E0 = 500000, as the program always had them.
constexpr std::array<GridSystemParams, 8> kGridSystems{{
    {1, "Britain", "britain", "Airy 1830",
     6377563.396, 6356256.910, 0.9996012717, 49, -2, false, 400000, -100000},
    {2, "Ireland", "ireland", "Airy 1830 modified",
     6377340.189, 6356034.5, 1.000035, 53.5, -8, false, 200000, 250000},
    {3, "UTM (International)", "utm-international", "International 1924",
     6378388, 6356911.946, 0.9996, 0, 0, true, 500000, 0},
    {4, "UTM (WGS84)", "utm-wgs84", "WGS 84",
     6378137, 6356752.3142, 0.9996, 0, 0, true, 500000, 0},
    {5, "Sweden", "sweden", "Bessel 1841",
     6377397.155, 6356078.963, 1, 0, 15.8082777778, false, 1500000, 0},
    {6, "Italy Zone 1", "italy-1", "International 1924",
     6378388, 6356911.946, 0.9996, 0, 9, false, 1500000, 0},
    {7, "Italy Zone 2", "italy-2", "International 1924",
     6378388, 6356911.946, 0.9996, 0, 15, false, 2520000, 0},
    {8, "Finland Uniform Grid", "finland", "International 1924",
     6378388, 6356911.946, 1, 0, 27, false, 500000, 0},
}};

}  // namespace

std::span<const GridSystemParams> GridSystems()
{
    // The span views the static table, so it stays valid for the whole run.
    return kGridSystems;
}

const GridSystemParams* FindGridSystem(GridSystem code)
{
    // Checked before indexing: a code outside the table's range would read past the array.
    if (code < FirstGridSystem || code > LastGridSystem) return nullptr;
    // Code 3, for example, gives index 2, the "UTM (International)" row.
    return &kGridSystems[code - 1];
}

std::optional<GridSystem> GridSystemFromText(std::string_view text)
{
    for (const auto& row : kGridSystems) {
        // Codes run 1 to 8, so this is always one of the characters '1' to '8'.
        const char digit = static_cast<char>('0' + row.code);
        // Both matches are exact and case-sensitive: "10" and "UTM-WGS84" find nothing, and the
        // first matching row wins.
        if (text == row.shortName || (text.size() == 1 && text[0] == digit)) return row.code;
    }
    return std::nullopt;
}
