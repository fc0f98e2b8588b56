// The main window: its design and defaults, its tab order, the Browse
// buttons, what Convert reads from the controls, Help, and ending the
// program.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMimeData>
#include <QStyle>
#include <QTextBrowser>

#include "GrivaVersion.h"
#include "engine/run/ConversionRun.h"
#include "gui/MainWindow.h"
#include "GuiTestSupport.h"
#include "engine/grid/GridSystems.h"
#include "engine/io/FileSystem.h"
#include "engine/io/InOutError.h"
#include "gui/HelpWindow.h"

namespace {

const QStringList GridNames = {"Britain",      "Ireland",      "UTM (International)", "UTM (WGS84)",
                               "Sweden",       "Italy Zone 1", "Italy Zone 2",        "Finland Uniform Grid"};

QString DefaultPath()
{
    return QString::fromStdString(CurrentDirectory()) + "/";
}

}  // namespace

// Qt Test runs each private slot as one test, and a slot with a _data partner runs once for every
// row that partner adds. Each test builds its own TestWindows, so no window state carries over
// from one test to the next.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void defaultsAtStart();
    void windowDesign();
    void componentPlaces_data();
    void componentPlaces();
    void captionsClearTheirControls();
    void startDirCutTo80();
    void tabOrderAndNoDefaultCommand();
    void browse_data();
    void browse();
    void convertOnDefaultsFindsNoFile();
    void convertReadsEveryControl_data();
    void convertReadsEveryControl();
    void reverseCheckInFreeSpace();
    void helpShowsContents_data();
    void helpShowsContents();
    void helpButtonShowsQuestionMark();
    void firstFocusVisible();
    void droppedFile_data();
    void droppedFile();
    void helpDocumentCoversGridsAndMessages();
    void closingEndsTheEventLoop_data();
    void closingEndsTheEventLoop();
};

// A fresh window must list the eight areas in GridNames order with the first one selected and the
// list not editable. The three number boxes must read "0", both file boxes must hold the working
// folder, GPS must be unchecked and the status window hidden.
void MainWindowTest::defaultsAtStart()
{
    TestWindows windows;
    MainWindow& window = windows.main;
    QStringList items;
    for (int i = 0; i < windows.GridList()->count(); ++i) items << windows.GridList()->itemText(i);
    QCOMPARE(items, GridNames);
    QCOMPARE(windows.GridList()->currentIndex(), 0);
    QCOMPARE(windows.GridList()->currentText(), "Britain");
    QVERIFY(!windows.GridList()->isEditable());
    QCOMPARE(windows.Edit("MeridianEdit")->text(), "0");
    QCOMPARE(windows.Edit("EastEdit")->text(), "0");
    QCOMPARE(windows.Edit("NorthEdit")->text(), "0");
    QCOMPARE(windows.Edit("InFileEdit")->text(), DefaultPath());
    QCOMPARE(windows.Edit("OutFileEdit")->text(), DefaultPath());
    QCOMPARE(windows.Check("GpsCheck")->text(), "GP&S (WGS 84) input");
    QVERIFY(!windows.Check("GpsCheck")->isChecked());
    QCOMPARE(windows.main.StartDir(), CurrentDirectory());
    QVERIFY(!windows.status.isVisible());

    // Focus is only given out once the window is active, so the test waits for activation before
    // asking which widget holds it. The area list must be the first to get it.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), windows.GridList());
}

