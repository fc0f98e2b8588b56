#include "engine/bdy/CoordinateText.h"

#include <charconv>

Text80 CoordinateText(std::int64_t metres)
{
    // Whole metres, so the three decimals are exact: whole kilometres of
    // the magnitude, then the remaining metres as three digits.
    char buffer[32];
    char* out = buffer;
    std::uint64_t magnitude = static_cast<std::uint64_t>(metres);
    if (metres < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    out = std::to_chars(out, buffer + sizeof buffer, magnitude / 1000).ptr;
    const unsigned rest = static_cast<unsigned>(magnitude % 1000);
    *out++ = '.';
    *out++ = static_cast<char>('0' + rest / 100);
    *out++ = static_cast<char>('0' + rest / 10 % 10);
    *out++ = static_cast<char>('0' + rest % 10);
    return Text80(std::string_view(buffer, static_cast<std::size_t>(out - buffer)));
}
