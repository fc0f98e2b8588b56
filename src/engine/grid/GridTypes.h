// The types the grid conversion shares with the conversion run, the datum
// step and every mode that converts a point.
#pragma once

#include <cstdint>

// A grid reference in whole metres, Easting first.
struct GridRef {
    std::int32_t Easting = 0;
    std::int32_t Northing = 0;
    friend bool operator==(const GridRef&, const GridRef&) = default;
};

// A point on the earth in decimal degrees, north and east positive, on
// whichever datum its holder says: the one geographic point of the engine
// (a projection's inverse, a datum step's blocks, a point read or judged).
struct LatLon {
    double latitude = 0;
    double longitude = 0;
};

// Grid system code, 1 to 8: the main window's AreaCombo index plus one.
using GridSystem = std::uint8_t;

constexpr GridSystem FirstGridSystem = 1;
constexpr GridSystem LastGridSystem = 8;
