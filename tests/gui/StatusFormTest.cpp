// The status window: what BeginProgress and ShowProgress do to it, the
// pump, Cancel, Escape and the close box, and where it appears.
#include <QLabel>
#include <QPushButton>
#include <QElapsedTimer>
#include <QScreen>

#include "gui/MainForm.h"
#include "GuiTestSupport.h"

namespace {

// The lines as the labels show them.
QStringList Lines()
{
    return {StatusForm->Label1->text(), StatusForm->Label2->text(), StatusForm->Label3->text()};
}

// The newest lines, painted or not yet.
QStringList NewestLines()
{
    QStringList lines;
    for (std::uint8_t line = 1; line <= 3; ++line) lines << QString::fromStdString(StatusForm->Line(line));
    return lines;
}

// Counts the times a window is painted.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// Something posted now is done by the next pump, not before.
struct PostedCall {
    PostedCall() { QMetaObject::invokeMethod(qApp, [this] { done = true; }, Qt::QueuedConnection); }
    bool done = false;
};

}  // namespace

class StatusFormTest : public QObject {
    Q_OBJECT
private slots:
    void design();
    void beginProgressStartsAfresh();
    void textsCutTo80();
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

void StatusFormTest::design()
{
    TestWindows windows;
    TStatusForm& form = *StatusForm;
    QVERIFY(!form.isVisible());
    QCOMPARE(form.windowTitle(), "Status");
    QCOMPARE(form.size(), QSize(342, 125));  // 427 x 156 at 120 dots per inch
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.parentWidget(), MainForm);  // kept above the main window
    QCOMPARE(form.windowType(), Qt::Dialog);
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);  // above the help window too
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!form.testAttribute(Qt::WA_QuitOnClose));

    QCOMPARE(form.Label1->pos(), QPoint(13, 13));
    QCOMPARE(form.Label2->pos(), QPoint(13, 38));
    QCOMPARE(form.Label3->pos(), QPoint(13, 64));
    QCOMPARE(form.CancelButton->geometry(), QRect(250, 90, 78, 26));
    QCOMPARE(form.CancelButton->text(), "Cancel");
    QVERIFY(!form.CancelButton->icon().isNull());
    QVERIFY(form.Label1->font().bold() && !form.Label2->font().bold());
    QCOMPARE(form.Label1->font().pixelSize(), 14);
}

void StatusFormTest::beginProgressStartsAfresh()
{
    TestWindows windows;
    TStatusForm& form = *StatusForm;
    form.BeginProgress("first");
    for (std::uint8_t line = 1; line <= 3; ++line) form.ShowProgress(line, "old text");
    form.CancelButtonClick();
    form.CancelButton->setVisible(false);
    QVERIFY(form.Cancelled() && !form.isVisible());

    form.BeginProgress("GRIVA Status");
    QVERIFY(!form.Cancelled());
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), "GRIVA Status");
    QCOMPARE(Lines(), QStringList({"", "", ""}));
    QVERIFY(form.CancelButton->isVisible());  // every showing makes sure of it
}

void StatusFormTest::textsCutTo80()
{
    TestWindows windows;
    const std::string long90(90, 'x');
    StatusForm->BeginProgress(long90);
    StatusForm->ShowProgress(2, "Reading: " + long90);
    QCOMPARE(StatusForm->windowTitle().size(), 80);
    QCOMPARE(StatusForm->Label2->text(), QString::fromStdString(("Reading: " + long90).substr(0, 80)));
    // The line keeps to one row; the window's edge cuts what runs past it.
    QCOMPARE(StatusForm->Label2->height(), StatusForm->Label2->sizeHint().height());
    QVERIFY(StatusForm->Label2->width() > StatusForm->width());

    // Cut at 80 bytes, never inside a character.
    StatusForm->BeginProgress(std::string(79, 'x') + "\u00e9");
    StatusForm->ShowProgress(3, "Reading: /data/" + std::string(63, 'x') + "\u20ac.BDY");
    QCOMPARE(StatusForm->windowTitle(), QString(79, 'x'));
    QCOMPARE(StatusForm->Label3->text(), "Reading: /data/" + QString(63, 'x'));
}

void StatusFormTest::showProgressSetsOneLineAndPumps_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("line 1") << 1 << true << QStringList({"new", "two", "three"});
    QTest::newRow("line 3") << 3 << true << QStringList({"one", "two", "new"});
    QTest::newRow("line 0") << 0 << true << QStringList({"one", "two", "three"});
    QTest::newRow("line 4") << 4 << true << QStringList({"one", "two", "three"});
    QTest::newRow("line 2, hidden") << 2 << false << QStringList({"one", "new", "three"});
}