void MainWindowTest::windowDesign()
{
    TestWindows windows;
    MainWindow& window = windows.main;
    // The title carries the version string, so a new version changes the expected title without
    // any edit here.
    QCOMPARE(window.windowTitle(), QStringLiteral("GRIVA Version %1").arg(QLatin1String(GrivaVersion)));
    QCOMPARE(window.size(), QSize(526, 287));
    // Equal minimum and maximum sizes fix the window at 526x287, and with no maximize hint the
    // user has no way to resize it.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);

    QCOMPARE(windows.Label("Label1")->text(),
             "A utility program which reads a latitude+longitude KRYN BDY file and creates a metric Grid Reference "
             "BDY file. The file produced is suitable for KRYN V5.0 or later");
    QVERIFY(windows.Label("Label1")->wordWrap());
    QCOMPARE(windows.Label("Label2")->text(), "&Geographical Area : ");
    QCOMPARE(windows.Label("Label3")->text(), "Central &Meridian (UTM) : ");
    QCOMPARE(windows.Label("Label4")->text(), "&Input File : ");
    QCOMPARE(windows.Label("Label5")->text(), "&Output File : ");
    // Label6 is checked only for having some text, so its wording can change freely.
    QVERIFY(!windows.Label("Label6")->text().isEmpty());
    QCOMPARE(windows.Label("Label7")->text(), "Adjustment (metres)");
    QCOMPARE(windows.Label("Label8")->text(), "&Easting");
    QCOMPARE(windows.Label("Label9")->text(), "&Northing");
    QCOMPARE(windows.Button("InFileBrowse")->text(), "&Browse...");
    QCOMPARE(windows.Button("OutFileBrowse")->text(), "Bro&wse...");
    QCOMPARE(windows.Button("ConvertBtn")->text(), "&Convert");
    QCOMPARE(windows.Button("ExitBtn")->text(), "E&xit");
    QCOMPARE(windows.Button("HelpButton")->text(), "&Help");
    QVERIFY(!windows.Button("HelpButton")->icon().isNull());

    // Hints on the three number boxes only, of the designed controls.
    QList<QWidget*> hinted;
    // findChildren searches the whole tree, so widgets inside composite controls are counted too.
    // The two check boxes are left out because reverseCheckInFreeSpace checks their hints, and
    // exactly the three number boxes must remain.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->toolTip().isEmpty() && child != windows.Check("ReverseCheck") && child != windows.Check("EtrsCheck"))
            hinted << child;
    }
    QCOMPARE(hinted.size(), 3);
    for (QWidget* box : windows.Controls({"MeridianEdit", "EastEdit", "NorthEdit"}))
        QVERIFY2(hinted.contains(box), qPrintable(box->objectName()));
    QCOMPARE(windows.Edit("MeridianEdit")->toolTip(),
             "Central meridian of UTM projection zone; negative number for degrees west");

    // The window font, and the bold one of the captions and edit boxes; Label9 keeps the window font.
    for (QWidget* bold : windows.Controls({"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                                           "MeridianEdit", "InFileEdit", "OutFileEdit", "EastEdit", "NorthEdit"})) {
        // QFont::pixelSize returns -1 for a font sized in points, so these checks pass only if the
        // window sets its fonts in pixels: 13 for bold, 14 for plain.
        QVERIFY2(bold->font().bold() && bold->font().pixelSize() == 13, qPrintable(bold->objectName()));
    }
    for (QWidget* plain : windows.Controls(
             {"Label1", "Label9", "AreaCombo", "ConvertBtn", "ExitBtn", "HelpButton", "InFileBrowse"})) {
        QVERIFY(!plain->font().bold() && plain->font().pixelSize() == 14);
    }
}

void MainWindowTest::componentPlaces_data()
{
    QTest::addColumn<QString>("name");
    // In each row the width of 0 marks a label sized to its own text, for which only the top-left
    // corner is fixed.
    QTest::addColumn<QRect>("place");  // labels that size themselves: width and height 0
    QTest::newRow("Label1") << "Label1" << QRect(58, 6, 416, 46);
    QTest::newRow("Label2") << "Label2" << QRect(13, 83, 0, 0);
    QTest::newRow("AreaCombo") << "AreaCombo" << QRect(160, 83, 167, 24);
    QTest::newRow("Label3") << "Label3" << QRect(13, 128, 0, 0);
    QTest::newRow("MeridianEdit") << "MeridianEdit" << QRect(179, 128, 65, 24);
    QTest::newRow("Label4") << "Label4" << QRect(13, 173, 0, 0);
    QTest::newRow("InFileEdit") << "InFileEdit" << QRect(115, 166, 315, 24);
    QTest::newRow("InFileBrowse") << "InFileBrowse" << QRect(442, 166, 71, 27);
    QTest::newRow("Label5") << "Label5" << QRect(13, 205, 0, 0);
    QTest::newRow("OutFileEdit") << "OutFileEdit" << QRect(115, 205, 315, 24);
    QTest::newRow("OutFileBrowse") << "OutFileBrowse" << QRect(442, 205, 71, 26);
    QTest::newRow("ConvertBtn") << "ConvertBtn" << QRect(115, 243, 71, 27);
    QTest::newRow("ExitBtn") << "ExitBtn" << QRect(358, 243, 72, 27);
    QTest::newRow("Label6") << "Label6" << QRect(147, 58, 0, 0);
    QTest::newRow("EastEdit") << "EastEdit" << QRect(333, 128, 84, 24);
    QTest::newRow("NorthEdit") << "NorthEdit" << QRect(429, 128, 84, 24);
    QTest::newRow("Label7") << "Label7" << QRect(358, 90, 0, 0);
    QTest::newRow("Label8") << "Label8" << QRect(352, 109, 0, 0);
    QTest::newRow("Label9") << "Label9" << QRect(442, 109, 0, 0);
    QTest::newRow("HelpButton") << "HelpButton" << QRect(442, 243, 71, 27);
    QTest::newRow("GpsCheck") << "GpsCheck" << QRect(196, 245, 156, 23);
    QTest::newRow("EtrsCheck") << "EtrsCheck" << QRect(160, 107, 167, 20);
}

void MainWindowTest::componentPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    TestWindows windows;
    auto* widget = windows.main.findChild<QWidget*>(name);
    QVERIFY(widget);
    // There are three cases. A zero-width row checks position, and a width at least the size hint.
    // Label1, the only label row with a real size, keeps its x, y and width but may grow taller.
    // Every other control must match the row exactly.
    if (place.width() == 0) {
        QCOMPARE(widget->pos(), place.topLeft());
        QVERIFY(widget->width() >= widget->sizeHint().width());  // sized to its text
    } else if (qobject_cast<QLabel*>(widget)) {
        // The description is as high as its lines need, and no lower.
        QCOMPARE(widget->pos(), place.topLeft());
        QCOMPARE(widget->width(), place.width());
        // With Label1 at 6 and 46 high, a longer wrapped text can push its bottom down, as long as
        // captionsClearTheirControls still finds it above Label6.
        QVERIFY(widget->height() >= place.height());
    } else {
        QCOMPARE(widget->geometry(), place);
    }
}

