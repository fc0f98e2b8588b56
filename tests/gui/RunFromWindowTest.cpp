// Conversion runs started from the main window: the worked example with
// its status lines, Cancel, the close box, commands given during a run,
// ending the program during a run, the window while a run is in
// progress, input/output errors, GPS input, a GIS file with several
// layers, and the reverse direction.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "engine/run/ConversionRun.h"
#include "gui/MainWindow.h"
#include "GuiTestSupport.h"

namespace {

using Lines = std::vector<std::pair<int, std::string>>;

const QByteArray WorkedExample = CrLfLines({
    "{Test boundary, two segments}",
    "51:30:00N+0:10:00W 51:31:00N+0:09:00W",
    "-1",
    "51:32:00n+0:08:00w -1",
});

// Its output on the British grid with no shifts.
const QByteArray WorkedExampleOutput = CrLfLines({
    "527.239,179.542",
    "528.349,181.425",
    " -1",
    "529.458,183.307",
    " -1",
});

const QByteArray ThreeSegments = CrLfLines({
    "51:30:00N+0:10:00W -1",
    "51:31:00N+0:09:00W 51:32:00N+0:08:00W -1",
    "51:30:00N+0:10:00W -1",
});

const ShownBox Finished{"Conversion Finished", MsgKind::Information, MsgButtons::OkShowBoundary};

bool StartsWith(const std::string& text, const char* start)
{
    return text.rfind(start, 0) == 0;
}

// A folder with an input file, and the window pointed at it.
struct RunFolder {
    RunFolder(const TestWindows& windows, const QByteArray& input)
    {
        WriteFile(in(), input);
        windows.Edit("InFileEdit")->setText(in());
        windows.Edit("OutFileEdit")->setText(out());
    }
    QString in() const { return dir.filePath("IN.BDY"); }
    QString out() const { return dir.filePath("OUT.BDY"); }
    QTemporaryDir dir;
};

struct SeenErrorBox {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the next modal box with OK, noting what it showed.
void AnswerErrorBox(SeenErrorBox& seen)
{
    WhenModal([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return modal->close(), void();
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        box->button(QMessageBox::Ok)->click();
    });
}

}  // namespace

class RunFromWindowTest : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void gpsInputGoesThroughProj_data();
    void gpsInputGoesThroughProj();
    void cancelTakesEffectAtNextSegmentEnd();
    void cancelKeepsACompleteEarlierOutput_data();
    void cancelKeepsACompleteEarlierOutput();
    void closeBoxDoesNotCancel();
    void commandsDuringRunDoNothing();
    void endingTheProgramDuringRun_data();
    void endingTheProgramDuringRun();
    void windowWhileRunning();
    void reverseDirection();
    void inOutErrorShowsDefaultErrorBox();
    void folderThatTakesNoFileIsNoMissingFile();
    void nothingReadNamesTheReverseBox_data();
    void nothingReadNamesTheReverseBox();
    void gisFileWithSeveralLayersAsksWhichOne_data();
    void gisFileWithSeveralLayersAsksWhichOne();
};

void RunFromWindowTest::workedExample()
{
    TestWindows windows;
    RunFolder folder(windows, WorkedExample);
    Click(windows.Button("ConvertBtn"));

    const Lines expected = {
        {1, "Reading: " + folder.in().toStdString()},
        {2, "Writing: " + folder.out().toStdString()},
        {3, "Segment 1.. please wait"},
        {3, "Segment 1.. 2 Grid References converted"},
        {3, "Segment 2.. 1 Grid References converted"},
    };
    QCOMPARE(windows.status.lines, expected);
    QCOMPARE(ReadFile(folder.out()), WorkedExampleOutput);
    QCOMPARE(windows.boxes.shown, std::vector<ShownBox>{Finished});
    QCOMPARE(windows.status.windowTitle(), "GRIVA Status");
    QCOMPARE(Named<QLabel>(windows.status, "Label3")->text(), "Segment 2.. 1 Grid References converted");
    QVERIFY(!windows.status.isVisible());
    QVERIFY(!windows.main.RunInProgress());

    // Again over the output it wrote: the replace question, answered No.
    windows.boxes.shown.clear();
    windows.boxes.answers = {MsgAnswer::No};
    WriteFile(folder.out(), "kept");
    Click(windows.Button("ConvertBtn"));
    QCOMPARE(windows.boxes.shown.size(), 1u);
    QCOMPARE(windows.boxes.shown[0].text, "Replace existing file " + folder.out().toStdString() + "?");
    QCOMPARE(ReadFile(folder.out()), QByteArray("kept"));
}

