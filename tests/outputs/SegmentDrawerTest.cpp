// The thinned drawing of segments beside a plain polyline per segment:
// the same pixels where points stand apart, nearly the same where many
// fall on one pixel, nothing lost where a line crosses the view from
// outside it, and marks drawn once per place.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <random>

#include "picture/SegmentDrawer.h"

namespace {

constexpr QSize Size(200, 150);
constexpr double MetresPerPixel = 10;

// A view where grid (e, n) stands at pixel (e / 10, -n / 10): points can
// be placed to a tenth of a pixel.
PictureView TenthPixelView()
{
    Boundary frame;
    frame.segments.push_back({1, {{0, 0}, {1000, 1000}}, true});
    PictureView view = PictureView::Fit(frame, QRectF(QPointF(0, 0), QSizeF(Size)));
    view.ZoomAbout(QPointF(0, 0), 1 / MetresPerPixel / view.Scale());
    view.PanBy(-view.ToPicture(0, 0));
    return view;
}

GridPoint At(double x, double y)
{
    return {std::llround(x * MetresPerPixel), std::llround(-y * MetresPerPixel)};
}

using Segments = std::vector<std::vector<GridPoint>>;

void SetPen(QPainter& painter)
{
    QPen pen(QColor(0x1f, 0x3f, 0x9f), 1.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing);
}

QImage BlankImage()
{
    QImage image(Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Every segment as one polyline, a one-point segment as a point.
QImage DrawPlain(const Segments& segments, const PictureView& view)
{
    QImage image = BlankImage();
    QPainter painter(&image);
    SetPen(painter);
    for (const auto& points : segments) {
        QPolygonF line;
        for (const auto& point : points) line.append(view.ToPicture(point));
        if (line.size() == 1)
            painter.drawPoint(line.front());
        else
            painter.drawPolyline(line);
    }
    return image;
}

QImage DrawThinned(const Segments& segments, const PictureView& view)
{
    QImage image = BlankImage();
    QPainter painter(&image);
    SetPen(painter);
    SegmentDrawer drawer(painter, image.rect(), view, 1);
    for (const auto& points : segments) drawer.DrawSegment(points, {});
    drawer.FlushGathered();
    return image;
}

struct Difference {
    int pixels = 0;    // differing at all
    int largest = 0;   // the largest difference in one channel
    int inkB = 0;      // pixels with ink in the second
    int opposite = 0;  // dark in one, without ink in the other
};

bool Dark(QRgb pixel)
{
    return qRed(pixel) < 128;
}

bool Blank(QRgb pixel)
{
    return qRed(pixel) > 245;
}

Difference Compare(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            d.pixels += most > 0;
            d.largest = std::max(d.largest, most);
            d.inkB += !Blank(q);
            d.opposite += (Dark(p) && Blank(q)) || (Dark(q) && Blank(p));
        }
    return d;
}

// Some ink on the pixel that holds `at`.
bool Inked(const QImage& image, QPointF at)
{
    return !Blank(image.pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
}

}  // namespace

TEST(SegmentDrawer, PointsApartDrawTheSamePixelsAsAPlainPolyline)
{
    const PictureView view = TenthPixelView();
    const Segments cases[] = {
        // a zigzag, a closed square and dots, all steps a pixel or more
        {{At(10, 10), At(60, 80), At(110, 12), At(150, 90), At(190, 20)}},
        {{At(20, 20), At(80, 20), At(80, 80), At(20, 80), At(20, 20)}, {At(100, 100)}, {At(120.5, 100.5)}},
        // steps of just over a pixel along a diagonal and a curve
        {[] {
            std::vector<GridPoint> points;
            for (int i = 0; i < 120; ++i) points.push_back(At(10 + 1.1 * i, 75 + 40 * std::sin(i / 15.0)));
            return points;
        }()},
    };
    for (const auto& segments : cases) {
        const Difference d = Compare(DrawPlain(segments, view), DrawThinned(segments, view));
        EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
    }
}

TEST(SegmentDrawer, ManyPointsOnFewPixelsLookTheSame)
{
    const PictureView view = TenthPixelView();
    std::mt19937 random(17);
    std::uniform_real_distribution<double> jitter(-0.45, 0.45);
    const struct {
        const char* name;
        std::vector<GridPoint> points;
    } cases[] = {
        {"back and forth in one pixel column",
         [] {
             std::vector<GridPoint> points;
             for (int i = 0; i < 4000; ++i) points.push_back(At(50.3 + 0.05 * (i % 7), i % 2 ? 20.2 : 110.7));
             return points;
         }()},
        {"a spike on a dense line",
         [] {
             std::vector<GridPoint> points;
             for (int i = 0; i <= 1500; ++i) points.push_back(At(20 + 0.1 * i, i == 700 ? 20 : 100));
             return points;
         }()},
        {"a random walk over the same pixels again and again",
         [&] {
             std::vector<GridPoint> points;
             double x = 100, y = 75;
             for (int i = 0; i < 20000; ++i) {
                 x = std::clamp(x + jitter(random), 60.0, 140.0);
                 y = std::clamp(y + jitter(random), 40.0, 110.0);
                 points.push_back(At(x, y));
             }
             return points;
         }()},
    };
    for (const auto& c : cases) {
        const QImage plain = DrawPlain({c.points}, view);
        const QImage thinned = DrawThinned({c.points}, view);
        const Difference d = Compare(plain, thinned);
        // Where one is dark the other has ink: only the edges' shades
        // differ (a plain polyline over itself shades its edges darker).
        // A point dropped within a pixel may leave an edge pixel light.
        EXPECT_LE(d.opposite, d.inkB / 100) << c.name << ", " << d.pixels << " pixels differ";
        for (const auto& point : c.points) {
            const QPointF at = view.ToPicture(point);
            ASSERT_TRUE(Inked(thinned, at)) << c.name << " lost the point at " << at.x() << "," << at.y();
        }
    }
}

TEST(SegmentDrawer, LinesCrossingTheViewFromOutsideAreDrawnAndOthersAreNot)
{
    const PictureView view = TenthPixelView();
    const struct {
        const char* name;
        std::vector<GridPoint> points;
        bool shows;
    } cases[] = {
        {"left to right, both ends far outside", {At(-5000, 70), At(9000, 80)}, true},
        {"corner to corner", {At(-300, -300), At(500, 500)}, true},
        {"in, far out and back", {At(100, 75), At(100, -1e5), At(120, 75)}, true},
        {"many points off the left, then one step across",
         {At(-50, 10), At(-60, 200), At(-40, -30), At(-45, 75), At(300, 75)}, true},
        {"wholly above", {At(-100, -20), At(50, -30), At(300, -10)}, false},
        {"around the view, never in it", {At(-20, -20), At(-20, 200), At(250, 200)}, false},
    };
    for (const auto& c : cases) {
        const QImage plain = DrawPlain({c.points}, view);
        const QImage thinned = DrawThinned({c.points}, view);
        const Difference d = Compare(plain, thinned);
        EXPECT_EQ(d.pixels, 0) << c.name;
        EXPECT_EQ(d.inkB > 0, c.shows) << c.name;
    }
}

TEST(SegmentDrawer, ScatteredDotsOnOnePixelDrawOnceAndStillShow)
{
    const PictureView view = TenthPixelView();
    Segments dots;
    for (int i = 0; i < 300; ++i) dots.push_back({At(30 + (i % 3) * 0.3, 40)});  // three places in one pixel
    for (int i = 0; i < 50; ++i) dots.push_back({At(20 + 3 * i, 100)});
    dots.push_back({At(500, 500)});  // off the view
    const QImage thinned = DrawThinned(dots, view);
    const Difference d = Compare(DrawPlain({dots[0]}, view), DrawThinned({dots[0]}, view));
    EXPECT_EQ(d.pixels, 0);
    EXPECT_TRUE(Inked(thinned, view.ToPicture(dots[0][0])));
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(Inked(thinned, QPointF(20 + 3 * i, 100))) << i;
}

TEST(SegmentDrawer, AMarkIsDrawnOncePerPlaceAndKindAndNotFarOffTheView)
{
    const PictureView view = TenthPixelView();
    QImage image = BlankImage();
    QPainter painter(&image);
    SegmentDrawer drawer(painter, image.rect(), view, 1);
    EXPECT_TRUE(drawer.TakeMarkPlace(QPointF(10.2, 10.2), 4, true));
    EXPECT_FALSE(drawer.TakeMarkPlace(QPointF(10.7, 10.9), 4, true));  // the same pixel
    EXPECT_TRUE(drawer.TakeMarkPlace(QPointF(10.7, 10.9), 7, false));  // a lost point's ring is another mark
    EXPECT_TRUE(drawer.TakeMarkPlace(QPointF(11.1, 10.2), 4, true));
    EXPECT_TRUE(drawer.TakeMarkPlace(QPointF(-6, 50), 7, false));      // its ring reaches in
    EXPECT_FALSE(drawer.TakeMarkPlace(QPointF(-60, 50), 7, false));
    EXPECT_FALSE(drawer.TakeMarkPlace(QPointF(NAN, 50), 4, true));
}

TEST(SegmentDrawer, PointsScatteredOverThePictureLookTheSame)
{
    // Long crossing steps, far more than the picture needs to be painted
    // over: most are left out once their pixels are full.
    const PictureView view = TenthPixelView();
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(5, 195), y(5, 145);
    Segments segments(40);
    for (auto& points : segments)
        for (int i = 0; i < 100; ++i) points.push_back(At(x(random), y(random)));
    const QImage plain = DrawPlain(segments, view);
    const QImage thinned = DrawThinned(segments, view);
    const Difference d = Compare(plain, thinned);
    EXPECT_LE(d.opposite, d.inkB / 100) << d.pixels << " pixels differ";
    for (const auto& points : segments)
        for (const auto& point : points) {
            const QPointF at = view.ToPicture(point);
            ASSERT_TRUE(Inked(thinned, at)) << "lost the point at " << at.x() << "," << at.y();
        }
}
