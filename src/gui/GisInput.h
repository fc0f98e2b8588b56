// A GIS file as the input of a run from the main window: its layer asked
// for with a list when it has several, its lines read through GDAL before
// the run converts them. The GPS box says the datum of a file that names
// no CRS: WGS 84 when ticked, the grid's own otherwise.
#pragma once

#include "engine/run/ConversionRun.h"

class QWidget;

// Fills `source` and points `texts` at it. False, after a message box or
// a cancelled question, when there is nothing to convert; true with
// `texts` untouched when the run will refuse its settings in its own words.
bool ReadGisInput(QWidget* parent, MessageBoxHost& boxes, SettingsTexts& texts, PointSource& source);
