// The picture of a boundary: one line per segment (a dot for one point) and one red mark per
// reported point in the SVG, the PNG's size, equal scale with the whole
// boundary in view, zooming about a fixed point, files whole or absent.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <cmath>
#include <map>

#include "picture/BoundaryPainter.h"
#include "picture/PictureFile.h"
#include "picture/PictureView.h"
#include "support/TempDir.h"

namespace {

// Three segments (one of a single point), an empty one between them, and
// two reported points: one written oddly, one lost near the last point.
Boundary SampleBoundary()
{
    Boundary boundary;
    boundary.frame = {1, 0, 0, 0};
    boundary.segments = {
        {1, {{408000, 385000}, {410000, 385000}, {410000, 387000}, {408000, 385000}}, true},
        {2, {}, true},
        {3, {{415000, 390000}, {416500, 391200}, {420000, 395000}}, true},
        {4, {{412000, 392000}}, false},
    };
    boundary.marks = {{ReportKind::UnreadableAngle, 2, 1, true, 7, "1.2.3+0"},
                      {ReportKind::LostPoint, 3, 0, false, 9, "111"}};
    return boundary;
}

// Element names of an SVG file, counted; fails the test if it does not parse.
std::map<QString, int> SvgElements(const std::string& path, int& redMarks)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    std::map<QString, int> counts;
    QString fill, stroke;  // of the group an element stands in
    redMarks = 0;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = svg.name().toString();
        ++counts[name];
        if (name == "g") {
            fill = svg.attributes().value("fill").toString();
            stroke = svg.attributes().value("stroke").toString();
        }
        if (name == "ellipse" || name == "circle")
            if (fill == "#e01010" || stroke == "#e01010") ++redMarks;
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    return counts;
}

}  // namespace

TEST(PictureFile, SvgParsesWithALinePerSegmentAndARedMarkPerReportedPoint)
{
    TempDir dir;
    const std::string path = dir.Path("boundary.svg");
    ASSERT_EQ(SavePicture(SampleBoundary(), path), "");

    int redMarks = 0;
    auto elements = SvgElements(path, redMarks);
    EXPECT_EQ(elements.at("polyline"), 2);  // the empty segment draws nothing
    EXPECT_EQ(redMarks, 2);
    // The one-point segment is a dot beside the two red marks.
    EXPECT_EQ(elements["circle"] + elements["ellipse"], 3);
    EXPECT_GE(elements.at("text"), 4);  // title, grid labels, scale bar
    EXPECT_NE(ReadBytes(path).find("<title>Britain: 4 segments, 8 points, 2 reported (red)</title>"),
              std::string::npos);
}

TEST(PictureFile, PngHasTheSizeAskedForAndShowsTheMarksInRed)
{
    TempDir dir;
    const Boundary boundary = SampleBoundary();
    for (const QSize size : {DefaultPictureSize, QSize(400, 300)}) {
        const std::string path = dir.Path("boundary.PNG");
        ASSERT_EQ(SavePicture(boundary, path, size), "");
        const QImage image(QString::fromStdString(path));
        EXPECT_EQ(image.size(), size);

        const QRectF picture(QPointF(0, 0), QSizeF(size));
        const PictureView view = PictureView::Fit(boundary, picture);
        const QColor atMark = image.pixelColor(view.ToPicture(boundary.PointOf(boundary.marks[0])).toPoint());
        EXPECT_GT(atMark.red(), 200);
        EXPECT_LT(atMark.green(), 80);
    }
}

