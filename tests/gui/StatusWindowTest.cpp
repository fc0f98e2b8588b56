// The status window: what BeginProgress and ShowProgress do to it, the
// pump, Cancel, Escape and the close box, and where it appears.
#include <QLabel>
#include <QPushButton>
#include <QElapsedTimer>
#include <QScreen>

#include "GuiTestSupport.h"

namespace {

QLabel* LineLabel(const StatusWindow& window, int line)
{
    return Named<QLabel>(window, qPrintable(QStringLiteral("Label%1").arg(line)));
}

// The lines as the labels show them.
QStringList Lines(const StatusWindow& window)
{
    // Reads what the labels show now, which can lag behind NewestLines while a repaint is held
    // back, so tests that compare it after a change use QTRY to wait.
    return {LineLabel(window, 1)->text(), LineLabel(window, 2)->text(), LineLabel(window, 3)->text()};
}

// The newest lines, painted or not yet.
QStringList NewestLines(const StatusWindow& window)
{
    QStringList lines;
    // Line returns the newest text stored for a line, whether or not the label has been painted
    // with it yet.
    for (std::uint8_t line = 1; line <= 3; ++line) lines << QString::fromStdString(window.Line(line));
    return lines;
}

QPushButton* CancelButton(const StatusWindow& window)
{
    // Found by object name, like the labels.
    return Named<QPushButton>(window, "CancelButton");
}

// Counts the times a window is painted.
class PaintCounter : public QObject {
public:
    // The filter sees only the events sent to this one widget, so it counts the window's own paint
    // events and not those its child labels receive.
    explicit PaintCounter(QWidget* window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false passes the event on, so counting never stops the window from painting.
        return false;
    }
    int paints = 0;
};

// Something posted now is done by the next pump, not before.
struct PostedCall {
    // The queued lambda runs only when the event loop next handles posted events, so checking done
    // before and after a call shows whether that call ran the pump; the lambda captures this, so
    // the object must stay alive until then.
    PostedCall() { QMetaObject::invokeMethod(qApp, [this] { done = true; }, Qt::QueuedConnection); }
    bool done = false;
};

}  // namespace

class StatusWindowTest : public QObject {
    Q_OBJECT
private slots:
    void design();
    void beginProgressStartsAfresh();
    void textsCutTo80();
    void longPathsElidedInTheMiddle_data();
    void longPathsElidedInTheMiddle();
    void showProgressSetsOneLineAndPumps_data();
    void showProgressSetsOneLineAndPumps();
    void changedLineRepaintedAtMostEvery50Ms();
    void lastLinePaintedBeforeHiding();
    void cancelWaitsForThePump();
    void abandonThrowsOnceThePumpIsDone();
    void escapeActsAsCancel();
    void closeBoxOnlyHides();
    void centredFirstThenWhereLeft();
};

