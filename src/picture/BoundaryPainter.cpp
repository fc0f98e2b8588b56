/*
 * Paints a boundary picture in layers. First comes a white background. Then, clipped to the plot
 * area, come the grid lines, segments and marks. Last, outside the clip, come the grid labels,
 * plot frame, scale bar and title. Segments and marks share one SegmentDrawer and its cell grid,
 * and GridStep's 1-2-5 spacing serves both the grid and the scale bar.
 */
#include "picture/BoundaryPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEngine>
#include <QString>
#include <cmath>

#include "picture/SegmentDrawer.h"

namespace {

const QColor SegmentColour(0x1f, 0x3f, 0x9f);
const QColor GridColour(0xd0, 0xd0, 0xd0);
const QColor LabelColour(0x50, 0x50, 0x50);
const QColor MarkColour(0xe0, 0x10, 0x10);

constexpr int GridLines = 10;
constexpr double MarkRadius = 4;
constexpr double LostMarkRadius = 7;

QFont PixelFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A grid value in kilometres with as many decimals as the step needs.
QString KmLabel(double metres, double step)
{
    // Example: a 500 m step gives one decimal, so 2500 m reads 2.5; a 20 m step gives two, so 120
    // m reads 0.12.
    const int decimals = step >= 1000 ? 0 : step >= 100 ? 1 : step >= 10 ? 2 : 3;
    return QString::number(metres / 1000, 'f', decimals);
}

QString DistanceLabel(double metres)
{
    // 'g' with 12 significant digits drops trailing zeros: 5000 m reads 5 km, 200 m reads 200 m.
    return metres >= 1000 ? QString::number(metres / 1000, 'g', 12) + QStringLiteral(" km")
                          : QString::number(metres, 'g', 12) + QStringLiteral(" m");
}

// The grid lines across the plot and their labels outside it.
struct GridDrawing {
    QPainterPath lines;
    QVector<QPair<QPointF, QString>> labels;
};

GridDrawing MakeGrid(const QRectF& plot, const PictureView& view)
{
    // North is up, so the plot's bottom-left corner holds the lowest easting and northing and its
    // top-right the highest.
    const QPointF low = view.ToGrid(plot.bottomLeft());
    const QPointF high = view.ToGrid(plot.topRight());
    const double step = GridStep(std::max(high.x() - low.x(), high.y() - low.y()), GridLines);
    const QFontMetricsF metrics(PixelFont(11));

    // Counted in whole steps: adding a step to a large value could leave
    // it where it was.
    const auto values = [step](double from, double to) {
        QVector<double> found;
        // Example: from 1234 with step 500, first is ceil(2.468) = 3, so values run 1500, 2000,
        // ... up to `to`, at most 4 * GridLines of them.
        const double first = std::ceil(from / step);
        for (double k = first; k * step <= to && found.size() < 4 * GridLines; k += 1) found.append(k * step);
        return found;
    };
    GridDrawing grid;
    for (const double e : values(low.x(), high.x())) {
        const double x = view.ToPicture(e, 0).x();
        grid.lines.moveTo(x, plot.top());
        grid.lines.lineTo(x, plot.bottom());
        const QString text = KmLabel(e, step);
        // Each easting label is centred under its line, its baseline the ascent plus 4 pixels
        // below the plot.
        grid.labels.append(
            {QPointF(x - metrics.horizontalAdvance(text) / 2, plot.bottom() + metrics.ascent() + 4), text});
    }
    for (const double n : values(low.y(), high.y())) {
        const double y = view.ToPicture(0, n).y();
        grid.lines.moveTo(plot.left(), y);
        grid.lines.lineTo(plot.right(), y);
        const QString text = KmLabel(n, step);
        // Northing labels end 4 pixels left of the plot and drop by half the ascent to sit level
        // with their line.
        grid.labels.append({QPointF(plot.left() - metrics.horizontalAdvance(text) - 4, y + metrics.ascent() / 2), text});
    }
    return grid;
}

void PaintGridLabels(QPainter& painter, const GridDrawing& grid)
{
    painter.setFont(PixelFont(11));
    painter.setPen(LabelColour);
    for (const auto& [at, text] : grid.labels) painter.drawText(at, text);
}

// The painter's state saved for a scope, and given back however the scope
// ends (a stop raised between segments too).
class SavedPainterState {
public:
    explicit SavedPainterState(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~SavedPainterState() { painter_.restore(); }
    SavedPainterState(const SavedPainterState&) = delete;
    SavedPainterState& operator=(const SavedPainterState&) = delete;

private:
    QPainter& painter_;
};

// A vector file's readers may zoom in: its lines keep detail down to
// half a pixel of the picture's size.
constexpr int VectorCellsPerPixel = 2;

void PaintSegments(QPainter& painter, SegmentDrawer& drawer, const Boundary& boundary,
                   const std::function<void()>& checkStop)
{
    QPen pen(SegmentColour, 1.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const auto& segment : boundary.segments) {
        // Checked before each segment; the drawer checks again inside long segments. A raise skips
        // FlushGathered.
        if (checkStop) checkStop();
        drawer.DrawSegment(segment.points, checkStop);
    }
    // The drawer holds long steps and dots back to draw them in batches; what is still held is
    // drawn here, before the marks, so the marks lie on top.
    drawer.FlushGathered();
}

void PaintMarks(QPainter& painter, SegmentDrawer& drawer, const Boundary& boundary, const PictureView& view)
{
    for (const auto& mark : boundary.marks) {
        const QPointF at = view.ToPicture(boundary.PointOf(mark));
        // TakeMarkPlace refuses a mark whose circle reaches past the visible area, or a second
        // mark of the same kind in one cell.
        if (!drawer.TakeMarkPlace(at, mark.written ? MarkRadius : LostMarkRadius, mark.written)) continue;
        if (mark.written) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(MarkColour);
            painter.drawEllipse(at, MarkRadius, MarkRadius);
        } else {
            painter.setPen(QPen(MarkColour, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, LostMarkRadius, LostMarkRadius);
        }
    }
}

void PaintScaleBar(QPainter& painter, const QRectF& plot, const PictureView& view)
{
    // GridStep(x * 2, 2) picks a 1-2-5 step at or just above x, here a quarter of the plot width
    // in metres. Example: 1120 points wide at scale 0.1 gives 2800 m, raised to 5000 m, a bar 500
    // points long labelled 5 km.
    const double metres = GridStep(plot.width() / 4 / view.Scale() * 2, 2);
    const double length = metres * view.Scale();
    const QPointF right(plot.right() - 12, plot.bottom() - 12);
    const QPointF left = right - QPointF(length, 0);

    QPainterPath bar;
    bar.moveTo(left - QPointF(0, 5));
    bar.lineTo(left);
    bar.lineTo(right);
    bar.lineTo(right - QPointF(0, 5));
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bar);

