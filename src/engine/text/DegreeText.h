// Latitudes and longitudes as GRIVA writes them, wherever it writes them
// (a reversed boundary file, --inverse, a stream of points, a report's
// point): decimal degrees with DegreeDecimals decimals, no field width,
// rounded to the nearest with halves away from zero as FormatFixed
// rounds (judged on the exact binary value), "-" before a negative one
// ("-9.0465625", "0.0000000", "-0.0000000" for a negative that rounds to
// zero).
#pragma once

#include <cstddef>
#include <string>

#include "engine/text/FixedFormat.h"

// Seven: within 0.6 cm of the point in latitude, less in longitude; the
// form the older five-decimal files had, so every reader of
// latitude+longitude files takes them.
inline constexpr int DegreeDecimals = 7;

// Appends the degrees to out.
void AppendDegrees(std::string& out, double degrees);

// The degrees as a text of their own.
std::string DegreesText(double degrees);

// The quick half of AppendDegrees, for a writer that builds its line in
// place: writes the text at out (room for DegreesRoom characters) and
// returns its end, or writes nothing and returns null for a value that
// needs the exact digits; AppendDegrees then gives them.
inline constexpr std::size_t DegreesRoom = QuickFixedRoom;
inline char* WriteQuickDegrees(char* out, double degrees)
{
    return WriteQuickFixed(out, degrees, DegreeDecimals);
}
