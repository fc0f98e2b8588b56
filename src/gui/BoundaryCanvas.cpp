#include "gui/BoundaryCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <utility>

#include "picture/BoundaryPainter.h"

namespace {

// One notch of an ordinary wheel (120 units) zooms by a fifth.
constexpr double ZoomPerUnit = 1.2;
constexpr double UnitsPerNotch = 120;
constexpr int WheelRestMs = 150;

// Raised inside a drawing the view has moved on from.
struct DrawingAbandoned {};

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

BoundaryCanvas::~BoundaryCanvas()
{
    StopDrawing();
}

// The boundary drawn in full for the view now, in the background.
void BoundaryCanvas::Redraw()
{
    StartDrawing();
    update();  // the note that the drawing is not complete
}

// The view changed: the cached image follows it, and a drawing under way
// of the view before gives up.
void BoundaryCanvas::ViewMoved()
{
    ++drawingWanted_;
    update();
}

// The drawing under way gives up and is set aside, ended ones joined.
void BoundaryCanvas::SetAsideDrawing()
{
    ++drawingWanted_;
    if (drawing_.joinable()) givenUp_.emplace_back(std::move(drawing_), drawingEnded_);
    std::erase_if(givenUp_, [](auto& drawing) {
        if (!*drawing.second) return false;
        drawing.first.join();  // at once: it has ended
        return true;
    });
}

void BoundaryCanvas::StartDrawing()
{
    SetAsideDrawing();  // counts this drawing in drawingWanted_
    const unsigned number = drawingWanted_;
    const auto ended = drawingEnded_ = std::make_shared<std::atomic<bool>>(false);
    const PictureView view = view_;
    const QSize logical = size();
    const qreal ratio = devicePixelRatioF();
    drawing_ = std::thread([this, number, view, logical, ratio, ended] {
        // Set however the drawing ends: a thread set aside is joined only
        // once it is.
        struct Ending {
            std::atomic<bool>& flag;
            ~Ending() { flag = true; }
        } ending{*ended};
        QImage image;
        try {
            image = QImage(logical * ratio, QImage::Format_RGB32);
            if (image.isNull()) return;
            image.setDevicePixelRatio(ratio);
            QPainter painter(&image);
            PaintBoundary(painter, boundary_, QRectF(QPointF(0, 0), QSizeF(logical)), view, [this, number] {
                if (drawingWanted_ != number) throw DrawingAbandoned{};
            });
        } catch (...) {
            return;  // given up, or failed (no memory): the moved image stays
        }
        // Taken up by the window's thread; dropped there if the view has
        // moved on meanwhile, and by Qt if the canvas is gone.
        QMetaObject::invokeMethod(
            this,
            [this, number, view, image = std::move(image)] {
                if (drawingWanted_ != number) return;
                cache_ = image;
                cacheView_ = view;
                drawingShown_ = number;
                if (drawing_.joinable()) drawing_.join();  // done already
                update();
            },
            Qt::QueuedConnection);
    });
}

void BoundaryCanvas::StopDrawing()
{
    SetAsideDrawing();
    for (auto& drawing : givenUp_) drawing.first.join();
    givenUp_.clear();
}

QTransform BoundaryCanvas::CacheToView() const
{
    // Both views are a scale and a shift: two points fix the transform.
    const auto moved = [this](QPointF at) {
        const QPointF grid = cacheView_.ToGrid(at);
        return view_.ToPicture(grid.x(), grid.y());
    };
    const QPointF origin = moved(QPointF(0, 0));
    const QPointF unit = moved(QPointF(1, 1));
    return QTransform(unit.x() - origin.x(), 0, 0, unit.y() - origin.y(), origin.x(), origin.y());
}

void BoundaryCanvas::Fit()
{
    view_ = PictureView::Fit(boundary_, rect());
    fitted_ = true;
    ViewMoved();
    Redraw();
}

void BoundaryCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!CacheFitsView()) painter.fillRect(rect(), Qt::white);
    const QTransform move = CacheToView();
    if (!cache_.isNull()) {
        painter.save();
        painter.setTransform(move);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(0, 0, cache_);
        painter.restore();
    }
    if (cache_.isNull() || Drawing()) {
        // Bottom left, on a white box that reads over the picture.
        const QString note = tr("Drawing…");
        const QFontMetrics metrics(font());
        const QRect box = metrics.boundingRect(note).adjusted(-6, -3, 6, 3);
        const QRect at(QPoint(8, height() - box.height() - 8), box.size());
        painter.fillRect(at, QColor(255, 255, 255, 220));
        painter.setPen(Qt::black);
        painter.drawText(at, Qt::AlignCenter, note);
    }
}

void BoundaryCanvas::resizeEvent(QResizeEvent*)
{
    if (fitted_)
        Fit();
    else
        Redraw();
}

void BoundaryCanvas::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / UnitsPerNotch;
    if (notches == 0) return;
    const double factor = std::pow(ZoomPerUnit, notches);
    view_.ZoomAbout(event->position(), factor);
    fitted_ = false;
    ViewMoved();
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
    ViewMoved();
}

void BoundaryCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
    if (ShowsCachedImage()) Redraw();
}

void BoundaryCanvas::mouseDoubleClickEvent(QMouseEvent*)
{
    Fit();
}
