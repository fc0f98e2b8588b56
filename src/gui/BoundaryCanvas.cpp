#include "gui/BoundaryCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "picture/BoundaryPainter.h"

namespace {

// One notch of an ordinary wheel (120 units) zooms by a fifth.
constexpr double ZoomPerUnit = 1.2;
constexpr double UnitsPerNotch = 120;

}  // namespace

BoundaryCanvas::BoundaryCanvas(const Boundary& boundary, QWidget* parent) : QWidget(parent), boundary_(boundary)
{
    setMinimumSize(320, 240);
    setCursor(Qt::OpenHandCursor);
    Fit();
}

void BoundaryCanvas::Fit()
{
    view_ = PictureView::Fit(boundary_, rect());
    fitted_ = true;
    update();
}

void BoundaryCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBoundary(painter, boundary_, rect(), view_);
}

void BoundaryCanvas::resizeEvent(QResizeEvent*)
{
    if (fitted_) Fit();
}

void BoundaryCanvas::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / UnitsPerNotch;
    if (notches == 0) return;
    view_.ZoomAbout(event->position(), std::pow(ZoomPerUnit, notches));
    fitted_ = false;
    update();
    event->accept();
}

void BoundaryCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    lastMouse_ = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void BoundaryCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) return;
    view_.PanBy(event->position() - lastMouse_);
    lastMouse_ = event->position();
    fitted_ = false;
    update();
}

void BoundaryCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
}

void BoundaryCanvas::mouseDoubleClickEvent(QMouseEvent*)
{
    Fit();
}
