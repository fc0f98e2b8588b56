// The output path the main window proposes for an input file: NAME-GRID.BDY
// beside the input, or NAME-LATLON.BDY when the run goes back to latitude
// and longitude, where NAME is the input's name without its extension.
// A NAME already ending in the other direction's tag loses it, so a
// round trip reads WALKS-GRID.BDY -> WALKS-LATLON.BDY and back.
// It is only proposed while the Output File box names no file of the
// user's own: nothing, only a folder, or an earlier proposal.
#pragma once

#include <string>

enum class ProposalDirection { ToGrid, ToLatLong };

// True when `outPath` is empty, ends in "/" or names an existing folder.
bool NamesOnlyFolder(const std::string& outPath);

std::string ProposedOutputPath(const std::string& inPath,
                               ProposalDirection direction = ProposalDirection::ToGrid);

// Adds ".BDY" to a path whose file name has no extension; a path that
// names only a folder is returned as it is.
std::string WithBoundaryExtension(const std::string& path);
