// The every-door table (support/EveryDoorCases.h) through the desktop
// program: the Convert button with the case's grid, meridian and GPS box,
// and the preview's Export. The file holds the numbers griva-convert
// gives, the boxes the same warnings, and the Export's box says what it
// left out in --export's words.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "GuiTestSupport.h"
#include "gui/MainWindow.h"
#include "gui/PreviewWindow.h"
#include "support/EveryDoorCases.h"

using namespace every_door;

namespace {

// The case's file converted from the main window; the folder holds IN.BDY and OUT.BDY.
void Convert(TestWindows& windows, const QTemporaryDir& dir, const Case& c)
{
    WriteFile(dir.filePath("IN.BDY"), QByteArray::fromStdString(KrynFile(c)));
    windows.Edit("InFileEdit")->setText(dir.filePath("IN.BDY"));
    windows.Edit("OutFileEdit")->setText(dir.filePath("OUT.BDY"));
    windows.GridList()->setCurrentIndex(c.gridIndex);
    windows.Edit("MeridianEdit")->setText(QString::fromLatin1(c.meridian));
    windows.Check("GpsCheck")->setChecked(c.wgs84);
    Click(windows.Button("ConvertBtn"));
}

void AddCases()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Cases().size(); ++i) QTest::newRow(Cases()[i].name) << static_cast<int>(i);
}

}  // namespace

class EveryDoorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void convertButton_data() { AddCases(); }
    void convertButton();
    void previewExport_data() { AddCases(); }
    void previewExport();
};

void EveryDoorWindowTest::convertButton()
{
    QFETCH(int, index);
    const Case& c = Cases()[static_cast<std::size_t>(index)];
    TestWindows windows;
    QTemporaryDir dir;
    Convert(windows, dir, c);

    const QByteArray output = ReadFile(dir.filePath("OUT.BDY"));
    QCOMPARE(output.left(output.indexOf('\n') + 1).toStdString(), GridLine(c.metres) + "\r\n");
    std::string boxes;
    for (const ShownBox& box : windows.boxes.shown) boxes += box.text + "\n";
    QVERIFY2(WarningsIn(boxes) == Sorted(c.warnings), boxes.c_str());
}

void EveryDoorWindowTest::previewExport()
{
    QFETCH(int, index);
    const Case& c = Cases()[static_cast<std::size_t>(index)];
    TestWindows windows;
    QTemporaryDir dir;
    windows.boxes.finishedAnswer = MsgAnswer::ShowBoundary;
    Convert(windows, dir, c);
    auto* preview = windows.main.findChild<PreviewWindow*>();
    QVERIFY(preview);

    windows.dialogs.answer = dir.filePath("EXPORT.geojson").toStdString();
    Click(Named<QPushButton>(*preview, "ExportButton"));
    const std::string& done = windows.boxes.shown.back().text;
    QVERIFY2(done.rfind("Exported ", 0) == 0, done.c_str());
    std::vector<std::string> notes;
    for (std::size_t at = done.find("\n\n"); at != std::string::npos; at = done.find("\n\n", at + 2))
        notes.push_back(done.substr(at + 2, done.find("\n\n", at + 2) - at - 2));
    QCOMPARE(notes, c.exportNotes);
    preview->close();
}

GRIVA_GUI_TEST_MAIN(EveryDoorWindowTest)
#include "EveryDoorWindowTest.moc"
