// Fixed-point formatting of a double: a given number of decimals, rounded
// to the nearest with halves away from zero (judged on the exact binary
// value, so 0.015625 gives 0.01563), a "-" directly before the first
// digit of a negative number (kept for "-0.00000"), at least one digit
// before the point, right-aligned in a field of the given width; longer
// results take the room they need.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

std::string FormatFixed(double value, int width, int decimals);

// The same text without a field width, appended to out. Quick for the
// values of everyday coordinates, with the same digits as FormatFixed for
// every value.
void AppendFixed(std::string& out, double value, int decimals);

// The quick part of it: writes the text at out (at most QuickFixedRoom
// characters) and returns its end; or writes nothing and returns null for
// a value that needs FormatFixed's exact digits (more than 9 decimals,
// 2^31 units of the last decimal or more, within a millionth of a unit of
// a half, NaN). Inline, so that a caller's constant number of decimals
// unrolls its loops.
inline constexpr std::size_t QuickFixedRoom = 24;
inline char* WriteQuickFixed(char* out, double value, int decimals)
{
    // Scaled to whole units of the last decimal, the product is off the
    // exact one by far less than a millionth of a unit while it stays
    // below 2^31; only a product that near a half needs the exact digits.
    constexpr int MaxQuickDecimals = 9;
    constexpr double QuickLimit = 2147483648.0;
    static constexpr double Scales[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (decimals < 0 || decimals > MaxQuickDecimals) return nullptr;
    const double scaled = std::fabs(value) * Scales[decimals];
    if (!(scaled < QuickLimit)) return nullptr;  // NaN too
    auto units = static_cast<std::uint32_t>(scaled);
    const double fraction = scaled - static_cast<double>(units);
    if (std::fabs(fraction - 0.5) <= 1e-6) return nullptr;
    if (fraction > 0.5) ++units;

    // Written from the last decimal backwards, once the length is known.
    std::uint32_t whole = units;
    for (int place = 0; place < decimals; ++place) whole /= 10;
    int wholeDigits = 1;
    for (std::uint32_t rest = whole / 10; rest > 0; rest /= 10) ++wholeDigits;
    if (value < 0) *out++ = '-';
    char* const end = out + wholeDigits + (decimals > 0 ? decimals + 1 : 0);
    char* at = end;
    for (int place = 0; place < decimals; ++place, units /= 10) *--at = static_cast<char>('0' + units % 10);
    if (decimals > 0) *--at = '.';
    for (; at > out; units /= 10) *--at = static_cast<char>('0' + units % 10);
    return end;
}

