// griva-preview-bench: the desktop program's preview window on a boundary
// of random walks or scattered points, timed as a user meets it: the first paint (from
// the window's making to its picture, the whole program's time), then frames while the wheel turns
// and while the mouse drags, the full redraw once each rests, and Fit.
//
//   QT_QPA_PLATFORM=offscreen griva-preview-bench POINTS [SEGMENTS] [scattered]
//
// With "scattered", every point lies anywhere over a few hundred
// kilometres, so that every step crosses the picture.
//
// Prints one line of milliseconds of processor time (which other work on
// a shared machine hardly changes): first-paint zoom-frame zoom-redraw
// drag-frame drag-redraw fit, then the longest wait, in wall-clock
// milliseconds, between ticks of a 10 ms timer on the window's thread
// from its showing on, a resize mid-drawing included. A frame is the
// window's thread's time for the slowest of its kind; a redraw, done in
// the background, is the whole program's time until the new picture is
// shown.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <ctime>

#include "gui/BoundaryCanvas.h"
#include "gui/GrivaApplication.h"
#include "gui/PreviewWindow.h"
#include "WindowBenchHosts.h"

namespace {

class NoBoxes final : public MessageBoxes {
public:
    MsgAnswer MessageDlg(const QString&, MsgKind, MsgButtons) override { return MsgAnswer::Ok; }
};

// Steps of about a hundred metres each way over a few hundred kilometres
// of Britain, as bench/make-boundary-file.awk writes them.
Boundary RandomWalk(std::int64_t points, std::int64_t segments)
{
    std::mt19937_64 random(1991);
    std::uniform_int_distribution<std::int64_t> east(-100, 100), north(-111, 111);
    Boundary boundary;
    boundary.segments.resize(static_cast<std::size_t>(segments));
    const std::int64_t each = points / segments;
    for (auto& segment : boundary.segments) {
        segment.points.reserve(static_cast<std::size_t>(each));
        GridPoint at{400000 + east(random) * 1000, 500000 + north(random) * 1000};
        for (std::int64_t i = 0; i < each; ++i) {
            at.easting += east(random);
            at.northing += north(random);
            segment.points.push_back(at);
        }
    }
    return boundary;
}

// Anywhere in 500 by 900 km of Britain, in segments as asked.
Boundary ScatteredPoints(std::int64_t points, std::int64_t segments)
{
    std::mt19937_64 random(2027);
    std::uniform_int_distribution<std::int64_t> east(100000, 600000), north(50000, 950000);
    Boundary boundary;
    boundary.segments.resize(static_cast<std::size_t>(segments));
    const std::int64_t each = points / segments;
    for (auto& segment : boundary.segments)
        for (std::int64_t i = 0; i < each; ++i) segment.points.push_back({east(random), north(random)});
    return boundary;
}

// The longest wait between ticks of a timer on the window's thread.
class AnswerWatch {
public:
    AnswerWatch()
    {
        QObject::connect(&ticks_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.elapsed() - last_);
            last_ = clock_.elapsed();
        });
        clock_.start();
        ticks_.start(10);
    }
    qint64 Longest() const { return longest_; }

private:
    QElapsedTimer clock_;
    QTimer ticks_;
    qint64 last_ = 0, longest_ = 0;
};

// Processor time since it was made, of this thread or the whole program.
class CpuTimer {
public:
    explicit CpuTimer(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) : clock_(clock) { clock_gettime(clock_, &start_); }
    double Milliseconds() const
    {
        timespec now{};
        clock_gettime(clock_, &now);
        return static_cast<double>(now.tv_sec - start_.tv_sec) * 1e3 +
               static_cast<double>(now.tv_nsec - start_.tv_nsec) / 1e6;
    }

private:
    clockid_t clock_;
    timespec start_{};
};

