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
constexpr int WheelRestMs = 150;

}  // namespace

BoundaryCanvas::BoundaryCanvas(const Boundary& boundary, QWidget* parent) : QWidget(parent), boundary_(boundary)
{
    setMinimumSize(320, 240);
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    settle_.setSingleShot(true);
    settle_.setInterval(WheelRestMs);
    connect(&settle_, &QTimer::timeout, this, &BoundaryCanvas::Redraw);
    Fit();
}

// The next paint draws the boundary in full, into the cache.
void BoundaryCanvas::Redraw()
{
    cache_ = QPixmap();
    cacheMoves_.reset();
    update();
}

void BoundaryCanvas::MoveCache(const QTransform& move)
{
    if (cache_.isNull()) return;
    cacheMoves_ *= move;
    update();
}

void BoundaryCanvas::Fit()
{
    view_ = PictureView::Fit(boundary_, rect());
    fitted_ = true;
    Redraw();
}

void BoundaryCanvas::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (cache_.isNull() || cache_.size() != size() * ratio) {
        cache_ = QPixmap(size() * ratio);
        cache_.setDevicePixelRatio(ratio);
        QPainter drawing(&cache_);
        PaintBoundary(drawing, boundary_, rect(), view_);
        cacheMoves_.reset();
    }
    QPainter painter(this);
    if (!cacheMoves_.isIdentity()) {
        painter.fillRect(rect(), Qt::white);
        painter.setTransform(cacheMoves_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    painter.drawPixmap(0, 0, cache_);
}

void BoundaryCanvas::resizeEvent(QResizeEvent*)
{
    if (fitted_) Fit();
}

void BoundaryCanvas::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / UnitsPerNotch;
    if (notches == 0) return;
    const double factor = std::pow(ZoomPerUnit, notches);
    view_.ZoomAbout(event->position(), factor);
    fitted_ = false;
    const QPointF at = event->position();
    MoveCache(QTransform::fromTranslate(-at.x(), -at.y()) * QTransform::fromScale(factor, factor) *
              QTransform::fromTranslate(at.x(), at.y()));
    settle_.start();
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
    const QPointF moved = event->position() - lastMouse_;
    view_.PanBy(moved);
    lastMouse_ = event->position();
    fitted_ = false;
    MoveCache(QTransform::fromTranslate(moved.x(), moved.y()));
}

void BoundaryCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
    if (!cacheMoves_.isIdentity()) Redraw();
}

void BoundaryCanvas::mouseDoubleClickEvent(QMouseEvent*)
{
    Fit();
}
