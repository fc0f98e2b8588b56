// The Qt side of the platform: the application's title and default error
// box, the real message boxes and file dialogs, and the help window.
#include <QAbstractItemView>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QTextBrowser>

#include "GrivaVersion.h"
#include "gui/MainWindow.h"
#include "GuiTestSupport.h"
#include "engine/io/InOutError.h"
#include "gui/HelpWindow.h"
#include "gui/QtFileDialogs.h"
#include "gui/QtMessageBoxes.h"

namespace {

// Tests the Qt side of the platform in one executable: the application's name and icon, the
// message boxes, the file dialogs and the help window. Each test that opens a dialog first hands
// WhenModal a handler that records what the dialog showed into a Seen struct and then answers it;
// only after that does it make the blocking call under test and compare the record. The executable
// also serves as its own child process: main looks for ThrowThroughQtArgument before QTest runs,
// so errorThroughQtAborts can restart it to throw out of a click handler and watch it die.
constexpr const char* ThrowThroughQtArgument = "--throw-through-qt";

// Filled by DismissBox from the live box; defaultButton stays NoButton when the box has no default
// button.
struct SeenBox {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Each data row pairs one of these with the answer it must produce, e.g. Escape on a Yes/No box
// gives No.
enum class Dismiss { Escape, Return, CloseBox };

// Answers the next message box by `dismiss`, noting what it showed.
void DismissBox(SeenBox& seen, Dismiss dismiss)
{
    WhenModal([&seen, dismiss](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Any other modal widget is closed unexamined, which leaves seen at its defaults so the
        // comparisons that follow fail.
        if (!box) return modal->close(), void();
        // defaultButton() is a push button; standardButton() maps it back to the enum, and a null
        // default is recorded as NoButton.
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton};
        switch (dismiss) {
        case Dismiss::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        // Return goes to the focus widget, where a keyboard user's Enter would land, falling back
        // to the box when nothing has focus.
        case Dismiss::Return: QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return); break;
        case Dismiss::CloseBox: box->close(); break;
        }
    });
}

// The names the dialog lists, once its folder has been read.
QStringList ListedNames(QFileDialog* dialog)
{
    // Looks up the dialog's list by its object name; when it is not found, the next lines return
    // an empty list.
    auto* view = dialog->findChild<QAbstractItemView*>("listView");
    QStringList names;
    // Only called after the null test on the next line, so it never dereferences a missing view.
    const auto read = [view] { return view->model()->rowCount(view->rootIndex()) > 0; };
    // Waits up to 5 seconds for rows to appear; an empty folder therefore also returns an empty
    // list, after the timeout.
    if (!view || !QTest::qWaitFor(read, 5000)) return names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    // The default sort is case-sensitive, so A.BDY, b.bdy, c.Bdy, sub come out in that order
    // whatever order the dialog shows.
    names.sort();
    return names;
}

// Field order matches the brace initialiser in fileDialogs, which fills it positionally.
struct SeenDialog {
    QString directory, nameBox;
    QStringList filters, listed;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::ExistingFile;
    bool confirmsOverwrite = true, native = true;
    QString cutColumns;  // columns of the file list narrower than their contents, or past its edge
};

// Lists every visible column of the detailed view whose contents do not fit. Each column needs the
// larger of its header hint and its widest cell, and a column 80 pixels wide whose cells need 120
// adds "<header> (80 of 120 pixels) ". An empty result means every column fits.
QString CutColumns(QFileDialog* dialog)
{
    auto* view = dialog->findChild<QTreeView*>("treeView");
    // A non-empty answer here keeps the wait in fileDialogs polling and makes its final
    // empty-string comparison fail.
    if (!view || !view->isVisible()) return "no detailed list";
    QHeaderView* header = view->header();
    QString cut;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) continue;
        int needed = header->sectionSizeHint(column);
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            needed = std::max(needed, view->sizeHintForIndex(view->model()->index(row, column, view->rootIndex())).width());
        // The viewport position already allows for horizontal scrolling, so end is compared
        // directly with the viewport's width.
        const int end = header->sectionViewportPosition(column) + needed;
        if (header->sectionSize(column) < needed || end > view->viewport()->width())
            cut += QStringLiteral("%1 (%2 of %3 pixels) ")
                       .arg(header->model()->headerData(column, Qt::Horizontal).toString())
                       .arg(header->sectionSize(column))
                       .arg(needed);
    }
    return cut;
}

}  // namespace

