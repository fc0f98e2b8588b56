// Ends the desktop program when SIGTERM or SIGHUP arrives (a logout, a
// kill). The handlers only leave a flag (see StopSignals); a run sees it
// at its next file operation and unwinds, removing its unfinished
// output. This watch looks at the flag a few times a second and, once no
// run is left, closes the main window (which keeps the user's choices)
// and ends the program with 128 + the signal, as griva-convert does.
#pragma once

#include <QObject>
#include <QTimer>

class MainWindow;

class StopSignalWatch final : public QObject {
public:
    explicit StopSignalWatch(MainWindow& main);

private:
    void Look();

    MainWindow& main_;
    QTimer timer_;
};
