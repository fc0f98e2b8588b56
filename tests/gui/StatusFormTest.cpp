// The status window: what BeginProgress and ShowProgress do to it, the
// pump, Cancel, Escape and the close box, and where it appears.
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "Grivau/MainForm.h"
#include "GuiTestSupport.h"

namespace {

QStringList Lines()
{
    return {StatusForm->Label1->text(), StatusForm->Label2->text(), StatusForm->Label3->text()};
}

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
    void cancelWaitsForThePump();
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
    QCOMPARE(Lines(), after);
    QCOMPARE(form.isVisible(), shown);  // it never shows itself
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
