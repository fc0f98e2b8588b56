/*
 * Each Datum is tied to its command-line text, its PROJ CRS code and its message name through the
 * one table kDatums; DatumFromText searches it by text, the other lookups by datum.
 */
#include "engine/datum/DatumSetting.h"

namespace {

struct DatumRow {
    Datum datum;
    std::string_view text;  // on the command line
    std::string_view crs;
    std::string_view name;
};

// The row order is the order DatumTexts lists. Local's empty CRS is what makes DatumShift skip
// PROJ.
constexpr DatumRow kDatums[] = {
    {Datum::Local, "local", "", "the grid's own datum"},
    {Datum::Wgs84, "wgs84", "EPSG:4326", "WGS 84"},
    {Datum::Etrs89, "etrs89", "EPSG:4258", "ETRS89"},
};

const DatumRow& RowOf(Datum datum)
{
    for (const DatumRow& row : kDatums)
        if (row.datum == datum) return row;
    // A datum with no row gets the Local row: an empty CRS and "the grid's own datum".
    return kDatums[0];
}

}  // namespace

// Exact and case-sensitive: "WGS84" gives nullopt.
std::optional<Datum> DatumFromText(std::string_view text)
{
    for (const DatumRow& row : kDatums)
        if (row.text == text) return row.datum;
    return std::nullopt;
}

std::vector<std::string_view> DatumTexts()
{
    std::vector<std::string_view> texts;
    for (const DatumRow& row : kDatums) texts.push_back(row.text);
    return texts;
}

std::string_view DatumCrs(Datum datum)
{
    return RowOf(datum).crs;
}

std::string_view DatumName(Datum datum)
{
    return RowOf(datum).name;
}