// A caption that ran into the control beside it would be hidden by it.
void MainWindowTest::captionsClearTheirControls()
{
    TestWindows windows;
    MainWindow& window = windows.main;
    // Each caption is paired with the control just to its right. For Label8 that control is
    // Label9, the other column heading.
    const std::pair<QLabel*, QWidget*> besides[] = {
        {windows.Label("Label2"), windows.GridList()},
        {windows.Label("Label3"), windows.Edit("MeridianEdit")},
        {windows.Label("Label4"), windows.Edit("InFileEdit")},
        {windows.Label("Label5"), windows.Edit("OutFileEdit")},
        {windows.Label("Label8"), windows.Label("Label9")},
    };
    for (const auto& [label, control] : besides) {
        // The '&' only marks the mnemonic and is not drawn, and the trailing " : " spaces take up
        // no ink, so both are stripped before measuring. For example "&Input File : " is measured
        // as "Input File :" from the label's x, and it must end strictly before InFileEdit's x of
        // 115.
        const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text().remove('&').trimmed());
        QVERIFY2(textEnd < control->x(), qPrintable(label->text()));
    }
    // Every label, sized or not, must lie wholly inside the window's own rectangle.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        QVERIFY2(window.rect().contains(label->geometry()), qPrintable(label->text()));
    }
    // The GPS box sits between Convert and Exit and shows its whole text.
    const QRect gps = windows.Check("GpsCheck")->geometry();
    // Convert ends at x 115+71-1 = 185 and Exit starts at 358. The GpsCheck row at 196 with width
    // 156 ends at 351, so it fits in the gap.
    QVERIFY(gps.left() > windows.Button("ConvertBtn")->geometry().right() &&
            gps.right() < windows.Button("ExitBtn")->x());
    QVERIFY(windows.Check("GpsCheck")->sizeHint().width() <= gps.width());
    const QRect description = windows.Label("Label1")->geometry();
    // heightForWidth gives the height the wrapped description needs at its actual width. Its
    // bottom must also stay above Label6, which the row places at y 58.
    QVERIFY(windows.Label("Label1")->heightForWidth(description.width()) <= description.height());
    QVERIFY(description.bottom() < windows.Label("Label6")->y());
}