// Either datum box alone makes the run take the points through PROJ; the
// finished box names the transformation, OSTN15 from the shipped grid.
// Ticking one box unticks the other. Values are checked against cs2cs by
// the command-line tests.
void RunFromWindowTest::gpsInputGoesThroughProj_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("transformation");
    QTest::newRow("WGS 84") << "GpsCheck" << "EtrsCheck"
                            << "WGS 84 to OSGB36 by \"Inverse of OSGB36 to WGS 84 (9)\" (EPSG:7710), accuracy 1 m";
    QTest::newRow("ETRS89") << "EtrsCheck" << "GpsCheck"
                            << "ETRS89 to OSGB36 by \"Inverse of OSGB36 to ETRS89 (2)\" (EPSG:7709), accuracy 0.03 m";
}

void RunFromWindowTest::gpsInputGoesThroughProj()
{
    QFETCH(QString, box);
    QFETCH(QString, other);
    QFETCH(QString, transformation);
    TestWindows windows;
    RunFolder folder(windows, WorkedExample);
    windows.Check(qPrintable(other))->setChecked(true);
    QTest::mouseClick(windows.Check(qPrintable(box)), Qt::LeftButton);
    QVERIFY(windows.Check(qPrintable(box))->isChecked());
    QVERIFY(!windows.Check(qPrintable(other))->isChecked());
    Click(windows.Button("ConvertBtn"));

    const QByteArray output = ReadFile(folder.out());
    QCOMPARE(output.count("\r\n"), WorkedExampleOutput.count("\r\n"));
    QCOMPARE(output.count(" -1"), 2);
    QVERIFY(output != WorkedExampleOutput);
    const ShownBox finished{std::string("Conversion Finished") + "\n\n" + transformation.toStdString(),
                            MsgKind::Information, MsgButtons::OkShowBoundary};
    QCOMPARE(windows.boxes.shown, std::vector<ShownBox>{finished});
}

// A click made while segment 2 is read waits for the pump at its end.
void RunFromWindowTest::cancelTakesEffectAtNextSegmentEnd()
{
    TestWindows windows;
    RunFolder folder(windows, ThreeSegments);
    bool cancelledBeforeSegment2Pump = true;
    windows.status.afterPump = [&windows](std::uint8_t, const std::string& text) {
        if (StartsWith(text, "Segment 1.. 1")) PostClick(Named<QPushButton>(windows.status, "CancelButton"));
    };
    windows.status.beforePump = [&](std::uint8_t, const std::string& text) {
        if (StartsWith(text, "Segment 2..")) cancelledBeforeSegment2Pump = windows.status.Cancelled();
    };
    Click(windows.Button("ConvertBtn"));

    QVERIFY(!cancelledBeforeSegment2Pump);
    QVERIFY(windows.status.Cancelled());
    QCOMPARE(windows.status.lines.back(), std::make_pair(3, std::string("Segment 2.. 2 Grid References converted")));
    QCOMPARE(ReadFile(folder.out()), CrLfLines({"527.239,179.542", " -1", "528.349,181.425", "529.458,183.307", " -1"}));
    // The finished box says what the output now holds, beneath its first line.
    const ShownBox finished{std::string("Conversion Finished") + "\nCancelled after segment 2: " +
                                folder.out().toStdString() + " holds its 2 complete segments",
                            MsgKind::Information, MsgButtons::OkShowBoundary};
    QCOMPARE(windows.boxes.shown, std::vector<ShownBox>{finished});
    QVERIFY(!windows.status.isVisible());
}

