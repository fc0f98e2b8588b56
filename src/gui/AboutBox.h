// The About box: the program's version, and the licences of what it is
// built on and ships: Qt, PROJ, GDAL and the national transformation
// grids. Reached from the help window and by Shift+F1, so no control of
// the main window moves for it.
#pragma once

#include <QString>

class QWidget;

QString AboutText();
void ShowAboutBox(QWidget* parent);