// Each _data slot supplies the rows for the slot of the same name without the suffix, which QTest
// then runs once per row.
class QtPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void titleAndIcon();
    void errorThroughQtAborts();
    void messageBoxes_data();
    void messageBoxes();
    void boxOverStayOnTopWindow();
    void fileDialogs_data();
    void fileDialogs();
    void fileDialogCancelled();
    void helpWindowAtContents();
    void helpWindowButtons();
    void helpWindowBesideItsOwner_data();
    void helpWindowBesideItsOwner();
    void missingHelpShowsNothing();
};

void QtPlatformTest::titleAndIcon()
{
    QCOMPARE(QCoreApplication::applicationName(), "GRIVA");
    // The display name must equal the application name exactly, with nothing appended to it.
    QVERIFY(QGuiApplication::applicationDisplayName() == "GRIVA");  // defaults to the name; no caption suffix
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    // The first size the icon lists must be 32×32.
    QCOMPARE(icon.availableSizes().value(0), QSize(32, 32));
}

// In a child process: a click handler whose error nobody catches.
int ThrowThroughQt()
{
    // Runs only in the child process; the exception leaves the lambda inside Qt's click dispatch,
    // where nothing above it catches it.
    QPushButton button("Fail");
    button.show();
    QObject::connect(&button, &QPushButton::clicked, [] { throw InOutError(AccessDeniedCode); });
    Click(&button);
    return 0;  // not reached
}

// An error that crossed Qt's frames stops the program, saying so.
void QtPlatformTest::errorThroughQtAborts()
{
    // The child is this same executable, started with the one argument that main diverts to
    // ThrowThroughQt.
    QProcess child;
    child.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    child.start(QCoreApplication::applicationFilePath(), {ThrowThroughQtArgument});
    QVERIFY(child.waitForFinished(30000));
    // A crash exit, not a normal return, shows that the error ended the program.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QString said = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(said.contains("griva: error: File access denied"), qPrintable(said));
    QVERIFY2(said.contains("the program stops"), qPrintable(said));
}

void QtPlatformTest::messageBoxes_data()
{
    QTest::addColumn<MsgKind>("kind");
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<Dismiss>("dismiss");
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("warning") << MsgKind::Warning << MsgButtons::Ok << Dismiss::Return << MsgAnswer::Ok << "Warning"
                             << QMessageBox::Warning;
    QTest::newRow("error, Escape") << MsgKind::Error << MsgButtons::Ok << Dismiss::Escape << MsgAnswer::Ok << "Error"
                                   << QMessageBox::Critical;
    QTest::newRow("information") << MsgKind::Information << MsgButtons::Ok << Dismiss::CloseBox << MsgAnswer::Ok
                                 << "Information" << QMessageBox::Information;
    QTest::newRow("question, Enter: Yes") << MsgKind::Confirmation << MsgButtons::YesNo << Dismiss::Return
                                          << MsgAnswer::Yes << "Confirm" << QMessageBox::Question;
    QTest::newRow("question, Escape: No") << MsgKind::Confirmation << MsgButtons::YesNo << Dismiss::Escape
                                          << MsgAnswer::No << "Confirm" << QMessageBox::Question;
    QTest::newRow("question, close box: No") << MsgKind::Confirmation << MsgButtons::YesNo << Dismiss::CloseBox
                                             << MsgAnswer::No << "Confirm" << QMessageBox::Question;
    // YesNoDefaultNo makes No the default button, so Enter answers No here, unlike the YesNo row
    // above it.
    QTest::newRow("stop question, Enter: No") << MsgKind::Confirmation << MsgButtons::YesNoDefaultNo << Dismiss::Return
                                              << MsgAnswer::No << "Confirm" << QMessageBox::Question;
}

void QtPlatformTest::messageBoxes()
{
    QFETCH(MsgKind, kind);
    QFETCH(MsgButtons, buttons);
    QFETCH(Dismiss, dismiss);
    QFETCH(MsgAnswer, answer);
    QFETCH(QString, caption);
    QFETCH(QMessageBox::Icon, icon);
    SeenBox seen;
    // Registered before MessageDlg because that call blocks until the box is answered.
    DismissBox(seen, dismiss);
    // The angle brackets would disappear if the box read its text as markup, so comparing the
    // shown text proves it is plain.
    const std::string text = "Replace existing file /tmp/<a>.BDY?";
    QCOMPARE(QtMessageBoxes().MessageDlg(QString::fromStdString(text), kind, buttons), answer);

    QCOMPARE(seen.caption, caption);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.text, QString::fromStdString(text));  // plain text, not markup
    if (buttons == MsgButtons::Ok) {
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    } else {
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.defaultButton, buttons == MsgButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
    }
}