void RunFromWindowTest::cancelKeepsACompleteEarlierOutput_data()
{
    QTest::addColumn<bool>("partWanted");
    QTest::newRow("No: the earlier file stays") << false;
    QTest::newRow("Yes: the part replaces it") << true;
}

// Over a complete earlier output, Cancel asks before the part converted so
// far replaces it; the default answer keeps the earlier file whole.
void RunFromWindowTest::cancelKeepsACompleteEarlierOutput()
{
    QFETCH(bool, partWanted);
    TestWindows windows;
    RunFolder folder(windows, ThreeSegments);
    WriteFile(folder.out(), WorkedExampleOutput);
    windows.boxes.answers = {MsgAnswer::Yes, partWanted ? MsgAnswer::Yes : MsgAnswer::No};
    windows.status.afterPump = [&windows](std::uint8_t, const std::string& text) {
        if (StartsWith(text, "Segment 1.. 1")) PostClick(Named<QPushButton>(windows.status, "CancelButton"));
    };
    Click(windows.Button("ConvertBtn"));

    const std::string out = folder.out().toStdString();
    QCOMPARE(windows.boxes.shown.size(), 3u);
    QCOMPARE(windows.boxes.shown[0].text, "Replace existing file " + out + "?");
    QCOMPARE(windows.boxes.shown[1].buttons, MsgButtons::YesNoDefaultNo);
    QVERIFY(QString::fromStdString(windows.boxes.shown[1].text).startsWith("Replace the earlier " + folder.out()));
    if (partWanted) {
        QCOMPARE(ReadFile(folder.out()).count(" -1"), 2);
        QCOMPARE(windows.boxes.shown[2].buttons, MsgButtons::OkShowBoundary);
    } else {
        QCOMPARE(ReadFile(folder.out()), WorkedExampleOutput);
        QCOMPARE(windows.boxes.shown[2], (ShownBox{"Conversion cancelled: " + out + " was not changed.",
                                                   MsgKind::Information, MsgButtons::Ok}));
    }
    QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // nothing left beside
    QVERIFY(!windows.status.isVisible());
    QVERIFY(!windows.main.RunInProgress());
}

void RunFromWindowTest::closeBoxDoesNotCancel()
{
    TestWindows windows;
    RunFolder folder(windows, ThreeSegments);
    bool hiddenByCloseBox = false;
    windows.status.beforePump = [&windows](std::uint8_t line, const std::string&) {
        if (line == 1) QMetaObject::invokeMethod(&windows.status, &QWidget::close, Qt::QueuedConnection);
    };
    windows.status.afterPump = [&](std::uint8_t line, const std::string&) {
        if (line == 1) hiddenByCloseBox = !windows.status.isVisible();
    };
    Click(windows.Button("ConvertBtn"));

    QVERIFY(hiddenByCloseBox);
    QVERIFY(!windows.status.Cancelled());
    QCOMPARE(windows.status.lines.size(), 6u);
    QCOMPARE(ReadFile(folder.out()).count(" -1"), 3);
    QCOMPARE(windows.boxes.shown, std::vector<ShownBox>{Finished});
}

// Clicks let through by the pump: no second run, no file dialog.
void RunFromWindowTest::commandsDuringRunDoNothing()
{
    TestWindows windows;
    RunFolder folder(windows, WorkedExample);
    windows.dialogs.answer = "/somewhere/else.bdy";
    windows.status.beforePump = [&windows](std::uint8_t line, const std::string&) {
        if (line != 1) return;
        PostClick(windows.Button("ConvertBtn"));
        PostClick(windows.Button("InFileBrowse"));
        PostClick(windows.Button("OutFileBrowse"));
    };
    Click(windows.Button("ConvertBtn"));

    QCOMPARE(windows.status.lines.size(), 5u);
    QCOMPARE(ReadFile(folder.out()), WorkedExampleOutput);
    QCOMPARE(windows.boxes.shown, std::vector<ShownBox>{Finished});
    QVERIFY(windows.dialogs.requests.empty());
    QCOMPARE(windows.Edit("InFileEdit")->text(), folder.in());
    QCOMPARE(windows.Edit("OutFileEdit")->text(), folder.out());
}

