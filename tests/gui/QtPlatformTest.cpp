// The Qt side of the platform: the application's title and default error
// box, the real message boxes and file dialogs, and the help window.
#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

#include "GrivaVersion.h"
#include "GuiTestSupport.h"
#include "platform/InOutError.h"
#include "platform/qt/HelpViewer.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtMessageBoxes.h"

namespace {

struct SeenBox {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

enum class Dismiss { Escape, Return, CloseBox };

// Answers the next message box by `dismiss`, noting what it showed.
void DismissBox(SeenBox& seen, Dismiss dismiss)
{
    WhenModal([&seen, dismiss](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return modal->close(), void();
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton};
        switch (dismiss) {
        case Dismiss::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Dismiss::Return: QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return); break;
        case Dismiss::CloseBox: box->close(); break;
        }
    });
}

// The names the dialog lists, once its folder has been read.
QStringList ListedNames(QFileDialog* dialog)
{
    auto* view = dialog->findChild<QAbstractItemView*>("listView");
    QStringList names;
    const auto read = [view] { return view->model()->rowCount(view->rootIndex()) > 0; };
    if (!view || !QTest::qWaitFor(read, 5000)) return names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

struct SeenDialog {
    QString directory, nameBox;
    QStringList filters, listed;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::ExistingFile;
    bool confirmsOverwrite = true, native = true;
};

}  // namespace

class QtPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void titleAndIcon();
    void errorEscapingClickHandlerShowsErrorBox_data();
    void errorEscapingClickHandlerShowsErrorBox();
    void messageBoxes_data();
    void messageBoxes();
    void fileDialogs_data();
    void fileDialogs();
    void fileDialogCancelled();
    void helpWindowAtContents();
    void missingHelpShowsNothing();
};

void QtPlatformTest::titleAndIcon()
{
    QCOMPARE(QCoreApplication::applicationName(), "GRIVA");
    QVERIFY(QGuiApplication::applicationDisplayName() == "GRIVA");  // defaults to the name; no caption suffix
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes().value(0), QSize(32, 32));
}

void QtPlatformTest::errorEscapingClickHandlerShowsErrorBox_data()
{
    QTest::addColumn<bool>("throughWindowSystem");
    QTest::newRow("click sent to the button") << false;
    QTest::newRow("click from the window system") << true;
}

// The error leaves the handler by way of Qt's own event delivery.
void QtPlatformTest::errorEscapingClickHandlerShowsErrorBox()
{
    QFETCH(bool, throughWindowSystem);
    QPushButton button("Fail");
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] {
        if (++clicks == 1) throw InOutError(AccessDeniedCode);
    });
    const auto click = [&] {
        if (throughWindowSystem)
            QTest::mouseClick(button.windowHandle(), Qt::LeftButton, {}, button.rect().center());
        else
            Click(&button);
    };
    SeenBox seen;
    DismissBox(seen, Dismiss::Return);
    click();

    QCOMPARE(seen.caption, "GRIVA");
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.text, "File access denied.");
    // The program goes on: the same button works again.
    click();
    QCOMPARE(clicks, 2);
    QVERIFY(button.isVisible());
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
    DismissBox(seen, dismiss);
    const std::string text = "Replace existing file /tmp/<a>.BDY?";
    QCOMPARE(QtMessageBoxes().MessageDlg(text, kind, buttons), answer);

    QCOMPARE(seen.caption, caption);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.text, QString::fromStdString(text));  // plain text, not markup
    if (buttons == MsgButtons::Ok) {
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    } else {
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.defaultButton, QMessageBox::Yes);
    }
}

void QtPlatformTest::fileDialogs_data()
{
    QTest::addColumn<FileDialogKind>("kind");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("open, a file that is not there") << FileDialogKind::Open << "NEW.BDY";
    QTest::newRow("save over a file, unasked") << FileDialogKind::Save << "b.bdy";
}

void QtPlatformTest::fileDialogs()
{
    QFETCH(FileDialogKind, kind);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    for (const char* name : {"A.BDY", "b.bdy", "c.Bdy", "notes.txt"}) WriteFile(dir.filePath(name), "-1\r\n");
    QVERIFY(QDir(dir.path()).mkdir("sub"));

    SeenDialog seen;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return modal->close(), void();
        auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
        seen = {dialog->directory().absolutePath(),
                nameBox ? nameBox->text() : QString(),
                dialog->nameFilters(),
                ListedNames(dialog),
                dialog->acceptMode(),
                dialog->fileMode(),
                !dialog->testOption(QFileDialog::DontConfirmOverwrite),
                !dialog->testOption(QFileDialog::DontUseNativeDialog)};
        if (nameBox) nameBox->setText(chosen);  // typed by the user
        static_cast<QDialog*>(dialog)->accept();
    });
    const auto path = QtFileDialogs().Execute({kind, "KRYN Boundary (*.BDY)", dir.path().toStdString(), "*.bdy"});

    QVERIFY(path.has_value());
    QCOMPARE(QString::fromStdString(*path), dir.filePath(chosen));
    QCOMPARE(seen.directory, dir.path());
    QCOMPARE(seen.nameBox, "*.bdy");
    QCOMPARE(seen.filters, QStringList("KRYN Boundary (*.BDY)"));
    QCOMPARE(seen.listed, QStringList({"A.BDY", "b.bdy", "c.Bdy", "sub"}));
    QCOMPARE(seen.mode, kind == FileDialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    QCOMPARE(seen.fileMode, QFileDialog::AnyFile);
    QVERIFY(!seen.confirmsOverwrite);
    QVERIFY(!seen.native);
}

void QtPlatformTest::fileDialogCancelled()
{
    bool asked = false;
    WhenModal([&asked](QWidget* modal) {
        asked = true;
        qobject_cast<QDialog*>(modal)->reject();
    });
    QVERIFY(!QtFileDialogs().Execute({FileDialogKind::Open, "KRYN Boundary (*.BDY)", "/tmp", "*.bdy"}));
    QVERIFY(asked);
}

void QtPlatformTest::helpWindowAtContents()
{
    QWidget owner;
    ShowHelpContents(&owner);
    auto* help = owner.findChild<QTextBrowser*>();
    QVERIFY(help && help->isVisible() && help->isWindow());
    // The build's version number, in the caption and atop the document.
    QVERIFY(help->windowTitle().contains(QLatin1String(GrivaVersion)));
    QVERIFY(help->toPlainText().startsWith(QStringLiteral("GRIVA %1\n").arg(QLatin1String(GrivaVersion))));
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const int atContents = help->verticalScrollBar()->value();
    QVERIFY(help->verticalScrollBar()->maximum() > atContents);

    // Read on elsewhere; Help again brings back the contents, in the same window.
    help->verticalScrollBar()->setValue(help->verticalScrollBar()->maximum());
    ShowHelpContents(&owner);
    QCOMPARE(owner.findChildren<QTextBrowser*>().size(), 1);
    QCOMPARE(help->verticalScrollBar()->value(), atContents);
}

void QtPlatformTest::missingHelpShowsNothing()
{
    QWidget owner;
    bool boxShown = false;
    WhenModal([&boxShown](QWidget* modal) {
        boxShown = true;
        modal->close();
    });
    ShowHelpContents(&owner, "/no/such/GRIVA.html");
    QTest::qWait(50);
    QVERIFY(owner.findChildren<QTextBrowser*>().isEmpty());
    QVERIFY(!boxShown);
}

GRIVA_GUI_TEST_MAIN(QtPlatformTest)
#include "QtPlatformTest.moc"
