// Reads an angle text as decimal degrees.
//
// Syntax: up to three numbers (degrees, minutes, seconds) separated by ":"
// or ";", or followed by their signs: ° and º (UTF-8, or the single bytes
// of Latin-1 and Windows-1252), ′ and ″ (UTF-8), ' and ", and what word
// processors put for them: ’ and ” (UTF-8, or Windows-1252's single
// bytes), ´ (UTF-8 or Latin-1) and ˝ (UTF-8). So 51°30′15″N, 51°30’15”N,
// 51°30'15"N and 51:30:15N are one angle. Sign letters stand anywhere.
// Digits and "." go to the current field; "-", "S", "W", "s" and "w"
// negate the result (once, however many there are); every other
// character is skipped, the first bytes of a UTF-8 sign included. Digits
// and points after a third separator are skipped too. A field with two
// points is rejected. Only the first 80 characters of the text are read.
#pragma once

#include <optional>
#include <string_view>

// The angle in decimal degrees, or nothing when a field is rejected.
std::optional<double> ReadAngle(std::string_view text);
// The same for a caller that reads many: false when a field is rejected,
// and angle is then left as it was. (An optional comes back through
// memory, where the caller waits for it.)
bool ReadAngle(std::string_view text, double& angle);

// The angle in decimal degrees, or exactly 361 when the text is rejected.
double ParseAngle(std::string_view text);

constexpr double RejectedAngle = 361.0;
