/*
 * Orders a block of points along a Z-order curve. Quantise maps each latitude and longitude to one
 * of 2^20 cells, Spread and TileKey interleave the two cell numbers into one 64-bit key, and
 * SortByTile sorts point indices by group, then key, then position.
 */
#include "engine/datum/TileOrder.h"

#include <algorithm>
#include <cassert>

namespace {

constexpr int KeyBits = 20;

// Cell of value within [low, high], from 0 to 2^20 − 1. Example: latitude 0 in −90..90 gives 0.5 ·
// 1048576 = 524288.
std::uint32_t Quantise(double value, double low, double high)
{
    constexpr double Cells = double(1u << KeyBits);
    const double cell = (value - low) / (high - low) * Cells;
    if (!(cell >= 0)) return 0;  // also where the value is not a number
    // The high edge and beyond land in the last cell rather than one past it, so the key keeps its
    // 20 bits.
    if (cell >= Cells - 1) return (1u << KeyBits) - 1;
    return static_cast<std::uint32_t>(cell);
}

// The bits of `value` spread to the even positions of the result.
std::uint64_t Spread(std::uint32_t value)
{
    std::uint64_t bits = value;
    bits = (bits | (bits << 16)) & 0x0000FFFF0000FFFFull;
    bits = (bits | (bits << 8)) & 0x00FF00FF00FF00FFull;
    bits = (bits | (bits << 4)) & 0x0F0F0F0F0F0F0F0Full;
    bits = (bits | (bits << 2)) & 0x3333333333333333ull;
    bits = (bits | (bits << 1)) & 0x5555555555555555ull;
    return bits;
}

}  // namespace

std::uint64_t TileKey(const LatLon& point)
{
    // Latitude takes the odd bit positions and longitude the even ones.
    return Spread(Quantise(point.latitude, -90, 90)) << 1 | Spread(Quantise(point.longitude, -180, 180));
}

void SortByTile(std::span<const LatLon> points, std::span<const std::uint32_t> groups,
                std::vector<std::uint32_t>& order)
{
    assert(groups.empty() || groups.size() == points.size());
    struct Entry {
        std::uint32_t group;
        std::uint64_t key;
        std::uint32_t index;
        bool operator<(const Entry& other) const
        {
            if (group != other.group) return group < other.group;
            if (key != other.key) return key < other.key;
            // std::sort is not stable, so the index breaks ties between points with the same key,
            // and the order never depends on the sort.
            return index < other.index;
        }
    };
    std::vector<Entry> entries(points.size());
    for (std::uint32_t i = 0; i < points.size(); ++i)
        entries[i] = {groups.empty() ? 0u : groups[i], TileKey(points[i]), i};
    std::sort(entries.begin(), entries.end());
    order.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) order[i] = entries[i].index;
}
