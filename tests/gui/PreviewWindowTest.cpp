// The boundary preview: opened by "Show Boundary" in the finished box,
// showing the run's boundary; Fit, wheel zoom and drag, the redraw in the
// background given up when the window closes; saving the
// picture and exporting through the file dialog; the real box's button.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTimer>
#include <QWheelEvent>

#include "engine/run/ConversionRun.h"
#include "gui/MainWindow.h"
#include "GuiTestSupport.h"
#include "picture/PictureFile.h"
#include "picture/PictureView.h"
#include "gui/BoundaryCanvas.h"
#include "gui/PreviewWindow.h"
#include "gui/QtMessageBoxes.h"

namespace {

const QByteArray TwoSegments = CrLfLines({
    "51:30:00N+0:10:00W 51:31:00N+0:09:00W -1",
    "51:32:00N+0:08:00W 1.2.3+0 -1",
});

struct RunFolder {
    RunFolder(const TestWindows& windows, const QByteArray& input)
    {
        WriteFile(dir.filePath("IN.BDY"), input);
        windows.Edit("InFileEdit")->setText(dir.filePath("IN.BDY"));
        windows.Edit("OutFileEdit")->setText(dir.filePath("OUT.BDY"));
    }
    QTemporaryDir dir;
};

PreviewWindow* OpenPreview(const TestWindows& windows)
{
    return windows.main.findChild<PreviewWindow*>();
}

// Converts the folder's input and answers the finished box with Show
// Boundary: the preview it opens, shown, or null.
PreviewWindow* ConvertAndShow(TestWindows& windows)
{
    windows.boxes.finishedAnswer = MsgAnswer::ShowBoundary;
    Click(windows.Button("ConvertBtn"));
    PreviewWindow* preview = OpenPreview(windows);
    if (preview && !QTest::qWaitForWindowExposed(preview)) return nullptr;
    return preview;
}

void Wheel(QWidget* widget, QPointF at, int units)
{
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, units), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

}  // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT
private slots:
    void okOpensNothing();
    void showBoundaryOpensTheRunsBoundary();
    void zoomPanAndFit();
    void closesWhileARedrawIsUnderWay();
    void answersWhileABigBoundaryIsDrawn();
    void savesThePictureAndExportsWhereTheDialogSays();
    void wrongNameOrNoToReplaceWritesNothing();
    void finishedBoxHasShowBoundaryBesideOk();
};

void PreviewWindowTest::okOpensNothing()
{
    TestWindows windows;
    RunFolder folder(windows, TwoSegments);
    Click(windows.Button("ConvertBtn"));
    QCOMPARE(windows.boxes.shown.back().buttons, MsgButtons::OkShowBoundary);
    QVERIFY(!OpenPreview(windows));
}

void PreviewWindowTest::showBoundaryOpensTheRunsBoundary()
{
    TestWindows windows;
    RunFolder folder(windows, TwoSegments);
    windows.Edit("EastEdit")->setText("100");
    PreviewWindow* preview = ConvertAndShow(windows);
    QVERIFY(preview);
    QCOMPARE(preview->windowTitle(), PreviewCaption);
    const Boundary& shown = preview->Shown();
    QCOMPARE(shown.segments.size(), 2u);
    QCOMPARE(shown.segments[0].points.size(), 2u);
    QCOMPARE(shown.segments[0].points[0], (GridPoint{527339, 179542}));  // as written, shift included
    QCOMPARE(shown.frame.eastShift, 100);
    QCOMPARE(shown.marks.size(), 1u);
    QCOMPARE(shown.marks[0].segment, 1u);

    // Closing the main window still ends the program: the preview is its child.
    QVERIFY(preview->parent() == &windows.main);
    Named<QPushButton>(*preview, "CloseButton")->click();
    QTRY_VERIFY(!OpenPreview(windows));
}

