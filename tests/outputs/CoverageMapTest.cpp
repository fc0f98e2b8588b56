// The cells a line would paint, counted low: a line the map takes as
// covered changes no pixel of what Qt drew before it, and lines beside
// or beyond what was drawn are never taken as covered.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <random>

#include "picture/CoverageMap.h"

namespace {

constexpr int Side = 64;

QPen RoundPen()
{
    QPen pen(QColor(0x1f, 0x3f, 0x9f), 1.5);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

int LargestChange(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

}  // namespace

TEST(CoverageMap, ALineTakenAsCoveredChangesNoPixel)
{
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Qt::white);
    CoverageMap map(Side, Side, 0.75);
    std::mt19937 random(3);
    // Within a small square, so that lines soon fall on painted pixels;
    // a few reach past the picture's edge.
    std::uniform_real_distribution<double> at(-4, Side + 4);
    int covered = 0;
    for (int i = 0; i < 3000; ++i) {
        const QLineF line(at(random), at(random), at(random), at(random));
        QImage next = image.copy();
        {
            QPainter painter(&next);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(RoundPen());
            painter.drawLine(line);
        }
        if (map.Covers(line.p1(), line.p2())) {
            ++covered;
            ASSERT_LE(LargestChange(image, next), 3) << "line " << i;
        } else {
            map.Add(line.p1(), line.p2());
            image = next;
        }
    }
    EXPECT_GT(covered, 1000);  // the square is painted over long before the end
}

TEST(CoverageMap, OnlyWhatWasDrawnCounts)
{
    const QPointF from(10, 32), to(54, 40);
    // A band five cells wide about the line, painted over: a line's own
    // edge pixels take more than it to fill.
    const auto filled = [&](double halfWidth) {
        CoverageMap map(Side, Side, halfWidth);
        for (int i = 0; i < 20; ++i)
            for (double offset = -2; offset <= 2; offset += 0.5)
                map.Add(from + QPointF(0, offset), to + QPointF(0, offset));
        return map;
    };
    const CoverageMap map = filled(0.75);
    const QPointF across(0, 4), along = (to - from) / 10;
    const struct {
        const char* name;
        QPointF a, b;
        bool covered;
    } cases[] = {
        {"the same line", from, to, true},
        {"a part of it", from + along, to - along, true},
        {"the same line, reversed", to, from, true},
        {"four cells beside it", from + across, to + across, false},
        {"reaching beyond its end", from, to + along, false},
        {"across it", QPointF(30, 10), QPointF(34, 60), false},
        {"wholly outside the picture", QPointF(-50, -50), QPointF(200, -40), true},
        {"from a point that is not a number", QPointF(NAN, 32), to, false},
    };
    for (const auto& c : cases) EXPECT_EQ(map.Covers(c.a, c.b), c.covered) << c.name;

    EXPECT_FALSE(CoverageMap(Side, Side, 0.75).Covers(from, to)) << "nothing drawn yet";
    EXPECT_FALSE(filled(0.5).Covers(from, to)) << "a line too thin to fill a cell";
}
