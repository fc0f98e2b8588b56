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

#include "engine/run/ConversionRun.h"
#include "gui/MainForm.h"
#include "GuiTestSupport.h"
#include "engine/grid/GridSystems.h"
#include "engine/io/FileSystem.h"
#include "engine/io/InOutError.h"
#include "gui/HelpViewer.h"

namespace {

// The grid list's items in order; index 0 is the default, and convertReadsEveryControl_data picks
// 2, 3 and 7 by these positions.
const QStringList GridNames = {"Britain",      "Ireland",      "UTM (International)", "UTM (WGS84)",
                               "Sweden",       "Italy Zone 1", "Italy Zone 2",        "Finland Uniform Grid"};

// The working directory with a trailing slash, which is what both file boxes hold at start.
QString DefaultPath()
{
    return QString::fromStdString(CurrentDirectory()) + "/";
}

}  // namespace

class MainFormTest : public QObject {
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

void MainFormTest::defaultsAtStart()
{
    TestWindows windows;
    // Each test builds its own TestWindows and reaches the controls through MainForm.
    TMainForm& form = *MainForm;
    QStringList items;
    for (int i = 0; i < form.AreaCombo->count(); ++i) items << form.AreaCombo->itemText(i);
    QCOMPARE(items, GridNames);
    QCOMPARE(form.AreaCombo->currentIndex(), 0);
    QCOMPARE(form.AreaCombo->currentText(), "Britain");
    QVERIFY(!form.AreaCombo->isEditable());
    QCOMPARE(form.MeridianEdit->text(), "0");
    QCOMPARE(form.EastEdit->text(), "0");
    QCOMPARE(form.NorthEdit->text(), "0");
    QCOMPARE(form.InFileEdit->text(), DefaultPath());
    QCOMPARE(form.OutFileEdit->text(), DefaultPath());
    QCOMPARE(form.GpsCheck->text(), "GPS (WGS 84) input");
    QVERIFY(!form.GpsCheck->isChecked());
    QCOMPARE(StartDir.str(), CurrentDirectory());
    QVERIFY(!StatusForm->isVisible());

    // Focus only settles once the window is active, so the check waits for activation before
    // reading the focus widget.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.AreaCombo);
}

void MainFormTest::windowDesign()
{
    TestWindows windows;
    TMainForm& form = *MainForm;
    QCOMPARE(form.windowTitle(), "GRIVA Version 3.0");
    // Minimum and maximum sizes are equal, so the window cannot be resized, and it has no maximise
    // button.
    QCOMPARE(form.size(), QSize(526, 287));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);

    QCOMPARE(form.Label1->text(),
             "A utility program which reads a latitude+longitude KRYN BDY file and creates a metric Grid Reference "
             "BDY file. The file produced is suitable for KRYN V5.0 or later");
    QVERIFY(form.Label1->wordWrap());
    QCOMPARE(form.Label2->text(), "Geographical Area : ");
    QCOMPARE(form.Label3->text(), "Central Meridian (UTM) : ");
    QCOMPARE(form.Label4->text(), "Input File : ");
    QCOMPARE(form.Label5->text(), "Output File : ");
    QVERIFY(!form.Label6->text().isEmpty());
    QCOMPARE(form.Label7->text(), "Adjustment (metres)");
    QCOMPARE(form.Label8->text(), "Easting");
    QCOMPARE(form.Label9->text(), "Northing");
    QCOMPARE(form.InFileBrowse->text(), "Browse...");
    QCOMPARE(form.OutFileBrowse->text(), "Browse...");
    QCOMPARE(form.ConvertBtn->text(), "&Convert");
    QCOMPARE(form.ExitBtn->text(), "E&xit");
    QCOMPARE(form.HelpButton->text(), "&Help");
    QVERIFY(!form.HelpButton->icon().isNull());

    // Hints on the three number boxes only, of the designed controls.
    QList<QWidget*> hinted;
    for (QWidget* child : form.findChildren<QWidget*>()) {
        // ReverseCheck is left out because it carries a hint of its own, which
        // reverseCheckInFreeSpace requires to be non-empty.
        if (!child->toolTip().isEmpty() && child != form.ReverseCheck) hinted << child;
    }
    QCOMPARE(hinted.size(), 3);
    QVERIFY(hinted.contains(form.MeridianEdit) && hinted.contains(form.EastEdit) && hinted.contains(form.NorthEdit));
    QCOMPARE(form.MeridianEdit->toolTip(), "Central meridian of UTM projection zone; negative number for degrees west");

