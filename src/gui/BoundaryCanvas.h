// The boundary's picture on screen: drag to pan, the wheel zooms about
// the mouse, a double click fits the whole boundary in again. It draws
// with the same code as the picture files.
#pragma once

#include <QWidget>

#include "engine/boundary/Boundary.h"
#include "picture/PictureView.h"

class BoundaryCanvas final : public QWidget {
    Q_OBJECT
public:
    BoundaryCanvas(const Boundary& boundary, QWidget* parent);

    void Fit();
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
};
