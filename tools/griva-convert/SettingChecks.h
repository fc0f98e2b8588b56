// The settings of every mode, tested before anything is read or written
// by the engine's one verdict (SettingsVerdict.h), each refusal in the
// command line's words: the option, the value given and what it accepts
// (UsageError, exit status 2).
#pragma once

#include <cstdint>
#include <string>

#include "engine/datum/DatumSetting.h"
#include "engine/grid/GridChoice.h"
#include "engine/run/MessageBox.h"
#include "engine/run/SettingsVerdict.h"

// Throws a UsageError for the first problem of the grid, the meridian,
// the shifts and the datum, in that order. A missing input is the run's
// to tell, and a meridian that is no zone's only a warning.
void RefuseSettings(const SettingsVerdict& verdict);

// The grid and meridian of a point mode: a UTM grid needs a whole
// meridian in -180..180, the others ignore it. A meridian that is no
// zone's is accepted; the caller warns of it.
GridChoice CheckedGrid(const std::string& gridText, const std::string& meridianText);

// The same for a point mode, which has no run to tell the warning: a
// meridian that is no zone's is told to `boxes` as the file mode tells it
// (a warning, counted for --strict).
GridChoice CheckedGrid(const std::string& gridText, const std::string& meridianText, MessageBoxHost& boxes);

// What --grid takes: "1..8 or britain, ireland, ..., finland".
std::string GridChoices();

Datum CheckedDatum(const std::string& text);

// A whole number of metres given to a point mode.
std::int32_t CheckedMetres(const std::string& what, const std::string& text);
