/*
 * Maps grid metres to picture points and back with one scale, the plot centre and the grid point
 * shown there. Picture y grows downward, so northings are subtracted. Fit sets all three from the
 * box around every segment point; marks are not counted. ZoomAbout changes the scale, then pans so
 * the chosen point stays put.
 */
#include "picture/PictureView.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double TitleHeight = 36;
constexpr double LeftLabels = 64;
constexpr double BottomLabels = 28;
constexpr double RightMargin = 16;
constexpr double FitMargin = 0.05;  // of the plot's size, on each side
// A boundary of one point, or of points along one line, still gets an
// area to show: a kilometre across.
constexpr double SmallestSpan = 1000;
// Beyond these a zoom only loses the picture.
constexpr double SmallestScale = 1e-12;
constexpr double LargestScale = 1e4;

}  // namespace

QRectF PlotArea(const QRectF& picture)
{
    return picture.adjusted(LeftLabels, TitleHeight, -RightMargin, -BottomLabels);
}

PictureView PictureView::Fit(const Boundary& boundary, const QRectF& picture)
{
    double minE = std::numeric_limits<double>::max(), maxE = std::numeric_limits<double>::lowest();
    double minN = minE, maxN = maxE;
    for (const auto& segment : boundary.segments)
        for (const auto& point : segment.points) {
            minE = std::min(minE, static_cast<double>(point.easting));
            maxE = std::max(maxE, static_cast<double>(point.easting));
            minN = std::min(minN, static_cast<double>(point.northing));
            maxN = std::max(maxN, static_cast<double>(point.northing));
        }
    // No points at all: the box collapses to the origin, and SmallestSpan still gives a
    // kilometre-wide view.
    if (minE > maxE) minE = maxE = minN = maxN = 0;

    const QRectF plot = PlotArea(picture);
    PictureView view;
    view.plotCentre_ = plot.center();
    view.centreEasting_ = (minE + maxE) / 2;
    view.centreNorthing_ = (minN + maxN) / 2;
    const double spanE = std::max(maxE - minE, SmallestSpan);
    const double spanN = std::max(maxN - minN, SmallestSpan);
    const double usable = 1 - 2 * FitMargin;
    // The smaller scale fits both axes. Example: a 1200 by 900 picture has a 1120 by 836 plot.
    // Spans of 20000 m east and 10000 m north give 1008/20000 = 0.0504 and 752.4/10000 = 0.07524,
    // so the scale is 0.0504.
    view.scale_ = std::max(std::min(plot.width() * usable / spanE, plot.height() * usable / spanN), SmallestScale);
    return view;
}

QPointF PictureView::ToPicture(double easting, double northing) const
{
    return {plotCentre_.x() + (easting - centreEasting_) * scale_,
            plotCentre_.y() - (northing - centreNorthing_) * scale_};
}

QPointF PictureView::ToPicture(const GridPoint& point) const
{
    return ToPicture(static_cast<double>(point.easting), static_cast<double>(point.northing));
}

QPointF PictureView::ToGrid(const QPointF& at) const
{
    return {centreEasting_ + (at.x() - plotCentre_.x()) / scale_,
            centreNorthing_ - (at.y() - plotCentre_.y()) / scale_};
}

void PictureView::ZoomAbout(const QPointF& at, double factor)
{
    const QPointF fixed = ToGrid(at);
    // At a clamp limit the scale stops changing, and the pan that follows then moves nothing.
    scale_ = std::clamp(scale_ * factor, SmallestScale, LargestScale);
    // Move the centre so that `fixed` is under `at` again.
    const QPointF now = ToPicture(fixed.x(), fixed.y());
    PanBy(at - now);
}

void PictureView::PanBy(const QPointF& delta)
{
    // A positive delta.y (downward) moves the centre north, because picture y is flipped against
    // northing.
    centreEasting_ -= delta.x() / scale_;
    centreNorthing_ += delta.y() / scale_;
}