void MainWindowTest::startDirCutTo80()
{
    // The working folder is saved first and set back at the end, because later tests compare
    // against CurrentDirectory.
    const QString before = QDir::currentPath();
    QTemporaryDir root;
    QString deep = root.path();
    while (deep.size() <= 90) deep += "/folder-of-a-long-path";
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(QDir::setCurrent(deep));
    {
        TestWindows windows;
        const std::string first80 = CurrentDirectory().substr(0, 80);
        QCOMPARE(windows.main.StartDir(), first80);
        QCOMPARE(windows.Edit("InFileEdit")->text().toStdString(), first80 + "/");
        // The 80 kept characters plus the trailing '/' make 81.
        QCOMPARE(windows.Edit("OutFileEdit")->text().size(), 81);
        Click(windows.Button("InFileBrowse"));
        // The Browse dialog also opens in the shortened folder, not the real one.
        QCOMPARE(windows.dialogs.requests.at(0).initialDir, first80);
    }
    QDir::setCurrent(before);
}

void MainWindowTest::tabOrderAndNoDefaultCommand()
{
    TestWindows windows;
    MainWindow& window = windows.main;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // AreaCombo appears at both ends because after the fourteenth Tab the focus must wrap back to
    // it.
    const QList<QWidget*> expected =
        windows.Controls({"AreaCombo", "EtrsCheck", "MeridianEdit", "InFileEdit", "InFileBrowse", "OutFileEdit", "OutFileBrowse",
                          "ReverseCheck", "ConvertBtn", "GpsCheck", "ExitBtn", "EastEdit", "NorthEdit", "HelpButton",
                          "AreaCombo"});
    QList<QWidget*> visited = {QApplication::focusWidget()};
    // The loop starts at 1 because the focus before any key, the active window's first widget, is
    // already entry 0.
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, expected);

    // Enter or Escape in a box starts no command.
    for (QWidget* box :
         windows.Controls({"AreaCombo", "EtrsCheck", "MeridianEdit", "InFileEdit", "OutFileEdit", "EastEdit", "NorthEdit"})) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
    }
    // With the default boxes Convert would show a warning (see convertOnDefaultsFindsNoFile). So
    // an empty box record and a visible window show that neither key pressed a default button or
    // closed the window.
    QVERIFY(windows.boxes.shown.empty());
    QVERIFY(window.isVisible());
}

void MainWindowTest::browse_data()
{
    QTest::addColumn<bool>("output");
    QTest::newRow("input: open dialog") << false;
    QTest::newRow("output: save dialog") << true;
}

