// griva-screenshots: takes the README's pictures of the windows on a real
// X server with a window manager, so that title bars show (run it with
// take-screenshots.sh). Usage: griva-screenshots [FOLDER [TRANSLATION.qm]].
// The pictures:
//   main-window.png      the main window, filled in;
//   status-window.png    the status window during a run, over the help
//                        window that was clicked last;
//   finished-report.png  the "Conversion Finished" box of a run that met
//                        odd input.
#include <QDir>
#include <QPalette>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

#include "gui/GrivaApplication.h"
#include "gui/ProgramWindows.h"
#include "gui/QtMessageBoxes.h"

namespace {

constexpr const char* DemoFolder = "/tmp/griva-demo";

// The part of the screen a set of windows cover, their frames included,
// saved in `outFolder`.
bool Shoot(std::initializer_list<QWidget*> windows, const QString& outFolder, const QString& name)
{
    QTest::qWait(400);  // the X server and the window manager draw what the events asked for
    QRect area;
    for (QWidget* window : windows) area |= window->frameGeometry();
    const QString path = outFolder + "/" + name;
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// The run's questions answered Yes at once; its "Conversion Finished" box
// is the real one, taken and closed.
class ShootingBoxes final : public MessageBoxes {
public:
    explicit ShootingBoxes(const QString& outFolder) : outFolder_(outFolder) {}
    MsgAnswer MessageDlg(const QString& text, MsgKind kind, MsgButtons buttons) override
    {
        if (kind != MsgKind::Information || !shootFinished) return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
        QTimer::singleShot(0, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            saved = Shoot({box}, outFolder_, QStringLiteral("finished-report.png"));
            box->close();
        });
        return QtMessageBoxes().MessageDlg(text, kind, buttons);
    }
    bool shootFinished = false;
    bool saved = false;

private:
    QString outFolder_;
};

class NoDialogs final : public FileDialogHost {
public:
    std::optional<std::string> Execute(const FileDialogRequest&) override { return std::nullopt; }
};

// Taken at the first segment end of a run, with the help window clicked
// into just before.
class ShootingStatusWindow final : public StatusWindow {
public:
    using StatusWindow::StatusWindow;
    void ShowProgress(const ProgressLine& line) override
    {
        StatusWindow::ShowProgress(line);
        if (!shoot || line.step != ProgressStep::SegmentConverted || line.segment != 1) return;
        shoot = false;
        auto* help = parentWidget()->findChild<HelpWindow*>();
        if (!help) return;
        help->raise();
        help->activateWindow();
        QTest::qWait(RepaintEveryMs + 10);
        StatusWindow::ShowProgress(0, {});  // paints the line held back, pumps the clicks
        saved = Shoot({help, this}, outFolder, QStringLiteral("status-window.png"));
    }
    QString outFolder;
    bool shoot = true;
    bool saved = false;
};

void WriteDemoFiles()
{
    QFile walks(QStringLiteral("WALKS.BDY"));
    if (walks.open(QIODevice::WriteOnly))
        walks.write("{Two walks in the Peak District}\r\n"
                    "53:22:00N+1:50:00W 53:22:00N+1:48:00W 53:23:00N+1:48:00W 53:22:00N+1:50:00W\r\n"
                    "-1\r\n"
                    "53:24:30N+1:43:00W 53:25:10N+1:42:20W 53:26:00N+1:41:50W\r\n"
                    "-1\r\n");
    QFile odd(QStringLiteral("SURVEY.BDY"));
    if (odd.open(QIODevice::WriteOnly))
        odd.write("{A survey typed by hand}\r\n"
                  "53:22:00N+1:50:00W 53:22:0.0.5N+1:48:00W 53:23:00N+1:48:00W\r\n"
                  "-1\r\n"
                  "93:24:30N+1:43:00W 53:25:10N+1:42:20W 53:2x:1.2.3N+1:42:20W\r\n"
                  "-1\r\n");
}

}  // namespace

int main(int argc, char* argv[])
{
    GrivaApplication application(argc, argv);
    // A translation to take the pictures in, such as the tests' pseudo-translation.
    QTranslator translation;
    if (argc > 2 && translation.load(QString::fromLocal8Bit(argv[2]))) QCoreApplication::installTranslator(&translation);
    const QString outFolder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    QDir().mkpath(QString::fromLatin1(DemoFolder));
    QDir::setCurrent(QString::fromLatin1(DemoFolder));
    WriteDemoFiles();

    ShootingBoxes boxes(outFolder);
    NoDialogs dialogs;
    ProgramWindows<ShootingStatusWindow> windows(boxes, dialogs);
    windows.status.outFolder = outFolder;
    MainWindow& mainWindow = windows.main;
    const auto edit = [&mainWindow](const char* name) { return mainWindow.findChild<QLineEdit*>(name); };
    const auto button = [&mainWindow](const char* name) { return mainWindow.findChild<QPushButton*>(name); };
    mainWindow.show();
    const QString demo = QString::fromLatin1(DemoFolder);
    edit("InFileEdit")->setText(demo + "/WALKS.BDY");
    edit("OutFileEdit")->setText(demo + "/WALKS-GRID.BDY");
    const bool mainSaved = QTest::qWaitForWindowExposed(&mainWindow) &&
                           Shoot({&mainWindow}, outFolder, QStringLiteral("main-window.png"));

    button("HelpButton")->click();
    QTest::qWait(300);
    button("ConvertBtn")->click();

    edit("InFileEdit")->setText(demo + "/SURVEY.BDY");
    edit("OutFileEdit")->setText(demo + "/SURVEY-GRID.BDY");
    boxes.shootFinished = true;
    button("ConvertBtn")->click();

    // The main window once more, in a dark theme.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(dark);
    edit("InFileEdit")->setText(demo + "/WALKS.BDY");
    edit("OutFileEdit")->setText(demo + "/WALKS-GRID.BDY");
    mainWindow.activateWindow();
    QTest::qWait(300);
    const bool darkSaved = Shoot({&mainWindow}, outFolder, QStringLiteral("main-window-dark.png"));

    const bool allSaved = mainSaved && windows.status.saved && boxes.saved && darkSaved;
    QDir(demo).removeRecursively();
    return allSaved ? 0 : 1;
}
