// Windows on the screen and boxes over their windows: a remembered place
// that would put part of a window off the screen, at any scale (this test
// runs a second time with QT_SCALE_FACTOR=2), and the boxes shown after
// the status window has closed.
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include "GuiTestSupport.h"
#include "gui/QtMessageBoxes.h"
#include "gui/WindowPlacement.h"

namespace {

// The whole frame within the area, along each axis where it fits; its
// start at the area's start where it does not.
bool Within(const QRect& frame, const QRect& area)
{
    const auto axis = [](int start, int length, int areaStart, int areaLength) {
        return length <= areaLength ? start >= areaStart && start + length <= areaStart + areaLength
                                    : start == areaStart;
    };
    return axis(frame.x(), frame.width(), area.x(), area.width()) &&
           axis(frame.y(), frame.height(), area.y(), area.height());
}

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void rememberedPlacesKeepWindowsOnScreen_data();
    void rememberedPlacesKeepWindowsOnScreen();
    void oversizedHelpShrinksToTheScreen();
    void boxesOpenOverTheMainWindow();
};

void WindowPlacementTest::rememberedPlacesKeepWindowsOnScreen_data()
{
    QTest::addColumn<QPoint>("place");  // as a fraction of the screen, in thousandths
    QTest::newRow("well inside") << QPoint(100, 100);
    QTest::newRow("bottom right corner") << QPoint(900, 900);
    QTest::newRow("right edge") << QPoint(990, 10);
    QTest::newRow("bottom edge") << QPoint(10, 995);
}

void WindowPlacementTest::rememberedPlacesKeepWindowsOnScreen()
{
    QFETCH(QPoint, place);
    const QRect area = Available();
    const QPoint saved(area.x() + area.width() * place.x() / 1000, area.y() + area.height() * place.y() / 1000);
    QTemporaryDir dir;
    QSettings store(dir.filePath("griva.ini"), QSettings::IniFormat);
    store.setValue("mainWindow/position", saved);
    store.setValue("statusWindow/position", saved);

    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    ProgramWindows<> windows(boxes, dialogs);
    windows.main.Remember(store);
    windows.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.main));
    QTRY_VERIFY2(Within(windows.main.frameGeometry(), area), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(
        windows.main.x()).arg(windows.main.y()).arg(windows.main.width()).arg(windows.main.height())));
    if (Within(QRect(saved, windows.main.frameGeometry().size()), area))
        QCOMPARE(windows.main.pos(), saved);  // a place that fits is kept as it was

    windows.status.BeginProgress("Converting");
    QTRY_VERIFY(Within(windows.status.frameGeometry(), area));
    windows.status.HideProgress();
}

void WindowPlacementTest::oversizedHelpShrinksToTheScreen()
{
    TestWindows windows;
    windows.help.resize(Available().size() * 2);
    windows.help.ShowContents();
    QTRY_VERIFY(Within(windows.help.frameGeometry(), Available()));
    windows.help.move(Available().bottomRight() - QPoint(10, 10));
    KeepOnScreen(windows.help);  // as when its screen changes
    QVERIFY(Within(windows.help.frameGeometry(), Available()));
}

// With no window active, as after the status window closes, a box opens
// over the main window, not in the middle of the screen.
void WindowPlacementTest::boxesOpenOverTheMainWindow()
{
    TestWindows windows;
    windows.main.move(Available().topLeft());
    windows.status.BeginProgress("Converting");
    windows.status.HideProgress();
    QApplication::setActiveWindow(nullptr);
    QWidget* owner = nullptr;
    QPoint centre;
    WhenModal([&](QWidget* box) {
        owner = box->parentWidget();
        centre = box->frameGeometry().center();
        box->close();
    });
    QtMessageBoxes().MessageDlg("Finished", MsgKind::Information, MsgButtons::Ok);
    QCOMPARE(owner, &windows.main);
    QVERIFY(windows.main.frameGeometry().contains(centre) || !Within(windows.main.frameGeometry(), Available()));
}

GRIVA_GUI_TEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
