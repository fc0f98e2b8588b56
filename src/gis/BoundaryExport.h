// A boundary written as a GIS file through GDAL/OGR, the format chosen by
// the name's extension: one line-string feature per segment of two
// points or more, with its segment number and point count as integers
// (GPX: one track per segment, of one track segment, numbered). A segment
// longer than the format's writer can hold at once is several features,
// each beginning where the one before it ends, and a warning says so.
// Coordinates are true
// grid coordinates (the run's shifts taken off again) in the grid's CRS;
// GeoJSON, KML and GPX, which hold WGS 84 longitude and latitude only,
// are reprojected by PROJ through GDAL. The files appear whole or not at
// all: GDAL writes them beside their place, on disk or in memory
// (ScratchFolder.h), and the engine's file layer moves them there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/boundary/Boundary.h"
#include "engine/io/FileFormats.h"

// An empty text when written, else why it was not: the file and the
// reason. The format is the one of ExportFiles the name's extension says.
// A point that is no place (BoundaryPlaces.h), and one that cannot
// be taken to WGS 84, is left out of the lines and so of the layer's
// extent, a segment left with one place is no line, and warnings, when
// given, tell of each. A stop asked for by a signal raises
// Interrupted.
std::string ExportBoundary(const Boundary& boundary, const std::string& path,
                           std::vector<std::string>* warnings = nullptr);

// The same, raising InOutError. The files are replaced as the engine's
// output is (OutputFileSet): all together or not at all, each keeping its
// mode, owner and links. A GeoPackage that exists keeps its other layers;
// the layer of the export's name is replaced.
void WriteExport(const Boundary& boundary, const std::string& path, FileFormat format,
                 std::vector<std::string>* warnings = nullptr);
