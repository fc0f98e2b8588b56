// --points: a stream of points, one a line, converted line for line by
// the engine's point service (PointService.h). Forward, a line is
// "LATITUDE LONGITUDE" (any angle the boundary files take), separated by
// blanks, a tab or a comma, and its answer is "EASTING NORTHING" in whole
// metres, followed by whatever the line held after its two numbers (a
// height, a name), as cs2cs passes them; with --reverse, "EASTING NORTHING" in metres gives "LATITUDE
// LONGITUDE" in degrees with seven decimals, as --inverse gives. A blank
// line answers with a blank line; a line that cannot be converted answers
// with the marker "* *" on standard output and an error naming its line
// on standard error, so line N of the output always answers line N of
// the input.
//
// A regular file is read and answered a block at a time; a pipe or a
// terminal has each line answered as soon as it is read, so a co-process
// that writes a line and waits gets its answer. When standard output
// closes (`| head -1`) the stream stops at once.
#pragma once

#include "CommandLine.h"

// Returns the exit status: 1 when any line failed (or the input could not
// be read), 3 with --strict when any warning was given, else 0.
int ConvertPointStream(const Arguments& args);
