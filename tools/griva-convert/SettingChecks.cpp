#include "SettingChecks.h"

#include "ExitStatus.h"
#include "engine/grid/GridSystems.h"
#include "engine/text/IntegerParse.h"

GridChoice CheckedGrid(const std::string& gridText, const std::string& meridianText)
{
    const auto system = GridSystemFromText(gridText);
    if (!system)
        throw UsageError{"--grid: '" + gridText +
                         "' is no grid system: give 1..8 or britain, ireland, utm-international, utm-wgs84, sweden, "
                         "italy-1, italy-2, finland (--list-grids shows them)"};
    const GridChoice grid = ChooseGrid(*system, meridianText);
    if (grid.verdict == GridVerdict::InvalidMeridian)
        throw UsageError{"--meridian: '" + meridianText +
                         "' is not a whole number of degrees in -180..180, as the UTM grids need"};
    if (grid.verdict == GridVerdict::UnknownGrid)
        throw UsageError{"--grid: no grid system has the code '" + gridText + "'"};
    return grid;
}

std::int32_t CheckedShift(const std::string& option, const std::string& text)
{
    const auto value = ParseInteger(text);
    if (!value)
        throw UsageError{option + ": '" + text +
                         "' is not a whole number of metres (decimal, or hexadecimal as $1F or 0x1F)"};
    return *value;
}

Datum CheckedDatum(const std::string& text)
{
    const auto datum = DatumFromText(text);
    if (!datum) throw UsageError{"--datum: '" + text + "' is not a datum: give local, wgs84 or etrs89"};
    return *datum;
}

std::int32_t CheckedMetres(const std::string& what, const std::string& text)
{
    const auto value = ParseInteger(text);
    if (!value) throw UsageError{what + ": '" + text + "' is not a whole number of metres"};
    return *value;
}
