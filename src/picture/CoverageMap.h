// How much of each cell of a picture the long lines drawn so far are
// sure to have covered, so that a line whose every touched cell is
// already full of the line's colour can be left out: drawing it again
// would not change a pixel. Points scattered across a picture make a
// segment of long crossing lines, most of which add nothing once the
// area is painted over.
//
// Coverage is counted low, never high: a cell at distance d (in cells)
// from a line of half width w counts as covered by max(0, min(1, w +
// 0.25 - d)), which is at most what antialiasing covers of it at any
// angle when w >= 0.75. What is left of a cell's background is kept in
// 1/255ths, rounded up. A cell is full when at most 2/255 of it is
// left, less than a raster's own rounding shows.
#pragma once

#include <QPointF>
#include <cstdint>
#include <vector>

class CoverageMap {
public:
    // A grid of `columns` by `rows` cells; lines of `halfWidth` cells.
    // Thinner lines cover too little of a cell to count: nothing is then
    // ever taken as covered.
    CoverageMap(std::int64_t columns, std::int64_t rows, double halfWidth);

    // Whether every cell the line from `a` to `b` (in cells, round ends
    // included) touches is full.
    bool Covers(const QPointF& a, const QPointF& b) const;
    // Counts the line as drawn.
    void Add(const QPointF& a, const QPointF& b);

    // Cells per side of a tile, whose full cells are counted together.
    static constexpr int TileSize = 16;

private:

    std::int64_t columns_, rows_;
    double halfWidth_;
    double reach_;                  // beyond this distance a line touches no cell
    std::int64_t tileColumns_, tileRows_;
    std::vector<std::uint8_t> left_;     // of each cell's background, in 1/255ths; made at the first line
    std::vector<std::uint16_t> notFull_;  // cells not yet full in each tile
};