void MainWindowTest::browse()
{
    QFETCH(bool, output);
    TestWindows windows;
    // The same steps cover both sides. Only the box, the button, the dialog kind and the filter
    // differ.
    QLineEdit* edit = output ? windows.Edit("OutFileEdit") : windows.Edit("InFileEdit");
    QPushButton* button = output ? windows.Button("OutFileBrowse") : windows.Button("InFileBrowse");
    edit->setText("/typed/by/hand.BDY");

    // A set answer stands for a file picked in the dialog, and it replaces whatever was typed in
    // the box.
    windows.dialogs.answer = "/chosen/elsewhere/ROUTE.bdy";
    Click(button);
    QCOMPARE(edit->text(), "/chosen/elsewhere/ROUTE.bdy");

    // Cancelled: the box stays as it was. Neither the box's folder nor the
    // last one exists, so the dialog opened in StartDir both times.
    windows.dialogs.answer.reset();
    Click(button);
    QCOMPARE(edit->text(), "/chosen/elsewhere/ROUTE.bdy");

    // Each click records one dialog request, so two clicks must leave exactly two.
    QCOMPARE(windows.dialogs.requests.size(), 2u);
    for (const FileDialogRequest& request : windows.dialogs.requests) {
        QCOMPARE(request.kind, output ? FileDialogKind::Save : FileDialogKind::Open);
        // Input: GPS and GIS files are offered beside KRYN files.
        QCOMPARE(request.filter, output ? std::string("KRYN Boundary (*.BDY);;All files (*)")
                                        : "KRYN Boundary (*.BDY);;GPS or GIS file (*.gpx *.kml *.kmz *.geojson "
                                          "*.json *.shp *.zip *.gpkg);;All files (*)");
        QCOMPARE(request.initialDir, CurrentDirectory());
        // Both dialogs open with the same "*.bdy" name pattern, whichever side they fill.
        QCOMPARE(request.fileName, "*.bdy");
    }
    // Browsing, picked or cancelled, never shows a message box.
    QVERIFY(windows.boxes.shown.empty());
}

// At start the input box holds only the folder plus '/'. Convert reports that text as a missing
// file in one OK-only warning, and writes nothing to the status window and never shows it.
void MainWindowTest::convertOnDefaultsFindsNoFile()
{
    TestWindows windows;
    Click(windows.Button("ConvertBtn"));
    const std::vector<ShownBox> expected = {
        {"File not found : " + CurrentDirectory() +
             "/\nType the path of an existing file in Input File, or choose it with its Browse... button.",
         MsgKind::Warning, MsgButtons::Ok}};
    QCOMPARE(windows.boxes.shown, expected);
    QVERIFY(windows.status.lines.empty());
    QVERIFY(!windows.status.isVisible());
}

// Each control reaches the setting it stands for: the first message tells.
void MainWindowTest::convertReadsEveryControl_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("meridian");
    QTest::addColumn<QString>("east");
    QTest::addColumn<QString>("north");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    // East is "5 " with a trailing space, which must be refused.
    QTest::newRow("easting shift") << 0 << "0" << "5 " << "x" << "/none" << "Invalid value for Easting Adjustment";
    // East "$1F" must be accepted, since the first message is about the northing, while the empty
    // north box is refused.
    QTest::newRow("northing shift") << 0 << "0" << "$1F" << "" << "/none" << "Invalid value for Northing Adjustment";
    // Row 3 is "UTM (WGS84)", where 181 must be refused as a meridian.
    QTest::newRow("UTM meridian") << 3 << "181" << "+7" << "-7" << "/none" << "Invalid value for Central Meridian";
    // Row 2 is "UTM (International)". There 0 parses but is not a zone's central meridian, which
    // lie 3 degrees off every multiple of 6.
    QTest::newRow("UTM zone") << 2 << "0" << "0" << "0" << "/none"
                              << "Central Meridian is not a UTM Zone Central Meridian";
    // Row 7 is Finland. Its non-numeric meridian raises no message, so the run gets as far as the
    // missing input file.
    QTest::newRow("meridian unread off UTM") << 7 << "east" << "0" << "0" << "/none/IN.BDY"
                                             << "File not found : /none/IN.BDY";
}

void MainWindowTest::convertReadsEveryControl()
{
    QFETCH(int, grid);
    QFETCH(QString, meridian);
    QFETCH(QString, east);
    QFETCH(QString, north);
    QFETCH(QString, input);
    QFETCH(QString, message);
    TestWindows windows;
    // The index follows GridNames order.
    windows.GridList()->setCurrentIndex(grid);
    windows.Edit("MeridianEdit")->setText(meridian);
    windows.Edit("EastEdit")->setText(east);
    windows.Edit("NorthEdit")->setText(north);
    windows.Edit("InFileEdit")->setText(input);
    Click(windows.Button("ConvertBtn"));
    QVERIFY(!windows.boxes.shown.empty());
    QCOMPARE(QString::fromStdString(windows.boxes.shown.front().text).section(QLatin1Char('\n'), 0, 0), message);
}