void StatusWindowTest::design()
{
    TestWindows windows;
    StatusWindow& status = windows.status;
    QVERIFY(!status.isVisible());
    QCOMPARE(status.windowTitle(), "Status");
    QCOMPARE(status.size(), QSize(342, 125));  // 427 x 156 at 120 dots per inch
    // Equal minimum and maximum sizes leave the window fixed, so the user cannot resize it.
    QCOMPARE(status.minimumSize(), status.maximumSize());
    QCOMPARE(status.parentWidget(), &windows.main);  // kept above the main window
    QCOMPARE(status.windowType(), Qt::Dialog);
    QVERIFY(status.windowFlags() & Qt::WindowStaysOnTopHint);  // above the help window too
    // The title bar offers no minimize or maximize button, but it keeps the close box.
    QVERIFY(!(status.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(status.windowFlags() & Qt::WindowCloseButtonHint);
    // With WA_QuitOnClose cleared, closing this window cannot end the application even when it is
    // the last one shown.
    QVERIFY(!status.testAttribute(Qt::WA_QuitOnClose));

    // The three rows start 13 px in from the left, at y 13, 38 and 64.
    QCOMPARE(LineLabel(status, 1)->pos(), QPoint(13, 13));
    QCOMPARE(LineLabel(status, 2)->pos(), QPoint(13, 38));
    QCOMPARE(LineLabel(status, 3)->pos(), QPoint(13, 64));
    // The button's right edge is at 250 + 78 = 328, which leaves 14 px to the window's width of
    // 342.
    QCOMPARE(CancelButton(status)->geometry(), QRect(250, 90, 78, 26));
    QCOMPARE(CancelButton(status)->text(), "Cancel");
    QVERIFY(!CancelButton(status)->icon().isNull());
    // Only the first line is bold, at 14 pixels.
    QVERIFY(LineLabel(status, 1)->font().bold() && !LineLabel(status, 2)->font().bold());
    QCOMPARE(LineLabel(status, 1)->font().pixelSize(), 14);
}

void StatusWindowTest::beginProgressStartsAfresh()
{
    TestWindows windows;
    StatusWindow& status = windows.status;
    status.BeginProgress("first");
    for (std::uint8_t line = 1; line <= 3; ++line) status.ShowProgress(line, "old text");
    // The click both cancels and hides the window, which sets up stale state for the second
    // BeginProgress to clear.
    CancelButton(status)->click();
    // Hiding the button checks that the next BeginProgress shows it again.
    CancelButton(status)->setVisible(false);
    QVERIFY(status.Cancelled() && !status.isVisible());

    // A new run must clear the cancel flag, retitle the window, empty all three lines and show the
    // window again.
    status.BeginProgress("GRIVA Status");
    QVERIFY(!status.Cancelled());
    QVERIFY(status.isVisible());
    QCOMPARE(status.windowTitle(), "GRIVA Status");
    QCOMPARE(Lines(status), QStringList({"", "", ""}));
    QVERIFY(CancelButton(status)->isVisible());  // every showing makes sure of it
}

void StatusWindowTest::textsCutTo80()
{
    TestWindows windows;
    const std::string long90(90, 'x');
    windows.status.BeginProgress(long90);
    windows.status.ShowProgress(2, "Reading: " + long90);
    // The 90-character title keeps its first 80 characters.
    QCOMPARE(windows.status.windowTitle().size(), 80);
    // The line "Reading: " plus 90 x is 99 bytes long, and it keeps its first 80.
    QCOMPARE(LineLabel(windows.status, 2)->text(), QString::fromStdString(("Reading: " + long90).substr(0, 80)));
    // The line keeps to one row; the window's edge cuts what runs past it.
    QCOMPARE(LineLabel(windows.status, 2)->height(), LineLabel(windows.status, 2)->sizeHint().height());
    // The label is not narrowed to fit the window, so its width runs past the window's edge.
    QVERIFY(LineLabel(windows.status, 2)->width() > windows.status.width());

    // Cut at 80 bytes, never inside a character.
    windows.status.BeginProgress(std::string(79, 'x') + "\u00e9");
    // "Reading: /data/" is 15 bytes and the x run adds 63, making 78; the euro sign takes 3 bytes
    // in UTF-8 and would end at byte 81, so the whole sign is dropped.
    windows.status.ShowProgress(3, "Reading: /data/" + std::string(63, 'x') + "\u20ac.BDY");
    // 79 x plus é, which takes 2 bytes, is 81 bytes; cutting at 80 would split the é, so only the
    // 79 x remain.
    QCOMPARE(windows.status.windowTitle(), QString(79, 'x'));
    QCOMPARE(LineLabel(windows.status, 3)->text(), "Reading: /data/" + QString(63, 'x'));
}

void StatusWindowTest::longPathsElidedInTheMiddle_data()
{
    QTest::addColumn<QString>("folders");
    QTest::addColumn<QString>("name");
    // Each row makes a different part too long: the folders alone, the file name alone, or both.
    QTest::newRow("long folders") << "/home/user/" + QString(150, 'f') << "WALKS-GRID.BDY";
    QTest::newRow("long name") << "/home/user" << QString(60, 'n') + "-GRID.BDY";
    QTest::newRow("both long") << "/home/user/" + QString(90, 'f') << QString(40, 'n') + "-GRID.BDY";
}

// A long path the run reads or writes keeps its file name whole: the
// folders give way in the middle, and the tooltip holds the whole line.
void StatusWindowTest::longPathsElidedInTheMiddle()
{
    QFETCH(QString, folders);
    QFETCH(QString, name);
    TestWindows windows;
    windows.status.BeginProgress("GRIVA Status");
    const std::string path = (folders + "/" + name).toStdString();
    for (const std::uint8_t line : {std::uint8_t{1}, std::uint8_t{2}}) {
        const std::string text = (line == 1 ? "Reading: " : "Writing: ") + path;
        windows.status.ShowProgress(line == 1 ? ProgressLine::Reading(path) : ProgressLine::Writing(path));
        QLabel* label = LineLabel(windows.status, line);
        // The first 9 characters, "Reading: " or "Writing: ", survive the eliding.
        QVERIFY2(label->text().startsWith(QString::fromStdString(text.substr(0, 9))), qPrintable(label->text()));
        QVERIFY2(label->text().endsWith("/" + name), qPrintable(label->text()));
        // U+2026 is the ellipsis that replaces the dropped middle.
        QVERIFY(label->text().contains(QChar(0x2026)));
        // The label is only checked against the window's edge when the prefix, the ellipsis and
        // the whole name fit with 40 px to spare; a name that is too long may still run past.
        if (QFontMetrics(label->font()).horizontalAdvance("Writing: \u2026/" + name) < windows.status.width() - 40)
            QVERIFY(label->geometry().right() < windows.status.width());
        // The tooltip keeps the full, unelided line.
        QCOMPARE(label->toolTip(), QString::fromStdString(text));
    }
    // A short one is shown as it is, without a tooltip.
    windows.status.ShowProgress(ProgressLine::Reading("/data/IN.BDY"));
    QTRY_COMPARE(LineLabel(windows.status, 1)->text(), "Reading: /data/IN.BDY");
    // The tooltip left by the long path is cleared.
    QVERIFY(LineLabel(windows.status, 1)->toolTip().isEmpty());
}

void StatusWindowTest::showProgressSetsOneLineAndPumps_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("line 1") << 1 << true << QStringList({"new", "two", "three"});
    QTest::newRow("line 3") << 3 << true << QStringList({"one", "two", "new"});
    QTest::newRow("line 0") << 0 << true << QStringList({"one", "two", "three"});
    QTest::newRow("line 4") << 4 << true << QStringList({"one", "two", "three"});
    // A hidden window still stores the new line.
    QTest::newRow("line 2, hidden") << 2 << false << QStringList({"one", "new", "three"});
}

void StatusWindowTest::showProgressSetsOneLineAndPumps()
{
    QFETCH(int, line);
    QFETCH(bool, shown);
    QFETCH(QStringList, after);
    TestWindows windows;
    StatusWindow& status = windows.status;
    status.BeginProgress("GRIVA Status");
    status.ShowProgress(1, "one");
    status.ShowProgress(2, "two");
    status.ShowProgress(3, "three");
    if (!shown) status.HideProgress();

    // The post is made before ShowProgress, so it is queued ahead of the call.
    PostedCall posted;
    QVERIFY(!posted.done);
    status.ShowProgress(static_cast<std::uint8_t>(line), "new");
    // done is now true, which shows that ShowProgress ran the pump even for an ignored line or a
    // hidden window.
    QVERIFY(posted.done);
    // The stored lines change at once, before any paint.
    QCOMPARE(NewestLines(status), after);
    QCOMPARE(status.isVisible(), shown);  // it never shows itself
    QTRY_COMPARE(Lines(status), after);      // painted in the next few pumps
}

// The run's segment lines come faster than a screen can show them.
void StatusWindowTest::changedLineRepaintedAtMostEvery50Ms()
{
    TestWindows windows;
    StatusWindow& status = windows.status;
    status.BeginProgress("GRIVA Status");
    // The window must be exposed first; otherwise no paints would happen and the bound below would
    // pass trivially.
    QVERIFY(QTest::qWaitForWindowExposed(&status));
    status.ShowProgress(3, "Segment 1.. please wait");
    QCOMPARE(LineLabel(status, 3)->text(), "Segment 1.. please wait");  // an empty line shows at once

    PaintCounter counter(&status);
    QElapsedTimer clock;
    clock.start();
    // The loop runs 2000 updates as fast as it can, far faster than one every interval.
    for (int segment = 1; segment <= 2000; ++segment) {
        status.ShowProgress(3, "Segment " + std::to_string(segment) + ".. 5 Grid References converted");
        // The stored line always holds the newest text, even when its repaint is held back.
        QCOMPARE(status.Line(3), "Segment " + std::to_string(segment) + ".. 5 Grid References converted");
    }
    const qint64 took = clock.elapsed();
    // The paints allowed are one per RepaintEveryMs over the loop's time, plus 2; with a 50 ms
    // interval, a loop that takes 300 ms may paint at most 8 times.
    QVERIFY2(counter.paints <= took / StatusWindow::RepaintEveryMs + 2,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(counter.paints).arg(took)));

    // A line held back is painted by a later pump, even with no new call.
    QTRY_COMPARE(LineLabel(status, 3)->text(), "Segment 2000.. 5 Grid References converted");
}