void RunFromWindowTest::endingTheProgramDuringRun_data()
{
    QTest::addColumn<bool>("byExitButton");
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("Exit, Yes") << true << MsgAnswer::Yes;
    QTest::newRow("Exit, No") << true << MsgAnswer::No;
    QTest::newRow("close box, Yes") << false << MsgAnswer::Yes;
    QTest::newRow("close box, No") << false << MsgAnswer::No;
}

// Asked while segment 1 is converted; Yes stops there and ends the
// program without a "Conversion Finished" box, leaving the output that
// was there as it was; No lets the run go on.
void RunFromWindowTest::endingTheProgramDuringRun()
{
    QFETCH(bool, byExitButton);
    QFETCH(MsgAnswer, answer);
    TestWindows windows;
    RunFolder folder(windows, ThreeSegments);
    WriteFile(folder.out(), "kept");
    windows.boxes.answers = {MsgAnswer::Yes, answer};  // replace it; stop?
    windows.status.beforePump = [&windows, byExitButton](std::uint8_t line, const std::string&) {
        if (line == 1) PostEnding(windows, byExitButton);
    };
    Click(windows.Button("ConvertBtn"));

    const ShownBox replace{"Replace existing file " + folder.out().toStdString() + "?", MsgKind::Confirmation,
                           MsgButtons::YesNo};
    const ShownBox question{MainWindow::StopRunQuestion, MsgKind::Confirmation, MsgButtons::YesNoDefaultNo};
    QVERIFY(!windows.main.RunInProgress());
    QVERIFY(!windows.status.isVisible());
    if (answer == MsgAnswer::Yes) {
        QCOMPARE(windows.boxes.shown, (std::vector<ShownBox>{replace, question}));
        QCOMPARE(windows.status.lines.size(), 1u);
        QVERIFY(!windows.main.isVisible());
        QCOMPARE(ReadFile(folder.out()), QByteArray("kept"));
        QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"IN.BDY", "OUT.BDY"}));
    } else {
        QCOMPARE(windows.boxes.shown, (std::vector<ShownBox>{replace, question, Finished}));
        QCOMPARE(ReadFile(folder.out()).count(" -1"), 3);
        QVERIFY(windows.main.isVisible());
        QVERIFY(windows.Button("ConvertBtn")->isEnabled());
    }
}

