// A grid coordinate in whole metres as the output file writes it: in
// kilometres with exactly three decimals ("530.123", "0.007", "-1.500").
#pragma once

#include <cstdint>

#include "engine/text/Text80.h"

Text80 CoordinateText(std::int64_t metres);

// The same text written at out, which has room for CoordinateRoom
// characters; returns its end.
inline constexpr std::size_t CoordinateRoom = 24;
char* WriteCoordinate(char* out, std::int64_t metres);