void PreviewWindowTest::zoomPanAndFit()
{
    TestWindows windows;
    RunFolder folder(windows, TwoSegments);
    PreviewWindow* preview = ConvertAndShow(windows);
    QVERIFY(preview);
    auto* canvas = Named<BoundaryCanvas>(*preview, "Canvas");
    const double fitted = canvas->View().Scale();

    const QPointF mouse(canvas->width() / 3.0, canvas->height() / 2.0);
    const QPointF under = canvas->View().ToGrid(mouse);
    Wheel(canvas, mouse, 240);  // two notches in
    QVERIFY(canvas->View().Scale() > 1.4 * fitted);
    const QPointF still = canvas->View().ToPicture(under.x(), under.y());
    QVERIFY(std::abs(still.x() - mouse.x()) < 1e-6 && std::abs(still.y() - mouse.y()) < 1e-6);

    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, mouse.toPoint());
    QTest::mouseMove(canvas, (mouse + QPointF(40, 25)).toPoint());
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, (mouse + QPointF(40, 25)).toPoint());
    const QPointF moved = canvas->View().ToPicture(under.x(), under.y());
    QCOMPARE(moved.toPoint(), (mouse + QPointF(40, 25)).toPoint());

    Click(Named<QPushButton>(*preview, "FitButton"));
    QCOMPARE(canvas->View().Scale(), fitted);

    // The wheel moves the cached image; the boundary is drawn anew once the
    // wheel rests, in the background.
    QTRY_VERIFY(!canvas->ShowsCachedImage());  // the fitted boundary, drawn
    Wheel(canvas, mouse, 120);
    QVERIFY(canvas->ShowsCachedImage());
    QTRY_VERIFY(!canvas->ShowsCachedImage());
}

void PreviewWindowTest::closesWhileARedrawIsUnderWay()
{
    // A walk of short steps long enough that its drawing is likely still
    // going when the window goes.
    Boundary boundary;
    boundary.segments.push_back({});
    GridPoint at{400000, 300000};
    for (std::int64_t i = 0; i < 2000000; ++i) {
        at.easting += (i * 7919) % 21 - 10;
        at.northing += (i * 104729) % 23 - 11;
        boundary.segments[0].points.push_back(at);
    }
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    auto* preview = new PreviewWindow(std::move(boundary), "/tmp/OUT.BDY", boxes, dialogs, nullptr);
    preview->show();
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    auto* canvas = Named<BoundaryCanvas>(*preview, "Canvas");
    canvas->repaint();
    Wheel(canvas, QPointF(canvas->width() / 2.0, canvas->height() / 2.0), 120);
    QTRY_VERIFY(canvas->ShowsCachedImage());
    QTest::qWait(300);  // the wheel has rested: the redraw has begun
    QVERIFY(canvas->ShowsCachedImage());
    delete preview;  // gives the drawing up and waits for its thread
}

// Points scattered over a few hundred kilometres, in segments of a
// thousand: every step crosses the picture.
Boundary Scattered(std::int64_t points)
{
    Boundary boundary;
    std::uint64_t seed = 88172645463325252ULL;
    const auto next = [&seed](std::int64_t range) {
        seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17;
        return static_cast<std::int64_t>(seed % static_cast<std::uint64_t>(range));
    };
    for (std::int64_t i = 0; i < points; ++i) {
        if (i % 1000 == 0) boundary.segments.push_back({});
        boundary.segments.back().points.push_back({100000 + next(500000), 50000 + next(900000)});
    }
    return boundary;
}

void PreviewWindowTest::answersWhileABigBoundaryIsDrawn()
{
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    auto* preview = new PreviewWindow(Scattered(1000000), "/tmp/OUT.BDY", boxes, dialogs, nullptr);
    auto* canvas = Named<BoundaryCanvas>(*preview, "Canvas");
    // The longest wait between a timer's ticks while the window opens,
    // is resized twice and closes, all while it draws.
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    clock.start();
    ticks.start(10);
    preview->show();
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    QVERIFY(canvas->Drawing() || !canvas->ShowsCachedImage());
    bool noted = canvas->Drawing();
    for (const QSize size : {QSize(700, 500), QSize(950, 720)}) {
        QTest::qWait(150);
        preview->resize(size);
        noted = noted || canvas->Drawing();
    }
    QTest::qWait(150);
    noted = noted || canvas->Drawing();
    delete preview;  // mid-draw, most likely: given up and waited for
    QTest::qWait(50);
    // Generous: the machine may be shared, and sanitizers slow the test.
    QVERIFY2(longest < 750, qPrintable(QString::number(longest) + " ms without an answer"));
    QVERIFY(noted);
}

