// The main window as people use it: the output that follows the input,
// outputs refused before a run, setting errors that explain themselves
// and put the focus where the fault is, and the keyboard.
#include <QAbstractButton>
#include <QDir>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include "GuiTestSupport.h"
#include "gui/SettingsErrorBoxes.h"

namespace {

QString FirstLine(const std::string& text)
{
    return QString::fromStdString(text).section(QLatin1Char('\n'), 0, 0);
}

void Drop(TestWindows& windows, const QString& path, const char* onEdit)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = windows.Edit(onEdit)->geometry().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&windows.main, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&windows.main, &drop);
}

}  // namespace

class MainWindowUseTest : public QObject {
    Q_OBJECT
private slots:
    void outputFollowsInput_data();
    void outputFollowsInput();
    void ownOutputIsKept();
    void outputRefusedBeforeRun_data();
    void outputRefusedBeforeRun();
    void pipeInputRefusedBeforeRun();
    void settingErrorsExplainAndFocus_data();
    void settingErrorsExplainAndFocus();
    void zoneAdviceNamesNearestZones();
    void keyboardReachesEveryControl();
    void dialogsOpenWhereTheBoxPoints();
    void choicesRememberedAndReset();
    void storedValuesCheckedAsTheyComeBack();
    void unwritableSettingsSaidOnce();
};

void MainWindowUseTest::outputFollowsInput_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Browse") << "browse";
    QTest::newRow("drop") << "drop";
    QTest::newRow("command line") << "open";
}

// Chosen any way, an input brings its proposal; a new input or Reverse
// renews it.
void MainWindowUseTest::outputFollowsInput()
{
    QFETCH(QString, way);
    TestWindows windows;
    QTemporaryDir dir;
    const auto choose = [&](const QString& path) {
        if (way == "browse") {
            windows.dialogs.answer = path.toStdString();
            Click(windows.Button("InFileBrowse"));
        } else if (way == "drop") {
            Drop(windows, path, "InFileEdit");
        } else {
            windows.main.OpenInput(path);
        }
    };
    choose(dir.filePath("WALKS.BDY"));
    QCOMPARE(windows.Edit("InFileEdit")->text(), dir.filePath("WALKS.BDY"));
    QCOMPARE(windows.Edit("OutFileEdit")->text(), dir.filePath("WALKS-GRID.BDY"));
    choose(dir.filePath("PARK.bdy"));
    QCOMPARE(windows.Edit("OutFileEdit")->text(), dir.filePath("PARK-GRID.BDY"));
    windows.Check("ReverseCheck")->setChecked(true);
    QCOMPARE(windows.Edit("OutFileEdit")->text(), dir.filePath("PARK-LATLON.BDY"));
    windows.Check("ReverseCheck")->setChecked(false);
    QCOMPARE(windows.Edit("OutFileEdit")->text(), dir.filePath("PARK-GRID.BDY"));
}

// An output typed, chosen or dropped on Output File is the user's: no
// later input or Reverse changes it; emptying the box lets it follow again.
void MainWindowUseTest::ownOutputIsKept()
{
    TestWindows windows;
    windows.main.OpenInput("/data/WALKS.BDY");
    QLineEdit* output = windows.Edit("OutFileEdit");
    output->selectAll();
    QTest::keyClicks(output, "/data/MINE.BDY");
    windows.main.OpenInput("/data/PARK.BDY");
    windows.Check("ReverseCheck")->setChecked(true);
    QCOMPARE(output->text(), "/data/MINE.BDY");

    Drop(windows, "/data/DROPPED.BDY", "OutFileEdit");
    QCOMPARE(output->text(), "/data/DROPPED.BDY");
    QCOMPARE(windows.Edit("InFileEdit")->text(), "/data/PARK.BDY");

    output->selectAll();
    QTest::keyClick(output, Qt::Key_Delete);
    windows.main.OpenInput("/data/PARK.BDY");
    QCOMPARE(output->text(), "/data/PARK-LATLON.BDY");
}

void MainWindowUseTest::outputRefusedBeforeRun_data()
{
    QTest::addColumn<QString>("output");  // @DIR: the folder, @IN: the input
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("empty") << "" << "Output File is empty.";
    QTest::newRow("blank") << "  " << "Output File is empty.";
    QTest::newRow("a folder") << "@DIR" << "Output File names a folder, not a file: @DIR";
    QTest::newRow("a folder with /") << "@DIR/" << "Output File names a folder, not a file: @DIR/";
    QTest::newRow("the input") << "@IN" << "Output File is the Input File: @IN";
    QTest::newRow("the input by another path") << "@DIR/./IN.BDY" << "Output File is the Input File: @DIR/./IN.BDY";
    QTest::newRow("no such folder") << "@DIR/none/OUT.BDY" << "The output's folder does not exist: @DIR/none";
}

