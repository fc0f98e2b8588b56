// The order in which a block of points is best handed to PROJ.
//
// PROJ reads its GeoTIFF grids (OSTN15 among them) in tiles of 256 by 256
// cells, inflating each tile it needs and keeping only a few. Points
// scattered over a country in file order touch a different tile almost
// every time, and each is inflated again. Sorted along a Z-order
// (Morton) curve of their latitude and longitude, points that share a
// tile come one after another at every scale of grid, whatever its cell
// size, and each tile is inflated about once per block.
//
// The order is within groups: points of one group stay together, the
// groups in the order their first point comes in the block, so that
// whoever cuts a block into runs (one run per PROJ operation, say) still
// meets the runs in the order of the input.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/grid/GridTypes.h"

// The Z-order key of a point: 20 bits of latitude and 20 of longitude,
// interleaved (cells of about 20 m). Latitudes and longitudes out of range
// or not numbers are clamped to the nearest edge.
std::uint64_t TileKey(const LatLon& point);

// Fills `order` with the indices of `points` (fewer than 2^32), by group
// (`groups[i]` is point i's group, numbered from 0 in order of first
// appearance; empty: one group), then by tile key, then by index.
void SortByTile(std::span<const LatLon> points, std::span<const std::uint32_t> groups,
                std::vector<std::uint32_t>& order);