void StatusWindowTest::lastLinePaintedBeforeHiding()
{
    TestWindows windows;
    StatusWindow& status = windows.status;
    status.BeginProgress("GRIVA Status");
    status.ShowProgress(3, "Segment 1.. 5 Grid References converted");
    // This update follows the previous one within the interval, so its repaint can be held back.
    status.ShowProgress(3, "Segment 2.. 3 Grid References converted");
    status.HideProgress();
    // HideProgress paints the held-back text before the window goes.
    QCOMPARE(LineLabel(status, 3)->text(), "Segment 2.. 3 Grid References converted");
    QVERIFY(!status.Running());
}

void StatusWindowTest::cancelWaitsForThePump()
{
    TestWindows windows;
    StatusWindow& status = windows.status;
    status.BeginProgress("GRIVA Status");
    // PostClick queues the click instead of delivering it, so nothing has happened yet on the next
    // line.
    PostClick(CancelButton(status));
    QVERIFY(!status.Cancelled());
    status.ShowProgress(3, "Segment 1.. 9 Grid References converted");
    // The pump inside ShowProgress delivers the queued click.
    QVERIFY(status.Cancelled());
    QVERIFY(!status.isVisible());
    // The text passed in the same call that saw the cancel is still shown.
    QCOMPARE(LineLabel(status, 3)->text(), "Segment 1.. 9 Grid References converted");
}