// Refused with one warning that says what to do, before the replace
// question; nothing is run or written, and the focus is on Output File.
void MainWindowUseTest::outputRefusedBeforeRun()
{
    QFETCH(QString, output);
    QFETCH(QString, firstLine);
    TestWindows windows;
    QTemporaryDir dir;
    const QString input = dir.filePath("IN.BDY");
    const QByteArray content = CrLfLines({"52:39:27.2531N+1:43:4.5177E", "-1"});
    WriteFile(input, content);
    windows.Edit("InFileEdit")->setText(input);
    const auto fill = [&](QString text) { return text.replace("@DIR", dir.path()).replace("@IN", input); };
    windows.Edit("OutFileEdit")->setText(fill(output));
    Click(windows.Button("ConvertBtn"));

    QCOMPARE(windows.boxes.shown.size(), 1u);
    QCOMPARE(FirstLine(windows.boxes.shown[0].text), fill(firstLine));
    QCOMPARE(windows.boxes.shown[0].kind, MsgKind::Warning);
    QVERIFY(QString::fromStdString(windows.boxes.shown[0].text).contains('\n'));  // and what to do
    QVERIFY(windows.status.lines.empty());
    QCOMPARE(ReadFile(input), content);
    QCOMPARE(QApplication::focusWidget(), windows.Edit("OutFileEdit"));
}

// A named pipe no one writes to would hold the window in open(): it is
// refused at once, with the input focused.
void MainWindowUseTest::pipeInputRefusedBeforeRun()
{
    TestWindows windows;
    QTemporaryDir dir;
    const QString pipe = dir.filePath("PIPE.BDY");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    windows.Edit("InFileEdit")->setText(pipe);
    windows.Edit("OutFileEdit")->setText(dir.filePath("OUT.BDY"));
    Click(windows.Button("ConvertBtn"));

    QCOMPARE(windows.boxes.shown.size(), 1u);
    QCOMPARE(FirstLine(windows.boxes.shown[0].text),
             pipe + " is not a file but a pipe, socket or device, which the window cannot read without waiting on it.");
    QCOMPARE(windows.boxes.shown[0].kind, MsgKind::Warning);
    QVERIFY(windows.status.lines.empty());
    QVERIFY(!QFile::exists(dir.filePath("OUT.BDY")));
    QCOMPARE(QApplication::focusWidget(), windows.Edit("InFileEdit"));
}

void MainWindowUseTest::settingErrorsExplainAndFocus_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("accepted");
    QTest::newRow("easting") << "EastEdit" << "5 m" << int(MsgKind::Warning) << "Invalid value for Easting Adjustment"
                             << "whole number of metres";
    QTest::newRow("northing") << "NorthEdit" << "" << int(MsgKind::Error) << "Invalid value for Northing Adjustment"
                              << "whole number of metres";
    QTest::newRow("meridian") << "MeridianEdit" << "181" << int(MsgKind::Error) << "Invalid value for Central Meridian"
                              << "whole number of degrees from -180 to 180";
    QTest::newRow("input") << "InFileEdit" << "/none/IN.BDY" << int(MsgKind::Warning)
                           << "File not found : /none/IN.BDY" << "Browse...";
}

// The run's text and kind first, then the value typed and what is
// accepted; the bad field takes the focus with its text selected.
void MainWindowUseTest::settingErrorsExplainAndFocus()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(QString, firstLine);
    QFETCH(QString, accepted);
    TestWindows windows;
    windows.GridList()->setCurrentIndex(2);  // UTM, which reads the meridian
    windows.Edit("MeridianEdit")->setText("3");
    QLineEdit* edit = windows.Edit(field.toLatin1().constData());
    edit->setText(typed);
    windows.Button("ConvertBtn")->setFocus();
    Click(windows.Button("ConvertBtn"));

    QCOMPARE(windows.boxes.shown.size(), 1u);
    const QString text = QString::fromStdString(windows.boxes.shown[0].text);
    QCOMPARE(FirstLine(windows.boxes.shown[0].text), firstLine);
    QCOMPARE(int(windows.boxes.shown[0].kind), kind);
    if (field != "InFileEdit") QVERIFY2(text.contains("You typed \"" + typed + "\"."), qPrintable(text));
    QVERIFY2(text.contains(accepted), qPrintable(text));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), typed);
}