// The added check boxes overlap no other control, and start unchecked.
void MainWindowTest::reverseCheckInFreeSpace()
{
    TestWindows windows;
    MainWindow& window = windows.main;
    QCOMPARE(windows.Check("ReverseCheck")->text(), "&Reverse");
    // Both check boxes must start unchecked, carry a hint, lie inside the window and be at least
    // as wide as their text.
    for (const char* name : {"ReverseCheck", "EtrsCheck"}) {
        QCheckBox* check = windows.Check(name);
        QVERIFY(!check->isChecked());
        QVERIFY(!check->toolTip().isEmpty());
        QVERIFY(window.rect().contains(check->geometry()));
        QVERIFY2(check->width() >= check->sizeHint().width(), name);
        for (QWidget* other : window.findChildren<QWidget*>()) {
            // Only direct children of the window are compared, since inner widgets have
            // coordinates relative to their own parent. Separate windows such as the help window
            // are skipped because they take no room in this one.
            if (other != check && other->parentWidget() == &window && !other->isWindow())
                QVERIFY2(!other->geometry().intersects(check->geometry()), qPrintable(other->objectName()));
        }
    }
}

void MainWindowTest::helpShowsContents_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Help button") << false;
    QTest::newRow("F1") << true;
}

void MainWindowTest::helpShowsContents()
{
    QFETCH(bool, byKey);
    TestWindows windows;
    windows.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&windows.main));
    // F1 is sent to a number box rather than to the window, so the key must work while any control
    // has focus.
    if (byKey)
        QTest::keyClick(windows.Edit("MeridianEdit"), Qt::Key_F1);
    else
        Click(windows.Button("HelpButton"));
    const HelpWindow& help = windows.help;
    // Help must open as its own visible window owned by the main window, with its browser loaded
    // from the help page, and no message box.
    QVERIFY(help.isVisible() && help.isWindow());
    QCOMPARE(help.parentWidget(), &windows.main);
    QCOMPARE(Named<QTextBrowser>(help, "Browser")->source().fileName(), "GRIVA.html");
    QVERIFY(windows.boxes.shown.empty());
}

// The Help button's picture is a question mark, the platform's own.
void MainWindowTest::helpButtonShowsQuestionMark()
{
    TestWindows windows;
    const QIcon question = windows.main.style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    // QIcon objects cannot be compared directly, so both are drawn at 16 pixels and the images
    // compared.
    QCOMPARE(windows.Button("HelpButton")->icon().pixmap(16).toImage(), question.pixmap(16).toImage());
}

// The focus frame of the grid list is drawn before any key is pressed.
void MainWindowTest::firstFocusVisible()
{
    TestWindows windows;
    MainWindow& window = windows.main;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), windows.GridList());
    // This first grab is taken while the window still has the attribute it gets after a keyboard
    // focus change.
    const QImage drawn = windows.GridList()->grab().toImage();
    window.setAttribute(Qt::WA_KeyboardFocusChange, false);  // as after a mouse click
    const QImage withoutFrame = windows.GridList()->grab().toImage();
    // If the list looked the same without the attribute, no focus frame was drawn at start.
    QVERIFY(drawn != withoutFrame);
}

void MainWindowTest::droppedFile_data()
{
    QTest::addColumn<QString>("outputBefore");
    QTest::addColumn<QString>("outputAfter");
    // %1 is replaced by the temporary folder. A value ending in '/', or an existing folder, or an
    // empty box is replaced by the input's folder plus its name with -GRID before the extension:
    // WALKS.BDY becomes WALKS-GRID.BDY.
    QTest::newRow("output a folder with /") << "/work/" << "%1/WALKS-GRID.BDY";
    QTest::newRow("output an existing folder") << "%1" << "%1/WALKS-GRID.BDY";
    QTest::newRow("output empty") << "" << "%1/WALKS-GRID.BDY";
    // A box already naming a file is left as it is.
    QTest::newRow("output a file: kept") << "/work/MINE.BDY" << "/work/MINE.BDY";
}

