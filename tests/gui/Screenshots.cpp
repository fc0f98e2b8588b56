// griva-screenshots: takes the README's pictures of the two windows on a
// real X server (run it under Xvfb with take-screenshots.sh). The main
// window is shown filled in; the status window is taken during a run of
// a small boundary file, at its first segment end.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "Grivau/MainForm.h"
#include "Status/StatusForm.h"
#include "platform/qt/GrivaApplication.h"

namespace {

constexpr const char* DemoFolder = "/tmp/griva-demo";

// Every box answered at once: the pictures are of the windows, not of boxes.
class AnsweringBoxes final : public MessageBoxHost {
public:
    MsgAnswer MessageDlg(const std::string&, MsgKind, MsgButtons buttons) override
    {
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
    }
};

class NoDialogs final : public FileDialogHost {
public:
    std::optional<std::string> Execute(const FileDialogRequest&) override { return std::nullopt; }
};

bool Shoot(QWidget* window, const QString& path)
{
    QTest::qWait(300);  // the X server draws what the events asked for
    const bool saved = window->screen()->grabWindow(window->winId()).save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

class ShootingStatusForm final : public TStatusForm {
public:
    ShootingStatusForm(QWidget* owner, QString path) : TStatusForm(owner), path_(std::move(path)) {}
    void ShowProgress(std::uint8_t line, std::string_view text) override
    {
        TStatusForm::ShowProgress(line, text);
        if (text.starts_with("Segment 1..") && text.ends_with(" converted")) saved = Shoot(this, path_);
    }
    bool saved = false;

private:
    QString path_;
};

void WriteDemoInput(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write("{Two walks in the Peak District}\r\n"
               "53:22:00N+1:50:00W 53:22:00N+1:48:00W 53:23:00N+1:48:00W 53:22:00N+1:50:00W\r\n"
               "-1\r\n"
               "53:24:30N+1:43:00W 53:25:10N+1:42:20W 53:26:00N+1:41:50W\r\n"
               "-1\r\n");
}

}  // namespace

int main(int argc, char* argv[])
{
    GrivaApplication application(argc, argv);
    const QString out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    QDir().mkpath(QString::fromLatin1(DemoFolder));
    QDir::setCurrent(QString::fromLatin1(DemoFolder));
    WriteDemoInput(QStringLiteral("WALKS.BDY"));

    AnsweringBoxes boxes;
    NoDialogs dialogs;
    MainForm = new TMainForm(boxes, dialogs);
    auto* status = new ShootingStatusForm(MainForm, out + "/status-window.png");
    StatusForm = status;
    MainForm->show();
    MainForm->InFileEdit->setText(QString::fromLatin1(DemoFolder) + "/WALKS.BDY");
    MainForm->OutFileEdit->setText(QString::fromLatin1(DemoFolder) + "/WALKS-GRID.BDY");
    const bool mainSaved = QTest::qWaitForWindowExposed(MainForm) && Shoot(MainForm, out + "/main-window.png");

    MainForm->ConvertBtn->click();
    const bool statusSaved = status->saved;
    delete MainForm;
    QDir(QString::fromLatin1(DemoFolder)).removeRecursively();
    return mainSaved && statusSaved ? 0 : 1;
}
