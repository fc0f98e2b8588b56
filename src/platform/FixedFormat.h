// Fixed-point formatting of a double: a given number of decimals, rounded
// to the nearest with halves away from zero (judged on the exact binary
// value, so 0.015625 gives 0.01563), a "-" directly before the first
// digit of a negative number (kept for "-0.00000"), at least one digit
// before the point, right-aligned in a field of the given width; longer
// results take the room they need.
#pragma once

#include <string>

std::string FormatFixed(double value, int width, int decimals);

// The same text without a field width, appended to out. Quick for the
// values of everyday coordinates, with the same digits as FormatFixed for
// every value.
void AppendFixed(std::string& out, double value, int decimals);