// While a run converts, the commands that cannot act are disabled under a
// busy cursor; a click into the window brings back a status window hidden
// by its close box. All is as before once the run ends.
void RunFromWindowTest::windowWhileRunning()
{
    TestWindows windows;
    RunFolder folder(windows, ThreeSegments);
    struct Seen {
        bool convert = true, inBrowse = true, outBrowse = true, exit = false, help = false;
        Qt::CursorShape window = Qt::ArrowCursor, edit = Qt::IBeamCursor;
        bool statusBack = false;
    } seen;
    windows.status.beforePump = [&windows](std::uint8_t line, const std::string& text) {
        if (line == 1) QMetaObject::invokeMethod(&windows.status, &QWidget::close, Qt::QueuedConnection);
        if (StartsWith(text, "Segment 1.. 1")) QTest::mouseClick(windows.Label("Label1"), Qt::LeftButton);
    };
    windows.status.afterPump = [&windows, &seen](std::uint8_t line, const std::string& text) {
        if (line == 2) {
            seen = {windows.Button("ConvertBtn")->isEnabled(), windows.Button("InFileBrowse")->isEnabled(),
                    windows.Button("OutFileBrowse")->isEnabled(), windows.Button("ExitBtn")->isEnabled(),
                    windows.Button("HelpButton")->isEnabled(),    windows.main.cursor().shape(),
                    windows.Edit("InFileEdit")->cursor().shape()};
        }
        if (StartsWith(text, "Segment 1.. 1")) seen.statusBack = windows.status.isVisible();
    };
    QVERIFY(windows.Button("ConvertBtn")->isEnabled());
    Click(windows.Button("ConvertBtn"));

    QVERIFY(!seen.convert && !seen.inBrowse && !seen.outBrowse);
    QVERIFY(seen.exit && seen.help);
    QCOMPARE(seen.window, Qt::BusyCursor);
    QCOMPARE(seen.edit, Qt::BusyCursor);
    QVERIFY(seen.statusBack);

    for (QWidget* command : windows.Controls({"ConvertBtn", "InFileBrowse", "OutFileBrowse"}))
        QVERIFY(command->isEnabled());
    QCOMPARE(windows.main.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(windows.Edit("InFileEdit")->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(windows.boxes.shown, std::vector<ShownBox>{Finished});
}

// Writing to a full device fails when the output is closed, with the status window shown.
// With Reverse checked, Convert takes the worked example's output back to
// latitude+longitude points; unchecked again, it converts them forward.
void RunFromWindowTest::reverseDirection()
{
    TestWindows windows;
    RunFolder folder(windows, WorkedExampleOutput);
    windows.Check("ReverseCheck")->setChecked(true);
    Click(windows.Button("ConvertBtn"));
    QCOMPARE(windows.boxes.shown, std::vector<ShownBox>{Finished});
    const QByteArray points =
        CrLfLines({"51.4999964+-0.1666684", "51.5166695+-0.1499983", " -1", "51.5333312+-0.1333308", " -1"});
    QCOMPARE(ReadFile(folder.out()), points);
    QCOMPARE(windows.status.lines.back(), (std::pair<int, std::string>{3, "Segment 2.. 1 Grid References converted"}));

    // Forward again, each exactly where it started.
    WriteFile(folder.in(), points);
    windows.Check("ReverseCheck")->setChecked(false);
    Click(windows.Button("ConvertBtn"));
    QCOMPARE(ReadFile(folder.out()), CrLfLines({"527.239,179.542", "528.349,181.425", " -1", "529.458,183.307", " -1"}));
}

// /proc is there, and takes no new file: the run says so, as root too,
// and never "File not found". Refused before the run where it cannot be
// written at all.
void RunFromWindowTest::folderThatTakesNoFileIsNoMissingFile()
{
    TestWindows windows;
    RunFolder folder(windows, WorkedExample);
    windows.Edit("OutFileEdit")->setText("/proc/x.BDY");
    SeenErrorBox seen;
    AnswerErrorBox(seen);
    Click(windows.Button("ConvertBtn"));
    const QString said = seen.text + QString::fromStdString(windows.boxes.shown.empty() ? "" : windows.boxes.shown[0].text);
    QVERIFY2(!said.isEmpty(), "nothing said");
    QVERIFY2(!said.contains("not found"), qPrintable(said));
    QVERIFY(!QFileInfo::exists("/proc/x.BDY"));
}

void RunFromWindowTest::nothingReadNamesTheReverseBox_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("advice");
    QTest::newRow("grid references, forward") << false << CrLfLines({"527.239,179.542", " -1"})
                                              << "tick the Reverse box";
    QTest::newRow("latitudes, reversed") << true << WorkedExample << "untick the Reverse box";
}

// Which way to convert instead, in the desktop's words.
void RunFromWindowTest::nothingReadNamesTheReverseBox()
{
    QFETCH(bool, reverse);
    QFETCH(QByteArray, input);
    QFETCH(QString, advice);
    TestWindows windows;
    RunFolder folder(windows, input);
    windows.Check("ReverseCheck")->setChecked(reverse);
    windows.Edit("OutFileEdit")->setText(folder.out());
    Click(windows.Button("ConvertBtn"));
    QVERIFY(!windows.boxes.shown.empty());
    const QString finished = QString::fromStdString(windows.boxes.shown.back().text);
    QVERIFY2(finished.contains("No point was read") && finished.contains(advice), qPrintable(finished));
    QVERIFY(!finished.contains("--reverse"));
}

void RunFromWindowTest::inOutErrorShowsDefaultErrorBox()
{
    TestWindows windows;
    RunFolder folder(windows, WorkedExample);
    windows.Edit("OutFileEdit")->setText("/dev/full");
    SeenErrorBox seen;
    AnswerErrorBox(seen);
    Click(windows.Button("ConvertBtn"));

    QCOMPARE(seen.caption, "GRIVA");
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The error's own text first, then the file, the system's reason and
    // what became of the output.
    QCOMPARE(seen.text, "I/O error 128.\n\n/dev/full: No space left on device\n"
                        "/dev/full holds only what was written before the error.");
    QCOMPARE(windows.status.lines.size(), 5u);
    QVERIFY(!windows.status.isVisible());
    QCOMPARE(windows.boxes.shown.size(), 0u);  // no replace question for a device; no "Conversion Finished"

    // The program goes on, and so can the next run.
    QVERIFY(windows.main.isVisible());
    QVERIFY(!windows.main.RunInProgress());
    windows.Edit("OutFileEdit")->setText(folder.out());
    Click(windows.Button("ConvertBtn"));
    QCOMPARE(ReadFile(folder.out()), WorkedExampleOutput);
}


void RunFromWindowTest::gisFileWithSeveralLayersAsksWhichOne_data()
{
    QTest::addColumn<QString>("chosen");  // empty: the question is cancelled
    QTest::newRow("parish") << "parish";
    QTest::newRow("roads") << "roads";
    QTest::newRow("cancelled") << "";
}

// Two folders of a KML file are two layers of lines. The list offers
// both; the chosen one alone is converted, and its reports name the
// feature (the second placemark of "parish" lies in Poland).
void RunFromWindowTest::gisFileWithSeveralLayersAsksWhichOne()
{
    QFETCH(QString, chosen);
    TestWindows windows;
    QTemporaryDir dir;
    const QString in = dir.filePath("TWO.kml"), out = dir.filePath("OUT.BDY");
    WriteFile(in, R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2"><Document>
<Folder><name>parish</name>
<Placemark><LineString><coordinates>-1.5,52.5 -1.6,52.6</coordinates></LineString></Placemark>
<Placemark><LineString><coordinates>20.5,52.5 -1.6,52.6</coordinates></LineString></Placemark>
</Folder>
<Folder><name>roads</name>
<Placemark><LineString><coordinates>-1.9,53.3 -1.7,53.4</coordinates></LineString></Placemark>
</Folder>
</Document></kml>
)");
    windows.Edit("InFileEdit")->setText(in);
    windows.Edit("OutFileEdit")->setText(out);

    QStringList offered;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog) return modal->close(), void();
        offered = dialog->comboBoxItems();
        if (chosen.isEmpty()) return dialog->reject();
        dialog->setTextValue(chosen);
        dialog->accept();
    });
    Click(windows.Button("ConvertBtn"));
    QCOMPARE(offered, QStringList({"parish", "roads"}));

    if (chosen.isEmpty()) {
        QVERIFY(!QFile::exists(out));
        QVERIFY(windows.boxes.shown.empty());
        return;
    }
    const QByteArray output = ReadFile(out);
    QCOMPARE(output.contains("406.761,378.119"), chosen == "roads");
    QCOMPARE(output.contains("434.038,289.237"), chosen == "parish");
    QCOMPARE(windows.boxes.shown.size(), 1u);
    const std::string& finished = windows.boxes.shown[0].text;
    QVERIFY(StartsWith(finished, "Conversion Finished"));
    const bool warned = finished.find("1 point lies outside the area where the grid is meant to be used; the first "
                                      "is 52.5000000,20.5000000 in feature 2") != std::string::npos;
    QCOMPARE(warned, chosen == "parish");
}

GRIVA_GUI_TEST_MAIN(RunFromWindowTest)
#include "RunFromWindowTest.moc"
