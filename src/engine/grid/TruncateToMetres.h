// Grid coordinates are whole metres, obtained by truncation toward zero,
// never by rounding: 651409.90 gives 651409, -34180.72 gives -34180.
#pragma once

#include <cstdint>

// Whole metres, truncated toward zero. Values beyond the signed 32-bit
// range saturate at its ends; NaN gives 0.
std::int32_t TruncateToMetres(double metres);

// The middle of the metre that truncates to `metres`: 651409 stands for
// [651409, 651410) and gives 651409.5, -34180 for (-34181, -34180] and
// gives -34180.5, and 0, for all of (-1, 1), gives 0. A grid reference is
// taken back to latitude and longitude from there, so that the answer,
// rounded to the decimals a file holds, still truncates to the same metre
// however often it goes round: half a metre either way is far more than
// those decimals can move it.
double MiddleOfMetre(std::int64_t metres);
