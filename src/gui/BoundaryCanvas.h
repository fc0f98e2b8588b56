// The boundary's picture on screen: drag to pan, the wheel zooms about
// the mouse, a double click fits the whole boundary in again. It draws
// with the same code as the picture files.
//
// Drawn into a cached image on a thread of its own, never on the
// window's: the first picture, after a resize, Fit, and when the mouse
// is let go or the wheel has rested a moment. Meanwhile the last image
// drawn stands in, moved and scaled to the view, with a note that the
// drawing is not complete; a drawing the view or the size has moved on
// from gives up, so a boundary of millions of points never holds the
// window up.
#pragma once

#include <QImage>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/boundary/Boundary.h"
#include "picture/PictureView.h"

class BoundaryCanvas final : public QWidget {
    Q_OBJECT
public:
    BoundaryCanvas(const Boundary& boundary, QWidget* parent);
    ~BoundaryCanvas() override;
    BoundaryCanvas(const BoundaryCanvas&) = delete;
    BoundaryCanvas& operator=(const BoundaryCanvas&) = delete;

    void Fit();
    // True while the cached image stands in for the boundary.
    bool ShowsCachedImage() const { return !CacheFitsView() || drawing_.joinable() || dragging_; }
    // True while a drawing for the view now is under way.
    bool Drawing() const { return drawingShown_ != drawingWanted_ && drawing_.joinable(); }
    const PictureView& View() const { return view_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const Boundary& boundary_;
    PictureView view_;
    bool fitted_ = true;  // follows the window's size until the user pans or zooms
    bool dragging_ = false;
    QPointF lastMouse_;

    void Redraw();
    void ViewMoved();
    void StartDrawing();
    void StopDrawing();
    // From the cached image to the view now.
    // The cached image is the drawing of the view as it is now, pixel for pixel.
    bool CacheFitsView() const
    {
        return !cache_.isNull() && CacheToView().isIdentity() && cache_.size() == size() * devicePixelRatioF();
    }
    QTransform CacheToView() const;

    QImage cache_;           // the boundary as last drawn in full
    PictureView cacheView_;  // the view it was drawn in
    QTimer settle_;          // the wheel's rest before the full redraw
    std::thread drawing_;    // the full redraw under way, if any
    // Drawings given up but perhaps not yet ended, each with its flag set
    // once it has: the window never waits for one but when it closes.
    std::vector<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> givenUp_;
    std::shared_ptr<std::atomic<bool>> drawingEnded_;
    void SetAsideDrawing();
    // The number of the view last asked for; a drawing of another gives up.
    std::atomic<unsigned> drawingWanted_{0};
    unsigned drawingShown_ = 0;  // the number of the drawing in cache_
};
