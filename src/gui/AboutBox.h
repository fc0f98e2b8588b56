// The About box: the program's version, and the licences of what it is
// built on and ships: Qt, PROJ, GDAL and the national transformation
// grids. Reached by the help window's About button and by Alt+A in the
// main window, so no control of the main window moves for it.
#pragma once

#include <QString>

class QWidget;

QString AboutText();
void ShowAboutBox(QWidget* parent);