    // The window font, and the bold one of the captions and edit boxes; Label9 keeps the window font.
    for (QWidget* bold : std::initializer_list<QWidget*>{form.Label2, form.Label3, form.Label4, form.Label5, form.Label6,
                                                         form.Label7, form.Label8, form.MeridianEdit, form.InFileEdit,
                                                         form.OutFileEdit, form.EastEdit, form.NorthEdit}) {
        // Captions and edit boxes are bold at 13 pixels, and the plain controls are 14 pixels, so
        // both the weight and the size are checked.
        QVERIFY2(bold->font().bold() && bold->font().pixelSize() == 13, qPrintable(bold->objectName()));
    }
    for (QWidget* plain : std::initializer_list<QWidget*>{form.Label1, form.Label9, form.AreaCombo, form.ConvertBtn,
                                                          form.ExitBtn, form.HelpButton, form.InFileBrowse}) {
        QVERIFY(!plain->font().bold() && plain->font().pixelSize() == 14);
    }
}

void MainFormTest::componentPlaces_data()
{
    QTest::addColumn<QString>("name");
    // A row with width 0 checks only the position, because such a label sizes itself to its text.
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
}

void MainFormTest::componentPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    TestWindows windows;
    auto* widget = MainForm->findChild<QWidget*>(name);
    QVERIFY(widget);
    // There are three cases: self-sizing labels are checked by position and by a width of at least
    // their size hint, Label1 by position, width and minimum height, and every other control by
    // its exact geometry.
    if (place.width() == 0) {
        QCOMPARE(widget->pos(), place.topLeft());
        QVERIFY(widget->width() >= widget->sizeHint().width());  // sized to its text
    } else if (qobject_cast<QLabel*>(widget)) {
        // The description is as high as its lines need, and no lower.
        QCOMPARE(widget->pos(), place.topLeft());
        QCOMPARE(widget->width(), place.width());
        // Word wrap may need more lines than the designed 46 pixels, so only a lower bound is
        // checked.
        QVERIFY(widget->height() >= place.height());
    } else {
        QCOMPARE(widget->geometry(), place);
    }
}

// A caption that ran into the control beside it would be hidden by it.
void MainFormTest::captionsClearTheirControls()
{
    TestWindows windows;
    TMainForm& form = *MainForm;
    const std::pair<QLabel*, QWidget*> besides[] = {
        {form.Label2, form.AreaCombo},  {form.Label3, form.MeridianEdit}, {form.Label4, form.InFileEdit},
        {form.Label5, form.OutFileEdit}, {form.Label8, form.Label9},
    };
    for (const auto& [label, control] : besides) {
        // The text is trimmed because captions end in " : " or a space, and that blank may overlap
        // the control without hiding anything.
        const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text().trimmed());
        QVERIFY2(textEnd < control->x(), qPrintable(label->text()));
    }
    // Every label must lie inside the fixed window, or part of its text would be cut off.
    for (QLabel* label : form.findChildren<QLabel*>()) {
        QVERIFY2(form.rect().contains(label->geometry()), qPrintable(label->text()));
    }
    // The GPS box sits between Convert and Exit and shows its whole text.
    const QRect gps = form.GpsCheck->geometry();
    QVERIFY(gps.left() > form.ConvertBtn->geometry().right() && gps.right() < form.ExitBtn->x());
    QVERIFY(form.GpsCheck->sizeHint().width() <= gps.width());
    const QRect description = form.Label1->geometry();
    // heightForWidth gives the height that the wrapped description needs at its actual width, and
    // it must fit in the geometry it was given.
    QVERIFY(form.Label1->heightForWidth(description.width()) <= description.height());
    QVERIFY(description.bottom() < form.Label6->y());
}

