// Where the boundary stands on a picture: one scale for both axes (grid
// metres to picture points), the grid point at the centre of the plot,
// north up. Fitting, panning and zooming change nothing but these.
#pragma once

#include <QPointF>
#include <QRectF>

#include "engine/boundary/Boundary.h"

// The part of a picture the boundary is drawn in: the rest holds the
// title above and the grid labels to the left and below.
QRectF PlotArea(const QRectF& picture);

class PictureView {
public:
    // The whole boundary, with a margin, in the plot area of `picture`.
    static PictureView Fit(const Boundary& boundary, const QRectF& picture);

    QPointF ToPicture(double easting, double northing) const;
    QPointF ToPicture(const GridPoint& point) const;
    // The grid point (easting, northing) under a picture point.
    QPointF ToGrid(const QPointF& at) const;

    // Keeps the grid point under `at` where it is.
    void ZoomAbout(const QPointF& at, double factor);
    void PanBy(const QPointF& delta);

    double Scale() const { return scale_; }  // picture points per metre

private:
    QPointF plotCentre_;
    double centreEasting_ = 0;
    double centreNorthing_ = 0;
    double scale_ = 1;
};