TEST(PictureFile, FailureLeavesNothingAndSaysWhy)
{
    TempDir dir;
    EXPECT_NE(SavePicture(SampleBoundary(), dir.Path("missing/boundary.svg")), "");
    EXPECT_EQ(SavePicture(SampleBoundary(), dir.Path("boundary.bmp")),
              "the picture's name must end in .svg or .png");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(PictureFile, EmptyBoundaryStillGivesAPicture)
{
    TempDir dir;
    Boundary empty;
    ASSERT_EQ(SavePicture(empty, dir.Path("empty.png")), "");
    EXPECT_EQ(QImage(QString::fromStdString(dir.Path("empty.png"))).size(), DefaultPictureSize);
}

TEST(PictureView, FitShowsEveryPointAtOneScaleForBothAxes)
{
    const Boundary boundary = SampleBoundary();
    const QRectF picture(0, 0, 1200, 900);
    const QRectF plot = PlotArea(picture);
    const PictureView view = PictureView::Fit(boundary, picture);
    for (const auto& segment : boundary.segments)
        for (const auto& point : segment.points) EXPECT_TRUE(plot.contains(view.ToPicture(point)));

    // 1 km east and 1 km north are as long, north up.
    const QPointF origin = view.ToPicture(410000, 390000);
    const QPointF east = view.ToPicture(411000, 390000) - origin;
    const QPointF north = view.ToPicture(410000, 391000) - origin;
    EXPECT_NEAR(east.x(), -north.y(), 1e-9);
    EXPECT_GT(east.x(), 0);
    EXPECT_NEAR(east.y(), 0, 1e-9);
}

TEST(PictureView, ZoomKeepsThePointUnderTheMouseAndPanMovesByWhatItIsTold)
{
    PictureView view = PictureView::Fit(SampleBoundary(), QRectF(0, 0, 800, 600));
    const QPointF mouse(300, 200);
    const QPointF under = view.ToGrid(mouse);
    const double scale = view.Scale();
    view.ZoomAbout(mouse, 2.5);
    EXPECT_DOUBLE_EQ(view.Scale(), 2.5 * scale);
    const QPointF still = view.ToPicture(under.x(), under.y());
    EXPECT_NEAR(still.x(), mouse.x(), 1e-6);
    EXPECT_NEAR(still.y(), mouse.y(), 1e-6);

    view.PanBy(QPointF(10, -20));
    const QPointF moved = view.ToPicture(under.x(), under.y());
    EXPECT_NEAR(moved.x(), mouse.x() + 10, 1e-6);
    EXPECT_NEAR(moved.y(), mouse.y() - 20, 1e-6);
}

TEST(BoundaryPainter, GridStepIsOneTwoOrFiveTimesAPowerOfTen)
{
    const struct {
        double span;
        double step;
    } cases[] = {
        {15000, 2000}, {10000, 1000}, {9000, 1000}, {40000, 5000}, {120, 20},
        {5, 1},        {0, 1},        {1e12, 1e11}, {NAN, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(GridStep(c.span, 10), c.step) << c.span;
}

TEST(PictureFile, PointsCloserThanAPixelFractionAreLeftOutButTheEndsStay)
{
    // 200 km of points a metre apart: the picture shows the same line
    // with a point or two per half pixel, not 200000.
    Boundary boundary;
    boundary.segments.push_back({});
    for (std::int64_t e = 0; e <= 200000; ++e) boundary.segments[0].points.push_back({400000 + e, 300000});
    TempDir dir;
    const std::string path = dir.Path("long.svg");
    ASSERT_EQ(SavePicture(boundary, path), "");

    // Every polyline's points, in order.
    const std::string svg = ReadBytes(path);
    std::string points;
    for (std::size_t at = svg.find("points=\""); at != std::string::npos; at = svg.find("points=\"", at)) {
        at += 8;
        points += svg.substr(at, svg.find('"', at) - at);
    }
    const auto drawn = std::count(points.begin(), points.end(), ',');
    EXPECT_GT(drawn, 1000);
    EXPECT_LT(drawn, 20000);

    const PictureView view = PictureView::Fit(boundary, QRectF(QPointF(0, 0), QSizeF(DefaultPictureSize)));
    const QPointF last = view.ToPicture(boundary.segments[0].points.back());
    const std::string lastDrawn = points.substr(points.rfind(' ', points.size() - 2) + 1);
    EXPECT_NEAR(std::stod(lastDrawn), last.x(), 0.01) << lastDrawn;
}
