// The output path the main window proposes when an input file is dropped
// on it: NAME-GRID.BDY beside the input, where NAME is the input's name
// without its extension. It is only proposed when the Output File box
// names no file of its own yet, only a folder (or nothing).
#pragma once

#include <string>

// True when `outPath` is empty, ends in "/" or names an existing folder.
bool NamesOnlyFolder(const std::string& outPath);

std::string ProposedOutputPath(const std::string& inPath);