void MainWindowUseTest::zoneAdviceNamesNearestZones()
{
    QCOMPARE(ZoneAdvice(10, {}), "The nearest zone central meridian is 9 (zone 32).");
    QCOMPARE(ZoneAdvice(0, {}), "The nearest zone central meridians are -3 (zone 30) and 3 (zone 31).");
    QCOMPARE(ZoneAdvice(180, {}), "The nearest zone central meridian is 177 (zone 60).");
    QCOMPARE(ZoneAdvice(-180, {}), "The nearest zone central meridian is -177 (zone 1).");

    // The first point is read past comments and markers; a FIFO or a
    // missing file is not read at all.
    QTemporaryDir dir;
    const QString input = dir.filePath("IN.BDY");
    WriteFile(input, CrLfLines({"{ walks }", "-1", "52:39:27.2531N+1:43:4.5177W"}));
    QCOMPARE(ZoneAdvice(-6, input), "The nearest zone central meridians are -9 (zone 29) and -3 (zone 30).\n"
                                    "The input's first point, at longitude -1.7179, lies in zone 30, central "
                                    "meridian -3.");
    QCOMPARE(ZoneAdvice(10, dir.filePath("none")), "The nearest zone central meridian is 9 (zone 32).");
}

// Ctrl+O is the input's Browse..., Alt and a letter reach every field;
// every control has a name a screen reader can say.
void MainWindowUseTest::keyboardReachesEveryControl()
{
    TestWindows windows;
    QApplication::setActiveWindow(&windows.main);
    QTest::keyClick(&windows.main, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(windows.dialogs.requests.size(), 1u);
    QCOMPARE(windows.dialogs.requests[0].kind, FileDialogKind::Open);

    const std::pair<Qt::Key, const char*> alts[] = {{Qt::Key_M, "MeridianEdit"}, {Qt::Key_I, "InFileEdit"},
                                                     {Qt::Key_O, "OutFileEdit"},  {Qt::Key_E, "EastEdit"},
                                                     {Qt::Key_N, "NorthEdit"},    {Qt::Key_G, "AreaCombo"}};
    for (const auto& [key, name] : alts) {
        QTest::keyClick(&windows.main, key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
    for (const char* label : {"Label2", "Label3", "Label4", "Label5", "Label8", "Label9"})
        QVERIFY2(windows.Label(label)->buddy(), label);
    // Every Alt letter is shown where the style shows mnemonics: in the
    // control's caption or in its label's, and never twice.
    QString letters;
    for (const QLabel* label : windows.main.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy()) letters += label->text().section('&', 1).left(1).toUpper();
    for (const QAbstractButton* button : windows.main.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        letters += button->text().section('&', 1).left(1).toUpper();
    QCOMPARE(letters, "GMIOENBWCXHSTR");  // six labels, five buttons, three boxes
    for (const QChar letter : letters) QCOMPARE(letters.count(letter), 1);
    QVERIFY(!letters.contains('A'));  // Alt+A is About
    bool aboutShown = false;
    WhenModal([&](QWidget* box) {
        aboutShown = box->windowTitle() == "About GRIVA";
        box->close();
    });
    QTest::keyClick(&windows.main, Qt::Key_A, Qt::AltModifier);
    QVERIFY(aboutShown);
    for (QWidget* control : windows.main.findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&windows.main) ||
            control->parentWidget() != &windows.main)
            continue;
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
}

// The box's folder first, then the one last used from it; a name saved
// without an extension gets ".BDY".
void MainWindowUseTest::dialogsOpenWhereTheBoxPoints()
{
    TestWindows windows;
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    windows.Edit("OutFileEdit")->setText(dir.filePath("out/MINE.BDY"));
    windows.dialogs.answer = dir.filePath("out/ROUTE").toStdString();
    Click(windows.Button("OutFileBrowse"));
    QCOMPARE(windows.Edit("OutFileEdit")->text(), dir.filePath("out/ROUTE.BDY"));
    QCOMPARE(windows.dialogs.requests[0].initialDir, dir.filePath("out").toStdString());
    QCOMPARE(windows.dialogs.requests[0].fileName, "MINE.BDY");

    windows.Edit("OutFileEdit")->setText("/no/such/folder/X.BDY");
    windows.dialogs.answer.reset();
    Click(windows.Button("OutFileBrowse"));
    QCOMPARE(windows.dialogs.requests[1].initialDir, dir.filePath("out").toStdString());  // the last used
    QCOMPARE(windows.dialogs.requests[1].fileName, "*.bdy");
}

// Grid, meridian, shifts, datum, Reverse and folders come back at the next
// start; a cleared store brings the start values back.
void MainWindowUseTest::choicesRememberedAndReset()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("in");
    const QString file = dir.filePath("griva.ini");
    {
        TestWindows windows;
        QSettings store(file, QSettings::IniFormat);
        windows.main.Remember(store);
        QCOMPARE(windows.GridList()->currentIndex(), 0);
        windows.GridList()->setCurrentIndex(3);
        windows.Edit("MeridianEdit")->setText("-9");
        windows.Edit("EastEdit")->setText("100");
        windows.Edit("NorthEdit")->setText("-5");
        windows.Check("GpsCheck")->setChecked(true);
        windows.Check("ReverseCheck")->setChecked(true);
        windows.dialogs.answer = dir.filePath("in/WALKS.BDY").toStdString();
        Click(windows.Button("InFileBrowse"));
        windows.main.close();
    }
    {
        TestWindows windows;
        QSettings store(file, QSettings::IniFormat);
        windows.main.Remember(store);
        QCOMPARE(windows.GridList()->currentIndex(), 3);
        QCOMPARE(windows.Edit("MeridianEdit")->text(), "-9");
        QCOMPARE(windows.Edit("EastEdit")->text(), "100");
        QCOMPARE(windows.Edit("NorthEdit")->text(), "-5");
        QVERIFY(windows.Check("GpsCheck")->isChecked());
        QVERIFY(windows.Check("ReverseCheck")->isChecked());
        QCOMPARE(windows.Edit("InFileEdit")->text(), dir.filePath("in") + "/");
        store.clear();  // what --reset-settings does
    }
    TestWindows windows;
    QSettings store(file, QSettings::IniFormat);
    windows.main.Remember(store);
    QCOMPARE(windows.GridList()->currentIndex(), 0);
    QCOMPARE(windows.Edit("MeridianEdit")->text(), "0");
    QVERIFY(!windows.Check("GpsCheck")->isChecked());
    QVERIFY(!windows.Check("ReverseCheck")->isChecked());
    QCOMPARE(windows.Edit("InFileEdit")->text(), QString::fromStdString(windows.main.StartDir()) + "/");
}

// A value the settings' test refuses, or a tick that is neither, leaves the
// start value, without a box; a meridian only warned of comes back.
void MainWindowUseTest::storedValuesCheckedAsTheyComeBack()
{
    struct Case {
        const char* key;
        const char* stored;
        const char* widget;
        QString shown;  // an edit's text; "ticked" or "" for a box
    };
    const Case cases[] = {
        {"meridian", "abc", "MeridianEdit", "0"},    {"meridian", "999", "MeridianEdit", "0"},
        {"meridian", "7", "MeridianEdit", "7"},      {"east", "1e9999", "EastEdit", "0"},
        {"north", "-250", "NorthEdit", "-250"},      {"north", "12.5.6", "NorthEdit", "0"},
        {"gps", "maybe", "GpsCheck", ""},            {"gps", "true", "GpsCheck", "ticked"},
        {"reverse", "2", "ReverseCheck", ""},        {"etrs89", "1", "EtrsCheck", "ticked"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath("griva.ini");
        WriteFile(file, QByteArray("[General]\n") + c.key + "=" + c.stored + "\n");
        TestWindows windows;
        QSettings store(file, QSettings::IniFormat);
        windows.main.Remember(store);
        const QString shown = windows.main.findChild<QLineEdit*>(c.widget)
                                  ? windows.Edit(c.widget)->text()
                                  : (windows.Check(c.widget)->isChecked() ? "ticked" : "");
        QVERIFY2(shown == c.shown, qPrintable(QStringLiteral("%1=%2 shows \"%3\"").arg(c.key, c.stored, shown)));
        QVERIFY(windows.boxes.shown.empty());
    }
}

// A settings file that cannot be written loses the session's choices:
// the user is told, once.
void MainWindowUseTest::unwritableSettingsSaidOnce()
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("plain"), "a file, not a folder");
    TestWindows windows;
    QSettings store(dir.filePath("plain/griva.ini"), QSettings::IniFormat);
    windows.main.Remember(store);
    windows.Edit("EastEdit")->setText("10");
    windows.main.close();
    QCOMPARE(windows.boxes.shown.size(), 1u);
    QCOMPARE(windows.boxes.shown[0].kind, MsgKind::Warning);
    QVERIFY(QString::fromStdString(windows.boxes.shown[0].text).contains(dir.filePath("plain/griva.ini")));
    windows.main.show();
    windows.main.close();
    QCOMPARE(windows.boxes.shown.size(), 1u);
}

GRIVA_GUI_TEST_MAIN(MainWindowUseTest)
#include "MainWindowUseTest.moc"
