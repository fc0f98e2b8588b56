// Which datum the latitudes and longitudes of the input are on.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class Datum : std::uint8_t {
    Local,  // the grid's own datum: converted as read
    Wgs84,  // WGS 84 (GPS, web maps): first taken to the grid's datum by PROJ
};

// "local" or "wgs84", as typed on the command line.
std::optional<Datum> DatumFromText(std::string_view text);
