#include "engine/bdy/CoordinateText.h"

#include <array>
#include <charconv>
#include <cstring>

namespace {

// "00" to "99", for two digits at a time.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

void WritePair(char* out, std::uint64_t value)
{
    std::memcpy(out, &DigitPairs[2 * value], 2);
}

// Every grid's coordinates are far below 100,000 km: eight digits at most,
// written at fixed places ("ddddd.ddd") with no loop and no division
// instruction, and the leading zeros of the kilometres left off.
char* WriteBelow100000Km(char* out, std::uint64_t magnitude)
{
    const std::uint64_t high = magnitude / 10000;  // the first four of the eight digits
    const std::uint64_t low = magnitude % 10000;
    char text[16] = {};  // nine used; the copy below always takes nine from where the digits start
    WritePair(text, high / 100);
    WritePair(text + 2, high % 100);
    text[4] = static_cast<char>('0' + low / 1000);
    text[5] = '.';
    WritePair(text + 6, low % 1000 / 10);
    text[8] = static_cast<char>('0' + low % 10);
    const std::uint64_t kilometres = magnitude / 1000;
    const std::size_t zeros = kilometres >= 1000 ? (kilometres >= 10000 ? 0 : 1)
                                                 : (kilometres >= 100 ? 2 : kilometres >= 10 ? 3 : 4);
    // Nine bytes whatever the length, one fixed copy: the caller's room
    // holds them (CoordinateRoom), and what lies past the end is written
    // over next or never counted.
    std::memcpy(out, text + zeros, 9);
    return out + (9 - zeros);
}

}  // namespace

char* WriteCoordinate(char* out, std::int64_t metres)
{
    // Whole metres, so the three decimals are exact: whole kilometres of
    // the magnitude, then the remaining metres as three digits.
    std::uint64_t magnitude = static_cast<std::uint64_t>(metres);
    if (metres < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    if (magnitude < 100'000'000) return WriteBelow100000Km(out, magnitude);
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
