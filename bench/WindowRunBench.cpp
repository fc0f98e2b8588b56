// griva-window-bench: a conversion run started from the real main window,
// with the real status window showing its progress, timed from the click
// on Convert to the end of the run. Every message box is answered at once
// (Yes to replacing the output), so the time is the run's own.
//
//   QT_QPA_PLATFORM=offscreen griva-window-bench INPUT OUTPUT [RUNS]
//
// Prints the best of RUNS runs (default 3) in milliseconds, and the
// number of times the status window was painted in that run.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

#include "gui/GrivaApplication.h"
#include "gui/ProgramWindows.h"
#include "WindowBenchHosts.h"

namespace {

class AnsweringBoxes final : public MessageBoxes {
public:
    MsgAnswer MessageDlg(const QString&, MsgKind, MsgButtons buttons) override
    {
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    GrivaApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: griva-window-bench INPUT OUTPUT [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;

    AnsweringBoxes boxes;
    NoDialogs dialogs;
    ProgramWindows<> windows(boxes, dialogs);
    MainWindow& mainWindow = windows.main;
    mainWindow.show();
    mainWindow.findChild<QLineEdit*>(QStringLiteral("InFileEdit"))->setText(QString::fromLocal8Bit(argv[1]));
    mainWindow.findChild<QLineEdit*>(QStringLiteral("OutFileEdit"))->setText(QString::fromLocal8Bit(argv[2]));
    auto* convertButton = mainWindow.findChild<QPushButton*>(QStringLiteral("ConvertBtn"));
    QApplication::processEvents();

    qint64 bestMs = -1;
    int bestPaints = 0;
    for (int run = 0; run < runs; ++run) {
        PaintCounter counter;
        windows.status.installEventFilter(&counter);
        QElapsedTimer clock;
        clock.start();
        convertButton->click();
        const qint64 ms = clock.elapsed();
        windows.status.removeEventFilter(&counter);
        if (bestMs < 0 || ms < bestMs) {
            bestMs = ms;
            bestPaints = counter.paints;
        }
    }
    std::printf("%lld %d\n", static_cast<long long>(bestMs), bestPaints);
    return 0;
}
