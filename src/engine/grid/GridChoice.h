// The grid system and central meridian of a conversion: the rule the
// settings verdict (SettingsVerdict.h) applies for every mode. Only the
// UTM grids (those whose central meridian is the user's) read the
// meridian text: a whole number in -180..180, best a zone's. Every other
// grid has its own meridian and ignores the text, whatever it holds.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/grid/GridTypes.h"

// The central meridians a UTM grid takes, in whole degrees.
inline constexpr std::int32_t LowestMeridian = -180;
inline constexpr std::int32_t HighestMeridian = 180;

enum class GridVerdict : std::uint8_t {
    Accepted,         // a UTM grid with a zone's meridian, or a grid that ignores the meridian
    NotZoneMeridian,  // a UTM grid, and a meridian in -180..180 that is no zone's: usable, with a warning
    InvalidMeridian,  // a UTM grid, and the text is no whole number in -180..180
    UnknownGrid,      // no grid system has this code
};

struct GridChoice {
    GridVerdict verdict = GridVerdict::UnknownGrid;
    GridSystem system = 0;
    std::int32_t meridian = 0;  // what ConvertGrid gets; 0 where the grid ignores it
};

// code: the grid system code as given, 1..8 for a known grid.
GridChoice ChooseGrid(int code, std::string_view meridianText);