void StatusFormTest::showProgressSetsOneLineAndPumps()
{
    QFETCH(int, line);
    QFETCH(bool, shown);
    QFETCH(QStringList, after);
    TestWindows windows;
    TStatusForm& form = *StatusForm;
    form.BeginProgress("GRIVA Status");
    form.ShowProgress(1, "one");
    form.ShowProgress(2, "two");
    form.ShowProgress(3, "three");
    if (!shown) form.HideProgress();

    PostedCall posted;
    QVERIFY(!posted.done);
    form.ShowProgress(static_cast<std::uint8_t>(line), "new");
    QVERIFY(posted.done);
    QCOMPARE(NewestLines(), after);
    QCOMPARE(form.isVisible(), shown);  // it never shows itself
    QTRY_COMPARE(Lines(), after);      // painted in the next few pumps
}

// The run's segment lines come faster than a screen can show them.
void StatusFormTest::changedLineRepaintedAtMostEvery50Ms()
{
    TestWindows windows;
    TStatusForm& form = *StatusForm;
    form.BeginProgress("GRIVA Status");
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ShowProgress(3, "Segment 1.. please wait");
    QCOMPARE(form.Label3->text(), "Segment 1.. please wait");  // an empty line shows at once

    PaintCounter counter(&form);
    QElapsedTimer clock;
    clock.start();
    for (int segment = 1; segment <= 2000; ++segment) {
        form.ShowProgress(3, "Segment " + std::to_string(segment) + ".. 5 Grid References converted");
        QCOMPARE(form.Line(3), "Segment " + std::to_string(segment) + ".. 5 Grid References converted");
    }
    const qint64 took = clock.elapsed();
    QVERIFY2(counter.paints <= took / TStatusForm::RepaintEveryMs + 2,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(counter.paints).arg(took)));

    // A line held back is painted by a later pump, even with no new call.
    QTRY_COMPARE(form.Label3->text(), "Segment 2000.. 5 Grid References converted");
}

void StatusFormTest::lastLinePaintedBeforeHiding()
{
    TestWindows windows;
    TStatusForm& form = *StatusForm;
    form.BeginProgress("GRIVA Status");
    form.ShowProgress(3, "Segment 1.. 5 Grid References converted");
    form.ShowProgress(3, "Segment 2.. 3 Grid References converted");
    form.HideProgress();
    QCOMPARE(form.Label3->text(), "Segment 2.. 3 Grid References converted");
    QVERIFY(!form.Running());
}

void StatusFormTest::cancelWaitsForThePump()
{
    TestWindows windows;
    TStatusForm& form = *StatusForm;
    form.BeginProgress("GRIVA Status");
    PostClick(form.CancelButton);
    QVERIFY(!form.Cancelled());
    form.ShowProgress(3, "Segment 1.. 9 Grid References converted");
    QVERIFY(form.Cancelled());
    QVERIFY(!form.isVisible());
    QCOMPARE(form.Label3->text(), "Segment 1.. 9 Grid References converted");
}

void StatusFormTest::abandonThrowsOnceThePumpIsDone()
{
    TestWindows windows;
    TStatusForm& form = *StatusForm;
    form.BeginProgress("GRIVA Status");
    QMetaObject::invokeMethod(&form, [&form] { form.Abandon(); }, Qt::QueuedConnection);
    PostedCall after;  // queued behind the request: the pump still handles it
    QVERIFY_THROWS_EXCEPTION(RunAbandoned, form.ShowProgress(3, "Segment 1.. 9 Grid References converted"));
    QVERIFY(after.done);

    form.BeginProgress("GRIVA Status");  // the next run starts afresh
    form.ShowProgress(3, "Segment 1.. 9 Grid References converted");
}

void StatusFormTest::escapeActsAsCancel()
{
    TestWindows windows;
    TStatusForm& form = *StatusForm;
    form.BeginProgress("GRIVA Status");
    // Unhandled by the focused button, the key reaches the window.
    QTest::keyClick(form.CancelButton, Qt::Key_Escape);
    QVERIFY(form.Cancelled());
    QVERIFY(!form.isVisible());
}

void StatusFormTest::closeBoxOnlyHides()
{
    TestWindows windows;
    TStatusForm& form = *StatusForm;
    form.BeginProgress("GRIVA Status");
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QVERIFY(!form.Cancelled());
    QVERIFY(MainForm->isVisible());
}

void StatusFormTest::centredFirstThenWhereLeft()
{
    TestWindows windows;
    TStatusForm& form = *StatusForm;
    form.BeginProgress("GRIVA Status");
    // Within the frame's few pixels, which are not known before the first showing.
    const QPoint offCentre = form.geometry().center() - form.screen()->availableGeometry().center();
    QVERIFY2(std::abs(offCentre.x()) <= 4 && std::abs(offCentre.y()) <= 4, qPrintable(QString::number(offCentre.x())));

    const QPoint moved = form.pos() + QPoint(-120, 70);
    form.move(moved);
    form.HideProgress();
    form.BeginProgress("GRIVA Status");
    QCOMPARE(form.pos(), moved);
}

GRIVA_GUI_TEST_MAIN(StatusFormTest)
#include "StatusFormTest.moc"