void MainFormTest::startDirCutTo80()
{
    const QString before = QDir::currentPath();
    QTemporaryDir root;
    QString deep = root.path();
    while (deep.size() <= 90) deep += "/folder-of-a-long-path";
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(QDir::setCurrent(deep));
    {
        TestWindows windows;
        const std::string first80 = CurrentDirectory().substr(0, 80);
        // StartDir keeps the first 80 characters, and the file boxes hold those plus "/", which
        // makes 81.
        QCOMPARE(StartDir.str(), first80);
        QCOMPARE(MainForm->InFileEdit->text().toStdString(), first80 + "/");
        QCOMPARE(MainForm->OutFileEdit->text().size(), 81);
        Click(MainForm->InFileBrowse);
        // The Browse dialog opens in the cut directory too, not in the full working directory.
        QCOMPARE(windows.dialogs.requests.at(0).initialDir, first80);
    }
    // The windows are gone before the old directory is restored, and root is removed only at
    // return, after the process has left it.
    QDir::setCurrent(before);
}

void MainFormTest::tabOrderAndNoDefaultCommand()
{
    TestWindows windows;
    TMainForm& form = *MainForm;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // There are 14 entries and 13 Tab presses; the last entry, AreaCombo again, shows that the
    // cycle wraps back to the start.
    const QList<QWidget*> expected = {form.AreaCombo, form.MeridianEdit,  form.InFileEdit, form.InFileBrowse,
                                      form.OutFileEdit, form.OutFileBrowse, form.ReverseCheck, form.ConvertBtn,
                                      form.GpsCheck,  form.ExitBtn,   form.EastEdit,      form.NorthEdit,
                                      form.HelpButton, form.AreaCombo};
    QList<QWidget*> visited = {QApplication::focusWidget()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, expected);

    // Enter or Escape in a box starts no command.
    for (QWidget* box : std::initializer_list<QWidget*>{form.AreaCombo, form.MeridianEdit, form.InFileEdit,
                                                        form.OutFileEdit, form.EastEdit, form.NorthEdit}) {
        box->setFocus();
        // If any box triggered a default button or closed the window, a message box or a hidden
        // form would show it below.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
    }
    QVERIFY(windows.boxes.shown.empty());
    QVERIFY(form.isVisible());
}

void MainFormTest::browse_data()
{
    QTest::addColumn<bool>("output");
    QTest::newRow("input: open dialog") << false;
    QTest::newRow("output: save dialog") << true;
}

void MainFormTest::browse()
{
    QFETCH(bool, output);
    TestWindows windows;
    QLineEdit* edit = output ? MainForm->OutFileEdit : MainForm->InFileEdit;
    QPushButton* button = output ? MainForm->OutFileBrowse : MainForm->InFileBrowse;
    // Hand-typed text must be replaced wholesale by the dialog's answer.
    edit->setText("/typed/by/hand.BDY");

    windows.dialogs.answer = "/chosen/elsewhere/ROUTE.bdy";
    Click(button);
    QCOMPARE(edit->text(), "/chosen/elsewhere/ROUTE.bdy");

    // Cancelled: the box stays as it was; the dialog opened in StartDir all the same.
    windows.dialogs.answer.reset();
    Click(button);
    QCOMPARE(edit->text(), "/chosen/elsewhere/ROUTE.bdy");

    // The cancelled dialog is still recorded, so two clicks give two requests.
    QCOMPARE(windows.dialogs.requests.size(), 2u);
    for (const FileDialogRequest& request : windows.dialogs.requests) {
        QCOMPARE(request.kind, output ? FileDialogKind::Save : FileDialogKind::Open);
        QCOMPARE(request.filter, "KRYN Boundary (*.BDY)");
        // Here the working directory is short, so StartDir equals it in full.
        QCOMPARE(request.initialDir, CurrentDirectory());
        QCOMPARE(request.fileName, "*.bdy");
    }
    QVERIFY(windows.boxes.shown.empty());
}

void MainFormTest::convertOnDefaultsFindsNoFile()
{
    TestWindows windows;
    // With the defaults, the input box holds only a folder path ending in "/", and the run reports
    // it as not found.
    Click(MainForm->ConvertBtn);
    const std::vector<ShownBox> expected = {
        {"File not found : " + CurrentDirectory() + "/", MsgKind::Warning, MsgButtons::Ok}};
    QCOMPARE(windows.boxes.shown, expected);
    // The warning comes before any progress line, and the status window stays hidden.
    QVERIFY(windows.status->lines.empty());
    QVERIFY(!StatusForm->isVisible());
}

