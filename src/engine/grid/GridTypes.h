// The types the grid conversion shares with the conversion run.
#pragma once

#include <cstdint>

// A grid reference in whole metres, Easting first.
struct GridRef {
    std::int32_t Easting = 0;
    std::int32_t Northing = 0;
    friend bool operator==(const GridRef&, const GridRef&) = default;
};

// Grid system code, 1 to 8: the main window's AreaCombo index plus one.
using GridSystem = std::uint8_t;

constexpr GridSystem FirstGridSystem = 1;
constexpr GridSystem LastGridSystem = 8;
