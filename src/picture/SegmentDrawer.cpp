#include "picture/SegmentDrawer.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace {

// Long enough that a polyline's call costs little per point, short enough
// that stroking it never builds a big outline.
constexpr qsizetype LongestChain = 256;
// The half width of any pen the picture uses, with room for antialiasing.
constexpr double PenMargin = 4;
// More cells than this (a huge window at a high pixel ratio) and a cell
// grows to several pixels: the bits stay within 32 MB.
constexpr std::int64_t MostCells = std::int64_t{1} << 25;
// A step across more cells than this either way is long; after so many
// long steps in chains, the picture is taken for scattered points and
// long steps are drawn on their own (see SegmentDrawer.h).
constexpr std::int64_t LongestShortStep = 32;
constexpr std::int64_t LongStepsInChains = 64;
// Checked for a stop every so many points of one segment.
constexpr std::size_t PointsBetweenStopChecks = 1 << 10;

// What a cell already shows: a step to each of the four neighbours that
// follow it (east, south-east, south, south-west; the other four are
// these seen from the neighbour), a step within it or a dot, and marks.
enum CellBit : std::uint8_t {
    StepEast = 1,
    StepSouthEast = 2,
    StepSouth = 4,
    StepSouthWest = 8,
    StepWithin = 16,
    WrittenMark = 32,
    LostMark = 64,
};

// A cell number from a coordinate in cells; far-off and non-finite values
// land on a number far outside any grid, never on undefined behaviour.
std::int64_t CellNumber(double cells)
{
    constexpr double Far = 1e15;
    if (!(cells > -Far)) return static_cast<std::int64_t>(-Far);
    if (!(cells < Far)) return static_cast<std::int64_t>(Far);
    return static_cast<std::int64_t>(std::floor(cells));
}

}  // namespace

SegmentDrawer::SegmentDrawer(QPainter& painter, const QRectF& visible, const PictureView& view, int cellsPerPixel)
    : painter_(painter), view_(view), visible_(visible)
{
    // Device pixels per unit of the painter: more than one on a screen at
    // a high pixel ratio.
    const double pixelsPerUnit = std::max(std::abs(painter.deviceTransform().m11()), 1e-6);
    cellSize_ = 1 / (pixelsPerUnit * std::max(cellsPerPixel, 1));
    const auto count = [this](double length) {
        return std::max<std::int64_t>(0, CellNumber(std::ceil(length / cellSize_)));
    };
    // Counted in doubles: the product of two far-off counts would overflow.
    while (static_cast<double>(count(visible.width())) * static_cast<double>(count(visible.height())) >
           static_cast<double>(MostCells))
        cellSize_ *= 2;
    columns_ = count(visible.width());
    rows_ = count(visible.height());
    cellBits_.assign(static_cast<std::size_t>(columns_ * rows_), 0);
    chain_.reserve(LongestChain + 1);
}

unsigned SegmentDrawer::OutcodeOf(const QPointF& at, double margin) const
{
    unsigned code = 0;
    if (!(at.x() >= visible_.left() - margin)) code |= 1;  // NaN counts as outside
    if (!(at.x() <= visible_.right() + margin)) code |= 2;
    if (!(at.y() >= visible_.top() - margin)) code |= 4;
    if (!(at.y() <= visible_.bottom() + margin)) code |= 8;
    return code;
}

SegmentDrawer::Kept SegmentDrawer::Locate(const QPointF& at) const
{
    return {at,
            {CellNumber((at.x() - visible_.left()) / cellSize_), CellNumber((at.y() - visible_.top()) / cellSize_)},
            OutcodeOf(at, PenMargin)};
}

std::uint8_t* SegmentDrawer::CellBits(const Cell& cell)
{
    if (cell.x < 0 || cell.y < 0 || cell.x >= columns_ || cell.y >= rows_) return nullptr;
    return &cellBits_[static_cast<std::size_t>(cell.y * columns_ + cell.x)];
}

// Whether the step was drawn before; it counts as drawn from now on.
// Steps longer than to a neighbouring cell are always drawn.
bool SegmentDrawer::SeenBefore(const Kept& from, const Kept& to)
{
    std::int64_t dx = to.cell.x - from.cell.x;
    std::int64_t dy = to.cell.y - from.cell.y;
    if (std::abs(dx) > 1 || std::abs(dy) > 1) return false;
    Cell first = from.cell;
    if (dy < 0 || (dy == 0 && dx < 0)) {  // seen from the other end
        first = to.cell;
        dx = -dx;
        dy = -dy;
    }
    std::uint8_t* bits = CellBits(first);
    if (!bits || !CellBits(first == from.cell ? to.cell : from.cell)) return false;
    const std::uint8_t bit = dy == 0 ? (dx == 0 ? StepWithin : StepEast)
                             : dx == 1 ? StepSouthEast
                             : dx == 0 ? StepSouth
                                       : StepSouthWest;
    const bool seen = (*bits & bit) != 0;
    *bits |= bit;
    return seen;
}

void SegmentDrawer::Flush()
{
    if (chain_.size() >= 2) painter_.drawPolyline(chain_);
    chain_.clear();
}