// A box asked while the status window is up must not open behind it.
void QtPlatformTest::boxOverStayOnTopWindow()
{
    // Checked once hidden and once shown; boxOnTop starts at the opposite of the expected value,
    // so a box that never appears fails the comparison.
    QWidget onTop(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    for (bool shown : {false, true}) {
        onTop.setVisible(shown);
        bool boxOnTop = !shown;
        WhenModal([&boxOnTop](QWidget* modal) {
            boxOnTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            modal->close();
        });
        QtMessageBoxes().MessageDlg(QString::fromLatin1(MainWindow::StopRunQuestion), MsgKind::Confirmation, MsgButtons::YesNoDefaultNo);
        QCOMPARE(boxOnTop, shown);
    }
}

void QtPlatformTest::fileDialogs_data()
{
    QTest::addColumn<FileDialogKind>("kind");
    QTest::addColumn<QString>("chosen");
    // A name that does not exist must still be accepted, which the AnyFile mode checked below
    // allows.
    QTest::newRow("open, a file that is not there") << FileDialogKind::Open << "NEW.BDY";
    // An existing file is accepted without an overwrite question, matching the
    // DontConfirmOverwrite option checked below.
    QTest::newRow("save over a file, unasked") << FileDialogKind::Save << "b.bdy";
}

void QtPlatformTest::fileDialogs()
{
    QFETCH(FileDialogKind, kind);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    // notes.txt is there to be filtered out, while the three case variants of .BDY and the folder
    // sub must all be listed.
    for (const char* name : {"A.BDY", "b.bdy", "c.Bdy", "notes.txt"}) WriteFile(dir.filePath(name), "-1\r\n");
    QVERIFY(QDir(dir.path()).mkdir("sub"));

    SeenDialog seen;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return modal->close(), void();
        auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
        // The list fits its columns to the names once it has read them.
        static_cast<void>(QTest::qWaitFor([dialog] { return CutColumns(dialog).isEmpty(); }, 3000));
        seen = {dialog->directory().absolutePath(),
                nameBox ? nameBox->text() : QString(),
                dialog->nameFilters(),
                ListedNames(dialog),
                dialog->acceptMode(),
                dialog->fileMode(),
                !dialog->testOption(QFileDialog::DontConfirmOverwrite),
                !dialog->testOption(QFileDialog::DontUseNativeDialog),
                CutColumns(dialog)};
        // Typed only after the record is taken, so seen.nameBox keeps the default name the dialog
        // opened with.
        if (nameBox) nameBox->setText(chosen);  // typed by the user
        static_cast<QDialog*>(dialog)->accept();
    });
    // The arguments are the kind, the filter, the starting folder and the default name, as the
    // comparisons below confirm.
    const auto path = QtFileDialogs().Execute({kind, "KRYN Boundary (*.BDY)", dir.path().toStdString(), "*.bdy"});

    QVERIFY(path.has_value());
    // The result is the typed name joined to the starting folder.
    QCOMPARE(QString::fromStdString(*path), dir.filePath(chosen));
    QCOMPARE(seen.directory, dir.path());
    QCOMPARE(seen.nameBox, "*.bdy");
    QCOMPARE(seen.filters, QStringList("KRYN Boundary (*.BDY)"));
    QCOMPARE(seen.listed, QStringList({"A.BDY", "b.bdy", "c.Bdy", "sub"}));
    QCOMPARE(seen.mode, kind == FileDialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    QCOMPARE(seen.fileMode, QFileDialog::AnyFile);
    QVERIFY(!seen.confirmsOverwrite);
    QVERIFY(!seen.native);
    QCOMPARE(seen.cutColumns, QString());
}

void QtPlatformTest::fileDialogCancelled()
{
    bool asked = false;
    WhenModal([&asked](QWidget* modal) {
        asked = true;
        // Rejecting must make Execute return an empty optional, and asked proves a dialog really
        // opened.
        qobject_cast<QDialog*>(modal)->reject();
    });
    QVERIFY(!QtFileDialogs().Execute({FileDialogKind::Open, "KRYN Boundary (*.BDY)", "/tmp", "*.bdy"}));
    QVERIFY(asked);
}

namespace {

// Shows the help document in `help`: whether it came up.
bool OpenHelp(HelpWindow& help)
{
    // False if the window is not exposed within QTest's default wait.
    help.ShowContents();
    return QTest::qWaitForWindowExposed(&help);
}

QTextBrowser* Browser(const HelpWindow& help)
{
    return Named<QTextBrowser>(help, "Browser");
}

}  // namespace

