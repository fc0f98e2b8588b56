/*
 * Keeps windows within the available area of their screen and finds the owner for boxes and
 * dialogs. KeepOnScreen shrinks a resizable window, then moves its frame along each axis by Shift.
 * ScreenWatch, a child of the window it watches, calls KeepOnScreen after each Show event. It also
 * calls it whenever the window's screen or that screen's available area changes.
 */
#include "gui/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The screen under the frame's centre, else the window's own screen, else the primary screen.
const QScreen* ScreenOf(const QWidget& window)
{
    if (const QScreen* under = QGuiApplication::screenAt(window.frameGeometry().center())) return under;
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// How far `from`..`to` must move to lie within `low`..`high`; the start wins
// when it cannot.
int Shift(int from, int to, int low, int high)
{
    // Example: 900..1100 within 0..1023 gives -77. 10..2000 within 0..1023 first gives -977; 10 -
    // 977 falls below 0, so the shift becomes -10 and the start lands at low.
    int shift = 0;
    if (to > high) shift = high - to;
    if (from + shift < low) shift = low - from;
    return shift;
}

// Watches one window: its showings, and its screen once it has one.
class ScreenWatch final : public QObject {
public:
    explicit ScreenWatch(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show) {
            Follow();
            // The frame is known only once the window manager has put one on.
            QTimer::singleShot(0, this, [this] { KeepOnScreen(window_); });
        }
        // Returns false, so the window still receives every event.
        return false;
    }

private:
    void Follow()
    {
        QWindow* handle = window_.windowHandle();
        // No handle exists before the first showing; each new handle is connected once, and
        // QPointer forgets a destroyed one.
        if (!handle || handle == followed_) return;
        followed_ = handle;
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            WatchArea(screen);
            KeepOnScreen(window_);
        });
        WatchArea(handle->screen());
    }

    void WatchArea(QScreen* screen)
    {
        // Drops the previous screen's connection, so only the current screen's area changes are
        // followed.
        disconnect(areaChange_);
        if (screen)
            areaChange_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] {
                if (window_.isVisible()) KeepOnScreen(window_);
            });
    }

    QWidget& window_;
    QPointer<QWindow> followed_;
    QMetaObject::Connection areaChange_;
};

}  // namespace

QWidget* DialogOwner()
{
    if (QWidget* active = QApplication::activeWindow()) return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The first visible top-level widget that has no parent and is not a dialog counts as the main
    // window.
    const auto main = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && !window->parentWidget() && !qobject_cast<const QDialog*>(window);
    });
    return main == windows.end() ? nullptr : *main;
}

void KeepOnScreen(QWidget& window)
{
    const QRect available = ScreenOf(window)->availableGeometry();
    // The frame's extra size around the window's client area.
    const QSize decoration = window.frameGeometry().size() - window.size();
    // Fixed-size windows are only moved.
    if (window.minimumSize() != window.maximumSize()) {
        // Never below the minimum size, so a window whose minimum exceeds the area keeps its
        // minimum and is only moved.
        const QSize fitted = window.size().boundedTo((available.size() - decoration).expandedTo(window.minimumSize()));
        if (fitted != window.size()) window.resize(fitted);
    }
    const QRect frame = window.frameGeometry();
    const QPoint shift(Shift(frame.left(), frame.right(), available.left(), available.right()),
                       Shift(frame.top(), frame.bottom(), available.top(), available.bottom()));
    if (!shift.isNull()) window.move(window.pos() + shift);
}

void KeepOnScreenWhenShown(QWidget& window)
{
    new ScreenWatch(window);
}
