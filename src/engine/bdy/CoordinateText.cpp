#include "engine/bdy/CoordinateText.h"

#include <charconv>

char* WriteCoordinate(char* out, std::int64_t metres)
{
    // Whole metres, so the three decimals are exact: whole kilometres of
    // the magnitude, then the remaining metres as three digits.
    std::uint64_t magnitude = static_cast<std::uint64_t>(metres);
    if (metres < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    out = std::to_chars(out, out + CoordinateRoom - 5, magnitude / 1000).ptr;
    const unsigned rest = static_cast<unsigned>(magnitude % 1000);
    *out++ = '.';
    *out++ = static_cast<char>('0' + rest / 100);
    *out++ = static_cast<char>('0' + rest / 10 % 10);
    *out++ = static_cast<char>('0' + rest % 10);
    return out;
}

Text80 CoordinateText(std::int64_t metres)
{
    char buffer[CoordinateRoom];
    const char* const end = WriteCoordinate(buffer, metres);
    return Text80(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}
