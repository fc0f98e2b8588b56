// Which datum the latitudes and longitudes of the input are on.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class Datum : std::uint8_t {
    Local,   // the grid's own datum: converted as read
    Wgs84,   // WGS 84 (GPS, web maps): first taken to the grid's datum by PROJ
    Etrs89,  // ETRS89 (survey GNSS, RTK networks): taken to the grid's datum by PROJ
};

// "local", "wgs84" or "etrs89", as typed on the command line.
std::optional<Datum> DatumFromText(std::string_view text);

// The texts DatumFromText reads, in the order of the datums.
std::vector<std::string_view> DatumTexts();

// The geographic CRS PROJ takes the input from, "EPSG:4326"; empty for Local.
std::string_view DatumCrs(Datum datum);

// How a message names the input's datum: "WGS 84", "ETRS89".
std::string_view DatumName(Datum datum);
