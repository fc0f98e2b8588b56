// Grid coordinates are whole metres, obtained by truncation toward zero,
// never by rounding: 651409.90 gives 651409, -34180.72 gives -34180.
#pragma once

#include <cstdint>

// Whole metres, truncated toward zero. Values beyond the signed 32-bit
// range saturate at its ends; NaN gives 0.
std::int32_t TruncateToMetres(double metres);
