// The files a picture or an export will write must not be the run's
// input, its output or each other: each would destroy the other without a
// word. A Shapefile is several files, each of which counts.
#pragma once

#include <string>
#include <vector>

#include "modules/ModuleInterface.h"

// Every file the picture or export at path writes or removes.
std::vector<std::string> FilesWrittenFor(const std::string& path);

// One line per clash, naming its option: "--export: b.shp writes b.dbf,
// which is OUTPUT".
std::vector<std::string> NameClashes(const OutputsRequest& request);
