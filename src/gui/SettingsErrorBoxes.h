// What a box about a setting says beneath the run's text: what was typed
// and what is accepted, or, for a meridian that is no zone's, the zones
// to choose from. Words only: the values come from the engine's verdict
// and its UTM zone arithmetic.
#pragma once

#include <QString>

#include "engine/run/SettingsVerdict.h"

// Empty when there is nothing to add. inPath: the input, whose first
// point may tell its zone.
QString SettingHelp(const SettingProblem& problem, const QString& inPath);

// The lines added beneath "Central Meridian is not a UTM Zone Central
// Meridian": the zone meridian nearest to the one typed, and the zone of
// the input's first point when it can be read.
QString ZoneAdvice(int meridian, const QString& inPath);
