// The settings of a run: as the user typed them, and once read.
#pragma once

#include <cstdint>
#include <string>

#include "engine/datum/DatumSetting.h"
#include "engine/grid/GridTypes.h"

struct PointSource;

// Latitude+longitude points to grid references, or grid references back
// to latitude+longitude points.
enum class RunDirection : std::uint8_t { ToGrid, ToLatLong };

// The settings as the user typed them.
struct SettingsTexts {
    std::string eastText = "0";
    std::string northText = "0";
    std::string inPath;
    std::string outPath;
    GridSystem gridSystem = FirstGridSystem;  // the code, 1 to 8, as the grid table numbers it
    std::string meridianText = "0";
    Datum datum = Datum::Local;  // the datum of the input's latitudes and longitudes
    RunDirection direction = RunDirection::ToGrid;
    // Points read from a GIS file at inPath, converted in place of a KRYN
    // file's; their own datum replaces `datum`. Not owned.
    const PointSource* source = nullptr;
    // Or the grid as typed, a code or a name ("3", "utm-wgs84"): read in
    // place of gridSystem when not empty.
    std::string gridText{};
    // Or the datum as typed ("wgs84"): read in place of datum when not empty.
    std::string datumText{};
};

// The settings of one run once they are read.
struct ConversionSettings {
    std::string inPath;
    std::string outPath;
    GridSystem gridSystem = 1;
    std::int32_t centralMeridian = 0;
    std::int32_t eastShift = 0;
    std::int32_t northShift = 0;
    Datum datum = Datum::Local;
    RunDirection direction = RunDirection::ToGrid;
    const PointSource* source = nullptr;
};