// Each control reaches the setting it stands for: the first message tells.
void MainFormTest::convertReadsEveryControl_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("meridian");
    QTest::addColumn<QString>("east");
    QTest::addColumn<QString>("north");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    // Each row makes exactly one setting the first to fail. "5 " fails as an easting; in the
    // second row the easting passes and the empty northing fails; 181 fails as a meridian on UTM
    // (WGS84); 0 is not a zone meridian on UTM (International).
    QTest::newRow("easting shift") << 0 << "0" << "5 " << "x" << "/none" << RunText::InvalidEasting;
    QTest::newRow("northing shift") << 0 << "0" << "$1F" << "" << "/none" << RunText::InvalidNorthing;
    QTest::newRow("UTM meridian") << 3 << "181" << "+7" << "-7" << "/none" << RunText::InvalidMeridian;
    QTest::newRow("UTM zone") << 2 << "0" << "0" << "0" << "/none" << RunText::NotZoneMeridian;
    // On the Finland grid the meridian box is not read, so "east" passes and the run only stops at
    // the missing input file.
    QTest::newRow("meridian unread off UTM") << 7 << "east" << "0" << "0" << "/none/IN.BDY"
                                             << "File not found : /none/IN.BDY";
}

void MainFormTest::convertReadsEveryControl()
{
    QFETCH(int, grid);
    QFETCH(QString, meridian);
    QFETCH(QString, east);
    QFETCH(QString, north);
    QFETCH(QString, input);
    QFETCH(QString, message);
    TestWindows windows;
    TMainForm& form = *MainForm;
    form.AreaCombo->setCurrentIndex(grid);
    form.MeridianEdit->setText(meridian);
    form.EastEdit->setText(east);
    form.NorthEdit->setText(north);
    form.InFileEdit->setText(input);
    Click(form.ConvertBtn);
    QVERIFY(!windows.boxes.shown.empty());
    // Only the first box matters, because later boxes depend on how the run continues.
    QCOMPARE(QString::fromStdString(windows.boxes.shown.front().text), message);
}

// The added check box overlaps no designed control, and starts unchecked.
void MainFormTest::reverseCheckInFreeSpace()
{
    TestWindows windows;
    TMainForm& form = *MainForm;
    QCheckBox* reverse = form.ReverseCheck;
    QVERIFY(!reverse->isChecked());
    QCOMPARE(reverse->text(), "&Reverse");
    QVERIFY(!reverse->toolTip().isEmpty());
    QVERIFY(form.rect().contains(reverse->geometry()));
    QVERIFY(reverse->width() >= reverse->sizeHint().width());
    for (QWidget* other : form.findChildren<QWidget*>()) {
        // Only direct children of the form are compared, since the widgets inside a control lie
        // within its own area.
        if (other != reverse && other->parentWidget() == &form)
            QVERIFY2(!other->geometry().intersects(reverse->geometry()), qPrintable(other->objectName()));
    }
}

void MainFormTest::helpShowsContents_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Help button") << false;
    QTest::newRow("F1") << true;
}

void MainFormTest::helpShowsContents()
{
    QFETCH(bool, byKey);
    TestWindows windows;
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    if (byKey)
        QTest::keyClick(MainForm->MeridianEdit, Qt::Key_F1);
    else
        Click(MainForm->HelpButton);
    auto* help = MainForm->findChild<HelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isVisible() && help->isWindow());
    // The window opens on the help document's contents page, and neither way shows a message box.
    QCOMPARE(help->Browser->source().fileName(), "GRIVA.html");
    QVERIFY(windows.boxes.shown.empty());
}

// The Help button's picture is a question mark, the platform's own.
void MainFormTest::helpButtonShowsQuestionMark()
{
    TestWindows windows;
    const QIcon question = MainForm->style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    // The images are compared at 16 pixels because icons cannot be compared directly.
    QCOMPARE(MainForm->HelpButton->icon().pixmap(16).toImage(), question.pixmap(16).toImage());
}

// The focus frame of the grid list is drawn before any key is pressed.
void MainFormTest::firstFocusVisible()
{
    TestWindows windows;
    TMainForm& form = *MainForm;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.AreaCombo);
    const QImage drawn = form.AreaCombo->grab().toImage();
    // Clearing this attribute hides the focus frame as a mouse click would, so a different image
    // proves that the frame was drawn at start.
    form.setAttribute(Qt::WA_KeyboardFocusChange, false);  // as after a mouse click
    const QImage withoutFrame = form.AreaCombo->grab().toImage();
    QVERIFY(drawn != withoutFrame);
}

