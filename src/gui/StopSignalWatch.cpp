/*
 * Polls StopSignals every 200 ms. Once a signal is set and no run is in progress, it stops
 * polling, closes the main window, settles the signals and exits with 128 plus the signal.
 */
#include "gui/StopSignalWatch.h"

#include <QCoreApplication>

#include "engine/io/StopSignals.h"
#include "gui/MainWindow.h"

namespace {

constexpr int LookEveryMs = 200;
constexpr int ExitSignalBase = 128;

}  // namespace

StopSignalWatch::StopSignalWatch(MainWindow& main) : main_(main)
{
    connect(&timer_, &QTimer::timeout, this, &StopSignalWatch::Look);
    timer_.start(LookEveryMs);
}

void StopSignalWatch::Look()
{
    const int signal = StopSignals::StopSignal();
    if (signal == 0 || main_.RunInProgress()) return;
    timer_.stop();
    main_.close();
    StopSignals::Settle();
    QCoreApplication::exit(ExitSignalBase + signal);
}