// A step between points kept; the chain ends at `from` on entry.
void SegmentDrawer::Step(const Kept& from, const Kept& to)
{
    if ((from.outcode & to.outcode) == 0 && (std::abs(to.cell.x - from.cell.x) > LongestShortStep ||
                                             std::abs(to.cell.y - from.cell.y) > LongestShortStep)) {
        if (!coverage_) coverage_.emplace(columns_, rows_, painter_.pen().widthF() / 2 / cellSize_);
        if (++longSteps_ > LongStepsInChains) {
            Flush();
            DrawLongStep(from.at, to.at);
            chain_.append(to.at);
            return;
        }
        coverage_->Add(InCells(from.at), InCells(to.at));
    }
    // Beyond one side of the visible area, or drawn already: the line
    // picks up again at `to`.
    if ((from.outcode & to.outcode) != 0 || SeenBefore(from, to)) {
        Flush();
    } else {
        chain_.append(to.at);
        if (chain_.size() < LongestChain) return;
        Flush();
    }
    chain_.append(to.at);
}

// A segment of one point still shows, as a dot of the pen's width; dots
// are drawn many at a time.
void SegmentDrawer::DrawDot(const Kept& point)
{
    if (point.outcode != 0) return;
    if (std::uint8_t* bits = CellBits(point.cell)) {
        if (*bits & StepWithin) return;
        *bits |= StepWithin;
    }
    dots_.append(point.at);
    if (dots_.size() >= LongestChain) FlushDots();
}

QPointF SegmentDrawer::InCells(const QPointF& at) const
{
    return (at - visible_.topLeft()) / cellSize_;
}

void SegmentDrawer::DrawLongStep(const QPointF& from, const QPointF& to)
{
    const QPointF a = InCells(from), b = InCells(to);
    if (coverage_->Covers(a, b)) return;
    coverage_->Add(a, b);
    // The round ends; the previous long step's end is often this one's start.
    if (dots_.isEmpty() || dots_.back() != from) dots_.append(from);
    dots_.append(to);
    looseSteps_.append(QLineF(from, to));
    if (looseSteps_.size() >= LongestChain) FlushLongSteps();
    if (dots_.size() >= LongestChain) FlushDots();
}

void SegmentDrawer::FlushLongSteps()
{
    if (looseSteps_.isEmpty()) return;
    const QPen round = painter_.pen();
    QPen flat = round;
    flat.setCapStyle(Qt::FlatCap);
    painter_.setPen(flat);
    // One at a time: Qt strokes the lines of one call as one outline.
    for (const QLineF& line : looseSteps_) painter_.drawLine(line);
    painter_.setPen(round);
    looseSteps_.clear();
}

void SegmentDrawer::FlushGathered()
{
    FlushLongSteps();
    FlushDots();
}

void SegmentDrawer::FlushDots()
{
    if (!dots_.isEmpty()) painter_.drawPoints(dots_);
    dots_.clear();
}

// Points in one column of cells stand as the first, the lowest, the
// highest and the last of them, in their order: the lines between them
// cover the same stretch of the column as all the lines did.
void SegmentDrawer::TakeColumnPoint(const Kept& point, std::size_t index)
{
    const bool sameColumn = run_.length > 0 && point.cell.x == run_.first.cell.x && point.cell.x >= 0 &&
                            point.cell.x < columns_;
    if (!sameColumn) {
        EndColumn();
        run_ = {point, point, point, point, index, index, index, index, 0};
    }
    ++run_.length;
    if (point.at.y() < run_.low.at.y()) run_.low = point, run_.lowIndex = index;
    if (point.at.y() > run_.high.at.y()) run_.high = point, run_.highIndex = index;
    run_.last = point;
    run_.lastIndex = index;
}

void SegmentDrawer::EndColumn()
{
    if (run_.length == 0) return;
    TakeCellPoint(run_.first);
    const bool lowFirst = run_.lowIndex < run_.highIndex;
    for (const auto& [extreme, index] : {lowFirst ? std::pair{run_.low, run_.lowIndex} : std::pair{run_.high, run_.highIndex},
                                         lowFirst ? std::pair{run_.high, run_.highIndex} : std::pair{run_.low, run_.lowIndex}})
        if (index != run_.firstIndex && index != run_.lastIndex) TakeCellPoint(extreme);
    if (run_.lastIndex != run_.firstIndex) TakeCellPoint(run_.last);
    run_.length = 0;
}

// Points in one cell stand as the first and the last of them.
void SegmentDrawer::TakeCellPoint(const Kept& point)
{
    if (chain_.isEmpty()) {
        chain_.append(point.at);
        last_ = point;
        return;
    }
    if (point.cell == last_.cell && CellBits(point.cell)) {
        held_ = point;
        holding_ = true;
        return;
    }
    EndCell();
    Step(last_, point);
    last_ = point;
}

void SegmentDrawer::EndCell()
{
    if (!holding_) return;
    Step(last_, held_);
    last_ = held_;
    holding_ = false;
}

void SegmentDrawer::DrawSegment(std::span<const GridPoint> points, const std::function<void()>& checkStop)
{
    if (points.empty()) return;
    if (points.size() == 1) return DrawDot(Locate(view_.ToPicture(points.front())));

    chain_.clear();
    run_.length = 0;
    holding_ = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (checkStop && i % PointsBetweenStopChecks == PointsBetweenStopChecks - 1) checkStop();
        TakeColumnPoint(Locate(view_.ToPicture(points[i])), i);
    }
    EndColumn();
    EndCell();
    Flush();
}

bool SegmentDrawer::TakeMarkPlace(const QPointF& at, double radius, bool written)
{
    if (OutcodeOf(at, radius + PenMargin) != 0) return false;
    std::uint8_t* bits = CellBits(Locate(at).cell);
    if (!bits) return true;
    const std::uint8_t bit = written ? WrittenMark : LostMark;
    if (*bits & bit) return false;
    *bits |= bit;
    return true;
}