void PreviewWindowTest::savesThePictureAndExportsWhereTheDialogSays()
{
    TestWindows windows;
    RunFolder folder(windows, TwoSegments);
    PreviewWindow* preview = ConvertAndShow(windows);
    QVERIFY(preview);

    for (const char* name : {"PICTURE.svg", "PICTURE.png"}) {
        windows.dialogs.answer = folder.dir.filePath(name).toStdString();
        Click(Named<QPushButton>(*preview, "SavePictureButton"));
        QVERIFY2(QFileInfo(folder.dir.filePath(name)).size() > 0, name);
    }
    QVERIFY(ReadFile(folder.dir.filePath("PICTURE.svg")).contains("<polyline"));
    QCOMPARE(QImage(folder.dir.filePath("PICTURE.png")).size(), DefaultPictureSize);

    windows.dialogs.answer = folder.dir.filePath("EXPORT.geojson").toStdString();
    Click(Named<QPushButton>(*preview, "ExportButton"));
    // Segment 2's unreadable point is no place: what is left of it is no line.
    QVERIFY(ReadFile(folder.dir.filePath("EXPORT.geojson")).contains("\"segment\": 1"));
    QVERIFY(!ReadFile(folder.dir.filePath("EXPORT.geojson")).contains("\"segment\": 2"));
    // Each write is confirmed with what it holds, and what it left out, in
    // --export's words.
    QCOMPARE(windows.boxes.shown.back(),
             (ShownBox{"Exported 2 segments, 4 points to " + folder.dir.filePath("EXPORT.geojson").toStdString() +
                           "\n\nsegment 2 has a single point, which no GIS line can hold: left out of the export"
                           "\n\n1 point whose latitude or longitude could not be read left out of the export "
                           "(not a place)",
                       MsgKind::Information, MsgButtons::Ok}));
    QCOMPARE(windows.boxes.shown[windows.boxes.shown.size() - 2].text,
             "Saved a picture of 2 segments, 4 points to " + folder.dir.filePath("PICTURE.png").toStdString());
    QVERIFY(!QGuiApplication::overrideCursor());

    // Within the screen; Escape closes it.
    QVERIFY(preview->screen()->availableGeometry().size().expandedTo(preview->size()) ==
            preview->screen()->availableGeometry().size());
    QApplication::setActiveWindow(preview);
    QPointer<PreviewWindow> watched = preview;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : preview, Qt::Key_Escape);
    QTRY_VERIFY(watched.isNull());

    // The dialogs start beside the converted file, named after it.
    const FileDialogRequest& picture = windows.dialogs.requests[0];
    QCOMPARE(picture.kind, FileDialogKind::Save);
    QCOMPARE(picture.initialDir, folder.dir.path().toStdString());
    QCOMPARE(picture.fileName, "OUT.svg");
    QCOMPARE(windows.dialogs.requests.back().fileName, "OUT.gpkg");
    // Every name the window accepts, .json among them.
    QCOMPARE(picture.filter, "Picture (*.svg *.png)");
    QCOMPARE(windows.dialogs.requests.back().filter, "GIS file (*.gpkg *.shp *.geojson *.json *.kml *.gpx)");
}

void PreviewWindowTest::wrongNameOrNoToReplaceWritesNothing()
{
    TestWindows windows;
    RunFolder folder(windows, TwoSegments);
    PreviewWindow* preview = ConvertAndShow(windows);
    QVERIFY(preview);
    windows.boxes.shown.clear();

    windows.dialogs.answer = folder.dir.filePath("PICTURE.jpg").toStdString();
    Click(Named<QPushButton>(*preview, "SavePictureButton"));
    QCOMPARE(windows.boxes.shown.size(), 1u);
    QCOMPARE(windows.boxes.shown[0].kind, MsgKind::Warning);
    QVERIFY(!QFileInfo::exists(folder.dir.filePath("PICTURE.jpg")));

    WriteFile(folder.dir.filePath("KEEP.gpkg"), "kept");
    windows.dialogs.answer = folder.dir.filePath("KEEP.gpkg").toStdString();
    windows.boxes.answers = {MsgAnswer::No};
    Click(Named<QPushButton>(*preview, "ExportButton"));
    QCOMPARE(windows.boxes.shown.back().kind, MsgKind::Confirmation);
    QCOMPARE(ReadFile(folder.dir.filePath("KEEP.gpkg")), "kept");

    // A folder that is not there: an error box, and the window stays.
    windows.dialogs.answer = folder.dir.filePath("missing/PICTURE.svg").toStdString();
    Click(Named<QPushButton>(*preview, "SavePictureButton"));
    QCOMPARE(windows.boxes.shown.back().kind, MsgKind::Error);
    QVERIFY(preview->isVisible());
}

void PreviewWindowTest::finishedBoxHasShowBoundaryBesideOk()
{
    for (const bool clickShow : {true, false}) {
        QString defaultText;
        WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return modal->close(), void();
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            QAbstractButton* show = nullptr;
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove('&') == "Show Boundary") show = button;
            if (!show) return box->close(), void();
            if (clickShow)
                show->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        const MsgAnswer answer =
            QtMessageBoxes().MessageDlg("Conversion Finished", MsgKind::Information, MsgButtons::OkShowBoundary);
        QCOMPARE(answer, clickShow ? MsgAnswer::ShowBoundary : MsgAnswer::Ok);
        QCOMPARE(defaultText, "OK");
    }
}

GRIVA_GUI_TEST_MAIN(PreviewWindowTest)
#include "PreviewWindowTest.moc"