    painter.setFont(PixelFont(12));
    const QString text = DistanceLabel(metres);
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    painter.drawText(QPointF((left.x() + right.x() - width) / 2, right.y() - 8), text);
}

void PaintTitle(QPainter& painter, const Boundary& boundary, const QRectF& picture, const QRectF& plot)
{
    painter.setPen(Qt::black);
    painter.setFont(PixelFont(15, true));
    const QRectF band(picture.left() + 8, picture.top(), picture.width() - 16, plot.top() - picture.top());
    painter.drawText(band, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     QString::fromStdString(BoundaryTitle(boundary)));
    painter.setPen(LabelColour);
    painter.setFont(PixelFont(11));
    painter.drawText(band, Qt::AlignBottom | Qt::AlignRight | Qt::TextSingleLine,
                     QStringLiteral("grid lines labelled in km"));
}

}  // namespace

double GridStep(double span, int lines)
{
    const double wanted = span / std::max(lines, 1);
    if (!(wanted > 1)) return 1;  // whole metres at least; NaN lands here too
    // Example: span 7300 over 10 lines wants 730; the power is 100, and 100, 200 and 500 are all
    // below 730, so the step is 1000. A span of 3000 wants 300 and gets 500.
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (wanted <= factor * power) return factor * power;
    return 10 * power;
}

void PaintBoundary(QPainter& painter, const Boundary& boundary, const QRectF& picture, const PictureView& view,
                   const std::function<void()>& checkStop)
{
    // Restored on every exit, a raise from checkStop included, so the caller's painter comes back
    // as it was given.
    const SavedPainterState whole(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(picture, Qt::white);

    const QRectF plot = PlotArea(picture);
    const GridDrawing grid = MakeGrid(plot, view);
    {
        const SavedPainterState clipped(painter);
        painter.setClipRect(plot);
        // Width 0 is Qt's cosmetic pen: one device pixel whatever the transform.
        painter.setPen(QPen(GridColour, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(grid.lines);
        // The engine is checked for null before its type is asked; an SVG output gets
        // VectorCellsPerPixel drawer cells per pixel.
        const bool vector = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG;
        SegmentDrawer drawer(painter, plot, view, vector ? VectorCellsPerPixel : 1);
        PaintSegments(painter, drawer, boundary, checkStop);
        PaintMarks(painter, drawer, boundary, view);
    }

    PaintGridLabels(painter, grid);
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    PaintScaleBar(painter, plot, view);
    PaintTitle(painter, boundary, picture, plot);
}
