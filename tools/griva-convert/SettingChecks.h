// The settings of every mode, tested before anything is read or written,
// each refusal in the command line's words: the option, the value given
// and what it accepts (UsageError, exit status 2).
#pragma once

#include <cstdint>
#include <string>

#include "engine/datum/DatumSetting.h"
#include "engine/grid/GridChoice.h"

// The grid and meridian: a UTM grid needs a whole meridian in -180..180,
// the others ignore it. A meridian that is no zone's is accepted; the
// caller warns of it.
GridChoice CheckedGrid(const std::string& gridText, const std::string& meridianText);

// --east and --north: whole metres, decimal or hexadecimal ($1F, 0x1F).
std::int32_t CheckedShift(const std::string& option, const std::string& text);

Datum CheckedDatum(const std::string& text);

// A whole number of metres given to a point mode.
std::int32_t CheckedMetres(const std::string& what, const std::string& text);