// The program's processor time until the canvas has been painted once
// more and shows the boundary drawn for the view now (not the cached image
// moved), the event loop waiting for events meanwhile.
double UntilPainted(const PaintCounter& counter, const BoundaryCanvas& canvas)
{
    const int before = counter.paints;
    const CpuTimer cpu(CLOCK_PROCESS_CPUTIME_ID);
    QElapsedTimer timeout;
    timeout.start();
    while ((counter.paints == before || canvas.ShowsCachedImage()) && timeout.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return cpu.Milliseconds();
}

// A paint at once; a negative time if the canvas was not painted.
double TimedRepaint(QWidget& canvas, const PaintCounter& counter)
{
    const int before = counter.paints;
    const CpuTimer cpu;
    canvas.repaint();
    return counter.paints > before ? cpu.Milliseconds() : -1;
}

// The event loop turns meanwhile, as it would while the user waits.
void Rest(int ms)
{
    QElapsedTimer rest;
    rest.start();
    while (rest.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

}  // namespace

int main(int argc, char* argv[])
{
    GrivaApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: griva-preview-bench POINTS [SEGMENTS]\n");
        return 2;
    }
    const std::int64_t points = std::max<std::int64_t>(1, std::atoll(argv[1]));
    const std::int64_t segments = argc > 2 ? std::clamp<std::int64_t>(std::atoll(argv[2]), 1, points) : 1;
    const bool scattered = argc > 3 && std::string_view(argv[3]) == "scattered";
    Boundary boundary = scattered ? ScatteredPoints(points, segments) : RandomWalk(points, segments);
    NoBoxes boxes;
    NoDialogs dialogs;
    PaintCounter counter;

    const CpuTimer first(CLOCK_PROCESS_CPUTIME_ID);
    PreviewWindow window(std::move(boundary), "/tmp/walk.bdy", boxes, dialogs, nullptr);
    window.resize(900, 700);
    auto* canvas = window.findChild<BoundaryCanvas*>(QStringLiteral("Canvas"));
    canvas->installEventFilter(&counter);
    window.show();
    const AnswerWatch answers;  // from the window's showing on
    // Resized while the first picture is drawn: the drawing starts again.
    QCoreApplication::processEvents();
    window.resize(1000, 760);
    UntilPainted(counter, *canvas);
    const double firstPaint = first.Milliseconds();

    const QPointF centre = QRectF(canvas->rect()).center();
    double zoomFrame = 0;  // the slowest, or -1 once one was not painted
    for (int notch = 0; notch < 5; ++notch) {
        QWheelEvent wheel(centre, canvas->mapToGlobal(centre), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas, &wheel);
        const double ms = TimedRepaint(*canvas, counter);
        zoomFrame = ms < 0 || zoomFrame < 0 ? -1 : std::max(zoomFrame, ms);
    }
    Rest(300);  // the wheel rests: the boundary is drawn anew
    const double zoomRedraw = UntilPainted(counter, *canvas);

    QPointF mouse = centre;
    QMouseEvent press(QEvent::MouseButtonPress, mouse, canvas->mapToGlobal(mouse), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &press);
    double dragFrame = 0;
    for (int step = 0; step < 10; ++step) {
        mouse += QPointF(8, 5);
        QMouseEvent move(QEvent::MouseMove, mouse, canvas->mapToGlobal(mouse), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &move);
        const double ms = TimedRepaint(*canvas, counter);
        dragFrame = ms < 0 || dragFrame < 0 ? -1 : std::max(dragFrame, ms);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, mouse, canvas->mapToGlobal(mouse), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &release);
    const double dragRedraw = UntilPainted(counter, *canvas);

    window.findChild<QPushButton*>(QStringLiteral("FitButton"))->click();
    const double fit = UntilPainted(counter, *canvas);

    if (std::min(zoomFrame, dragFrame) < 0) {
        std::fprintf(stderr, "griva-preview-bench: the canvas was not painted when asked\n");
        return 1;
    }
    std::printf("%.1f %.1f %.1f %.1f %.1f %.1f %lld\n", firstPaint, zoomFrame, zoomRedraw, dragFrame, dragRedraw, fit,
                static_cast<long long>(answers.Longest()));
    return 0;
}
