// A GIS file as the input of a run from the main window: its layer asked
// for with a list when it has several, its lines read through GDAL before
// the run converts them. The GPS box says the datum of a file that names
// no CRS: WGS 84 when ticked, the grid's own otherwise.
#pragma once

#include "engine/run/ConversionRun.h"
#include "gui/MessageBoxes.h"

class QWidget;

// Fills `source` from the file the settings name, read on their grid.
// False, after a message box or a cancelled question, when there is
// nothing to convert. Asked only of settings that passed (verdict.Passes()).
bool ReadGisInput(QWidget* parent, MessageBoxes& boxes, const SettingsVerdict& verdict, PointSource& source);