void MainWindowTest::droppedFile()
{
    QFETCH(QString, outputBefore);
    QFETCH(QString, outputAfter);
    TestWindows windows;
    QTemporaryDir dir;
    const QString input = dir.filePath("WALKS.BDY");
    // The file is written so the dropped path really exists on disk.
    WriteFile(input, "-1\r\n");
    windows.Edit("OutFileEdit")->setText(outputBefore.arg(dir.path()));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(input)});
    // Dropped on the edit box itself, it is the window's to take.
    const QPoint at = windows.Edit("InFileEdit")->geometry().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The events go to the main window, not the box, at the point where the box sits.
    QApplication::sendEvent(&windows.main, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&windows.main, &drop);
    // The box refuses drops itself, so a drop over it reaches the window's handler.
    QVERIFY(!windows.Edit("InFileEdit")->acceptDrops());

    QCOMPARE(windows.Edit("InFileEdit")->text(), input);
    QCOMPARE(windows.Edit("OutFileEdit")->text(), outputAfter.arg(dir.path()));
    QVERIFY(windows.boxes.shown.empty());

    // Not a local file: refused.
    QMimeData web;
    web.setUrls({QUrl("https://example.org/WALKS.BDY")});
    QDragEnterEvent refused(at, Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    // Qt builds events already accepted, so this one is ignored first. Only then does a true
    // accepted flag after sending show that the window refused it.
    refused.ignore();
    QApplication::sendEvent(&windows.main, &refused);
    QVERIFY(!refused.isAccepted());
}

// Every grid, every message of the run and every input/output error text
// is explained in the help document.
void MainWindowTest::helpDocumentCoversGridsAndMessages()
{
    // An empty or unread document fails here with a clearer message than the many contains checks
    // below would give.
    const QString document = QString::fromUtf8(ReadFile(HelpDocument));
    QVERIFY(!document.isEmpty());
    QStringList wanted;
    // The grid name is converted with its explicit length rather than read up to a terminating
    // zero.
    for (const GridSystemParams& grid : GridSystems()) wanted << QString::fromUtf8(grid.name.data(), static_cast<qsizetype>(grid.name.size()));
    for (const char* text : {"Invalid value for Easting Adjustment", "Invalid value for Northing Adjustment",
                             "Invalid value for Central Meridian", "Central Meridian is not a UTM Zone Central Meridian",
                             "File not found : ", "Replace existing file ", "Conversion Finished", "GRIVA Status", MainWindow::StopRunQuestion, "GPS (WGS 84) input", "WGS 84",
                             "PROJ"})
        wanted << QString::fromLatin1(text).trimmed();
    // These four codes give the file error texts that InOutErrorText returns, and the plain "I/O
    // error" text is added next to them.
    for (int code : {FileNotFoundCode, InvalidFilenameCode, TooManyOpenFilesCode, AccessDeniedCode})
        wanted << QString::fromStdString(InOutErrorText(code));
    wanted << "I/O error";
    // The help is HTML, so each text is looked for in escaped form: a '&' in a name must appear as
    // "&amp;".
    for (const QString& text : wanted) QVERIFY2(document.contains(text.toHtmlEscaped()), qPrintable(text));
}

void MainWindowTest::closingEndsTheEventLoop_data()
{
    // AddEndingWays adds the rows, including the byExitButton column fetched below.
    AddEndingWays();
}

void MainWindowTest::closingEndsTheEventLoop()
{
    QFETCH(bool, byExitButton);
    TestWindows windows;
    QVERIFY(!windows.status.isVisible());
    // The ending is queued before exec starts, so the event loop runs it. exec returning 0, a
    // hidden window and no message box mean closing ended the loop at once.
    PostEnding(windows, byExitButton);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!windows.main.isVisible());
    QVERIFY(windows.boxes.shown.empty());
}

GRIVA_GUI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
