// How the main window looks while a run is in progress, and back as it
// was when the run ends in any way, an error included: the commands that
// cannot act disabled, a busy cursor over the window, and the window
// watching the application's mouse clicks, so that a click into it can
// bring back a status window hidden by its close box.
#pragma once

#include <QCursor>
#include <initializer_list>
#include <utility>
#include <vector>

class QWidget;

class RunInProgressLook {
public:
    // `commands`: the window's controls disabled for the run.
    RunInProgressLook(QWidget& window, std::initializer_list<QWidget*> commands);
    ~RunInProgressLook();
    RunInProgressLook(const RunInProgressLook&) = delete;
    RunInProgressLook& operator=(const RunInProgressLook&) = delete;

private:
    QWidget& window_;
    std::vector<QWidget*> commands_;
    std::vector<std::pair<QWidget*, QCursor>> cursors_;
};
