// Draws a boundary on any QPainter (a widget, an image, an SVG file):
// each segment as one line, a kilometre grid with labelled lines, a scale
// bar, a title with the grid's name and the counts, and the reported
// points in red. One drawing for the preview window and the --plot files.
#pragma once

#include <functional>

#include <QRectF>

#include "engine/boundary/Boundary.h"
#include "picture/PictureView.h"

class QPainter;

// checkStop, when given, is called between segments and may raise to
// end the drawing early.
void PaintBoundary(QPainter& painter, const Boundary& boundary, const QRectF& picture, const PictureView& view,
                   const std::function<void()>& checkStop = {});

// The grid line spacing in metres for a plot `span` metres across: 1, 2
// or 5 times a power of ten, giving about `lines` lines.
double GridStep(double span, int lines);
