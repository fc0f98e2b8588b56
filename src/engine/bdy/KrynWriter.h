// Writes the lines of a KRYN boundary file, of either kind: a grid
// reference point as "EASTING,NORTHING" in kilometres with three decimals
// ("651.409,313.177"), a latitude+longitude point as one token
// "LATITUDE+LONGITUDE" in decimal degrees (DegreeText.h:
// "52.6575678+1.7179228"), and the segment end marker " -1", each line
// ending with CR LF. What the readers (ReadToken.h, GridLine.h) take in,
// this gives out; the order of the lines is the caller's.
#pragma once

#include <cstdint>

#include "engine/bdy/CoordinateText.h"
#include "engine/io/TextFile.h"

// Built where the output keeps it, with no copy between.
inline void WriteGridPointLine(TextOutput& output, std::int64_t easting, std::int64_t northing)
{
    char* const line = output.Reserve(2 * CoordinateRoom + 3);
    char* end = WriteCoordinate(line, easting);
    *end++ = ',';
    end = WriteCoordinate(end, northing);
    *end++ = '\r';
    *end++ = '\n';
    output.Commit(static_cast<std::size_t>(end - line));
}

void WriteLatLongLine(TextOutput& output, double latitude, double longitude);

inline void WriteSegmentEndLine(TextOutput& output)
{
    output.WriteLine(" -1");
}