void MainFormTest::droppedFile_data()
{
    QTest::addColumn<QString>("outputBefore");
    QTest::addColumn<QString>("outputAfter");
    // %1 stands for the temporary folder. A folder or an empty output becomes the input's folder
    // plus its name with "-GRID", so WALKS.BDY gives WALKS-GRID.BDY; an output naming a file is
    // kept.
    QTest::newRow("output a folder with /") << "/work/" << "%1/WALKS-GRID.BDY";
    QTest::newRow("output an existing folder") << "%1" << "%1/WALKS-GRID.BDY";
    QTest::newRow("output empty") << "" << "%1/WALKS-GRID.BDY";
    QTest::newRow("output a file: kept") << "/work/MINE.BDY" << "/work/MINE.BDY";
}

void MainFormTest::droppedFile()
{
    QFETCH(QString, outputBefore);
    QFETCH(QString, outputAfter);
    TestWindows windows;
    QTemporaryDir dir;
    const QString input = dir.filePath("WALKS.BDY");
    WriteFile(input, "-1\r\n");
    MainForm->OutFileEdit->setText(outputBefore.arg(dir.path()));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(input)});
    // Dropped on the edit box itself, it is the window's to take.
    const QPoint at = MainForm->InFileEdit->geometry().center();
    // The events go to the window, not to the edit box, which refuses drops so that the window
    // takes them.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(MainForm, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(MainForm, &drop);
    QVERIFY(!MainForm->InFileEdit->acceptDrops());

    QCOMPARE(MainForm->InFileEdit->text(), input);
    QCOMPARE(MainForm->OutFileEdit->text(), outputAfter.arg(dir.path()));
    QVERIFY(windows.boxes.shown.empty());

    // Not a local file: refused.
    QMimeData web;
    web.setUrls({QUrl("https://example.org/WALKS.BDY")});
    QDragEnterEvent refused(at, Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    // A new event starts accepted, so it is ignored first; acceptance can then come only from the
    // window's handler.
    refused.ignore();
    QApplication::sendEvent(MainForm, &refused);
    QVERIFY(!refused.isAccepted());
}

// Every grid, every message of the run and every input/output error text
// is explained in the help document.
void MainFormTest::helpDocumentCoversGridsAndMessages()
{
    const QString document = QString::fromUtf8(ReadFile(HelpDocument));
    QVERIFY(!document.isEmpty());
    QStringList wanted;
    // Grid names are taken from the grid table itself, so a newly added grid must be documented as
    // well.
    for (const GridSystemParams& grid : GridSystems()) wanted << QString::fromUtf8(grid.name.data(), static_cast<qsizetype>(grid.name.size()));
    for (const char* text : {RunText::InvalidEasting, RunText::InvalidNorthing, RunText::InvalidMeridian,
                             RunText::NotZoneMeridian, RunText::FileNotFound, RunText::ReplaceFile, RunText::Finished,
                             RunText::StatusCaption, TMainForm::StopRunQuestion, "GPS (WGS 84) input", "WGS 84",
                             "PROJ"})
        wanted << QString::fromLatin1(text).trimmed();
    // Each error code's own text must appear, plus the generic "I/O error".
    for (int code : {FileNotFoundCode, InvalidFilenameCode, TooManyOpenFilesCode, AccessDeniedCode})
        wanted << QString::fromStdString(InOutErrorText(code));
    wanted << "I/O error";
    for (const QString& text : wanted) QVERIFY2(document.contains(text.toHtmlEscaped()), qPrintable(text));
}

void MainFormTest::closingEndsTheEventLoop_data()
{
    AddEndingWays();
}

void MainFormTest::closingEndsTheEventLoop()
{
    QFETCH(bool, byExitButton);
    TestWindows windows;
    QVERIFY(!StatusForm->isVisible());
    // The ending is posted because it must run inside the loop that QApplication::exec starts
    // next, and exec returns 0 only once that loop is quit.
    PostEnding(byExitButton);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!MainForm->isVisible());
    QVERIFY(windows.boxes.shown.empty());
}

GRIVA_GUI_TEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
