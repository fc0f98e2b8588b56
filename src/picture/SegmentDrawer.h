// Draws a boundary's segments and marks with work bounded by the
// picture's pixels rather than by the points. The picture is cut into
// cells (one per device pixel on a raster, half a unit each way in a
// vector file), and what cannot change a cell's look is left out:
//
// - consecutive points in one column of cells stand as the first, lowest,
//   highest and last of them, and then consecutive points in one cell as
//   the first and last;
// - a step between two cells, or within one, that was drawn before is
//   not drawn again (the pen's round caps and joins make a line the union
//   of its steps, so a walk over ground it has already covered adds
//   nothing but time);
// - a step wholly beyond one side of the visible area is not drawn;
// - a mark in a cell that already shows the same mark is not drawn again;
// - once a picture has had some dozens of long steps (points scattered
//   over it), a long step whose every touched cell the long steps before
//   have filled with the line's colour is not drawn (CoverageMap).
//
// A line is drawn in polylines of a few hundred points, so no huge path
// is ever stroked. Past those dozens, a long step is drawn on its
// own, with flat ends and a dot of the pen's width at each: the shape of
// a round-capped line, which Qt's rasteriser fills some ten times slower,
// and a hundred times slower again inside a polyline of long crossing
// steps (a pixel where such lines overlap shades a little darker). A boundary whose points lie more than a cell apart, as
// any drawn at a readable scale, is drawn exactly as a plain polyline per
// segment would draw it.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/boundary/Boundary.h"
#include "picture/CoverageMap.h"
#include "picture/PictureView.h"

class QPainter;

class SegmentDrawer {
public:
    // `visible`: the area drawn into, in the painter's coordinates (what
    // lies outside it is clipped away anyway). `cellsPerPixel`: 1 for a
    // raster, more for a vector file, whose readers may zoom in.
    SegmentDrawer(QPainter& painter, const QRectF& visible, const PictureView& view, int cellsPerPixel);

    // With the painter's pen as it is; checkStop, when given, is called
    // now and then and may raise to end the drawing early.
    void DrawSegment(std::span<const GridPoint> points, const std::function<void()>& checkStop);
    // Draws the dots and long steps still gathered; the painter's pen
    // must not have changed since the segments.
    void FlushGathered();

    // False when the same kind of mark already stands in the cell of `at`,
    // or `at` is more than `radius` outside the visible area.
    bool TakeMarkPlace(const QPointF& at, double radius, bool written);

private:
    struct Cell {
        std::int64_t x = 0, y = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    struct Kept {
        QPointF at;
        Cell cell;
        unsigned outcode = 0;
    };

    // The points of a column of cells taken so far.
    struct ColumnRun {
        Kept first, low, high, last;
        std::size_t firstIndex = 0, lowIndex = 0, highIndex = 0, lastIndex = 0;
        std::size_t length = 0;
    };

    Kept Locate(const QPointF& at) const;
    void TakeColumnPoint(const Kept& point, std::size_t index);
    void EndColumn();
    void TakeCellPoint(const Kept& point);
    void EndCell();
    unsigned OutcodeOf(const QPointF& at, double margin) const;
    std::uint8_t* CellBits(const Cell& cell);
    bool SeenBefore(const Kept& from, const Kept& to);
    void Step(const Kept& from, const Kept& to);
    void Flush();
    void DrawDot(const Kept& point);
    void DrawLongStep(const QPointF& from, const QPointF& to);
    void FlushLongSteps();
    void FlushDots();
    QPointF InCells(const QPointF& at) const;

    QPainter& painter_;
    const PictureView& view_;
    QRectF visible_;
    double cellSize_;  // in the painter's units
    std::int64_t columns_ = 0, rows_ = 0;
    std::vector<std::uint8_t> cellBits_;  // what each cell already shows
    QPolygonF chain_;                     // the polyline being gathered
    QPolygonF dots_;                      // one-point segments and long steps' ends not yet drawn
    QList<QLineF> looseSteps_;            // long steps drawn on their own, not yet drawn
    std::int64_t longSteps_ = 0;          // seen so far
    std::optional<CoverageMap> coverage_;  // of the long steps, made at the first
    ColumnRun run_;
    Kept last_;   // the chain's end
    Kept held_;   // the latest point in last_'s cell, when holding_
    bool holding_ = false;
};
