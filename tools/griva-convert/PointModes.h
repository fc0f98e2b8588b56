// --point and --inverse: one point either way, converted by the engine's
// point service (PointService.h). The answer goes to standard output;
// the meridian's warning, the point's warnings, the datum transformation
// and a refusal to standard error.
#pragma once

#include "CommandLine.h"

// The exit status: 1 for a point that is no place, 3 with --strict after
// a warning, else 0. Throws UsageError for a setting or a point that is
// not of its form (a latitude or longitude that is no angle).
int ConvertOnePoint(const Arguments& args);