void StatusWindowTest::abandonThrowsOnceThePumpIsDone()
{
    TestWindows windows;
    StatusWindow& status = windows.status;
    status.BeginProgress("GRIVA Status");
    // The Abandon request is queued so that the pump inside ShowProgress handles it.
    QMetaObject::invokeMethod(&status, [&status] { status.Abandon(); }, Qt::QueuedConnection);
    PostedCall after;  // queued behind the request: the pump still handles it
    // ShowProgress throws RunAbandoned only after the pump has run.
    QVERIFY_THROWS_EXCEPTION(RunAbandoned, status.ShowProgress(3, "Segment 1.. 9 Grid References converted"));
    // after.done shows the pump emptied the queue before the throw.
    QVERIFY(after.done);

    status.BeginProgress("GRIVA Status");  // the next run starts afresh
    // No throw here, because BeginProgress cleared the abandon request.
    status.ShowProgress(3, "Segment 1.. 9 Grid References converted");
}

void StatusWindowTest::escapeActsAsCancel()
{
    TestWindows windows;
    StatusWindow& status = windows.status;
    status.BeginProgress("GRIVA Status");
    // Unhandled by the focused button, the key reaches the window.
    QTest::keyClick(CancelButton(status), Qt::Key_Escape);
    // Escape cancels and hides, the same as clicking Cancel.
    QVERIFY(status.Cancelled());
    QVERIFY(!status.isVisible());
}

void StatusWindowTest::closeBoxOnlyHides()
{
    TestWindows windows;
    StatusWindow& status = windows.status;
    status.BeginProgress("GRIVA Status");
    // close returns true, so the close is accepted.
    QVERIFY(status.close());
    QVERIFY(!status.isVisible());
    // Closing only hides the window: the run is not cancelled and the main window stays.
    QVERIFY(!status.Cancelled());
    QVERIFY(windows.main.isVisible());
}

void StatusWindowTest::centredFirstThenWhereLeft()
{
    TestWindows windows;
    StatusWindow& status = windows.status;
    status.BeginProgress("GRIVA Status");
    // Within the frame's few pixels, which are not known before the first showing.
    const QPoint offCentre = status.geometry().center() - status.screen()->availableGeometry().center();
    // The first showing is centred on the screen's available area to within 4 px on each axis.
    QVERIFY2(std::abs(offCentre.x()) <= 4 && std::abs(offCentre.y()) <= 4, qPrintable(QString::number(offCentre.x())));

    // Moves the window 120 px left and 70 px down from where it was centred.
    const QPoint moved = status.pos() + QPoint(-120, 70);
    status.move(moved);
    status.HideProgress();
    status.BeginProgress("GRIVA Status");
    // A later run reopens the window where the user left it instead of centring it again.
    QCOMPARE(status.pos(), moved);
}

GRIVA_GUI_TEST_MAIN(StatusWindowTest)
#include "StatusWindowTest.moc"
