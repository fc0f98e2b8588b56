// --list-grids: the eight grid systems, their parameters and areas of use.
#pragma once

#include <iosfwd>

// Three lines a grid within 80 columns; wide: one line a grid with the
// ellipsoid's axes, every parameter in its own column.
void PrintGridTable(std::ostream& out, bool wide);
