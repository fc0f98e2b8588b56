#include "picture/CoverageMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::uint8_t Untouched = 255;
constexpr std::uint8_t Full = 2;
// Half a cell's diagonal, and a little for the rasteriser's rounding.
constexpr double CellReach = 0.7072 + 0.01;

// Cuts the line to the box [low, high] on both axes (Liang-Barsky); false
// when nothing of it lies inside or a point is not finite.
bool ClipToBox(QPointF& a, QPointF& b, const QPointF& low, const QPointF& high)
{
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return false;
    const QPointF d = b - a;
    double enter = 0, leave = 1;
    const auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!edge(-d.x(), a.x() - low.x()) || !edge(d.x(), high.x() - a.x()) || !edge(-d.y(), a.y() - low.y()) ||
        !edge(d.y(), high.y() - a.y()))
        return false;
    const QPointF start = a;
    a = start + enter * d;
    b = start + leave * d;
    return true;
}

// Calls visit(cell index, squared distance) for every cell of a grid of
// columns_ by rows_ whose centre lies within reach_ of the line, column by column along its longer axis;
// stops, returning false, when visit does.
template <class Visit>
bool ForEachTouched(QPointF a, QPointF b, std::int64_t columns_, std::int64_t rows_, double reach_, Visit&& visit)
{
    const QPointF margin(reach_ + 1, reach_ + 1);
    if (!ClipToBox(a, b, -margin, QPointF(static_cast<double>(columns_), static_cast<double>(rows_)) + margin))
        return true;
    const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    // Along (major) and across (minor) the longer axis.
    auto major = [steep](const QPointF& p) { return steep ? p.y() : p.x(); };
    auto minor = [steep](const QPointF& p) { return steep ? p.x() : p.y(); };
    if (major(a) > major(b)) std::swap(a, b);
    const double a0 = major(a), a1 = major(b), b0 = minor(a), b1 = minor(b);
    const double span = a1 - a0, rise = b1 - b0;
    const double length2 = span * span + rise * rise;
    // Across the longer axis, the band of the line is this wide each way.
    const double across = span > 0 ? reach_ * std::sqrt(length2) / span : reach_;
    const double reach2 = reach_ * reach_;
    const std::int64_t majors = steep ? rows_ : columns_, minors = steep ? columns_ : rows_;

    const auto first = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(a0 - reach_)));
    const auto last = std::min<std::int64_t>(majors - 1, static_cast<std::int64_t>(std::floor(a1 + reach_)));
    for (std::int64_t i = first; i <= last; ++i) {
        const double c = static_cast<double>(i) + 0.5;
        const double middle = b0 + (span > 0 ? std::clamp((c - a0) / span, 0.0, 1.0) : 0.0) * rise;
        const auto low = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(middle - across)));
        const auto high =
            std::min<std::int64_t>(minors - 1, static_cast<std::int64_t>(std::floor(middle + across)));
        for (std::int64_t j = low; j <= high; ++j) {
            const double m = static_cast<double>(j) + 0.5;
            const double t = length2 > 0 ? std::clamp(((c - a0) * span + (m - b0) * rise) / length2, 0.0, 1.0) : 0.0;
            const double dx = c - (a0 + t * span), dy = m - (b0 + t * rise);
            const double distance2 = dx * dx + dy * dy;
            if (distance2 >= reach2) continue;
            const std::int64_t cell = steep ? i * columns_ + j : j * columns_ + i;
            if (!visit(static_cast<std::size_t>(cell), distance2)) return false;
        }
    }
    return true;
}

}  // namespace

CoverageMap::CoverageMap(std::int64_t columns, std::int64_t rows, double halfWidth)
    : columns_(std::max<std::int64_t>(columns, 0)),
      rows_(std::max<std::int64_t>(rows, 0)),
      halfWidth_(halfWidth),
      reach_(halfWidth + CellReach),
      tileColumns_((columns_ + TileSize - 1) / TileSize),
      tileRows_((rows_ + TileSize - 1) / TileSize)
{
}

bool CoverageMap::Covers(const QPointF& a, const QPointF& b) const
{
    if (left_.empty()) return false;
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return false;
    // By tiles: once the middle of the picture is painted over, most
    // lines are settled by a few dozen whole tiles; only the cells of a
    // tile not yet full are looked at one by one.
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double reach2 = reach_ * reach_;
    const auto cellsFull = [&](std::size_t tile, double) {
        if (notFull_[tile] == 0) return true;
        const std::int64_t tx = static_cast<std::int64_t>(tile) % tileColumns_ * TileSize;
        const std::int64_t ty = static_cast<std::int64_t>(tile) / tileColumns_ * TileSize;
        for (std::int64_t y = ty; y < std::min(ty + TileSize, rows_); ++y)
            for (std::int64_t x = tx; x < std::min(tx + TileSize, columns_); ++x) {
                const QPointF centre(static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5);
                const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(centre - a, d) / length2, 0.0, 1.0) : 0.0;
                const QPointF off = centre - (a + t * d);
                if (QPointF::dotProduct(off, off) < reach2 && left_[static_cast<std::size_t>(y * columns_ + x)] > Full)
                    return false;
            }
        return true;
    };
    return ForEachTouched(a / TileSize, b / TileSize, tileColumns_, tileRows_, reach_ / TileSize + CellReach,
                          cellsFull);
}

void CoverageMap::Add(const QPointF& a, const QPointF& b)
{
    if (halfWidth_ < 0.75 || columns_ == 0 || rows_ == 0) return;
    if (left_.empty()) {
        left_.assign(static_cast<std::size_t>(columns_ * rows_), Untouched);
        notFull_.assign(static_cast<std::size_t>(tileColumns_ * tileRows_), 0);
        for (std::int64_t y = 0; y < rows_; ++y)
            for (std::int64_t x = 0; x < columns_; x += TileSize)
                notFull_[static_cast<std::size_t>(y / TileSize * tileColumns_ + x / TileSize)] +=
                    static_cast<std::uint16_t>(std::min<std::int64_t>(TileSize, columns_ - x));
    }
    ForEachTouched(a, b, columns_, rows_, reach_, [this](std::size_t cell, double distance2) {
        if (left_[cell] <= Full) return true;
        const double covered = std::clamp(halfWidth_ + 0.25 - std::sqrt(distance2), 0.0, 1.0);
        left_[cell] = static_cast<std::uint8_t>(std::ceil(left_[cell] * (1 - covered) - 1e-9));
        if (left_[cell] <= Full) {
            const auto x = static_cast<std::int64_t>(cell) % columns_, y = static_cast<std::int64_t>(cell) / columns_;
            --notFull_[static_cast<std::size_t>(y / TileSize * tileColumns_ + x / TileSize)];
        }
        return true;
    });
}