void QtPlatformTest::helpWindowAtContents()
{
    QWidget owner;
    HelpWindow help(&owner);
    QVERIFY(OpenHelp(help));
    QVERIFY(help.isVisible() && help.isWindow());
    QScrollBar* scroll = Browser(help)->verticalScrollBar();
    const int atContents = scroll->value();
    // The contents lie partway down the document: neither at the top nor at the end.
    QVERIFY(atContents > 0 && scroll->maximum() > atContents);
    QVERIFY(Browser(help)->document()->documentMargin() >= 12);
    // The build's version number, in the caption and atop the document.
    QVERIFY(help.windowTitle().contains(QLatin1String(GrivaVersion)));
    QVERIFY(Browser(help)->toPlainText().startsWith(QStringLiteral("GRIVA %1\n").arg(QLatin1String(GrivaVersion))));

    // Read on elsewhere; Help again brings back the contents.
    scroll->setValue(scroll->maximum());
    // Called again while scrolled to the end, it must bring back exactly the first position.
    help.ShowContents();
    QCOMPARE(scroll->value(), atContents);
}

// Back and Forward step through the pages read; Contents comes back to
// the contents from anywhere, as a step Back can undo.
void QtPlatformTest::helpWindowButtons()
{
    QWidget owner;
    HelpWindow help(&owner);
    QVERIFY(OpenHelp(help));
    QPushButton* back = Named<QPushButton>(help, "BackButton");
    QPushButton* forward = Named<QPushButton>(help, "ForwardButton");
    QPushButton* contents = Named<QPushButton>(help, "ContentsButton");
    QVERIFY(!back->isEnabled() && !forward->isEnabled());
    QCOMPARE(back->text(), "&Back");
    QCOMPARE(forward->text(), "&Forward");
    QCOMPARE(contents->text(), "&Contents");
    QScrollBar* scroll = Browser(help)->verticalScrollBar();
    const int atContents = scroll->value();

    // Setting a fragment on the same source moves the browser within one document, the way a
    // followed link does.
    QUrl grids = Browser(help)->source();
    grids.setFragment("grids");
    Browser(help)->setSource(grids);  // a link followed
    const int atGrids = scroll->value();
    QVERIFY(atGrids > atContents);
    QVERIFY(back->isEnabled());

    back->click();
    QCOMPARE(scroll->value(), atContents);
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(scroll->value(), atGrids);

    // Contents is recorded as a step of its own, so the Back that follows returns to the grids
    // section.
    contents->click();
    QCOMPARE(scroll->value(), atContents);
    back->click();
    QCOMPARE(scroll->value(), atGrids);
}

// Beside the owner where the screen has room, and within the screen always.
void QtPlatformTest::helpWindowBesideItsOwner_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("owner at the left") << "left";
    QTest::newRow("owner at the right") << "right";
    QTest::newRow("owner in the middle of a small screen") << "middle";
}

void QtPlatformTest::helpWindowBesideItsOwner()
{
    QFETCH(QString, where);
    QWidget owner;
    owner.resize(100, 100);  // leaves room beside it on a small screen
    const QRect screen = owner.screen()->availableGeometry();
    // On a 1024-pixel-wide screen starting at 0 this gives x = 0, 923 or 462, putting the
    // 100-pixel owner at the left, at the right or in the centre.
    const int x = where == "left" ? screen.left() : where == "right" ? screen.right() - 100 : screen.center().x() - 50;
    owner.move(x, screen.top() + 40);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    HelpWindow help(&owner);
    QVERIFY(OpenHelp(help));
    const QRect helpFrame = help.frameGeometry();
    // On failure, prints the help window's frame and the screen's size.
    QVERIFY2(screen.contains(helpFrame), qPrintable(where + QString(" %1,%2 %3x%4 in %5x%6").arg(helpFrame.x()).arg(helpFrame.y()).arg(helpFrame.width()).arg(helpFrame.height()).arg(screen.width()).arg(screen.height())));
    // With the owner at the left edge, the help window must lie wholly to its right, and with it
    // at the right edge, wholly to its left.
    if (where == "left") QVERIFY(helpFrame.left() > owner.frameGeometry().right());
    if (where == "right") QVERIFY(helpFrame.right() < owner.frameGeometry().left());
}

void QtPlatformTest::missingHelpShowsNothing()
{
    QWidget owner;
    HelpWindow help(&owner);
    bool boxShown = false;
    WhenModal([&boxShown](QWidget* modal) {
        boxShown = true;
        modal->close();
    });
    // A path that does not exist must produce neither the help window nor any box.
    help.ShowContents("/no/such/GRIVA.html");
    // The short wait lets queued events run, so a window or box shown late would still be caught.
    QTest::qWait(50);
    QVERIFY(!help.isVisible());
    QVERIFY(!boxShown);
}

int main(int argc, char* argv[])
{
    GrivaApplication application(argc, argv);
    // The application is created first so the child can make widgets; a single matching argument
    // switches to child mode before any test runs.
    if (argc == 2 && argv[1] == std::string_view(ThrowThroughQtArgument)) return ThrowThroughQt();
    QtPlatformTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "QtPlatformTest.moc"
