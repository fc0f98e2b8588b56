// The boundary's picture on screen: drag to pan, the wheel zooms about
// the mouse, a double click fits the whole boundary in again. It draws
// with the same code as the picture files.
//
// Drawn once into a cached image; while the user drags or turns the wheel
// the cached image is moved and scaled, and the boundary is drawn anew
// only when the mouse is let go or the wheel has rested a moment, so a
// boundary of millions of points follows the hand. That drawing is done
// on a thread of its own, the cached image standing in meanwhile; a
// drawing the view has moved on from gives up.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <atomic>
#include <thread>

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
    bool ShowsCachedImage() const { return !CacheToView().isIdentity() || dragging_; }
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
    QTransform CacheToView() const;

    QPixmap cache_;          // the boundary as last drawn in full
    PictureView cacheView_;  // the view it was drawn in
    QTimer settle_;          // the wheel's rest before the full redraw
    std::thread drawing_;    // the full redraw under way, if any
    // The number of the view last asked for; a drawing of another gives up.
    std::atomic<unsigned> drawingWanted_{0};
};
